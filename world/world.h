#pragma once
// The sea world: maps and their layout, the drag camera, the minimap set-up and the coordinate
// grid. install() registers its component types and the bodies of the hooks it owns.

#include "model/local_hooks.h"

namespace model {
class Installer;
}

namespace world {

void install(model::Installer& in);

// Bodies of hooks (world/minimap_setup.cpp, world/camera_lock.cpp).
void MiniMapKameraAyarla(const on::Player::MiniMapKameraAyarla& e);
void SeviyeKacSpriteAcKapat(const on::Player::SeviyeKacSpriteAcKapat& e);
void KameraOyuncuyaKilitlensin(const on::GameManager::KameraOyuncuyaKilitlensin& e);

}  // namespace world
