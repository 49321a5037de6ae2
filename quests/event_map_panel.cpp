/*
 * Keeps the entry panel in step with two open flags held in GameManager. A request goes out
 * through my ship; the reply handler stores both flags and then has the registered panel redraw
 * from them. Tapping a row records its map id and fills the detail area, and the enter button
 * checks that id against the flags again before it starts a countdown. The child objects are
 * looked up once in start(), so the drawing methods work on cached handles.
 */
#include "quests/event_map_panel.h"

#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "ui/feature_support.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

platform::Handle<EtkinlikHaritalarinaGirisPanel> EtkinlikHaritalarinaGirisPanel::etkinlikHaritalariGirisPanel;

namespace {

// The order follows DetailLabel, and the columns of kDetailKeys follow it too: labels_[i],
// kLabelPaths[i] and keys[i] must mean the same label.
constexpr const char* kLabelPaths[] = {"HedeflerText", "GorevAciklamaText", "GorevBaslikText", "GorevHikayesi"};
// The order follows RewardIcon, whose values index icons_ when the icons are shown.
constexpr const char* kIconPaths[] = {"Oduller/AltinOdul", "Oduller/TecrubePuaniOdul", "Oduller/InciOdul",
                                      "Oduller/BuyuOdul"};
// The keys of the four labels, for map 1 (the Poseidon map) and map 2 (the world-boss lair).
constexpr const char* kDetailKeys[2][4] = {
    {"PoseidonEtkinlikHaritasiBaslik", "PoseidonMiniEtkinlikSaatBaslik", "MiniEtkinlikBaslik", "PoseidonBuyukAciklama"},
    {"DunyaPatronHaritasi", "DunyaPatronHaritasiBirSaat", "MiniEtkinlikBaslik", "DunyaPatronHikayesi"}};

// Transition countdown ids.
constexpr int32_t kPoseidonCountdown = 4;
constexpr int32_t kLairCountdown = 5;

// Shared by the panel's method and the GameManager hook; without a ship nothing is sent.
void ask_which_maps_are_open() {
  if (Player* ship = model::my_ship()) ship->EtkinlikHaritalariGirisPanelYukle();
}

}  // namespace

// Missing children are reported and their handles stay empty. Registration comes last, so a reply
// that finds the panel also finds its children cached.
void EtkinlikHaritalarinaGirisPanel::start() {
  if (platform::GameObject* area = GorevAciklamaAlani.get()) {
    for (size_t i = 0; i < labels_.size(); ++i) labels_[i] = ui::child<platform::Label>(*area, kLabelPaths[i]);
    for (size_t i = 0; i < icons_.size(); ++i) {
      icons_[i] = area->find(kIconPaths[i]);
      if (!icons_[i]) ui::report_missing_child(*area, kIconPaths[i]);
    }
    isinlan_ = area->find("IsinlanButton");
    if (!isinlan_) ui::report_missing_child(*area, "IsinlanButton");
  }
  etkinlikHaritalariGirisPanel = this;
}

void EtkinlikHaritalarinaGirisPanel::EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat() { ask_which_maps_are_open(); }

// At most one row shows. Both maps open gives the Poseidon row alone, only the lair open gives the
// lair row, and with neither open the panel still appears with no row.
void EtkinlikHaritalarinaGirisPanel::EtkinlikHaritalariYukle() {
  const GameManager* gm = GameManager::gm;
  const bool poseidon = gm && gm->PoseidonEtkinlikHaritasi;
  const bool lair = gm && gm->DunyaBossEtkinlikHaritasi;
  ui::show(EtkinlikHaritalariGirisPanelGameobject, true);
  ui::show(PoseidonEtkinlikHaritasiGorevi, poseidon);
  ui::show(DunyaPatronuEtkinlikHaritasiGorevi, lair && !poseidon);
  // Id 0 also clears the stored choice, so enter does nothing until a row is tapped.
  EtkinlikHaritasiBilgiGenislet(0);
}

void EtkinlikHaritalarinaGirisPanel::EtkinlikHaritasiBilgiGenislet(int id) {
  for (const auto& label : labels_) ui::set_text(label, "");
  for (const Object& icon : icons_) ui::show(icon, false);
  ui::show(isinlan_, false);
  genisletilecekEtkinlikHaritasiId = id;
  // Guards the kDetailKeys index below. The id is already stored by now, but an id such as 7
  // matches neither map in EtkinlikHaritasinaGirisYap.
  if (id != 1 && id != 2) return;
  const auto& keys = kDetailKeys[id - 1];
  for (size_t i = 0; i < labels_.size(); ++i) ui::set_text(labels_[i], shell_text(keys[i]));
  ui::show(icons_[kAltin], true);
  ui::show(icons_[kTecrube], true);
  ui::show(icons_[kInci], true);
  ui::show(isinlan_, true);
}

// Works from the flag of the last reply. With no GameManager the map counts as not known to be
// open, and the request is still sent.
void EtkinlikHaritalarinaGirisPanel::PoseidonEtkinligiBaslat() {
  const GameManager* gm = GameManager::gm;
  if (gm && gm->PoseidonEtkinlikHaritasi) return;
  if (Player* ship = model::my_ship()) ship->PoseidonEtkinligiBaslat();
}

void EtkinlikHaritalarinaGirisPanel::EtkinlikHaritasinaGirisYap() {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  // 0 stands for "no map to enter": it remains when no detail is shown or when the chosen map's
  // flag is off. With id 2 and only the Poseidon flag set, neither line below changes it.
  int32_t countdown = 0;
  if (genisletilecekEtkinlikHaritasiId == 1 && gm->PoseidonEtkinlikHaritasi) countdown = kPoseidonCountdown;
  if (genisletilecekEtkinlikHaritasiId == 2 && gm->DunyaBossEtkinlikHaritasi) countdown = kLairCountdown;
  if (countdown == 0) return;
  gm->SayaciBaslat(countdown);
  // The countdown to an event map takes the place of the panel.
  ui::show(EtkinlikHaritalariGirisPanelGameobject, false);
}

// The strings are the names the fields and handlers are bound by, so renaming a member here must
// leave its string alone.
void EtkinlikHaritalarinaGirisPanel::describe(platform::Fields& f) {
  using platform::Required;
  f.ref("EtkinlikHaritalariGirisPanelGameobject", EtkinlikHaritalariGirisPanelGameobject, Required);
  f.ref("PoseidonEtkinlikHaritasiGorevi", PoseidonEtkinlikHaritasiGorevi, Required);
  f.ref("DunyaPatronuEtkinlikHaritasiGorevi", DunyaPatronuEtkinlikHaritasiGorevi, Required);
  f.ref("GorevAciklamaAlani", GorevAciklamaAlani, Required);
  f.handler("EtkinlikHaritasiBilgiGenislet", &EtkinlikHaritalarinaGirisPanel::EtkinlikHaritasiBilgiGenislet);
  f.handler("PoseidonEtkinligiBaslat", &EtkinlikHaritalarinaGirisPanel::PoseidonEtkinligiBaslat);
  f.handler("EtkinlikHaritasinaGirisYap", &EtkinlikHaritalarinaGirisPanel::EtkinlikHaritasinaGirisYap);
}

namespace quests {

void EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat(
    const on::GameManager::EtkinlikHaritalariYukleSunucuyaIstekYollamaBaslat& /*e*/) {
  ask_which_maps_are_open();
}

// The flags must be stored before the redraw, because EtkinlikHaritalariYukle reads them from
// GameManager and not from the event.
void TargetEtkinlikHaritalariGirisPanelYukle(const on::Player::TargetEtkinlikHaritalariGirisPanelYukle& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  gm->PoseidonEtkinlikHaritasi = e.donenPoseidonEtkinlikHaritasi;
  gm->DunyaBossEtkinlikHaritasi = e.donenDunyaPatronuEtkinlikHaritasi;
  // A reply before the panel has started only stores the flags.
  if (EtkinlikHaritalarinaGirisPanel* p = EtkinlikHaritalarinaGirisPanel::etkinlikHaritalariGirisPanel.get())
    p->EtkinlikHaritalariYukle();
}

}  // namespace quests
