#pragma once
// The witch's cauldron, the shop's fifth tab: the player picks 1 to 100 rituals in a drop-down and
// starts them. Each spell mix held pays for one ritual and every further one costs 100 pearls; the
// server performs them and answers with the 13 counts won (by CadiKazaniOdulSirasi), which become
// one result tile per kind won and one log-book line. The counters follow by their own pushes.
//
// CadiKazaniAdetDegistir is the page's component. It keeps the cost label right: when the page
// starts, whenever its tab is opened, when the drop-down changes, and when my ship's pearl or
// spell-mix count changes (the pushes reach it through the weak cadikazaniadetdegistir, which is
// none while the page has not started or is gone).

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/call_events.h"
#include "model/player.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSource;
class Dropdown;
class Fields;
class Label;
}  // namespace platform

class MenuManager;

class CadiKazaniAdetDegistir final : public platform::ComponentOf<CadiKazaniAdetDegistir> {
 public:
  // The page's component once it has started; none before and once it is gone.
  static platform::Handle<CadiKazaniAdetDegistir> cadikazaniadetdegistir;

  platform::Handle<platform::Dropdown> adet;  // the number of rituals: every option a whole number
  platform::Handle<platform::Label> maliyetText;
  platform::Handle<platform::AudioSource> CadiKazaniSesi;  // played when a ritual request goes out

  // The cost label for the chosen number of rituals: "0" when the spell mixes cover them, else the
  // pearl cost in plain digits, red while my ship holds fewer pearls. An option that is not a whole
  // number, or no ship, leaves the label as it is.
  void AdetDegistir();
  // Sends CmdRitueliBaslat(n) and plays the sound when n is 1 to 100 and the pearls cover the cost;
  // otherwise the witch's refusal, a notice of fixed texts ("Cadı", "Yeterli incin olduğunda tekrar gel.").
  void RitueliBaslat();
  // Destroys every result tile.
  void BuyuleriTemizle();

  // Fields: "adet", "maliyetText", "CadiKazaniSesi"; handlers: the three above.
  void describe(platform::Fields& f) override;

 protected:
  void start() override;
};

namespace progression {

inline constexpr int32_t kCauldronRewardKinds = 13;
inline constexpr int32_t kRitualPearls = 100;  // pearls for each ritual the spell mixes do not pay
inline constexpr int32_t kMaxRituals = 100;

// The localised text after each count of a ritual result, by CadiKazaniOdulSirasi.
inline constexpr std::string_view kCauldronRewardKeys[kCauldronRewardKinds] = {
    "cadiKazanibuyu",   "cadiKazanialev",    "cadiKazanihavai",   "cadiKazanigumuszipkin", "cadiKazanialtinzipkin",
    "cadiKazanibarut",  "cadiKazanikalkan",  "cadiKazaniroket",   "cadiKazanihiztasi",     "cadiKazanivega",
    "cadiKazaniSirius", "cadiKazaniCapella", "cadiKazaniRegulus"};

// The pearls that n rituals cost with m spell mixes held: (n - m) x 100, below 0 when the mixes
// cover more than n.
int64_t ritual_cost(int64_t rituals, int64_t spell_mixes);

// The cost label again, through cadikazaniadetdegistir (nothing while the page has not started or
// is gone).
void refresh_cauldron_cost();
// The cauldron tab has opened: its page's cost label, also on the page's first opening, before
// its component has started.
void cauldron_tab_opened(MenuManager& mm);

// The rituals' result: a tile per kind won and one log-book line, in index order.
void TargetCmdRitueliBaslat(const on::Player::TargetCmdRitueliBaslat& e);
// My ship's pearls or spell mixes changed: the cost label follows.
void cauldron_pearls_changed(const on::Player::changed::oyuncuInci& e);
void cauldron_spell_mix_changed(const on::Player::changed::oyuncuBuyuKarisimi& e);

}  // namespace progression
