// The shots a player's ship fires, as the server broadcasts them on the shooter's Player: a
// cannon volley, a harpoon or a rocket, shown on every client from the shooter's place. A
// volley at my ship also marks its shooter as my attacker.

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "world/combat.h"
#include "world/projectile_system.h"

namespace world {

void RpcGulleYarat(const on::Player::RpcGulleYarat& e) {
  platform::GameObject& shooter = e.self.game_object();
  GameManager* gm = GameManager::gm;
  Player* me = model::my_ship();
  if (me && gm && e.Hedef && e.Hedef == &me->game_object()) {
    me->sonsaldiranoyuncu = &shooter;
    if (platform::GameObject* ring = shooter.find("OyuncuCanvas/Cember")) {
      if (auto* g = ring->get_component<platform::Graphic>()) g->set_color({1, 0, 0, 1});
      ring->set_active(true);
    }
    gm->sonBizeSaldirilanZaman = static_cast<float>(e.self.scene().time().time);
  }
  if (ProjectileSystem* s = ProjectileSystem::of(e.self.scene()))
    s->start_volley(shooter, e.Hedef, e.gulleid, e.hasar, e.barutAktiflikDurumu, e.kalkanAktiflikDurumu, e.kritikmi);
}

void RpcZipkinYarat(const on::Player::RpcZipkinYarat& e) {
  if (e.zipkinId < 0 || e.zipkinId > 2) return;  // no harpoon of that kind
  if (ProjectileSystem* s = ProjectileSystem::of(e.self.scene()))
    s->launch_harpoon(e.self.game_object().position(), e.Hedef, e.zipkinId, s->random(0.6f, 1.0f), e.hasar);
}

void RpcRoketYarat(const on::Player::RpcRoketYarat& e) {
  if (ProjectileSystem* s = ProjectileSystem::of(e.self.scene()))
    s->launch_rocket(e.self.game_object().position(), e.Hedef, &e.self.game_object(), e.hasar);
}

}  // namespace world
