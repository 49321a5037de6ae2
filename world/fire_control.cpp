// The fire gates of my ship's frame step, the attack command's double tap, the HUD cooldowns and
// the server's fire acknowledgements and refusals.
//
// A fire request waits for its answer: after one is sent the gate stays closed until the
// acknowledgement (or a refusal) arrives or max(interval, 1 s) passes, so a slow server sees one
// request per shot, not one per frame. The attack cooldown starts on the acknowledgement, when
// the shot has gone off.

#include <algorithm>
#include <cmath>
#include <string>

#include "model/entities/island_tower.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"
#include "ui/widgets/cooldown_ui.h"
#include "world/combat.h"

namespace world {

namespace {

using platform::GameObject;

// The gates, the shot time, the tap time and the answer deadline all use this one clock, so their
// values can be compared directly.
float game_time(const Player& p) { return static_cast<float>(p.scene().time().time); }

// Distance in the x-y plane only; a difference in z does not put a target out of range.
float planar(const GameObject& a, const GameObject& b) {
  const platform::Vec3 p = a.position(), q = b.position();
  return std::hypot(p.x - q.x, p.y - q.y);
}

// A null string reads as an empty one, so the fleet comparisons below need no separate null case.
std::string tag_of(const model::field_types::NetString& s) { return s ? *s : std::string(); }

// Equal red, green and blue give a shade of grey. A button that is gone or has no Graphic is
// skipped.
void tint(const MenuManager::Object& button, float x) {
  GameObject* o = button.get();
  if (auto* g = o ? o->get_component<platform::Graphic>() : nullptr) g->set_color({x, x, x, 1});
}

// The button colours of a shot: attack grey, stop white (the white one is the available action).
void firing_colours() {
  if (MenuManager* mm = MenuManager::menuManager) {
    tint(mm->MobilSaldirButton, 0.35f);
    tint(mm->MobilSaldirIptalButton, 1);
  }
}

// A refusal stops the attack as running out of ammunition does: one notice, then no requests.
void stop_on_refusal(Player& me, const char* title, const char* text) {
  // Both gates require the attack state, so clearing it ends the requests. The deadline is cleared
  // as well, so that a new attack command need not sit out the rest of the wait.
  me.set_saldiridurumu(false);
  if (GameManager* gm = GameManager::gm) gm->fire_ack_deadline = 0;
  if (MenuManager* mm = MenuManager::menuManager) mm->BildirimOlustur(shell_text(title), shell_text(text));
}

// An acknowledged shot: its time, its sound, the target panel and the attack cooldown.
void acknowledged(Player& me, platform::Handle<platform::AudioSource>& sound, float interval) {
  // The interval tests in both gates count from this time, not from the request. With an interval
  // of 3 s, a request at 10.0 sets the deadline to 13.0; an acknowledgement at 10.2 clears it, and
  // the next shot is due at 13.2.
  me.sonsaldirilanzaman = game_time(me);
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  gm->fire_ack_deadline = 0;
  if (platform::AudioSource* s = sound.get()) s->play();
  gm->SaldiriyorumBilgiMenutimer = 10;
  // Length and remaining time are set together, so the dial starts full. Unlike start_cooldown,
  // this restarts a cooldown that is still running.
  gm->cooldowntimerSaldiri = gm->cooldowntimeSaldiri = interval;
  gm->isCooldownSaldiri = true;
  if (MenuManager* mm = MenuManager::menuManager) {
    if (platform::Label* l = mm->AndroidTextColldownSaldiri.get()) l->game_object().set_active(true);
    if (platform::Image* i = mm->AndroidImageCooldownSaldiri.get()) i->game_object().set_active(true);
  }
}

// One step of a HUD cooldown: remaining falls by the frame time; below 0 it ends.
void step_cooldown(bool& running, float& remaining, float length, platform::Handle<platform::Label>& label,
                   platform::Handle<platform::Image>& image, float dt) {
  remaining -= dt;
  // At exactly 0 the cooldown still counts as running; it ends on the next step that takes it
  // below.
  if (remaining < 0) {
    running = false;
    if (platform::Label* l = label.get()) l->game_object().set_active(false);
    if (platform::Image* i = image.get()) i->set_fill_amount(0);
    return;
  }
  // The cast drops the fraction: 2.4 s left of 3 shows "2" with a fill of 0.8, and the last second
  // shows "0".
  if (platform::Label* l = label.get()) l->set_text(std::to_string(static_cast<int>(remaining)));
  // The length test avoids a division by zero when no length is set.
  if (platform::Image* i = image.get()) i->set_fill_amount(length > 0 ? remaining / length : 0);
}

void start_cooldown(bool& running, float& remaining, float length, platform::Handle<platform::Label>& label) {
  // A second use during the countdown changes nothing, so it can't lengthen the cooldown.
  if (running) return;
  running = true;
  if (platform::Label* l = label.get()) l->game_object().set_active(true);
  remaining = length;
}

bool is(const GameObject& o, std::initializer_list<std::string_view> tags) {
  return std::find(tags.begin(), tags.end(), o.tag()) != tags.end();
}

}  // namespace

// Decides only and changes nothing; frame_combat acts on the result. FleetMate and OutOfAmmo come
// after the health, range, attack state and interval tests, so they are reported only when a shot
// would otherwise be due. None means stay silent and keep the attack state.
FireGate cannon_gate(const Player& me, const GameObject* target, float now) {
  if (!target || me.Can < 1) return FireGate::None;
  if (target->tag() == "Tower")
    if (const auto* tower = target->get_component<KuleKontrol>();
        tower && tag_of(tower->filoKisaltmasi) == tag_of(me.OyuncuFiloKisaltma))
      return FireGate::None;  // towers of my own fleet (two empty tags are equal)
  if (!is(*target, {"Oyuncu", "SistemGemisi", "EtkinlikGemisi", "Tentakel", "Baron", "Tower"})) return FireGate::None;
  // A target without a health value is treated like a dead one: no shot.
  const auto can = health_of(*target);
  if (!can || *can < 1) return FireGate::None;
  if (planar(me.game_object(), *target) > me.menzil || !me.saldiridurumu) return FireGate::None;
  if (now - me.sonsaldirilanzaman < me.saldirihizi) return FireGate::None;
  if (target->tag() == "Oyuncu") {
    const Player* other = target->get_component<Player>();
    const std::string mine = tag_of(me.OyuncuFiloKisaltma);
    // An empty tag means no fleet here, so two players without one are not fleet mates. The tower
    // test above treats two empty tags as equal instead.
    if (other && !mine.empty() && mine == tag_of(other->OyuncuFiloKisaltma)) return FireGate::FleetMate;
  }
  // The stock must cover every cannon of the five counts: 12 + 8 cannons need 20 balls, and 19
  // give OutOfAmmo.
  const int32_t cannons = me.LC1Gemi + me.MC1Gemi + me.LC2Gemi + me.LC3Gemi + me.LC4Gemi;
  int32_t stock = 0;
  switch (me.seciligulleid) {
    // This kind has no stock to compare, so it can't run out here.
    case 0: return FireGate::Cannon;
    case 1: stock = me.oyuncuAlevGulle; break;
    case 2: stock = me.oyuncuSifaGulle; break;
    case 3: stock = me.oyuncuHavaiFisekGulle; break;
    case 4: stock = me.oyuncuKabakGulle; break;
    default: return FireGate::None;
  }
  return stock >= cannons ? FireGate::Cannon : FireGate::OutOfAmmo;
}

// Its one target tag is not in cannon_gate's list, so at most one of the two gates opens for a
// target. Harpoon stock is not checked here; running out arrives as the refusal
// oyuncucephanesibittiZipkin.
bool harpoon_gate(const Player& me, const GameObject* target, float now) {
  if (!target || me.Can < 1 || !me.saldiridurumu || target->tag() != "DenizYaratigi") return false;
  const auto can = health_of(*target);
  return can && *can >= 1 && now - me.sonsaldirilanzaman >= me.zipkinSaldiriHizi &&
         planar(me.game_object(), *target) <= me.zipkinMenzil;
}

void frame_target_drop(const on::Player::frame_target_drop& e) {
  GameManager* gm = GameManager::gm;
  GameObject* target = gm ? gm->hedefgemi.get() : nullptr;
  if (!target || !is(*target, {"DenizYaratigi", "SistemGemisi", "Tentakel"})) return;
  // A target whose health can't be read is kept; only a known value below 1 drops it.
  if (const auto can = health_of(*target); can && *can < 1) {
    // The local target and the one held through the command are cleared together, so that the two
    // do not disagree.
    gm->hedefgemi = nullptr;
    e.self.CmdYardimciKaptaninHedefGemisiniBelirle(nullptr);
  }
}

void frame_double_tap(const on::Player::frame_double_tap& e) {
  Player& me = e.self;
  platform::EventSystem* es = platform::EventSystem::find(me.scene());
  if (!es || !es->input().button_down(platform::PointerButton::Left)) return;
  const float now = game_time(me);
  // Strictly less: a second press exactly doubleClickDelay after the first is not a double tap.
  if (now - me.lastClickTime < me.doubleClickDelay)
    if (GameManager* gm = GameManager::gm) Saldir(*gm);
  // The time is kept after a double tap too, so with a delay of 0.3 s presses at 0, 0.2 and 0.4
  // call Saldir twice.
  me.lastClickTime = now;
}

void frame_combat(const on::Player::frame_combat& e) {
  Player& me = e.self;
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  // The cooldowns step before the early returns below, so the HUD keeps counting while a request
  // waits for its answer.
  if (gm->isCooldownHiz) ApplyCooldownHiz(*gm);
  if (gm->isCooldownSaldiri) ApplyCooldownSaldiri(*gm);
  GameObject* target = gm->hedefgemi.get();
  // Losing the target ends the attack, so choosing a new one does not open fire by itself.
  if (!target) me.set_saldiridurumu(false);
  const float now = game_time(me);
  if (now < gm->fire_ack_deadline) return;  // a request waits for its answer
  switch (cannon_gate(me, target, now)) {
    case FireGate::FleetMate: me.set_saldiridurumu(false); return;
    case FireGate::OutOfAmmo:
      // Clearing the attack state makes the gate return None on the next frame, which keeps this
      // notice from repeating every frame.
      me.set_saldiridurumu(false);
      if (MenuManager* mm = MenuManager::menuManager)
        mm->BildirimOlustur(shell_text("sistembildirimbaslik"), shell_text("sistembilidirmyetersizcephane"));
      return;
    case FireGate::Cannon:
      firing_colours();
      me.GulleYarat(target, me.seciligulleid);
      // An interval of 0.4 s still waits 1 s, and one of 3 s waits 3 s. If no answer comes by
      // then, the gate is tested again and a new request may go out.
      gm->fire_ack_deadline = now + std::max(me.saldirihizi, 1.0f);
      return;
    default: break;
  }
  // Reached only when the cannon gate returned None, so one frame sends at most one request.
  if (harpoon_gate(me, target, now)) {
    firing_colours();
    me.ZipkinYarat(target, me.seciliZipkinId);
    gm->fire_ack_deadline = now + std::max(me.zipkinSaldiriHizi, 1.0f);
  }
}

// The cooldown length is read when the answer arrives, so it is the ship's interval at that
// moment, not at the request.
void TargetGulleHasarver(const on::Player::TargetGulleHasarver& e) {
  if (GameManager* gm = GameManager::gm) acknowledged(e.self, gm->GemiGulleAtmaSesi, e.self.saldirihizi);
}

void TargetZipkinYarat(const on::Player::TargetZipkinYarat& e) {
  if (GameManager* gm = GameManager::gm) acknowledged(e.self, gm->GemiZipkinAtmaSesi, e.self.zipkinSaldiriHizi);
}

void RoketYaratildiktanSonrakiOlaylar(const on::Player::RoketYaratildiktanSonrakiOlaylar& /*e*/) {
  MenuManager* mm = MenuManager::menuManager;
  GameObject* button = mm ? mm->mobilEsyayiKullanYildirimRoket.get() : nullptr;
  // The cooldown widget sits below the button's first child. If a link of this chain is missing,
  // nothing is restarted.
  GameObject* item = button ? button->child(0) : nullptr;
  GameObject* widget = item ? item->find("Cooldown") : nullptr;
  if (auto* c = widget ? widget->get_component<CooldownUI>() : nullptr) {
    c->isCooldown = false;  // restart from its full time, even while it runs
    c->Kullan();
  }
}

void oyuncucephanesibittiZipkin(const on::Player::oyuncucephanesibittiZipkin& e) {
  stop_on_refusal(e.self, "sistembildirimcephanebittibaslik", "sistembildirimcephanebittiaciklama");
}

void SavasYasakliBolgeUyarisi(const on::Player::SavasYasakliBolgeUyarisi& e) {
  stop_on_refusal(e.self, "sistembildirimsavasyasaklibolge", "sistembildirimsavasyasaklibolgeaciklama");
}

// Without a MenuManager the step is skipped whole: the timer keeps its value and the cooldown
// stays running.
void ApplyCooldownHiz(GameManager& gm) {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  step_cooldown(gm.isCooldownHiz, gm.cooldowntimerHiz, gm.cooldowntimeHiz, mm->AndroidTextColldownHiz,
                mm->AndroidImageCooldownHiz, gm.scene().time().delta_time);
}

void ApplyCooldownSaldiri(GameManager& gm) {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  step_cooldown(gm.isCooldownSaldiri, gm.cooldowntimerSaldiri, gm.cooldowntimeSaldiri, mm->AndroidTextColldownSaldiri,
                mm->AndroidImageCooldownSaldiri, gm.scene().time().delta_time);
}

// Only starts the countdown; frame_combat steps it from then on through ApplyCooldownHiz.
void UseSpellHiz(GameManager& gm) {
  if (MenuManager* mm = MenuManager::menuManager)
    start_cooldown(gm.isCooldownHiz, gm.cooldowntimerHiz, gm.cooldowntimeHiz, mm->AndroidTextColldownHiz);
}

void UseSpellSaldiri(GameManager& gm) {
  if (MenuManager* mm = MenuManager::menuManager)
    start_cooldown(gm.isCooldownSaldiri, gm.cooldowntimerSaldiri, gm.cooldowntimeSaldiri, mm->AndroidTextColldownSaldiri);
}

}  // namespace world
