/*
 * Runs the cannon transfer dialog: direction and type come in from the entry's control, the slider
 * sets the amount, and the confirm control sends the request. The direction should be stored
 * before the dialog opens, because the slider's maximum depends on both direction and type. The
 * counts are read from my ship each time, not cached, and are checked again on confirm since
 * pushes may have changed them meanwhile.
 */
#include "progression/cannon_slot.h"

#include <algorithm>
#include <optional>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/text/number_format.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "progression/cannon_types.h"
#include "ui/feature_support.h"

using progression::depot_count;
using progression::ship_count;

// The panel's own active flag decides, not panelAcik, so a panel switched elsewhere is still read
// correctly.
bool TopYuvasi::dialog_shown() const {
  const platform::GameObject* panel = TopPanel.get();
  return panel && panel->active_self();
}

void TopYuvasi::show_dialog(bool on) {
  panelAcik = on;
  if (platform::GameObject* panel = TopPanel.get()) panel->set_active(on);
}

void TopYuvasi::aktarilckYer(int aktarilcakYer) {
  aktarilcakyer = aktarilcakYer;
  // While the dialog is hidden, storing is enough: PaneliAcKapa() works out the maximum when it
  // opens.
  if (dialog_shown()) set_slider_maximum();
}

void TopYuvasi::PaneliAcKapa(int topid) {
  // The size test also guards the picture index used below.
  if (topid < 0 || topid >= progression::kCannonTypes || static_cast<size_t>(topid) >= topSprites.size()) return;
  show_dialog(!dialog_shown());
  // Must be stored before set_slider_maximum(), which looks up the counts by topId.
  topId = topid;
  if (platform::Image* image = topImage.get()) image->set_sprite(topSprites[static_cast<size_t>(topid)]);
  if (platform::Label* title = topunAdi.get()) title->set_text(progression::kCannonNames[static_cast<size_t>(topid)]);
  set_slider_maximum();
}

void TopYuvasi::set_slider_maximum() {
  platform::Slider* s = slider.get();
  const Player* ship = model::my_ship();
  if (!s || !ship) return;
  int64_t maximum = 0;
  if (aktarilcakyer == 1) {
    const auto depot = depot_count(*ship, topId);
    // No count means topId is not a cannon type, as with the initial -1; the slider then keeps its
    // old maximum.
    if (!depot) return;
    // Subtracted in 64 bits to rule out overflow. With 20 slots, 15 fitted and 8 in the depot, the
    // maximum is min(5, 8) = 5.
    const int64_t free_slots = int64_t{ship->oyuncuMaksTopYuvasi} - ship->oyuncuDonanilmisTopSayisi;
    maximum = std::min<int64_t>(free_slots, *depot);
  } else if (aktarilcakyer == 0) {
    const auto on_ship = ship_count(*ship, topId);
    if (!on_ship) return;
    maximum = *on_ship;
  } else {
    return;  // no direction: the maximum stays
  }
  // The slider keeps its value within the new range and reports a value it moved.
  s->set_max_value(static_cast<float>(maximum));
}

void TopYuvasi::ArttirSlider() {
  if (platform::Slider* s = slider.get()) s->set_value(s->value() + 1);
}

void TopYuvasi::AzaltSlider() {
  if (platform::Slider* s = slider.get()) s->set_value(s->value() - 1);
}

void TopYuvasi::OnSliderValueChanged() {
  const platform::Slider* s = slider.get();
  if (!s) return;
  // The slider's range lies within int32 (its maximum comes from int32 counts).
  const double rounded = platform::round_half_even(s->value());
  // Clamped first, because converting a double outside int32 is undefined. Halves go to the even
  // number: 2.5 gives 2, 3.5 gives 4.
  aktarilMiktar = static_cast<int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0));
  UpdateSliderValueText();
}

void TopYuvasi::UpdateSliderValueText() {
  if (platform::Label* text = sliderValueText.get()) text->set_text(ui::plain(aktarilMiktar));
}

void TopYuvasi::TopAktar() {
  Player* ship = model::my_ship();
  // Looked up for both directions: for a transfer to the ship it only proves that topId is a valid
  // type.
  const std::optional<int32_t> on_ship = ship ? ship_count(*ship, topId) : std::nullopt;  // none: no type open
  if (on_ship && aktarilcakyer == 1) {
    const int64_t slots = ship->oyuncuMaksTopYuvasi, fitted = ship->oyuncuDonanilmisTopSayisi;
    // With 20 slots and 18 fitted, an amount of 3 exceeds the 2 free slots and is not sent. The
    // depot count is not compared here.
    if (fitted < slots && aktarilMiktar <= slots - fitted) ship->TopAktar(topId, 1, aktarilMiktar);
  } else if (on_ship && aktarilcakyer == 0) {
    if (aktarilMiktar <= *on_ship) ship->TopAktar(topId, 0, aktarilMiktar);
  }
  // Reached on every path, so the dialog also closes when nothing was sent.
  show_dialog(false);
}

void TopYuvasi::describe(platform::Fields& f) {
  f.integer("aktarilMiktar", aktarilMiktar);
  f.integer("aktarilcakyer", aktarilcakyer);
  f.integer("topId", topId);
  f.ref("slider", slider, platform::Optional);
  f.ref("sliderValueText", sliderValueText, platform::Optional);
  f.ref("topunAdi", topunAdi, platform::Optional);
  f.ref("TopPanel", TopPanel, platform::Optional);
  f.strings("topSprites", topSprites);
  f.ref("topImage", topImage, platform::Optional);
  f.boolean("panelAcik", panelAcik);
  f.handler("aktarilckYer", &TopYuvasi::aktarilckYer);
  f.handler("PaneliAcKapa", &TopYuvasi::PaneliAcKapa);
  f.handler("ArttirSlider", &TopYuvasi::ArttirSlider);
  f.handler("AzaltSlider", &TopYuvasi::AzaltSlider);
  f.handler("OnSliderValueChanged", &TopYuvasi::OnSliderValueChanged);
  f.handler("UpdateSliderValueText", &TopYuvasi::UpdateSliderValueText);
  f.handler("TopAktar", &TopYuvasi::TopAktar);
}
