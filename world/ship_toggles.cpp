// The ship's toggles (gunpowder, shield, repair) and the speed stone: the HUD asks, the server
// flips the replicated flags, and my HUD follows the pushes. The speed stone's HUD and item
// cooldowns start when the server accepts the stone.

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/animator.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "world/combat.h"
#include "world/shortcut_bar.h"

namespace world {

namespace {

using platform::GameObject;

void buff(const MenuManager::Object& icon, platform::Handle<platform::Image>& button, bool on) {
  if (GameObject* o = icon.get()) o->set_active(on);
  const float x = on ? 1 : 0.35f;
  if (platform::Image* b = button.get()) b->set_color({x, x, x, 1});
}

void flip_show(const GameManager::Object& panel) {
  GameObject* o = panel.get();
  auto* a = o ? o->get_component<platform::Animator>() : nullptr;
  if (a) a->set_bool("show", !a->get_bool("show"));
}

}  // namespace

void TargetSetOyuncuBarutDurum(const on::Player::TargetSetOyuncuBarutDurum& e) {
  if (MenuManager* mm = MenuManager::menuManager; mm && model::is_my_ship(e.self))
    buff(mm->BarutBuff, mm->AndroidBarutAcKapatButton, e.self.oyuncuBarutDurum);
}

void TargetSetOyuncuKalkanDurum(const on::Player::TargetSetOyuncuKalkanDurum& e) {
  if (MenuManager* mm = MenuManager::menuManager; mm && model::is_my_ship(e.self))
    buff(mm->KalkanBuff, mm->AndroidKalkanAcKapatButton, e.self.oyuncuKalkanDurum);
}

void TargetSunucuHizTasiKullan(const on::Player::TargetSunucuHizTasiKullan& e) {
  GameManager* gm = GameManager::gm;
  MenuManager* mm = MenuManager::menuManager;
  if (!gm || !mm) return;
  if (platform::Image* i = mm->AndroidImageCooldownHiz.get()) i->game_object().set_active(true);
  if (platform::Label* l = mm->AndroidTextColldownHiz.get()) l->game_object().set_active(true);
  gm->isCooldownHiz = true;
  gm->cooldowntimerHiz = gm->cooldowntimeHiz = e.self.hizTasiKullanmaIcinGerekliSure;
  // The stones' item widgets (the inventory's and the bar's) start with the acceptance too, not
  // with the press.
  start_speed_stone_cooldowns(*mm);
}

void HizTasiAnimasyonAktiflikDurumu(const on::Player::HizTasiAnimasyonAktiflikDurumu& e) {
  if (GameObject* anim = e.self.game_object().find("Gemi/HizTasiAnim"))
    if (anim->active_self() != e.self.hizTasiAnimasyonDurumu) anim->set_active(e.self.hizTasiAnimasyonDurumu);
}

void BarutAcKapatButton(GameManager& /*gm*/) {
  if (Player* me = model::my_ship()) me->OyuncuBarutAcKapat();
}

void KalkanAcKapatButton(GameManager& /*gm*/) {
  if (Player* me = model::my_ship()) me->OyuncuKalkanAcKapat();
}

void HizTasiButton(GameManager& /*gm*/) {
  if (Player* me = model::my_ship(); me && me->oyuncuHizTasi > 0) me->SunucuHizTasiKullan();
}

void tamirButton(GameManager& /*gm*/) {
  if (Player* me = model::my_ship()) me->tamirOlBaslat();
}

void GullnonACtive(GameManager& gm) { flip_show(gm.GullePanel); }
void WindowsGullnonACtive(GameManager& gm) { flip_show(gm.WindowsGullePanel); }
void WindowsZipkinnonACtive(GameManager& gm) { flip_show(gm.WindowsZipkinPanel); }

}  // namespace world
