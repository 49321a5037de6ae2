/*
 * Draws the deck level in two places, the deck master's panel and the pips on a ship's canvas, and
 * handles the upgrade button. The button only sends a command; the display changes when the server
 * pushes the new level, and that push redraws both the panel and my ship's pips. The Sync handler
 * draws pips alone and does not ask whose ship it is, so other ships' decks show too. Panel
 * figures are recomputed from the level and the game manager's tables on each redraw.
 */
#include "progression/deck.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace progression {

namespace {

// The panel's four stat rows: title key and table.
struct StatRow {
  std::string_view title;
  // A pointer to member, so the constant table can name the vectors without a GameManager; gm->*
  // applies it to the live one.
  std::vector<int32_t> GameManager::*table;
};
// The order sets the row on the panel: entry 0 fills Stat1 and entry 3 fills Stat4.
constexpr std::array<StatRow, 4> kStatRows = {{{"YetenekTopYeri1", &GameManager::GuverteTopYeri},
                                               {"Can", &GameManager::GuverteCan},
                                               {"HasarOnleme", &GameManager::GuverteHasarOnleme},
                                               {"ZipkinHasar", &GameManager::GuverteZipkinHasari}}};

constexpr platform::Color kGreen{71 / 255.0f, 195 / 255.0f, 23 / 255.0f, 1};
constexpr platform::Color kGold{212 / 255.0f, 193 / 255.0f, 55 / 255.0f, 1};
constexpr platform::Color kBlue{23 / 255.0f, 123 / 255.0f, 195 / 255.0f, 1};
constexpr int32_t kPips = 10;

std::string stat_path(size_t row, std::string_view part) {
  return "BeceriAciklamaAlani/Stat" + std::to_string(row + 1) + "/" + std::string(part);
}

void set_shown(platform::GameObject& panel, const std::string& path, bool on) {
  if (platform::GameObject* o = panel.find(path)) o->set_active(on);
  else ui::report_missing_child(panel, path);
}

// A price box: shown with its "N0" price when the next level has one.
void offer_price(platform::GameObject& panel, const std::string& box, const int32_t* price) {
  // With no price, or one of 0 or less, the box stays as the caller left it, which is hidden.
  if (!price || *price <= 0) return;
  set_shown(panel, box, true);
  if (auto* label = ui::child<platform::Label>(panel, box + "/UcretMiktari")) label->set_text(ui::grouped(*price));
}

}  // namespace

int64_t deck_total(std::span<const int32_t> table, int32_t level) {
  int64_t sum = 0;
  // The size is made signed before 1 is taken off, so an empty table gives -1 and the loop does
  // not run. With 51 entries, level 60 stops at entry 50, and level -1 sums to 0.
  const int64_t last = std::min<int64_t>(level, static_cast<int64_t>(table.size()) - 1);
  for (int64_t i = 0; i <= last; ++i) sum += table[static_cast<size_t>(i)];
  return sum;
}

void refresh_deck_panel(MenuManager& mm, Player& ship) {
  platform::GameObject* panel = mm.GuverteciPanel.get();
  GameManager* gm = GameManager::gm;
  if (panel && gm) {
    const int32_t level = ship.GuverteSeviyesi;
    // Price boxes and arrows are hidden first because the code further down only shows them;
    // without this, those of the previous level would stay.
    set_shown(*panel, "YukseltmeUcretiAltin", false);
    set_shown(*panel, "YukseltmeUcretiInci", false);
    for (size_t k = 0; k < kStatRows.size(); ++k) set_shown(*panel, stat_path(k, "YukariOk"), false);
    if (auto* label = ui::child<platform::Label>(*panel, "GuverteLevelText"))
      label->set_text(shell_text("GemiPuanBaslik") + " (" + ui::plain(level) + ")");
    std::array<int64_t, kStatRows.size()> totals{};
    for (size_t k = 0; k < kStatRows.size(); ++k) {
      // Table entries are gains per level, so the total is a running sum: entries 1, 0, 2 give 3
      // at level 2.
      totals[k] = deck_total(gm->*kStatRows[k].table, level);
      if (auto* label = ui::child<platform::Label>(*panel, stat_path(k, "BecerilerText")))
        label->set_text(shell_text(kStatRows[k].title) + " (" + ui::plain(totals[k]) + ")");
    }
    for (size_t k = 0; k < kStatRows.size(); ++k)
      if (auto* slider = ui::child<platform::Slider>(*panel, stat_path(k, "Slider")))
        slider->set_value(static_cast<float>(totals[k]));
    if (level < kLastDeckLevel) {
      const int64_t next = int64_t{level} + 1;
      // The next entry is exactly what the next level adds to the total, so an entry of 0 gets no
      // arrow.
      for (size_t k = 0; k < kStatRows.size(); ++k)
        if (const int32_t* adds = ui::at(gm->*kStatRows[k].table, next); adds && *adds > 0)
          set_shown(*panel, stat_path(k, "YukariOk"), true);
      offer_price(*panel, "YukseltmeUcretiAltin", ui::at(gm->GuverteAltinBedeli, next));
      offer_price(*panel, "YukseltmeUcretiInci", ui::at(gm->GuverteInciBedeli, next));
    }
  }
  // Kept outside the test above, so the pips are drawn even when the panel or the game manager is
  // missing.
  draw_deck_pips(ship);
}

void draw_deck_pips(Player& ship) {
  const int32_t level = ship.GuverteSeviyesi;
  if (level <= 1) return;
  platform::GameObject* pips = ship.game_object().find("OyuncuCanvas/Guverteler");
  if (!pips) return;
  for (int32_t k = 1; k <= kPips; ++k) {
    // The highest tier is tested first, since a level that reaches blue passes the lower tests
    // too. At level 30, pips 1 to 5 are gold (20 + 2 x 5 = 30) and 6 to 10 green; at 43, pips 1 to
    // 3 are blue and the rest gold.
    const platform::Color* tier = level >= 40 + k       ? &kBlue
                                  : level >= 20 + 2 * k ? &kGold
                                  : level >= 2 * k      ? &kGreen
                                                        : nullptr;
    if (!tier) continue;
    platform::GameObject* pip = pips->find("Guverte" + std::to_string(k));
    auto* image = pip ? pip->get_component<platform::Image>() : nullptr;
    if (!image) continue;
    pip->set_active(true);
    image->set_color(*tier);
  }
}

void GuverteSeviyeYukselt(MenuManager& mm) {
  Player* ship = model::my_ship();
  if (!ship) return;
  if (ship->GuverteSeviyesi < kLastDeckLevel) ship->CmdGuverteSeviyesiYukselt();
  else mm.BildirimOlustur("Bildirim", "Güverteniz son seviyede");
}

void TargetCmdGuverteSeviyesiYukselt(const on::Player::TargetCmdGuverteSeviyesiYukselt& e) {
  // Any value other than 1 gives the KaynakYetersiz text. The panel is not redrawn here; that
  // waits for the level push.
  if (MenuManager* mm = MenuManager::menuManager)
    mm->BildirimOlustur(shell_text("sistembildirimbaslik"), shell_text(e.donen == 1 ? "GuverteGelistirildi" : "KaynakYetersiz"));
}

void TargetSetGuverteSeviyesi(const on::Player::TargetSetGuverteSeviyesi& e) {
  MenuManager* mm = MenuManager::menuManager;
  if (ui::for_my_ship(e) && mm) refresh_deck_panel(*mm, e.self);
}

void SyncGuverteSeviyesi(const on::Player::SyncGuverteSeviyesi& e) {
  if (!e.self.is_server_only()) draw_deck_pips(e.self);
}

}  // namespace progression
