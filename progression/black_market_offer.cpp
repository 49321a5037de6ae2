/*
 * Checks the offer id and the typed quantity of one row, then sends the purchase through my ship
 * or shows an error notice.
 */
#include "progression/black_market_offer.h"

#include <optional>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/ui/input_field.h"
#include "ui/feature_support.h"
#include "ui/notices.h"

void KaraborsaEsyaBilgileri::KaraborsaEysaSatinAl() {
  const std::optional<int32_t> adet = ui::whole_number(satinAlinacakAdetInputField.get());
  // The test for a missing number comes before the comparisons, which read it.
  if (Id <= 0 || !adet || *adet < 1 || *adet > kMaxAdet) {
    notices::notice("Hata", "sistembildirimHataAciklama");
    return;
  }
  // Without a ship nothing is sent, and no notice appears either.
  if (Player* ship = model::my_ship()) ship->CommandKaraborsaEsyaSatinAl(Id, *adet);
}

void KaraborsaEsyaBilgileri::describe(platform::Fields& f) {
  f.integer("Id", Id);
  f.ref("satinAlinacakAdetInputField", satinAlinacakAdetInputField, platform::Optional);
  f.handler("KaraborsaEysaSatinAl", &KaraborsaEsyaBilgileri::KaraborsaEysaSatinAl);
}
