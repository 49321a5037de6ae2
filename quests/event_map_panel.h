#pragma once
// EtkinlikHaritalarinaGirisPanel: the entry panel of the two event maps (the Poseidon map and the
// world-boss lair), opened by a tap on the event-map master. The tap asks the server which maps
// are open; its reply stores both flags in GameManager and shows the panel with the row of the
// open map. A row's button fills the detail area (goal, title, story, rewards, the enter button);
// enter starts the 10-second transition countdown to the map of the detail shown, and only
// while that map is open. The start button asks the server to open the Poseidon map while it is
// closed.
//
// Each reply sets both rows from the flags and empties the detail area, so no row or detail of an
// earlier opening can send the player to a map that is now closed or to another map than the one
// on screen.

#include <array>
#include <cstdint>

#include "model/call_events.h"
#include "model/game_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class GameObject;
class Label;
}  // namespace platform

class EtkinlikHaritalarinaGirisPanel final : public platform::ComponentOf<EtkinlikHaritalarinaGirisPanel> {
 public:
  using Object = platform::Handle<platform::GameObject>;

  // The scene's one entry panel once it has started; none before, and once it is gone.
  static platform::Handle<EtkinlikHaritalarinaGirisPanel> etkinlikHaritalariGirisPanel;

  Object EtkinlikHaritalariGirisPanelGameobject;  // the panel
  Object PoseidonEtkinlikHaritasiGorevi;          // the Poseidon map's row
  Object DunyaPatronuEtkinlikHaritasiGorevi;      // the world-boss lair's row
  // The detail area: labels "HedeflerText", "GorevAciklamaText", "GorevBaslikText",
  // "GorevHikayesi"; reward icons "Oduller/AltinOdul", "Oduller/TecrubePuaniOdul",
  // "Oduller/InciOdul", "Oduller/BuyuOdul"; the enter button "IsinlanButton".
  Object GorevAciklamaAlani;

  // The map of the detail shown: 1 the Poseidon map, 2 the world-boss lair, 0 none.
  int32_t genisletilecekEtkinlikHaritasiId = 0;

  // Sends EtkinlikHaritalariGirisPanelYukle through my ship.
  void EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat();
  // The reply's part: shows the panel, each row while its map is the one to enter (the Poseidon
  // map first), and an empty detail area.
  void EtkinlikHaritalariYukle();
  // Empties the detail area, then fills it for map 1 or 2 (any other id leaves it empty).
  void EtkinlikHaritasiBilgiGenislet(int genisletilecekEtkinlikHaritasiId);
  // Sends PoseidonEtkinligiBaslat while the Poseidon map is closed.
  void PoseidonEtkinligiBaslat();
  // Starts countdown 4 (Poseidon) or 5 (lair) for the detail shown while its map is open, and
  // hides the panel; nothing otherwise.
  void EtkinlikHaritasinaGirisYap();

  void describe(platform::Fields& f) override;

 protected:
  void start() override;

 private:
  enum DetailLabel { kHedefler, kAciklama, kBaslik, kHikaye, kLabels };
  enum RewardIcon { kAltin, kTecrube, kInci, kBuyu, kIcons };
  std::array<platform::Handle<platform::Label>, kLabels> labels_;
  std::array<Object, kIcons> icons_;
  Object isinlan_;
};

namespace quests {

// The event-map master's tap (GameManager's hook) and the server's answer.
void EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat(
    const on::GameManager::EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat& e);
void TargetEtkinlikHaritalariGirisPanelYukle(const on::Player::TargetEtkinlikHaritalariGirisPanelYukle& e);

}  // namespace quests
