#pragma once
// The three level skills of the skill master panel (1 attack, 2 defence, 3 economy): their openers
// into the description panel, the raise and reset buttons, and the bodies of their three pushes.
// Each level of my ship gives one point; the free points (level less the three skills' points) are
// worked out in 64 bits whenever the label is written: at each level-skill push and at each level
// push, so that a level-up shows the new free point at once.

#include <cstdint>

#include "model/call_events.h"

class MenuManager;
class Player;

namespace progression {

// Level minus the points of the three level skills.
int64_t free_level_skill_points(const Player& ship);
// "KalanSeviyeYetenekPuani" of the skill master panel: the text of "KalanSeviyePuani", ": " and the
// free points of my ship.
void write_free_level_skill_points(MenuManager& mm, const Player& ship);

void SeviyeYetenegiSaldiriAc(MenuManager& mm);
void SeviyeYetenegiSavunmaAc(MenuManager& mm);
void SeviyeYetenegiEkonomiAc(MenuManager& mm);
// Sends SeviyeYetenegiYukset with the description panel's level skill (0 before one was opened).
void SeviyeYetenegiYukseltButton(MenuManager& mm);
// Sends TumYetenekleriSifirla; no confirmation is asked.
void TumYetenekleriSifirla(MenuManager& mm);

void TargetSetSeviyeYetenegiSaldiri(const on::Player::TargetSetSeviyeYetenegiSaldiri& e);
void TargetSetSeviyeYetenegiSavunma(const on::Player::TargetSetSeviyeYetenegiSavunma& e);
void TargetSetSeviyeYetenegiEkonomi(const on::Player::TargetSetSeviyeYetenegiEkonomi& e);

}  // namespace progression
