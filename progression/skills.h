#pragma once
// The skill master panel's 15 skills: the detail area that shows one skill (BeceriBilgileriniGenislet),
// the bodies of the 15 level pushes and the two point pushes, the price of the next skill point,
// and the two request buttons. The server owns every number: the client sends without checking
// and redraws from the pushes (the model has stored each value, and the harpoon skill's push has
// set the harpoon interval on whichever ship received it).

#include <cstdint>
#include <string>

#include "model/call_events.h"
#include "platform/scene/game_object.h"
#include "ui/menu_manager.h"

class Player;

namespace progression {

// Skill ids (BeceriId) run from 1 to 15.
inline constexpr int32_t kSkillCount = 15;

// The total-effect text of a skill at level L (no looked-up key for ids outside 1 to 15: "").
std::string skill_total_text(int32_t beceri_id, int32_t level);
// The price of the next skill point in crystals: 100 for each point owned (spent and usable)
// plus 100, worked out in 64 bits.
int64_t skill_point_price(const Player& ship);

// The body of MenuManager::BeceriBilgileriniGenislet: an id outside 1 to 15 does nothing;
// otherwise seciliBeceriId becomes it and the detail area shows that skill at my ship's level,
// with the upgrade button below level 5.
void BeceriBilgileriniGenislet(const on::MenuManager::BeceriBilgileriniGenislet& e);

// Buttons: raise the shown skill, buy one point (sent as they are; the pushes tell the outcome),
// and the generic toggle of an object's own shown flag.
void BeceriSeviyesiniYukselt(MenuManager& mm);
void BeceriPuaniSatinAl(MenuManager& mm);
void TusAcKapatFonksiyonu(MenuManager& mm, platform::GameObject* tuslanacakObje);

void TargetSetToplamKullanilabilirBeceriPuani(const on::Player::TargetSetToplamKullanilabilirBeceriPuani& e);
void TargetSetToplamHarcananBeceriPuani(const on::Player::TargetSetToplamHarcananBeceriPuani& e);
void TargetSetBeceriDoldurmaSuresi(const on::Player::TargetSetBeceriDoldurmaSuresi& e);
void TargetSetBeceriKritikIsabetIhtimali(const on::Player::TargetSetBeceriKritikIsabetIhtimali& e);
void TargetSetBeceriTopYeri(const on::Player::TargetSetBeceriTopYeri& e);
void TargetSetBeceriIsabetOlasiligi(const on::Player::TargetSetBeceriIsabetOlasiligi& e);
void TargetSetBeceriRoketHasari(const on::Player::TargetSetBeceriRoketHasari& e);
void TargetSetBeceriTamir(const on::Player::TargetSetBeceriTamir& e);
void TargetSetBeceriCan(const on::Player::TargetSetBeceriCan& e);
void TargetSetBeceriHasarOnleme(const on::Player::TargetSetBeceriHasarOnleme& e);
void TargetSetBeceriKacinma(const on::Player::TargetSetBeceriKacinma& e);
void TargetSetBeceriRoketHasariOnleme(const on::Player::TargetSetBeceriRoketHasariOnleme& e);
void TargetSetBeceriZipkinHasari(const on::Player::TargetSetBeceriZipkinHasari& e);
void TargetSetBeceriZipkinDoldurmaSuresi(const on::Player::TargetSetBeceriZipkinDoldurmaSuresi& e);
void TargetSetBeceriAltinKazanimi(const on::Player::TargetSetBeceriAltinKazanimi& e);
void TargetSetBeceriSavasPuaniKazanimi(const on::Player::TargetSetBeceriSavasPuaniKazanimi& e);
void TargetSetBeceriHiz(const on::Player::TargetSetBeceriHiz& e);

}  // namespace progression
