/*
 * Moves every projectile, damage text and effect by hand, from plain records kept in one vector
 * per kind. A launch fills a record, borrows a drawing object from a pool and appends it; the
 * frame update then moves the record, copies its position to the object, tests the distance to the
 * target and finally returns the object. The pools are tied to their templates in start, so a
 * launch before that gets no object to draw. Damage is handed in at launch and only displayed
 * here, while health is read at contact to decide whether a wreck is shown. Removal swaps with the
 * last record, so the vectors keep no order.
 */
#include "world/projectile_system.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "world/combat.h"

namespace world {

namespace {

// Longer than the slowest ball flight of 1 s, so it ends balls that pass their target without
// contact.
constexpr float kBallLifetime = 2.5f;
// Rockets and harpoons have no lifetime of their own in the game's rules; these bound them.
constexpr float kRocketLifetime = 4;
// A harpoon still flying after this is dropped without a number, so a journeyTime above 3 s would
// not complete its arc.
constexpr float kHarpoonLifetime = 3;
constexpr float kSparkLifetime = 0.35f;
constexpr float kExplosionLifetime = 1;
constexpr float kAnimatedTextLifetime = 1;  // the rise of the animated text, then it is gone
constexpr float kAnimatedTextRise = 0.8f;   // units over its lifetime
constexpr float kProjectileRadius = 0.15f;
// A firework ball's scale of 0.03 to 0.04 is of the game's own art; ours is drawn at the size of
// the other balls, so the range is kept around this scale.
constexpr float kFireworkScale = 1;  // a ball's, a rocket's and a harpoon's contact size

// The colours of the text kinds (plain, gunpowder, shield, both, healing).
constexpr platform::Color kTextColors[] = {
    {1, 1, 1, 1}, {1, 0.55f, 0.15f, 1}, {0.45f, 0.75f, 1, 1}, {0.85f, 0.45f, 1, 1}, {0.35f, 1, 0.45f, 1}};
constexpr platform::Color kCriticalTint = {1, 0.9f, 0.2f, 1};

// Depth is ignored, so objects at different z can still touch.
float planar(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The hit area of a target: its child tagged "Merkez", or nullptr.
GameObject* hit_area(GameObject& target) {
  for (size_t i = 0; i < target.child_count(); ++i)
    if (GameObject* c = target.child(i); c && c->tag() == "Merkez") return c;
  return nullptr;
}

// Without a circle collider the radius counts as 0.5, which gives a projectile a reach of 0.65.
float radius_of(const GameObject& o) {
  const auto* c = o.get_component<platform::CircleCollider2D>();
  return c ? c->radius : 0.5f;
}

Vec3 centre_of(const GameObject& o) {
  const auto* c = o.get_component<platform::CircleCollider2D>();
  const Vec3 p = o.position();
  return c ? Vec3{p.x + c->offset.x, p.y + c->offset.y, p.z} : p;
}

// The aim point's object: the target's "Gemi", or nullptr when the target has none or it is
// switched off (the target counts as gone).
GameObject* aim_of(GameObject* target) {
  // The check covers the parents too, so switching off the whole target has the same effect as
  // switching off its "Gemi".
  GameObject* gemi = target ? target->find("Gemi") : nullptr;
  return gemi && gemi->active_in_hierarchy() ? gemi : nullptr;
}

void set_sprite(GameObject& view, const std::vector<std::string>& sprites, int32_t i) {
  // An index out of range or an empty name leaves the sprite that the object already shows.
  if (i < 0 || static_cast<size_t>(i) >= sprites.size() || sprites[static_cast<size_t>(i)].empty()) return;
  if (auto* r = view.get_component<platform::SpriteRenderer>()) r->set_sprite(sprites[static_cast<size_t>(i)]);
}

template <class T>
void remove_at(std::vector<T>& v, size_t& i) {
  // The last element fills the gap, and the test avoids moving an element onto itself. The index
  // stays put, so the caller's loop handles the moved element next and still updates it once this
  // frame. References into the vector are stale afterwards.
  if (i + 1 != v.size()) v[i] = std::move(v.back());
  v.pop_back();
}

// The tags whose ships a lethal hit shows as a wreck (sea creatures and tentacles never).
bool wrecks(const GameObject& o) {
  const std::string& t = o.tag();
  return t == "SistemGemisi" || t == "EtkinlikGemisi" || t == "Baron" || t == "Tower" || t == "Oyuncu";
}

}  // namespace

// The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. Past t = 1 the curve
// runs on beyond p3, which update_balls relies on for balls that have not touched yet.
Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

float ball_journey_time(float d) {
  if (d > 7) return 1;
  if (d > 4) return 0.8f;
  if (d > 2) return 0.6f;
  return 0.2f;
}

// The direction turns evenly by angle while the distance from the centre changes linearly. With
// arms of length 2 and 4, t = 0.5 gives length 3 at half the angle.
Vec3 spherical_arc(Vec3 centre, Vec3 from, Vec3 to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const Vec3 a = from - centre, b = to - centre;
  const float la = a.length(), lb = b.length();
  const float len = la + (lb - la) * t;
  // An arm of no length has no direction to turn, so the point moves along a straight line
  // instead.
  if (la < 1e-6f || lb < 1e-6f) return centre + (a + (b - a) * t);
  const Vec3 ua = a * (1 / la), ub = b * (1 / lb);
  // Rounding can push the dot product slightly past 1, for which acos would return NaN.
  const float cos_angle = std::clamp(ua.x * ub.x + ua.y * ub.y + ua.z * ub.z, -1.0f, 1.0f);
  const float angle = std::acos(cos_angle);
  Vec3 dir;
  // For nearly equal directions the sine below approaches zero, so a linear blend replaces the
  // division.
  if (angle < 1e-4f) {
    dir = ua + (ub - ua) * t;
  } else {
    const float s = std::sin(angle);
    dir = ua * (std::sin((1 - t) * angle) / s) + ub * (std::sin(t * angle) / s);
  }
  // The blended direction may not be of unit length, so it is rescaled to exactly the wanted
  // distance.
  const float dl = dir.length();
  return centre + (dl > 1e-6f ? dir * (len / dl) : dir);
}

// Only root objects are searched, so a system placed on a child object is not found.
ProjectileSystem* ProjectileSystem::of(platform::Scene& scene) {
  for (GameObject* root : scene.roots())
    if (root && !root->destroyed())
      if (auto* s = root->get_component<ProjectileSystem>()) return s;
  return nullptr;
}

// The seed is not among these fields, so it comes from code alone.
void ProjectileSystem::describe(platform::Fields& f) {
  f.template_ref("GulleSablonu", GulleSablonu);
  f.template_ref("RoketSablonu", RoketSablonu);
  f.template_ref("ZipkinSablonu", ZipkinSablonu);
  f.template_ref("HasarEfektiPrefab", HasarEfektiPrefab);
  f.template_ref("HasarTextPrefab", HasarTextPrefab);
  f.template_ref("KritikHasarTextPrefab", KritikHasarTextPrefab);
  f.template_ref("PatlamaAnimasyon", PatlamaAnimasyon);
  f.strings("gulleSprites", gulleSprites);
  f.strings("havaiGulleSprites", havaiGulleSprites);
  f.strings("zipkinSprites", zipkinSprites);
  f.integer("prewarm", prewarm);
}

float ProjectileSystem::now() const { return static_cast<float>(scene().time().time); }

// Every random choice here draws from the one generator, so adding, removing or reordering a draw
// changes all later values for the same seed.
float ProjectileSystem::random(float a, float b) {
  return a + (b - a) * std::uniform_real_distribution<float>(0, 1)(rng_);
}

void ProjectileSystem::warm(PoolId id, int n) {
  Pool& p = pools_[id];
  const GameObject* source = p.source ? p.source->get() : nullptr;
  // Before start has run, or when the template is missing, nothing is made and the pool stays
  // empty.
  if (!source) return;
  for (int i = 0; i < n; ++i) {
    GameObject& o = scene().instantiate(*source, &game_object());
    o.set_active(false);
    p.free.push_back(o.handle());
    ++objects_made_;
  }
}

void ProjectileSystem::start() {
  rng_.seed(seed);
  // The order of this list and of the counts below must match PoolId, as both are indexed by it.
  Handle<GameObject>* sources[kPools] = {&GulleSablonu,   &RoketSablonu,          &ZipkinSablonu,   &HasarEfektiPrefab,
                                         &HasarTextPrefab, &KritikHasarTextPrefab, &PatlamaAnimasyon};
  for (int i = 0; i < kPools; ++i) pools_[i].source = sources[i];
  const int n = std::max(0, prewarm);
  // With prewarm at 64 this makes 64 balls, 8 rockets, 8 harpoons, 64 sparks, 32 texts, 16
  // critical texts and 4 explosions. Below 8, rockets and harpoons start with none and are made on
  // first use.
  const int counts[kPools] = {n, n / 8, n / 8, n, n / 2, n / 4, 4};
  for (int i = 0; i < kPools; ++i) {
    pools_[i].free.reserve(static_cast<size_t>(counts[i]));
    warm(static_cast<PoolId>(i), counts[i]);
  }
  balls_.reserve(static_cast<size_t>(n));
  texts_.reserve(static_cast<size_t>(n));
  effects_.reserve(static_cast<size_t>(n));
}

Handle<GameObject> ProjectileSystem::take(PoolId id, Vec3 at) {
  // Pooled objects may have been destroyed from elsewhere, so dead handles are dropped from the
  // end first.
  Pool& p = pools_[id];
  while (!p.free.empty() && !p.free.back().get()) p.free.pop_back();
  if (p.free.empty()) warm(id, 1);
  // Without a template the handle is empty. The launch still adds its record, which flies and ends
  // normally but is not drawn.
  if (p.free.empty()) return {};
  Handle<GameObject> h = p.free.back();
  p.free.pop_back();
  GameObject* o = h.get();
  // Placed before it is switched on, so it does not appear where its last use ended.
  o->set_position(at);
  o->set_active(true);
  return h;
}

void ProjectileSystem::give_back(PoolId id, Handle<GameObject>& view) {
  if (GameObject* o = view.get()) {
    o->set_active(false);
    // Undoes the scale that launch_ball may have set, since the next user of the object may not
    // set one.
    o->set_local_scale({1, 1, 1});
    if (auto* r = o->get_component<platform::SpriteRenderer>()) {
      platform::Color c = r->color();
      c.a = 1;
      r->set_color(c);
    }
    pools_[id].free.push_back(view);
  }
  // Clearing the caller's handle keeps a second call from putting the same object into the pool
  // twice.
  view = nullptr;
}

void ProjectileSystem::launch_ball(Vec3 from, GameObject* hedef, int32_t kind, int32_t firework, float scale,
                                   int32_t hasar, bool barut, bool kalkan, bool kritik) {
  GulleHareket b;
  b.position = from;
  b.hedef = hedef;
  b.hasar = hasar;
  b.barutAktifDurum = barut;
  b.kalkanAktifDurum = kalkan;
  b.kritikmi = kritik;
  b.ends_at = now() + kBallLifetime;
  // Without an aim point the ball is still added, and the next update_balls ends it.
  if (GameObject* gemi = aim_of(hedef)) {
    // The time is taken from the true starting point, before the spread moves it up or down by as
    // much as 0.5.
    b.journeyTime = ball_journey_time(planar(from, gemi->position()));
    b.position.y += random(-0.5f, 0.5f);
    b.randomSunsetOffset = {random(-0.3f, 0.3f), random(-0.3f, 0.3f), 0};
    // A target without a hit area leaves reach at 0 and merkez empty, so the ball flies until its
    // lifetime ends and shows no hit.
    if (GameObject* m = hit_area(*hedef)) {
      b.merkez = m;
      b.reach = radius_of(*m) + kProjectileRadius;
    }
  }
  b.view = take(kBall, b.position);
  if (GameObject* v = b.view.get()) {
    if (kind == 3) set_sprite(*v, havaiGulleSprites, firework);
    else set_sprite(*v, gulleSprites, kind);
    // A scale of 0, which volley_ball passes for ordinary kinds, means that the object's scale is
    // left alone.
    if (scale > 0) v->set_local_scale({scale, scale, 1});
  }
  balls_.push_back(std::move(b));
}

void ProjectileSystem::launch_rocket(Vec3 from, GameObject* hedef, GameObject* sahibi, int32_t hasar) {
  RoketKontrol r;
  r.position = from;
  r.hedef = hedef;
  r.sahibi = sahibi;
  r.hasar = hasar;
  r.ends_at = now() + kRocketLifetime;
  if (GameObject* gemi = aim_of(hedef)) {
    // At equal height the rocket still climbs; only a start strictly above the target goes
    // straight to the arc.
    if (from.y > gemi->position().y) r.havalanmaBitti = true;  // above its target: no climb
    if (GameObject* m = hit_area(*hedef)) {
      r.merkez = m;
      r.reach = radius_of(*m) + kProjectileRadius;
    }
  }
  r.view = take(kRocket, from);
  rockets_.push_back(std::move(r));
}

void ProjectileSystem::launch_harpoon(Vec3 from, GameObject* hedef, int32_t kind, float journeyTime, int32_t hasar) {
  ZipkinHareket z;
  z.position = from;
  z.hedef = hedef;
  z.hasar = hasar;
  // The update divides by this, so it must be above 0.
  z.journeyTime = journeyTime;
  z.ends_at = now() + kHarpoonLifetime;
  // The radius comes from the target itself rather than a child, matching the contact test in
  // update_harpoons.
  if (hedef) z.reach = radius_of(*hedef) + kProjectileRadius;
  z.view = take(kHarpoon, from);
  if (GameObject* v = z.view.get()) set_sprite(*v, zipkinSprites, kind);
  harpoons_.push_back(std::move(z));
}

void ProjectileSystem::add_text(PoolId id, Vec3 at, const char* text, platform::Color color) {
  HasarYazisi y;
  // The pool decides the motion, and update_texts uses this flag again to return the object to the
  // same pool.
  y.drifting = id == kCriticalText;
  y.position = at;
  y.view = take(id, at);
  GameObject* v = y.view.get();
  GameObject* first = v ? v->child(0) : nullptr;
  platform::Label* label = first ? first->get_component<platform::Label>() : nullptr;
  if (label) {
    label->set_text(text);
    label->set_color(color);
    y.textLabel = label;
  }
  y.originalColor = color;
  if (y.drifting) {
    y.moveSpeed = random(y.minMoveSpeed, y.maxMoveSpeed);
    // With y fixed at 2 the vector is never zero and always points upward, at most 45 degrees to
    // either side.
    const Vec2 d{random(-2, 2), 2};
    y.direction = d * (1 / d.length());
    y.lifetime = y.fadeDuration;
  } else {
    y.direction = {0, 1};
    y.moveSpeed = kAnimatedTextRise / kAnimatedTextLifetime;
    y.lifetime = kAnimatedTextLifetime;
  }
  texts_.push_back(std::move(y));
}

void ProjectileSystem::HasarTextYarat(Vec3 at, int32_t hasar, int32_t yaziId, bool kritikmi) {
  // The sparks come before the check of the kind, so a hit with an unknown kind still shows them.
  for (int i = 0; i < 3; ++i) {
    Effect e{now() + kSparkLifetime, take(kSpark, {at.x + random(-0.3f, 0.3f), at.y + random(-0.3f, 0.3f), at.z})};
    effects_.push_back(std::move(e));
  }
  if (yaziId < 0 || yaziId > 4) return;
  char buf[16];
  char* p = buf;
  // Healing arrives as a negative amount: -250 is shown as "+250". The wider type matters because
  // negating the smallest 32-bit value would overflow.
  int64_t shown = hasar;
  if (yaziId == static_cast<int32_t>(YaziId::Sifa)) {
    *p++ = '+';
    shown = -static_cast<int64_t>(hasar);
  }
  p = std::to_chars(p, buf + sizeof buf - 1, shown).ptr;
  *p = '\0';
  // Healing keeps its own colour and motion even when the critical flag is set.
  const bool critical = kritikmi && yaziId != static_cast<int32_t>(YaziId::Sifa);
  add_text(critical ? kCriticalText : kText, at, buf, critical ? kCriticalTint : kTextColors[yaziId]);
}

void ProjectileSystem::number_text(Vec3 at, int32_t hasar) {
  char buf[16];
  *std::to_chars(buf, buf + sizeof buf - 1, hasar).ptr = '\0';
  add_text(kText, at, buf, kTextColors[0]);
}

// Kept in a separate list from the sparks because the two return to different pools.
void ProjectileSystem::explosion(Vec3 at) {
  explosions_.push_back(Effect{now() + kExplosionLifetime, take(kExplosion, at)});
}

bool ProjectileSystem::has_ball_sprite(int32_t kind) const {
  if (kind == 3) return !havaiGulleSprites.empty();
  return kind >= 0 && kind <= 4 && static_cast<size_t>(kind) < gulleSprites.size() &&
         !gulleSprites[static_cast<size_t>(kind)].empty();
}

void ProjectileSystem::volley_ball(Volley& v, int32_t hasar, bool barut, bool kalkan, bool kritik) {
  GameObject* shooter = v.shooter.get();
  if (!shooter) return;
  if (v.kind == 3) {
    // Rounding can make the draw come out as exactly 5, so the index is capped at the last of the
    // five sprites.
    const int32_t r = std::min<int32_t>(static_cast<int32_t>(random(0, 5)), 4);
    // Dividing by the middle of the range gives a scale between about 0.86 and 1.14.
    launch_ball(shooter->position(), v.hedef.get(), 3, r, random(0.03f, 0.04f) / 0.035f * kFireworkScale, hasar,
                barut, kalkan, kritik);
  } else {
    launch_ball(shooter->position(), v.hedef.get(), v.kind, 0, 0, hasar, barut, kalkan, kritik);
  }
  ++v.made;
  // Counted from the actual release, so a slow frame delays the remaining balls instead of
  // releasing several at once.
  v.next_at = now() + kVolleySpacing;
}

void ProjectileSystem::start_volley(GameObject& shooter, GameObject* hedef, int32_t kind, int32_t hasar, bool barut,
                                    bool kalkan, bool kritik) {
  if (!has_ball_sprite(kind)) return;
  Volley v;
  v.shooter = &shooter;
  v.hedef = hedef;
  v.kind = kind;
  v.total = kind == 3 ? 9 : 5;
  // The first ball leaves at once with the outcome, before the volley is stored for the later
  // ones.
  volley_ball(v, hasar, barut, kalkan, kritik);
  volleys_.push_back(std::move(v));
}

void ProjectileSystem::update_volleys(float t) {
  for (size_t i = 0; i < volleys_.size();) {
    Volley& v = volleys_[i];
    // Later balls carry no damage, so their contact shows nothing. At 60 frames a second one
    // leaves every second frame, and a volley of five takes about 0.13 s.
    if (v.shooter.get() && v.made < v.total && t >= v.next_at) volley_ball(v, 0, false, false, false);
    // Checked again after the release, so a finished volley goes in the same frame as its last
    // ball.
    if (v.shooter.get() && v.made < v.total) {
      ++i;
      continue;
    }
    remove_at(volleys_, i);
  }
}

void ProjectileSystem::update() {
  const float t = now();
  const float dt = scene().time().delta_time;
  // Volleys run first so that a new ball already moves this frame. Texts and effects follow the
  // projectiles, so those created by a hit are also updated in this frame.
  update_volleys(t);
  update_balls(t);
  update_rockets(t, dt);
  update_harpoons(t);
  update_texts(dt);
  update_effects(t);
}

void ProjectileSystem::update_balls(float t) {
  for (size_t i = 0; i < balls_.size();) {
    GulleHareket& b = balls_[i];
    GameObject* hedef = b.hedef.get();
    // A negative startTime marks a ball that has not moved yet. Its aim point is looked up once
    // and then kept in sunset, which avoids a search by name every frame.
    GameObject* gemi = b.startTime < 0 ? aim_of(hedef) : b.sunset.get();
    bool end = !hedef || !gemi || !gemi->active_in_hierarchy() || t >= b.ends_at;
    if (!end) {
      if (b.startTime < 0) {
        b.startTime = t;
        b.sunrise = b.position.xy();
        b.sunset = gemi;
      }
      const float s = (t - b.startTime) / b.journeyTime;
      // The end point is read anew each frame, so the curve bends after a moving ship.
      const Vec3 T = gemi->position() + b.randomSunsetOffset;
      const Vec3 S{b.sunrise.x, b.sunrise.y, 0};
      const float h = b.hedefledenOrtalamaYukseklik, r = b.randmzip;
      // The two inner points sit at one and two thirds of the way, lifted by 1 plus a wobble of up
      // to 0.3. The lifts are 1 and 1.3 at s = 0, 1.3 and 1 at s = 0.5, and 1 and 0.7 at s = 1.
      const Vec3 p1 = S + (T - S) * (1.0f / 3) + Vec3{0, h + r * std::sin(std::numbers::pi_v<float> * s), 0};
      const Vec3 p2 = S + (T - S) * (2.0f / 3) + Vec3{0, h + r * std::cos(std::numbers::pi_v<float> * s), 0};
      b.position = CalculateBezierPoint(s, S, p1, p2, T);
      if (GameObject* v = b.view.get()) v->set_position(b.position);
      // Contact with the target's own hit area, the only one that counts.
      GameObject* m = b.merkez.get();
      if (m && m->active_in_hierarchy() && planar(b.position, centre_of(*m)) <= b.reach) {
        if (b.hasar != 0) {
          // Gunpowder adds 1 and shield adds 2, so both give 3. Any negative amount is healing,
          // whatever the flags say.
          const int32_t kind = b.hasar < 0 ? 4 : (b.barutAktifDurum ? 1 : 0) + (b.kalkanAktifDurum ? 2 : 0);
          HasarTextYarat(m->position(), b.hasar, kind, b.kritikmi);
          // Health is only read, so the wreck depends on it having reached zero before the ball
          // arrives.
          if (b.hasar > 0 && wrecks(*hedef))
            if (const auto can = health_of(*hedef); can && *can <= 0) GemiYokEt(*hedef);
        }
        end = true;
      }
    }
    if (!end) {
      ++i;
      continue;
    }
    // The object goes back before remove_at, which overwrites or drops this record.
    give_back(kBall, balls_[i].view);
    remove_at(balls_, i);
  }
}

void ProjectileSystem::update_rockets(float t, float dt) {
  for (size_t i = 0; i < rockets_.size();) {
    RoketKontrol& r = rockets_[i];
    GameObject* hedef = r.hedef.get();
    GameObject* gemi = aim_of(hedef);
    // A rocket also needs its sahibi: when that object is gone, it ends in mid-air.
    bool end = !hedef || !r.sahibi.get() || !gemi || t >= r.ends_at;
    if (!end && !r.havalanmaBitti) {
      // The climb, integrated here: a new sideways drift towards the target every frame.
      const float dx = (hedef->position().x - r.position.x) / 1.9f;
      // The drift lies between 0 and dx on whichever side the target is. A target 3.8 to the right
      // gives dx = 2, so x is drawn from 0 to 2 against a climb of 1, then scaled to unit length.
      const Vec2 d{random(std::min(0.0f, dx), std::max(0.0f, dx)), 1};
      r.flightDirection = d * (1 / d.length());
      r.position.x += r.speed * r.flightDirection.x * dt;
      r.position.y += r.speed * r.flightDirection.y * dt;
      r.havalanmaZamanlayici += dt;
      if (r.havalanmaZamanlayici > r.havalanmaSuresi) r.havalanmaBitti = true;
    } else if (!end) {
      // The arc starts from wherever the climb ended, or from the launch point when there was no
      // climb.
      if (r.startTime < 0) {
        r.startTime = t;
        r.sunrise = r.position.xy();
        r.sunset = gemi;
      }
      const Vec2 S = r.sunrise, T = gemi->position().xy();
      // For S = (0, 0) and T = (10, 0) the centre is (4.3, -2). The arm then grows from about 4.7
      // to 6.0 as the rocket swings over.
      const Vec3 c{0.43f * (S.x + T.x), 0.43f * (S.y + T.y) - 2, 0};
      r.position = spherical_arc(c, {S.x, S.y, 0}, {T.x, T.y, 0}, (t - r.startTime) / r.journeyTime);
    }
    if (!end) {
      if (GameObject* v = r.view.get()) v->set_position(r.position);
      GameObject* m = r.merkez.get();
      // This also runs during the climb, so a rocket can hit before its arc begins.
      if (m && m->active_in_hierarchy() && planar(r.position, centre_of(*m)) <= r.reach) {
        if (wrecks(*hedef))
          if (const auto can = health_of(*hedef); can && *can <= 0) GemiYokEt(*hedef);
        // Unlike a ball, a rocket shows its number even when it is 0.
        number_text(m->position(), r.hasar);
        end = true;
      }
    }
    if (!end) {
      ++i;
      continue;
    }
    give_back(kRocket, rockets_[i].view);
    remove_at(rockets_, i);
  }
}

void ProjectileSystem::update_harpoons(float t) {
  for (size_t i = 0; i < harpoons_.size();) {
    ZipkinHareket& z = harpoons_[i];
    GameObject* hedef = z.hedef.get();
    // Only the existence of "Gemi" matters here; one that is switched off does not end a harpoon.
    GameObject* gemi = z.startTime < 0 ? (hedef ? hedef->find("Gemi") : nullptr) : z.sunset.get();
    bool end = !hedef || !gemi || t >= z.ends_at;
    if (!end) {
      if (z.startTime < 0) {
        z.startTime = t;
        z.sunrise = z.position;
        z.sunset = gemi;
      }
      const Vec3 T = gemi->position();
      // The centre lies one unit below the midpoint, which keeps the arc low: from (0, 0) to (4,
      // 0) it peaks about 1.24 above the line.
      const Vec3 c = (z.sunrise + T) * 0.5f - Vec3{0, 1, 0};
      // The arc stops at its end, so a harpoon that arrives without contact stays on the aim point
      // until contact or the end of its lifetime.
      z.position = spherical_arc(c, z.sunrise, T, (t - z.startTime) / z.journeyTime);
      if (GameObject* v = z.view.get()) v->set_position(z.position);
      // Its own target only: another creature of the same kind does not stop it.
      if (planar(z.position, centre_of(*hedef)) <= z.reach) {
        if (z.hasar > 0) number_text(hedef->position(), z.hasar);
        end = true;
      }
    }
    if (!end) {
      ++i;
      continue;
    }
    give_back(kHarpoon, harpoons_[i].view);
    remove_at(harpoons_, i);
  }
}

void ProjectileSystem::update_texts(float dt) {
  for (size_t i = 0; i < texts_.size();) {
    HasarYazisi& y = texts_[i];
    // Texts add up frame times instead of comparing with the clock as the projectiles do.
    y.elapsedTime += dt;
    if (y.elapsedTime < y.lifetime) {
      y.position.x += y.direction.x * y.moveSpeed * dt;
      y.position.y += y.direction.y * y.moveSpeed * dt;
      if (GameObject* v = y.view.get()) v->set_position(y.position);
      if (y.drifting)
        if (platform::Label* l = y.textLabel.get()) {
          platform::Color c = y.originalColor;
          // Computed from the original colour each time, so the fade does not compound: after 1.5
          // s of 3 the alpha is half.
          c.a = y.originalColor.a * (1 - std::min(1.0f, y.elapsedTime / y.fadeDuration));
          l->set_color(c);
        }
      ++i;
      continue;
    }
    give_back(y.drifting ? kCriticalText : kText, y.view);
    remove_at(texts_, i);
  }
}

void ProjectileSystem::update_effects(float t) {
  for (size_t i = 0; i < effects_.size();) {
    if (t < effects_[i].ends_at) {
      ++i;
      continue;
    }
    // Sparks stay where they were placed, so ending them is the only work here.
    give_back(kSpark, effects_[i].view);
    remove_at(effects_, i);
  }
  for (size_t i = 0; i < explosions_.size();) {
    if (t < explosions_[i].ends_at) {
      ++i;
      continue;
    }
    give_back(kExplosion, explosions_[i].view);
    remove_at(explosions_, i);
  }
}

}  // namespace world
