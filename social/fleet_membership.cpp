/*
 * Carries the requests and answers of fleet membership. Handlers read the panel's fields, or take
 * a name or id from a row, and call my ship; without a ship no request goes out. The reply
 * functions turn result codes into notices and, where a list may have changed, ask the server for
 * it again instead of editing rows here. The last three functions copy values already stored on
 * the player into the overview.
 */
#include "social/fleet_membership.h"

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/text/utf.h"
#include "platform/ui/input_field.h"
#include "ui/feature_support.h"
#include "ui/fleet_gates.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/scene_helpers.h"

namespace social {

namespace {

std::string text_of(const platform::Handle<platform::InputField>& field) {
  const platform::InputField* f = field.get();
  return f ? f->text() : std::string();
}

constexpr ui::CodeNotice kFiloBasvuruNotices[] = {
    {1, "sistembildirimfilobasvurubaslik", "sistembildirimfilobasvurubasariliaciklama"},
    {0, "sistembildirimfilobasvurubaslik", "sistembildirimfilobasvuruaciklama"},
};
// Code 1 has no entry, because the reply function treats it as success and must get past this
// table to refresh the lists.
constexpr ui::CodeNotice kFiloKabulNotices[] = {
    {0, "FiloBaslik", "FiloLiderveyaYardimci"},  // only the leader or the assistant may accept
    {2, "FiloBaslik", "FiloMaks"},               // the fleet is full
};
constexpr ui::CodeNotice kFilodanCikmaNotices[] = {
    {2, "FiloSohbet", "filoliderifiloyuterkedemz"},  // the leader cannot leave
};

// A donation field's number when it is a whole number above 0; the field is then emptied.
std::optional<int32_t> take_donation(const platform::Handle<platform::InputField>& field) {
  const std::optional<int32_t> amount = ui::whole_number(field.get());
  // A refused entry stays in the field for the player to correct: "0" and "-5" give nothing and
  // remain, while "250" gives 250 and empties the field.
  if (!amount || *amount <= 0) return std::nullopt;
  field->set_text("");
  return amount;
}

}  // namespace

std::optional<NoticeKeys> fleet_name_refusal(std::string_view full_name, std::string_view short_name) {
  // Lengths are in UTF-16 units, not bytes: "Şah" takes 4 bytes in UTF-8 but counts as 3, so it
  // passes as a short name.
  const size_t name_length = platform::utf16_length(full_name);
  // Both limits are allowed, so 3 and 25 units pass. This check comes first, so when both names
  // are wrong only the full name's notice appears.
  if (name_length < 3 || name_length > 25) return NoticeKeys{"FiloAdiBildirimBaslik", "FiloBildirimAciklamaHata"};
  if (platform::utf16_length(short_name) != 3) return NoticeKeys{"FiloBildirimBaslik", "FiloBildirimAciklama"};
  return std::nullopt;
}

// ---- handlers ----

void FiloKurButton(MenuManager& mm) {
  const std::string full_name = text_of(mm.FiloKurAdi), short_name = text_of(mm.FiloKurKisaAdi);
  // Checked before the ship is looked up, so a refused name sends nothing and the fields keep
  // their text.
  if (const auto refusal = fleet_name_refusal(full_name, short_name)) {
    notices::notice(refusal->title, refusal->text);
    return;
  }
  if (Player* ship = model::my_ship()) ship->FiloKurmaIstegiYollaSunucuya(full_name, short_name);
}

void FiloAraButton(MenuManager& mm) {
  Player* ship = model::my_ship();
  // The short name wins when both fields are filled. The last argument tells the server which kind
  // was typed: 0 for the short name, 1 for the full name.
  if (const std::string tag = text_of(mm.FiloAraKisaAdi); !tag.empty()) {
    if (ship) ship->FiloAramaIstegiYolla(tag, 0);
  } else if (const std::string name = text_of(mm.FiloAraAdi); !name.empty()) {
    if (ship) ship->FiloAramaIstegiYolla(name, 1);
  } else {
    notices::notice("FiloArama", "FiloKısaAdVeyaUzunAd");
  }
}

void FiloBasvur(GameManager& gm, int FiloID) {
  if (Player* ship = gm.my_player()) ship->FiloBasvuruAtmaIstegiYolla(FiloID);
}

void FilodanCik(GameManager& gm) {
  if (Player* ship = gm.my_player()) ship->FilodanCikma();
}

void FilodanOyuncuAt(GameManager& gm, const std::string& oyuncuAd) {
  if (Player* ship = gm.my_player()) ship->FilodanOyuncuAt(oyuncuAd);
}

void FiloyaBasvuranOyuncuyuKabulEt(GameManager& gm, const std::string& oyuncuAd) {
  if (Player* ship = gm.my_player()) ship->FiloyaBasvuranOyuncuyuFiloyaEkle(oyuncuAd);
}

void FiloyaBasvuranOyuncuRedEt(GameManager& gm, const std::string& oyuncuAd) {
  if (Player* ship = gm.my_player()) ship->FiloyaBasvuranOyuncuyuReddet(oyuncuAd);
}

void FiloAciklamasiniDegistir(GameManager& gm) {
  // Sent as typed, an empty text too: the server decides what a description may be.
  if (Player* ship = gm.my_player()) ship->FiloAciklamasiniDegistir(text_of(gm.FiloiciGenelBakisAciklama));
}

void FiloyaBagisYap(GameManager& gm) {
  Player* ship = gm.my_player();
  // This must come before take_donation, which empties the field; otherwise a typed amount would
  // vanish with nothing sent.
  if (!ship) return;
  // The two fields are independent: one press may send a gold and a pearl donation.
  if (const auto gold = take_donation(gm.FiloyaBagisAltinInputField)) ship->FiloyaBagisYap(*gold, 0);
  // The last argument is the currency, 0 for gold and 1 for pearls. With 100 typed for gold and 0
  // for pearls, only the call (100, 0) is made.
  if (const auto pearls = take_donation(gm.FiloyaBagisInciInputField)) ship->FiloyaBagisYap(*pearls, 1);
}

// ---- replies ----

void TargetFiloKurmaDenemesiDonus(const on::Player::TargetFiloKurmaDenemesiDonus& e) {
  // Any other result ends here without a notice, and the panel stays open.
  if (e.donenVeri != 1) return;
  if (MenuManager* mm = MenuManager::menuManager) mm->PanelKapat();
  notices::notice("sistembildirimfilokurmabaslik", "sistembildirimfilokurmaaciklama");
}

void TargetFiloBasvuruAtmaIslemiTamamlandi(const on::Player::TargetFiloBasvuruAtmaIslemiTamamlandi& e) {
  ui::notice_for(e.donenBasvuruSonucu, kFiloBasvuruNotices);
}

void TargetFiloyaBasvuranOyuncuyuFiloyaEkle(const on::Player::TargetFiloyaBasvuranOyuncuyuFiloyaEkle& e) {
  // A listed code shows its notice and ends here, and an unlisted one other than 1 ends silently.
  // After a success the accepted player has moved from one list to the other, so both may need a
  // refresh.
  if (ui::notice_for(e.donen, kFiloKabulNotices) || e.donen != 1) return;
  Player& ship = e.self;
  if (ui::fleet::manages(ship)) ship.FiloBasvurulariniGoster();
  ship.FiloUyeleriniGoster();
}

void TargetFiloyaBasvuranOyuncuyuReddet(const on::Player::TargetFiloyaBasvuranOyuncuyuReddet& e) {
  // The result is not read: whatever it is, a player who manages the fleet gets the applications
  // anew.
  if (ui::fleet::manages(e.self)) e.self.FiloBasvurulariniGoster();
}

void TargetFilodanOyuncuAt(const on::Player::TargetFilodanOyuncuAt& e) {
  if (e.sonuc == 1) e.self.FiloUyeleriniGoster();
}

void TargetFilodanCikma(const on::Player::TargetFilodanCikma& e) {
  // Code 2 is answered by the table, and values other than 1 change nothing, so the fleet panel is
  // hidden only once the player has really left.
  if (ui::notice_for(e.donenId, kFilodanCikmaNotices) || e.donenId != 1) return;
  if (GameManager* gm = GameManager::gm) ui::show(gm->FiloAna, false);
  e.self.FiloUyeleriniGoster();
}

void TargetFiloyaBagisYap(const on::Player::TargetFiloyaBagisYap& e) {
  // Every value but success is a failure here.
  if (e.donensonuc == 1) notices::notice("sistembildirimbaslik", "sistembildirimbagisbasariliaciklama");
  else notices::notice("sistembildirimbaslik", "sistembildirimbagisbasarisiz");
}

// ---- pushes: the model has stored the value; my ship's overview shows it ----

void TargetSetOyuncuFiloAciklama(const on::Player::TargetSetOyuncuFiloAciklama& e) {
  // Another ship's event must not overwrite my overview. For my own ship the stored text replaces
  // whatever the field holds, including a draft not yet sent.
  if (!model::is_my_ship(e.self)) return;
  if (GameManager* gm = GameManager::gm)
    if (platform::InputField* field = gm->FiloiciGenelBakisAciklama.get()) field->set_text(e.self.OyuncuFiloAciklama);
}

void TargetSetFiloAltin(const on::Player::TargetSetFiloAltin& e) {
  if (!model::is_my_ship(e.self)) return;
  // The amount is read from the player, not from the event, so the model must have stored it
  // first; the pearl push below relies on the same order.
  if (GameManager* gm = GameManager::gm) ui::set_text(gm->FiloKasasiAltinTxt, std::to_string(e.self.FiloAltin));
}

void TargetSetFiloInci(const on::Player::TargetSetFiloInci& e) {
  if (!model::is_my_ship(e.self)) return;
  if (GameManager* gm = GameManager::gm) ui::set_text(gm->FiloKasasiInciText, std::to_string(e.self.FiloInci));
}

}  // namespace social
