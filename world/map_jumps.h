#pragma once
// Map jumps by portal strips (the table: model/portal_strips.h): the per-frame strip check of my
// ship, the map-jump button and the map change the server answers with.

#include <cstdint>
#include <optional>
#include <span>

#include "model/call_events.h"
#include "model/local_hooks.h"
#include "model/portal_strips.h"

class GameManager;

namespace world {

using model::check_strips;
using model::PortalStrip;
using model::portal_strips;
using model::StripCheck;
using model::StripGate;


void HaritaAtlamaPozisyonKontrol(const on::Player::HaritaAtlamaPozisyonKontrol& e);
void TargetAtlamaIstegiSunucu(const on::Player::TargetAtlamaIstegiSunucu& e);
void HaritaAtlamaUyarisiGonder(const on::Player::HaritaAtlamaUyarisiGonder& e);
void HaritaAtlaButton(GameManager& gm);

}  // namespace world
