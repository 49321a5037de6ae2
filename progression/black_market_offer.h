#pragma once
// KaraborsaEsyaBilgileri: the component on the buy button of one black-market row. The list
// writes the offer id (Id) into each copy of the row template; the quantity field is a reference
// inside the template, so each copy reads its own row's field. The buy button sends
// CommandKaraborsaEsyaSatinAl(Id, quantity) through my ship when the id is above 0 and the field
// holds a whole number from 1 to 9999; anything else ("", "-", "1x", 0, 10000, 11 digits) shows the
// notice "Hata" / "sistembildirimHataAciklama" and sends nothing. The server checks stock and money.

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Fields;
class InputField;
}  // namespace platform

class KaraborsaEsyaBilgileri final : public platform::ComponentOf<KaraborsaEsyaBilgileri> {
 public:
  static constexpr int32_t kMaxAdet = 9999;

  int32_t Id = 0;  // the offer id; only ids above 0 can be bought
  platform::Handle<platform::InputField> satinAlinacakAdetInputField;

  void KaraborsaEysaSatinAl();

  // Fields "Id" and "satinAlinacakAdetInputField"; handler "KaraborsaEysaSatinAl".
  void describe(platform::Fields& f) override;
};
