#pragma once
// The cartographer officer: the server keeps its level, experience, state and mission time; the
// client shows the state reply and sends three requests. The officers button asks for the state
// (MenuManager::SubaylarAc, the shell's); the reply fills the officers page (level, the experience
// bar full at level x 10, the button of the state) and is what opens the panel. Each star map's
// send button on the missions page sends the officer out with its mission id; the reply closes the
// main panels with a notice. Collecting the loot (MenuManager::HaritaciSubayGanimetiTopla) is
// answered with the star map and 14 counts: one log-book line, a notice, and the state asked again.

#include <cstdint>

#include "model/call_events.h"

class MenuManager;

namespace progression {

// HaritaciSubayDurumu: the officer's state in the state reply.
inline constexpr int32_t kOfficerAssignable = 1;
inline constexpr int32_t kOfficerOnMission = 2;
inline constexpr int32_t kOfficerLootReady = 3;

// Experience points of a full bar per officer level.
inline constexpr int64_t kOfficerExperiencePerLevel = 10;

// The localised text after each loot count, by SubayGanimetSirasi (0 to 13).
inline constexpr const char* kOfficerLootKeys[] = {
    "SubayGanimetiTopla4",  "SubayGanimetiTopla5",  "SubayGanimetiTopla6",  "SubayGanimetiTopla7",
    "SubayGanimetiTopla8",  "SubayGanimetiTopla9",  "SubayGanimetiTopla10", "SubayGanimetiTopla11",
    "SubayGanimetiTopla12", "SubayGanimetiTopla13", "SubayGanimetiTopla14", "SubayGanimetiTopla15",
    "SubayGanimetiTopla16", "SubayGanimetiTopla17"};
// The loot line's first part by star map 1 to 4 (Vega, Sirius, Capella, Regulus).
inline constexpr const char* kOfficerMissionKeys[] = {"SubayGanimetiTopla1", "SubayGanimetiTopla31",
                                                      "SubayGanimetiTopla2", "SubayGanimetiTopla3"};

// A star map's send button: sends HaritaciSubayiGoreveGonder with the mission id bound on it.
void HaritaciSubayiGoreveGonder(MenuManager& mm, int gorevId);

void TargetSetHaritaciSubayVerileri(const on::Player::TargetSetHaritaciSubayVerileri& e);
void TargetHaritaciSubayiGoreveGonder(const on::Player::TargetHaritaciSubayiGoreveGonder& e);
void TargetHaritaciSubayGanimetiTopla(const on::Player::TargetHaritaciSubayGanimetiTopla& e);

}  // namespace progression
