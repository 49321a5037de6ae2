#pragma once
// The tower panel of a fleet island (GameManager.FiloOfisi): the server's reply fills its twelve
// places (AdaOfisiKuleYonetimi), a place is selected, a level chosen, and build and repair are
// sent with the choices as they stand. The server decides everything; its statuses become notices.
//
// Every reply starts the panel afresh: both choices back to -1, build, repair and the options
// hidden, the detail labels empty. So a press can never spend the treasury on a place chosen
// while the panel showed another island. A reply whose arrays do not hold twelve entries each is
// dropped whole, and a place's buy buttons follow each reply both ways (shown above its level,
// hidden up to it).

#include <array>
#include <cstddef>

#include "model/call_events.h"

class AdaOfisiKuleYonetimi;
class GameManager;
class MenuManager;

namespace social {

inline constexpr size_t kTowerPlaces = 12;
inline constexpr int kTowerLevels = 3;

// The place buttons by place index 0 to 11 ("Ada/Kule" + (i + 1) + "Button" under the panel);
// nullptr where the scene has none.
std::array<AdaOfisiKuleYonetimi*, kTowerPlaces> tower_places(GameManager& gm);

// Hides the build and repair buttons and the three options, empties the detail labels and shows
// the under-construction picture in the large one: the panel with nothing selected.
void clear_tower_detail(MenuManager& mm, const AdaOfisiKuleYonetimi& place);

void TargetAdaninKulelerininBilgileriniCekSunucu(const on::Player::TargetAdaninKulelerininBilgileriniCekSunucu& e);
void TargetKuleDik(const on::Player::TargetKuleDik& e);
void TargetKuleTamiret(const on::Player::TargetKuleTamiret& e);
void TargetFiloAltiniYetersiz(const on::Player::TargetFiloAltiniYetersiz& e);
void TargetFiloInciYetersiz(const on::Player::TargetFiloInciYetersiz& e);

// MenuManager's handlers: the three build options (1 to 3; any other id only resets the options'
// pictures), the build button and the repair button.
void InsaEtmekIcinKuleSec(MenuManager& mm, int secilenKuleId);
void KuleInsaEtButton(MenuManager& mm);
void KuleTamirEtButton(MenuManager& mm);

}  // namespace social
