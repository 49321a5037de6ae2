#pragma once
// The projectiles of the sea: cannonballs, rockets, harpoons, their sparks and damage texts, and
// the wrecks' explosions. Every client flies its own copies; none decides an outcome.
//
// One ProjectileSystem per scene holds them all in pools: the scene objects that draw them are
// made from the templates when the system starts (and only when a pool runs dry after that), and
// a projectile that ends hands its object back, reset, for the next one. A frame updates every
// kind together and allocates nothing once the pools are warm.
//
// A hit is a shape test against the projectile's own target: its child tagged "Merkez" (a sea
// creature's own collider for a harpoon), so no projectile carries a physics body and no other
// ship's hit area can stop it. Every projectile and text has a lifetime, so none lives for ever.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace platform {
class Fields;
class GameObject;
class Label;
}  // namespace platform

namespace world {

using platform::GameObject;
using platform::Handle;
using platform::Vec2;
using platform::Vec3;

// The text kinds of a hit (yaziId): damage, with gunpowder, with shield, with both, healing.
enum class YaziId : int32_t { Hasar = 0, Barutlu = 1, Kalkanli = 2, BarutVeKalkanli = 3, Sifa = 4 };

// A cannonball in flight: the fields of the ball's flight and its outcome.
struct GulleHareket {
  Vec2 sunrise;
  Handle<GameObject> sunset;  // the target's "Gemi"
  float journeyTime = 1;
  float startTime = -1;
  float hedefledenOrtalamaYukseklik = 1;
  float randmzip = 0.3f;
  Handle<GameObject> hedef;
  int32_t hasar = 0;
  bool barutAktifDurum = false;
  bool kalkanAktifDurum = false;
  bool kritikmi = false;
  Vec3 randomSunsetOffset;
  Vec3 position;
  float ends_at = 0;  // the end of its lifetime (2.5 s after it started)
  Handle<GameObject> merkez;  // the target's hit area
  float reach = 0;            // hit distance: the hit area's radius and the ball's
  Handle<GameObject> view;
};

// A rocket: its climb, then an arc onto its target.
struct RoketKontrol {
  float speed = 20;
  float havalanmaSuresi = 0.8f;
  Handle<GameObject> hedef;
  Handle<GameObject> sahibi;
  int32_t hasar = 0;
  float havalanmaZamanlayici = 0;
  bool havalanmaBitti = false;
  Vec2 flightDirection;
  Vec2 sunrise;
  Handle<GameObject> sunset;
  float journeyTime = 1;
  float startTime = -1;
  Vec3 position;
  float ends_at = 0;
  Handle<GameObject> merkez;
  float reach = 0;
  Handle<GameObject> view;
};

// A harpoon: a low arc onto a sea creature.
struct ZipkinHareket {
  Vec3 sunrise;
  Handle<GameObject> sunset;
  float journeyTime = 1;
  float startTime = -1;
  Handle<GameObject> hedef;
  int32_t hasar = 0;
  Vec3 position;
  float ends_at = 0;
  float reach = 0;
  Handle<GameObject> view;
};

// A damage text: the animated kind rises and ends with its animation; the drifting kind
// (KritikHasarYazisi, the critical texts) floats off and fades out over fadeDuration.
struct HasarYazisi {
  bool drifting = false;
  float minMoveSpeed = 0.5f;
  float maxMoveSpeed = 1.5f;
  float fadeDuration = 3;
  float moveSpeed = 0;
  Vec2 direction;
  platform::Color originalColor;
  float elapsedTime = 0;
  float lifetime = 0;
  Vec3 position;
  Handle<platform::Label> textLabel;
  Handle<GameObject> view;
};

// A spark of a hit, or a wreck's explosion: shown for a moment.
struct Effect {
  float ends_at = 0;
  Handle<GameObject> view;
};

class ProjectileSystem final : public platform::ComponentOf<ProjectileSystem> {
 public:
  // The scene's system, or nullptr.
  static ProjectileSystem* of(platform::Scene& scene);

  // ---- scene data ----
  Handle<GameObject> GulleSablonu;        // a ball: a sprite
  Handle<GameObject> RoketSablonu;
  Handle<GameObject> ZipkinSablonu;
  Handle<GameObject> HasarEfektiPrefab;   // a spark
  Handle<GameObject> HasarTextPrefab;     // the animated text: a root whose first child has the label
  Handle<GameObject> KritikHasarTextPrefab;  // the drifting text
  Handle<GameObject> PatlamaAnimasyon;    // a wreck's explosion
  std::vector<std::string> gulleSprites;  // by GulleTuru (the firework's entry unused)
  std::vector<std::string> havaiGulleSprites;  // the five firework balls
  std::vector<std::string> zipkinSprites;      // by ZipkinTuru
  int prewarm = 64;                            // objects made per pool at the start
  uint32_t seed = 20261227;

  // ---- launches (the volleys of ships, NPCs and towers) ----
  // A ball at `from` towards `hedef`'s "Gemi", of the sprite for `kind` (a firework ball takes
  // `firework` 0..4 and `scale`). Only the outcome ball of a volley has a hasar and flags.
  void launch_ball(Vec3 from, GameObject* hedef, int32_t kind, int32_t firework, float scale, int32_t hasar,
                   bool barut, bool kalkan, bool kritik);
  void launch_rocket(Vec3 from, GameObject* hedef, GameObject* sahibi, int32_t hasar);
  void launch_harpoon(Vec3 from, GameObject* hedef, int32_t kind, float journeyTime, int32_t hasar);
  // The hit shown at `at`: three sparks and the text of kind `yaziId` (none for other kinds).
  void HasarTextYarat(Vec3 at, int32_t hasar, int32_t yaziId, bool kritikmi);
  // A plain number at `at` (rockets and harpoons): no sparks.
  void number_text(Vec3 at, int32_t hasar);
  void explosion(Vec3 at);

  // A player's cannon volley of `kind` (GulleTuru): 5 balls, 9 of the firework kind, released
  // one a frame at least 0.03 s apart, each from the shooter's place at its release; only the
  // first carries the outcome. A kind without a ball sprite makes none; the remaining balls are
  // not made once the shooter is gone.
  void start_volley(GameObject& shooter, GameObject* hedef, int32_t kind, int32_t hasar, bool barut, bool kalkan,
                    bool kritik);
  static constexpr float kVolleySpacing = 0.03f;

  // A random value in [a, b] of the system's own seeded generator.
  float random(float a, float b);

  // ---- what is in flight, for tests and the benchmark ----
  const std::vector<GulleHareket>& balls() const { return balls_; }
  const std::vector<RoketKontrol>& rockets() const { return rockets_; }
  const std::vector<ZipkinHareket>& harpoons() const { return harpoons_; }
  const std::vector<HasarYazisi>& texts() const { return texts_; }
  const std::vector<Effect>& effects() const { return effects_; }
  size_t volleys_running() const { return volleys_.size(); }
  // Objects made so far (warm-up and growth).
  size_t objects_made() const { return objects_made_; }

  void describe(platform::Fields& f) override;

 protected:
  void start() override;
  void update() override;

 private:
  struct Pool {
    Handle<GameObject>* source = nullptr;
    std::vector<Handle<GameObject>> free;
  };
  enum PoolId { kBall, kRocket, kHarpoon, kSpark, kText, kCriticalText, kExplosion, kPools };

  Handle<GameObject> take(PoolId id, Vec3 at);
  void give_back(PoolId id, Handle<GameObject>& view);
  void warm(PoolId id, int n);
  float now() const;

  void update_balls(float t);
  void update_rockets(float t, float dt);
  void update_harpoons(float t);
  void update_texts(float dt);
  void update_effects(float t);
  void add_text(PoolId id, Vec3 at, const char* text, platform::Color color);

  struct Volley {
    Handle<GameObject> shooter;
    Handle<GameObject> hedef;
    int32_t kind = 0;
    int made = 0;
    int total = 5;
    float next_at = 0;
  };
  void volley_ball(Volley& v, int32_t hasar, bool barut, bool kalkan, bool kritik);
  void update_volleys(float t);
  bool has_ball_sprite(int32_t kind) const;

  Pool pools_[kPools];
  std::vector<Volley> volleys_;
  std::vector<GulleHareket> balls_;
  std::vector<RoketKontrol> rockets_;
  std::vector<ZipkinHareket> harpoons_;
  std::vector<HasarYazisi> texts_;
  std::vector<Effect> effects_;
  std::vector<Effect> explosions_;
  std::minstd_rand rng_{20261227};
  size_t objects_made_ = 0;
  bool warmed_ = false;
};

// The cubic Bezier point (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3; t is not clamped.
Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
// A cannonball's flight time by the planar distance to its aim point: 1 s beyond 7, 0.8 s beyond
// 4, 0.6 s beyond 2, else 0.2 s.
float ball_journey_time(float distance);
// The spherical arc round `centre` from `from` to `to` at t clamped to 0..1.
Vec3 spherical_arc(Vec3 centre, Vec3 from, Vec3 to, float t);

}  // namespace world
