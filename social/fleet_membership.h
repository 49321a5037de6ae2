#pragma once
// Fleet membership and management: founding a fleet, searching, applying, handling applications,
// removing members, leaving, donating to the treasury and changing the description. The handlers
// check the little the client checks (name lengths, search input, donation numbers) and send
// through my ship; the replies turn the server's codes into notices and list refreshes; the
// treasury and description pushes show their values on my ship's fleet overview.

#include <optional>
#include <string>
#include <string_view>

#include "model/call_events.h"

class GameManager;
class MenuManager;

namespace social {

// The create button's two checks, in order, with the notice each failure shows (lengths in UTF-16
// units): a full name of 3 to 25, then a short name of exactly 3. Nothing when both pass.
struct NoticeKeys {
  std::string_view title;
  std::string_view text;
};
std::optional<NoticeKeys> fleet_name_refusal(std::string_view full_name, std::string_view short_name);

// ---- handlers of MenuManager ----
void FiloKurButton(MenuManager& mm);
void FiloAraButton(MenuManager& mm);

// ---- handlers of GameManager ----
void FiloBasvur(GameManager& gm, int FiloID);
void FilodanCik(GameManager& gm);
void FilodanOyuncuAt(GameManager& gm, const std::string& oyuncuAd);
void FiloyaBasvuranOyuncuyuKabulEt(GameManager& gm, const std::string& oyuncuAd);
void FiloyaBasvuranOyuncuRedEt(GameManager& gm, const std::string& oyuncuAd);
void FiloAciklamasiniDegistir(GameManager& gm);
void FiloyaBagisYap(GameManager& gm);

// ---- replies and pushes ----
void TargetFiloKurmaDenemesiDonus(const on::Player::TargetFiloKurmaDenemesiDonus& e);
void TargetFiloBasvuruAtmaIslemiTamamlandi(const on::Player::TargetFiloBasvuruAtmaIslemiTamamlandi& e);
void TargetFiloyaBasvuranOyuncuyuFiloyaEkle(const on::Player::TargetFiloyaBasvuranOyuncuyuFiloyaEkle& e);
void TargetFiloyaBasvuranOyuncuyuReddet(const on::Player::TargetFiloyaBasvuranOyuncuyuReddet& e);
void TargetFilodanOyuncuAt(const on::Player::TargetFilodanOyuncuAt& e);
void TargetFilodanCikma(const on::Player::TargetFilodanCikma& e);
void TargetFiloyaBagisYap(const on::Player::TargetFiloyaBagisYap& e);
void TargetSetOyuncuFiloAciklama(const on::Player::TargetSetOyuncuFiloAciklama& e);
void TargetSetFiloAltin(const on::Player::TargetSetFiloAltin& e);
void TargetSetFiloInci(const on::Player::TargetSetFiloInci& e);

}  // namespace social
