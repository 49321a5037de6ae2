// The combat HUD: the target and attacker panels, the selected ammunition's icons and counts, the
// attack and stop buttons, and the wreck presentation of a sunk ship.

#include <span>
#include <string>
#include <vector>

#include "model/entities/boss.h"
#include "model/entities/event_ship.h"
#include "model/entities/island_tower.h"
#include "model/entities/sea_creature.h"
#include "model/entities/system_ship.h"
#include "model/entities/tentacle.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/number_format.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/value_bar.h"
#include "ui/menu_manager.h"
#include "world/combat.h"
#include "world/projectile_system.h"

namespace world {

namespace {

using platform::GameObject;

// What the panels show of a ship: its name, health and maximum.
struct ShipInfo {
  std::string name;
  int32_t can = 0;
  int32_t max = 0;
};

// An unset name becomes empty text, so callers can hand the result straight to a label.
std::string text_of(const model::field_types::NetString& s) { return s ? *s : std::string(); }

// The panels' table by tag; nullopt for a tag outside it. The entities whose name and maximum the
// model does not hold yet show their health as its own maximum and no name.
std::optional<ShipInfo> info_of(const GameObject& o) {
  const std::string& tag = o.tag();
  // The tag picks the branch and the component supplies the values; a tagged object without its
  // component gives nullopt, which clears the panel like an unknown tag.
  if (tag == "Oyuncu") {
    if (const auto* p = o.get_component<Player>()) return ShipInfo{text_of(p->oyuncuadi), p->Can, p->MaksCan};
    return std::nullopt;
  }
  if (tag == "Tower") {
    if (const auto* t = o.get_component<KuleKontrol>()) return ShipInfo{text_of(t->geminame), t->Can, t->MaxCan};
    return std::nullopt;
  }
  // Passing the health as both value and maximum draws a full bar: 300 left reads as 300 of 300.
  if (tag == "SistemGemisi" || tag == "EtkinlikGemisi" || tag == "Baron" || tag == "DenizYaratigi" || tag == "Tentakel")
    if (const auto can = health_of(o)) return ShipInfo{std::string(), *can, *can};
  return std::nullopt;
}

// Points at the renderer's own string, so use it at once and do not keep it. Null when the ship
// has no "Gemi" child or that child has no sprite renderer.
const std::string* sprite_of_ship(GameObject& o) {
  GameObject* gemi = o.find("Gemi");
  const auto* r = gemi ? gemi->get_component<platform::SpriteRenderer>() : nullptr;
  return r ? &r->sprite() : nullptr;
}

// Sets the image only when the sprite name differs, since the panels call this on every pass. A
// ship without a sprite leaves the previous picture in place.
void show_sprite(platform::Handle<platform::Image>& image, GameObject& ship) {
  platform::Image* i = image.get();
  const std::string* s = sprite_of_ship(ship);
  if (i && s && i->sprite() != *s) i->set_sprite(*s);
}

// No info writes an empty name and a bar of 0 of 0, so nothing of an earlier ship remains.
void fill_panel(MenuManager::Text& name, GameObject* bar, const std::optional<ShipInfo>& info) {
  if (platform::Label* l = name.get()) l->set_text(info ? info->name : std::string());
  set_bar(bar, info ? static_cast<float>(info->can) : 0, info ? static_cast<float>(info->max) : 0);
}

// Acts only on a real change, which lets the panel steps call it repeatedly without switching the
// object again.
void set_active(const MenuManager::Object& o, bool on) {
  if (GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}

// The ring is a child of the ship's canvas, so hiding that canvas in GemiYokEt hides the ring as
// well.
GameObject* ring_of(GameObject& ship) { return ship.find("OyuncuCanvas/Cember"); }

void tint(const MenuManager::Object& button, float x) {
  GameObject* o = button.get();
  if (auto* g = o ? o->get_component<platform::Graphic>() : nullptr) g->set_color({x, x, x, 1});
}

}  // namespace

// Goes by component and not by tag, and the first one found decides. A new kind of ship or
// creature needs a line here, and its tag in info_of, before the panels can show its health.
std::optional<int32_t> health_of(const GameObject& o) {
  if (const auto* p = o.get_component<Player>()) return p->Can;
  if (const auto* c = o.get_component<SistemGemisiKontrol>()) return c->Can;
  if (const auto* c = o.get_component<EtkinlikSistemGemisiKontrol>()) return c->Can;
  if (const auto* c = o.get_component<BaronKontrol>()) return c->Can;
  if (const auto* c = o.get_component<SistemYaratikKontrol>()) return c->Can;
  if (const auto* c = o.get_component<TentakelKontrol>()) return c->Can;
  if (const auto* c = o.get_component<KuleKontrol>()) return c->Can;
  return std::nullopt;
}

// The number view keeps a maximum of its own beside the bar's, so both are written here; setting
// only one would let the text and the bar disagree. Either part may be absent.
void set_bar(GameObject* bar_object, float value, float max) {
  if (!bar_object) return;
  if (GameObject* view = bar_object->find(platform::ValueBar::kNumberViewPath))
    if (auto* text = view->get_component<platform::ValueBarText>()) text->max_value = max;
  if (auto* bar = bar_object->get_component<platform::ValueBar>()) bar->set_value(value, max);
}

void GemiYokEt(GameObject& hedef) {
  if (ProjectileSystem* s = ProjectileSystem::of(hedef.scene())) s->explosion(hedef.position());
  // A ship with a rank plate has only the plate hidden here; the name object is the fallback for
  // ships without one.
  if (GameObject* plate = hedef.find("OyuncuRutbe")) plate->set_active(false);
  else if (GameObject* name = hedef.find("OyuncuAdi")) name->set_active(false);
  if (GameObject* canvas = hedef.find("OyuncuCanvas")) canvas->set_active(false);
  if (GameObject* gemi = hedef.find("Gemi"))
    if (auto* r = gemi->get_component<platform::SpriteRenderer>()) {
      // Only alpha changes, so the sprite keeps its tint and its object stays active.
      platform::Color c = r->color();
      c.a = 0;
      r->set_color(c);
    }
  if (GameObject* icon = hedef.find("MiniMapIcon")) icon->set_active(false);
}

void SoldakiSaldiriBilgiMenusu(const on::GameManager::SoldakiSaldiriBilgiMenusu& e) {
  GameManager& gm = e.self;
  MenuManager* mm = MenuManager::menuManager;
  // The value before this frame's step is kept so that the crossing of 0 can be recognised below.
  const float before = gm.SaldiriyorumBilgiMenutimer;
  // The countdown stops once it has passed -10, so an idle timer does not run on without end.
  if (gm.SaldiriyorumBilgiMenutimer >= -10) gm.SaldiriyorumBilgiMenutimer -= gm.scene().time().delta_time;
  if (!mm) return;
  GameObject* target = gm.hedefgemi.get();
  // The panel is filled only while the timer is at 9 or more; from there down to 0 it stays open
  // with the last values written. A step from 0.01 to -0.02 closes it, and later frames start
  // below 0 and leave it alone.
  if (target && target->find("Gemi") && gm.SaldiriyorumBilgiMenutimer >= 9) {
    show_sprite(mm->BenimSaldirdigimImage, *target);
    // A tag outside the table clears the panel rather than keeping the previous target's values.
    fill_panel(mm->BenimSaldirdigimIsimTMP, mm->BenimSaldirdigimCanSlider.get(), info_of(*target));
    // Sea creatures and tags outside the table leave the ammunition icon as it is.
    if (target->tag() != "DenizYaratigi" && info_of(*target))
      if (const Player* me = model::my_ship()) CephaneSpriteDegistir(me->seciligulleid);
    set_active(mm->BenimSaldirdigimPanel, true);
  } else if (before >= 0 && gm.SaldiriyorumBilgiMenutimer < 0) {
    // Once, when the timer crosses 0, however long the frame.
    set_active(mm->BenimSaldirdigimPanel, false);
  }
}

void BanasaldiranBilgiMenusu(const on::GameManager::BanasaldiranBilgiMenusu& e) {
  GameManager& gm = e.self;
  MenuManager* mm = MenuManager::menuManager;
  Player* me = model::my_ship();
  if (!me || !mm) return;
  GameObject* attacker = me->sonsaldiranoyuncu.get();
  const float now = static_cast<float>(gm.scene().time().time);
  // The window includes its end: with the last attack at 100, the attacker still shows at 106 and
  // no longer at 106.1.
  if (attacker && now - gm.sonBizeSaldirilanZaman <= 6) {
    show_sprite(mm->BanaSaldiranImage, *attacker);
    const std::string& tag = attacker->tag();
    // A sea creature is not in this list, so its attack changes the picture but neither opens nor
    // fills the panel.
    if (tag == "SistemGemisi" || tag == "EtkinlikGemisi" || tag == "Baron" || tag == "Tentakel" || tag == "Tower" ||
        tag == "Oyuncu") {
      set_active(mm->BanaSaldiranBilgiPanel, true);
      fill_panel(mm->BanaSaldiranIsimTMP, mm->BanaSaldiranCanSlider.get(), info_of(*attacker));
    }
    return;
  }
  // Reached when there is no attacker or the window has ended; my own ring gets its plain colour
  // back but is not hidden.
  if (GameObject* ring = ring_of(me->game_object()))
    if (auto* g = ring->get_component<platform::Graphic>()) g->set_color({1, 1, 1, 1});
  // The attacker's red mark ends with the window; my target keeps its ring.
  if (GameObject* ring = attacker ? ring_of(*attacker) : nullptr)
    if (auto* g = ring->get_component<platform::Graphic>(); g && g->color() == platform::Color{1, 0, 0, 1}) {
      g->set_color({1, 1, 1, 1});
      if (attacker != gm.hedefgemi.get()) ring->set_active(false);
    }
  set_active(mm->BanaSaldiranBilgiPanel, false);
}

namespace {

// The selected kind's icon and stock count ("N0"; none for the plain kind); other kinds change
// nothing.
void ammo_icon(platform::Handle<platform::Image>& icon, const std::vector<std::string>& sprites,
               MenuManager::Text& count, std::span<const int32_t> stocks, int32_t kind) {
  // The stock list sets the range of valid kinds; the sprite list is checked separately, so a
  // missing sprite still lets the count update.
  if (kind < 0 || static_cast<size_t>(kind) >= stocks.size()) return;
  const size_t k = static_cast<size_t>(kind);
  if (platform::Image* i = icon.get(); i && k < sprites.size()) i->set_sprite(sprites[k]);
  if (platform::Label* l = count.get()) l->set_text(kind == 0 ? std::string() : platform::format_number(stocks[k], "N0"));
}

}  // namespace

void CephaneSpriteDegistir(int32_t donenSayi) {
  MenuManager* mm = MenuManager::menuManager;
  const Player* me = model::my_ship();
  if (!mm || !me) return;
  // The position in this array is the ammunition id, and the sprite list uses the same index.
  // Entry 0 only holds the place of the plain kind, whose count is shown as empty text.
  const int32_t stocks[] = {0, me->oyuncuAlevGulle, me->oyuncuSifaGulle, me->oyuncuHavaiFisekGulle, me->oyuncuKabakGulle};
  ammo_icon(mm->AndroidDegistirilecekGulle, mm->GulleSprite, mm->AndroidSeciliGulleText, stocks, donenSayi);
}

void CephaneZipkinSpriteDegistir(int32_t donenSayi) {
  MenuManager* mm = MenuManager::menuManager;
  const Player* me = model::my_ship();
  if (!mm || !me) return;
  // Indexed by harpoon id in the same way as the cannon stocks, so the order must match
  // ZipkinSprite.
  const int32_t stocks[] = {0, me->oyuncuGumusZipkin, me->oyuncuAltinZipkin};
  ammo_icon(mm->AndroidDegistirilecekZipkin, mm->ZipkinSprite, mm->AndroidSeciliZipkinText, stocks, donenSayi);
}

void GulleDegistir(const on::GameManager::GulleDegistir& e) {
  // The selection is stored on my ship first; the icon then follows the id from the event, and an
  // id outside the stock list leaves the icon and count unchanged.
  if (Player* me = model::my_ship()) me->set_seciligulleid(e.gulleId);
  CephaneSpriteDegistir(e.gulleId);
}

void ZipkinDegistir(const on::GameManager::ZipkinDegistir& e) {
  if (Player* me = model::my_ship()) me->set_seciliZipkinId(e.zipkinId);
  CephaneZipkinSpriteDegistir(e.zipkinId);
}

void SaldiriDurdur(const on::GameManager::SaldiriDurdur& /*e*/) {
  if (MenuManager* mm = MenuManager::menuManager) {
    // The attack button returns to full brightness and the cancel button dims to 0.35, which shows
    // that no attack is running. The buttons are updated even without a ship.
    tint(mm->MobilSaldirButton, 1);
    tint(mm->MobilSaldirIptalButton, 0.35f);
  }
  if (Player* me = model::my_ship()) me->set_saldiridurumu(false);
}

void Saldir(GameManager& gm) {
  // Without a target the attack state is left as it was.
  if (!gm.hedefgemi.get()) return;
  if (Player* me = model::my_ship()) me->set_saldiridurumu(true);
}

void BanaSaldiraniIsaretle(GameManager& gm) {
  Player* me = model::my_ship();
  GameObject* attacker = me ? me->sonsaldiranoyuncu.get() : nullptr;
  if (!attacker) return;
  // The old ring must go off before hedefgemi is replaced, because afterwards nothing here refers
  // to the old target. If the attacker already is the target, its ring is switched on again at the
  // end.
  if (GameObject* old = gm.hedefgemi.get())
    if (GameObject* ring = ring_of(*old)) ring->set_active(false);
  gm.GulleDegistir(me->seciligulleid);
  // Stopping before the switch keeps a running attack from carrying over to the new target; Saldir
  // has to start it again.
  gm.SaldiriDurdur();
  gm.hedefgemi = attacker;
  if (GameObject* ring = ring_of(*attacker)) ring->set_active(true);
}

void YenidenDog(GameManager& /*gm*/) {
  // Only sends the request; nothing on the client is revived here.
  if (Player* me = model::my_ship()) me->SunucuOyuncuyuYenidenDogur();
}

}  // namespace world
