#pragma once
// AltMenuAcmaKapama: the bar of four sub-menus (events, harbour, menu, rankings) of which at most
// one is open. Each opener toggles its own sub-menu: a hidden one is shown after all four are
// hidden, a shown one is hidden.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class GameObject;
}

class AltMenuAcmaKapama final : public platform::ComponentOf<AltMenuAcmaKapama> {
 public:
  platform::Handle<platform::GameObject> Etkinlik;
  platform::Handle<platform::GameObject> Liman;
  platform::Handle<platform::GameObject> Menu;
  platform::Handle<platform::GameObject> Siralama;

  void TumAltMenuleriKapat();
  void EtkinlikAc() { toggle(Etkinlik); }
  void LimanAc() { toggle(Liman); }
  void MenuAc() { toggle(Menu); }
  void SiralamaAc() { toggle(Siralama); }

  // Fields: "Etkinlik", "Liman", "Menu", "Siralama"; handlers "TumAltMenuleriKapat",
  // "EtkinlikAc", "LimanAc", "MenuAc", "SiralamaAc".
  void describe(platform::Fields& f) override;

 private:
  void toggle(const platform::Handle<platform::GameObject>& menu);
};
