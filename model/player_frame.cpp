// Player's frame step, in its fixed order. The sub-steps that are features of their own run
// through local hooks (model/local_hooks.def); the name plate's size and the repair animation are
// the step's own.

#include <algorithm>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"

void Player::update() {
  const bool mine = is_local_player();
  if (mine && Can >= 1) {
    HaritaAtlamaPozisyonKontrol();
    frame_target_drop();
    frame_assistant_target();
  }
  if (!is_client() || !OyunaGirisYapildimi) return;
  name_plate_size();
  if (mine) {
    frame_death_countdown();
    OyuncuGitmekIstenilenYereTikla();
    frame_double_tap();
  }
  GemiAnimasyonu();
  repair_animation();
  if (mine) frame_combat();
}

// The label above the ship grows with the camera's view: 0.3 at size 6 or less, 0.5 at 15 or more.
void Player::name_plate_size() {
  platform::Label* label = ustten_.get();
  if (!label || !label->game_object().active_in_hierarchy()) return;
  if (!camera_.get()) {
    GameManager* gm = GameManager::gm;
    platform::GameObject* cam = gm ? gm->Kamera.get() : nullptr;
    camera_ = cam ? cam->get_component<platform::Camera>() : nullptr;
  }
  const platform::Camera* camera = camera_.get();
  if (!camera) return;
  const float t = std::clamp((camera->orthographic_size() - 6) / 9, 0.0f, 1.0f);
  label->set_font_size(0.3f + 0.2f * t);
}

// The repair animation of a ship near mine follows its repair flag; further off, or while the
// ship is invisible, it keeps its state.
void Player::repair_animation() {
  platform::GameObject* anim = tamir_animasyon_.get();
  const Player* me = model::my_ship();
  if (!anim || !me || gemiGorunmez) return;
  const platform::Vec3 a = me->game_object().position(), b = game_object().position();
  const float dx = a.x - b.x, dy = a.y - b.y;
  if (dx * dx + dy * dy >= 40.0f * 40.0f) return;
  if (oyuncuTamirDurumu != anim->active_self()) anim->set_active(oyuncuTamirDurumu);
}
