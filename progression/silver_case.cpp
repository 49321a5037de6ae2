/*
 * Opens the silver case: it asks the server, builds a strip of prize tiles from the reply and
 * shows the winning tile once the strip has stopped. The button sends one request at a time; the
 * reply handler finds the scene's CaseScript and passes it the rolls, templates, items and
 * amounts, which are parallel arrays with one entry per tile. The frame update then waits for the
 * scroll speed to reach zero and copies picture and label from the winning tile into the result
 * panel. Resetting clears the strip and lets the button ask again.
 */
#include "progression/silver_case.h"

#include <algorithm>
#include <string_view>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "progression/case_strip.h"
#include "ui/feature_support.h"
#include "ui/scene_helpers.h"

namespace {

// The tile's children that show the item and its label.
constexpr std::string_view kItemImage = "Nesne";
constexpr std::string_view kItemLabel = "AdetveNesneAdi";
// The result image's label, and the strip's start marker under the case object.
constexpr std::string_view kResultLabel = "KazanilanAdet";
constexpr std::string_view kStripStart = "maskPanel/ScrollPanelBaslangicKonum";

}  // namespace

namespace progression {

namespace {

// The item names after the amount, by band and item code; shown as they stand.
constexpr std::string_view kBlueItems[] = {"x Altın Zıpkın", "x Barut", "x Kalkan", "x Yıldırım Roketi", "x Hız Taşı",
                                           "x Işınlanma taşı"};
// The position in each of these lists is the item code from the reply, so moving a name would
// mislabel prizes.
constexpr std::string_view kPurpleItems[] = {"x Havai Güllesi", "x Alev Güllesi", "x Balkabağı Güllesi"};
constexpr std::string_view kPinkItems[] = {"x Altın", "x İnci", "x Etkinlik Özü"};
constexpr std::string_view kRedItems[] = {"x Tahta Parçası", "x Kristal"};
constexpr std::string_view kYellowLabel = "1x LC-4";

// The bound comes from the array's own size, so a list can grow without a change here. In the
// purple list code 1 with amount 5 gives "5x Alev Güllesi". A negative code is refused before the
// cast, which would turn it into a huge index.
template <size_t N>
std::optional<std::string> label_in(const std::string_view (&names)[N], int32_t code, const std::string& amount) {
  if (code < 0 || static_cast<size_t>(code) >= N) return std::nullopt;
  return amount + std::string(names[code]);
}

}  // namespace

// Each limit belongs to its lower band: 57 is blue and 58 purple, 77 purple and 78 pink, 99 red
// and 100 yellow. A negative roll would count as blue.
CaseBand case_band(int32_t roll) {
  if (roll <= 57) return CaseBand::Blue;
  if (roll <= 77) return CaseBand::Purple;
  if (roll <= 92) return CaseBand::Pink;
  if (roll <= 99) return CaseBand::Red;
  return CaseBand::Yellow;
}

std::optional<std::string> case_tile_label(CaseBand band, int32_t code, int32_t amount) {
  switch (band) {
    case CaseBand::Blue: return label_in(kBlueItems, code, ui::grouped(amount));
    case CaseBand::Purple: return label_in(kPurpleItems, code, ui::grouped(amount));
    case CaseBand::Pink: return label_in(kPinkItems, code, ui::grouped(amount));
    case CaseBand::Red: return label_in(kRedItems, code, ui::plain(amount));
    // The one yellow prize has its amount within its text, so the amount from the reply is
    // ignored.
    case CaseBand::Yellow: return code == 0 ? std::optional<std::string>(kYellowLabel) : std::nullopt;
  }
  return std::nullopt;
}

void TargetGumusKasaAc(const on::Player::TargetGumusKasaAc& e) {
  GameManager* gm = GameManager::gm;
  platform::GameObject* box = gm ? gm->SandikSistemi.get() : nullptr;
  CaseScript* reel = box ? box->get_component<CaseScript>() : nullptr;
  if (!reel) {
    platform::console::warning("silver case: the scene has no case object");
    return;
  }
  // Runs for a refused request too, ahead of the test of `donen`; only a granted one goes on to
  // build a strip.
  reel->reply_arrived();
  if (e.donen)
    reel->SandikAc(0, e.donenRastgeleOdulIhtimali, e.donenNesneRengi, e.donenRastgeleNesne, e.donenRastgeleAdet,
                   e.donenKazanilanOdulSirasi);
}

}  // namespace progression

using progression::CaseBand;

const std::vector<std::string>& CaseScript::WSprites::of(CaseBand band) const {
  switch (band) {
    case CaseBand::Blue: return blueW;
    case CaseBand::Purple: return purpleW;
    case CaseBand::Pink: return pinkW;
    case CaseBand::Red: return redW;
    case CaseBand::Yellow: break;
  }
  // Yellow leaves the switch to end up here, so a value outside the enum gets the same list and
  // the function returns a valid reference either way.
  return yellowW;
}

void CaseScript::caseBttn(int sandikId) {
  if (sandikId != 0 || openCase || request_outstanding_) return;
  if (Player* ship = model::my_ship()) {
    ship->GumusKasaAc();
    // Set only after a request has really gone out; a press without a ship must not block later
    // presses.
    request_outstanding_ = true;
  }
}

// An index outside the list, or an empty entry, falls back to the first template. The result is
// null when that one is missing as well.
const platform::GameObject* CaseScript::tile_template(int32_t index) const {
  if (const Object* t = ui::at(tileTemplates, index); t && *t) return t->get();
  return tileTemplates.empty() ? nullptr : tileTemplates.front().get();
}

void CaseScript::reset_strip() {
  // The old winner is forgotten before its tile is destroyed, so update() cannot take it for the
  // winner of the next strip.
  OdulAlinacakNesne = nullptr;
  result_shown_ = false;
  platform::GameObject* strip = sp.get();
  if (!strip) return;
  ui::destroy_children(*strip);
  if (const platform::GameObject* start = game_object().find(kStripStart)) {
    const platform::Vec2 at = start->rect().anchored_position;
    progression::place_case_object(*strip, at.x, at.y);
  }
  scroll_ = strip->get_component<ScrollScript>();
  // update() reads speed 0 as "stopped", so the speed left by the previous strip has to be
  // replaced.
  if (ScrollScript* scroll = scroll_.get()) scroll->hiz = ScrollScript::kNewStripSpeed;
}

void CaseScript::SandikAc(int32_t sandikId, std::span<const int32_t> rolls, std::span<const int32_t> templates,
                          std::span<const int32_t> items, std::span<const int32_t> amounts,
                          int32_t kazanilanOdulSirasi) {
  using namespace progression;
  // Tested before any state changes, so a refused reply leaves a strip already on screen as it
  // was.
  if (kazanilanOdulSirasi < 0 || kazanilanOdulSirasi >= kCaseTiles) {
    platform::console::warning("silver case: winning tile " + std::to_string(kazanilanOdulSirasi) +
                               " is outside 0 to 59; the reply is refused");
    return;
  }
  // A strip still shown gives way to this reply's, and so does the result it showed.
  if (openCase) ui::show(dropPan, false);
  reset_strip();
  openCase = true;
  game_object().set_active(true);
  currentCase = sandikId;
  durulacakOdulSirasi = kazanilanOdulSirasi;

  platform::GameObject* strip = sp.get();
  const WSprites* sprites = ui::at(ws, currentCase);
  // The shortest array sets the tile count, with 60 as the upper limit, so one index is valid in
  // all four.
  const size_t tiles = std::min({size_t{kCaseTiles}, rolls.size(), templates.size(), items.size(), amounts.size()});
  // x moves from tile centre to tile centre. With width 100 and spacing 10, tile 0 sits at 0 and
  // leaves x at 60; tile 1 adds its half width and sits at 110, tile 2 at 220. Adding half widths
  // on both sides keeps the gap even when tiles differ in width.
  float x = 0;
  for (size_t i = 0; strip && i < tiles; ++i) {
    const platform::GameObject* source = tile_template(templates[i]);
    if (!source) break;
    // The copy is written, never the template.
    platform::GameObject& tile = scene().instantiate(*source, strip);
    tile.set_active(true);
    tile.set_local_scale({1, 1, 1});
    const float width = tile.rect().size.x;
    if (i > 0) x += width / 2;
    progression::place_case_object(tile, x, 0);
    x += width / 2 + tileSpacing;

    const CaseBand band = case_band(rolls[i]);
    if (auto* picture = ui::child<platform::Image>(tile, kItemImage)) {
      const std::string* sprite = sprites ? ui::at(sprites->of(band), items[i]) : nullptr;
      // An item without a sprite gets an empty name, so the template's own picture does not stay
      // on the copy.
      picture->set_sprite(sprite ? *sprite : std::string());
    }
    const std::optional<std::string> label = case_tile_label(band, items[i], amounts[i]);
    // An unknown item code leaves the template's text on the tile, and if that tile is the winner,
    // no log line is written.
    if (label) {
      if (auto* text = ui::child<platform::Label>(tile, kItemLabel)) text->set_text(*label);
      // The log names the prize as soon as the reply is here, before the strip stops.
      if (static_cast<int32_t>(i) == kazanilanOdulSirasi)
        if (GameManager* gm = GameManager::gm) gm->AddItemsSeyirDefteri(*label);
    }
  }
  kaymaXDegeri = random_.get().range(kLandingOffsetMin, kLandingOffsetMax);
}

void CaseScript::ResetCaseButton() {
  // Closing stops update() at its first test and lifts the `openCase` bar in caseBttn().
  openCase = false;
  game_object().set_active(false);
  reset_strip();
}

void CaseScript::update() {
  if (!openCase || result_shown_) return;
  platform::GameObject* tile = OdulAlinacakNesne.get();
  const ScrollScript* scroll = scroll_.get();
  // All three must hold: a winning tile is known, the strip has a scroll script, and its speed is
  // exactly 0. Until then the test repeats on the next update.
  if (!tile || !scroll || scroll->hiz != 0) return;
  // Set before the panel is filled, so the result is written once per strip even if parts of the
  // panel are missing.
  result_shown_ = true;
  ui::show(dropPan, true);
  platform::Image* result = finalDrop.get();
  if (!result) return;
  // Picture and text are taken from the tile rather than from the reply, so the panel shows just
  // what the strip stopped on.
  if (auto* picture = ui::child<platform::Image>(*tile, kItemImage)) result->set_sprite(picture->sprite());
  const auto* label = ui::child<platform::Label>(*tile, kItemLabel);
  if (auto* shown = ui::child<platform::Label>(result->game_object(), kResultLabel)) shown->set_text(label ? label->text() : "");
}

void CaseScript::describe(platform::Fields& f) {
  f.boolean("openCase", openCase);
  f.refs("tileTemplates", tileTemplates);
  f.ref("sp", sp, platform::Optional);
  // The sprite lists fill the first entry of `ws`, the one case id 0 selects in SandikAc(). `ws`
  // must therefore hold at least one entry.
  WSprites& silver = ws.front();
  f.strings("blueW", silver.blueW);
  f.strings("purpleW", silver.purpleW);
  f.strings("pinkW", silver.pinkW);
  f.strings("redW", silver.redW);
  f.strings("yellowW", silver.yellowW);
  f.ref("dropPan", dropPan, platform::Optional);
  f.ref("finalDrop", finalDrop, platform::Optional);
  f.integer("currentCase", currentCase);
  f.integer("durulacakOdulSirasi", durulacakOdulSirasi);
  f.integer("kaymaXDegeri", kaymaXDegeri);
  f.number("tileSpacing", tileSpacing);
  f.handler("caseBttn", &CaseScript::caseBttn);
  f.handler("ResetCaseButton", &CaseScript::ResetCaseButton);
}
