#pragma once
// AdaOfisiKuleYonetimi: one of the twelve place buttons of the tower panel (GameManager.FiloOfisi,
// "Ada/Kule1Button" to "Ada/Kule12Button"). The panel reply stores the place's level code, its
// picture and whether repair is offered; a press selects the place (KuleBilgileriniYukle) and
// fills the panel's shared detail area by the level code:
//
//   code         name label              health / damage       build   options  own picture
//   0            "kuleadiyok"            empty                 shown   1, 2, 3  selected 0
//   1, 2         "kuleadiseviye<n>"      "kulemaxcanseviye<n>"  shown   n+1..3   selected n
//   3            "kuleadiseviye3"        ... level 3           hidden  none     selected 3
//   -1 to -3     "kuleadiinsaathalinde"  empty                 hidden  none     unchanged
//   other        empty                   empty                 hidden  none     unchanged

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class Image;
class Label;
}  // namespace platform

class AdaOfisiKuleYonetimi final : public platform::ComponentOf<AdaOfisiKuleYonetimi> {
 public:
  platform::Handle<platform::Image> KuleResmi;  // the large picture of the selected place (shared)
  platform::Handle<platform::Label> KuleAdi;     // shared detail labels
  platform::Handle<platform::Label> KuleMaxCan;
  platform::Handle<platform::Label> KuleHasar;
  platform::Handle<platform::GameObject> KuleTamirEtButton;  // shared repair and build buttons
  platform::Handle<platform::GameObject> KuleInsaEtButton;
  std::string KuleResmimNormal;  // this place's picture while it is not selected
  bool KuleTamirDurumu = false;  // repair is offered for this place
  int32_t KuleID = -1;           // this place's level code; -1 until the first reply
  int32_t HangiKule = -1;        // the place number sent for this button (scene setting)

  void KuleBilgileriniYukle();

  // Fields: the ten above; handler "KuleBilgileriniYukle".
  void describe(platform::Fields& f) override;
};
