/*
 * Keeps the table of maps and answers lookups on it: the row of a map, its camera box and its
 * level-lock marks. The data is constant and the functions keep no state, so they can be called in
 * any order. The camera box is chosen from id ranges and not from the table, so a new map may need
 * a change in both.
 */
#include "world/map_layout.h"

#include <array>

namespace world {

namespace {

constexpr uint8_t kSea = kGorevlerObjesi;

// The minimap camera points and the grid lines are separate constants and differ slightly
// (104.4 against 104.5, 276.4 against 276.1): both are used exactly as written.
constexpr std::array<MapLayoutRow, 20> kRows{{
    {1, 0, 0, {-55.5f, 116.1f}, BackgroundSet::Sea, 0, 0, -55.5f, 116.1f, kSea},
    {2, 1, 0, {104.4f, 116.1f}, BackgroundSet::Sea, 1, 1, 104.5f, 116.1f, kSea},
    {3, 1, 1, {104.4f, 276.4f}, BackgroundSet::Sea, 2, 2, 104.5f, 276.1f, kSea},
    {4, 0, 2, {-55.5f, 436.0f}, BackgroundSet::Sea, 3, 3, -55.5f, 436.1f, kSea},
    {5, 1, 2, {104.4f, 436.0f}, BackgroundSet::Sea, 4, 4, 104.5f, 436.1f, kSea},
    {6, 2, 2, {264.6f, 436.0f}, BackgroundSet::Sea, 5, 5, 264.5f, 436.1f, kSea},
    {7, 2, 1, {264.6f, 276.4f}, BackgroundSet::Sea, 6, 6, 264.5f, 276.1f, kSea},
    {8, 2, 0, {264.6f, 116.1f}, BackgroundSet::Sea, 7, 7, 264.5f, 116.1f, kSea},
    {9, 3, 0, {424.4f, 116.1f}, BackgroundSet::Sea, 8, 8, 424.5f, 116.1f, kSea},
    {10, 3, 2, {424.4f, 436.0f}, BackgroundSet::Sea, 9, 9, 424.5f, 436.1f, kSea},
    {11, 3, 3, {424.4f, 596.0f}, BackgroundSet::Sea, 10, 10, 424.5f, 596.1f, kSea},
    {12, 2, 3, {264.6f, 596.0f}, BackgroundSet::Sea, 11, 11, 264.5f, 596.1f, kSea},
    {13, 2, 4, {264.6f, 756.0f}, BackgroundSet::Sea, 12, 12, 264.5f, 756.1f, kSea},
    {14, 3, 5, {424.4f, 916.0f}, BackgroundSet::Sea, 13, 13, 424.5f, 916.1f, kSea},
    {101, 0, 1, {-55.5f, 276.4f}, BackgroundSet::SecondSeries, 0, 14, -55.5f, 276.1f, kSea},
    {102, 3, 1, {424.4f, 276.4f}, BackgroundSet::SecondSeries, 1, 15, 424.5f, 276.1f, kSea},
    {103, 3, 4, {424.4f, 756.0f}, BackgroundSet::SecondSeries, 2, 16, 424.5f, 756.1f, kSea},
    {201, 0, 10, {-55.5f, 1716.4f}, BackgroundSet::Talisman, 0, -1, -55.5f, 1716.1f,
     kTilsimSayac | kHaritadanCikisObjesi},
    {301, 1, 10, {104.4f, 1716.4f}, BackgroundSet::EventMaps, 0, -1, 104.5f, 1716.1f,
     kHaritadanCikisObjesi},
    {302, 2, 10, {264.6f, 1716.4f}, BackgroundSet::EventMaps, 1, -1, 264.5f, 1716.1f,
     kHaritadanCikisObjesi | kDunyaBossSiralamaObjesi},
}};

}  // namespace

// The grid point follows from the cell: x = 160 * column - 55.5 and y = 160 * row + 116.1, so map
// 201 in column 0, row 10 lies at (-55.5, 1716.1). A new row should keep to this.
std::span<const MapLayoutRow> HaritaYerlesimi() { return kRows; }

// The ids have gaps (14, then 101), so the row is searched for and not indexed.
const MapLayoutRow* find_map_layout(int32_t harita) {
  for (const MapLayoutRow& row : kRows)
    if (row.harita == harita) return &row;
  return nullptr;
}

CameraBoundsChoice camera_bounds_choice(int32_t harita) {
  // The whole range is accepted, also ids without a table row: 14 gives element 15 and 50 gives
  // 51. An index is therefore no proof that the element exists.
  if (harita >= 1 && harita <= 99) return {CameraBoundsTable::Sea, harita + 1};
  if (harita >= 101 && harita <= 199) return {CameraBoundsTable::SecondSeries, harita - 101};
  if (harita == 201) return {CameraBoundsTable::Talisman, 0};
  if (harita == 301) return {CameraBoundsTable::EventMaps, 0};
  if (harita == 302) return {CameraBoundsTable::EventMaps, 1};
  return {};
}

bool level_lock_shown(int32_t seviye, int map) {
  if (seviye < 1 || seviye > 13) return false;
  // Level 5 shows the marks of maps 6 to 14, and level 13 only that of map 14.
  return map >= seviye + 1 && map <= 14;
}

}  // namespace world
