/*
 * Turns a typed column number and row code into a world point and sends my ship there. The button
 * handler reads the two fields, HedefeGit asks goto_point for a point or a refusal, and then
 * either orders the move or shows a notice. The row list is built once, on first use, and a code's
 * place in it is its row number.
 */
#include "world/goto_grid.h"

#include <array>
#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/text/utf.h"
#include "platform/ui/input_field.h"
#include "ui/feature_support.h"
#include "ui/notices.h"
#include "world/sailing.h"

namespace world {

namespace {

// "CF" .. "CA", then "BZ" .. "BA" and "AZ" .. "AA", each without Q as second letter.
const std::array<std::string, 56>& row_codes() {
  static const std::array<std::string, 56> codes = [] {
    std::array<std::string, 56> c;
    size_t i = 0;
    for (char second = 'F'; second >= 'A'; --second) c[i++] = std::string{'C', second};
    // Each of these letters gives 25 codes without Q; with the 6 of the C group that fills the
    // array exactly, 6 + 25 + 25 = 56.
    for (char first : {'B', 'A'})
      for (char second = 'Z'; second >= 'A'; --second)
        if (second != 'Q') c[i++] = std::string{first, second};
    return c;
  }();
  return codes;
}

struct Origin {
  int32_t harita;
  int32_t x0, y0;
};
constexpr Origin kOrigins[] = {{1, -110, 60}, {2, 50, 60},   {3, 50, 220}, {4, -110, 380}, {5, 50, 380},
                               {6, 210, 380}, {7, 210, 220}, {8, 210, 60}, {9, 370, 60},   {10, 370, 380}};

}  // namespace

std::optional<int> row_index(std::string_view code) {
  const auto& codes = row_codes();
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return std::nullopt;
}

GoToPoint goto_point(int32_t harita, int64_t column, std::string_view row_code) {
  const Origin* origin = nullptr;
  for (const Origin& o : kOrigins)
    if (o.harita == harita) origin = &o;
  // The checks run in the order map, row, column, and the first failure is the one reported.
  if (!origin) return {GoToRefusal::NoGrid, {}};
  const auto row = row_index(row_code);
  if (!row) return {GoToRefusal::BadRow, {}};
  if (column < 0 || column > 55) return {GoToRefusal::BadColumn, {}};
  // Whole numbers in 64 bits, then floats: no overflow for any column.
  const int64_t x = int64_t{origin->x0} + 2 * column;
  // Map 2, column 10 and row "CE" (index 1) give x = 50 + 20 = 70 and y = 60 + 2 = 62.
  const int64_t y = int64_t{origin->y0} + 2 * int64_t{*row};
  return {GoToRefusal::None, {static_cast<float>(x), static_cast<float>(y), 0}};
}

void HedefeGit(Player& ship, int64_t yatayKordinat, std::string_view dikeyKordinat) {
  if (!model::is_my_ship(ship)) return;
  const GoToPoint p = goto_point(ship.harita, yatayKordinat, dikeyKordinat);
  switch (p.refusal) {
    case GoToRefusal::None: move_order(ship, p.point, false); return;
    case GoToRefusal::NoGrid: notices::notice("sistembildirimbaslik", "HedefeGitIzgaraYok"); return;
    case GoToRefusal::BadRow:
    case GoToRefusal::BadColumn: notices::notice("sistembildirimbaslik", "HedefeGitGecersizKordinat"); return;
  }
}

void hedefeGit(GameManager& gm) {
  const platform::InputField* column = gm.hedefeGitInputFieldsYatay.get();
  const platform::InputField* row = gm.hedefeGitInputFieldsDikey.get();
  // An empty field or a column that is no whole number ends quietly; the notices are for values
  // that were read but don't fit the grid.
  if (!column || !row || column->text().empty() || row->text().empty()) return;
  const auto n = ui::whole_number(column);
  if (!n) return;
  Player* ship = model::my_ship();
  if (!ship) return;
  // row_index compares exactly and its codes are upper case, so "cf" must become "CF" to be found.
  HedefeGit(*ship, *n, platform::ascii_upper(row->text()));
}

}  // namespace world
