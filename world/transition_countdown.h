#pragma once
// The map-transition countdown (SayacGeriSayma, on MenuManager.SayacObjesi) and the big map's
// teleport-stone pick (BuyukHaritaNasilAcildi, on MenuManager.BuyukHarita).

#include <cstdint>

#include "model/call_events.h"
#include "model/local_hooks.h"
#include "platform/scene/component.h"

class MenuManager;

namespace world {

class SayacGeriSayma final : public platform::ComponentOf<SayacGeriSayma> {
 public:
  bool SayacCalisiyormu = false;
  float gecenSure = 0;
  int32_t sayac = 10;
  int32_t calisanSayacId = 0;

  // Starts transition sayacId (1 to 5): my ship stops where it stands and the ten seconds run.
  // Any other id changes nothing.
  void SayaciBaslat(int32_t sayacId);
  // Calls off a running countdown (a log-book line, the map's HUD back); nothing when idle.
  void SayacIptalEt();

  void describe(platform::Fields& f) override;

 protected:
  void update() override;

 private:
  void set_seconds_label();
};

class BuyukHaritaNasilAcildi final : public platform::ComponentOf<BuyukHaritaNasilAcildi> {
 public:
  bool BuyukHaritaIsinlanmaIleAcildi = false;
  int32_t TiklanilanHarita = 1;
  // A map button of the big map: in teleport mode, a pick that the level allows starts the
  // teleport countdown.
  void OyuncuIsinlanmaTasiKullandiveHaritaSecti(int harita);
  void describe(platform::Fields& f) override;
};

// Hook and call bodies.
void SayaciBaslat(const on::GameManager::SayaciBaslat& e);
void SayacIptalEt(const on::GameManager::SayacIptalEt& e);
void HaritadanCikisYapmaBasarisiz(const on::Player::HaritadanCikisYapmaBasarisiz& e);
// The teleport stone was spent: the teleport-stone item's cooldown starts (nothing without one).
void TargetSunucuIsinlanmaKullan(const on::Player::TargetSunucuIsinlanmaKullan& e);
// MenuManager's buttons.
void HaritadanCikisYapButton(MenuManager& mm);
void BuyukHaritaAcButton(MenuManager& mm);
// The big map's close button.
void BuyukHaritaKapat(MenuManager& mm);

}  // namespace world
