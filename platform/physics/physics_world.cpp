/*
 * Keeps one Box2D body per enabled collider and uses Box2D to find overlaps and the colliders
 * under a point. Colliders add themselves when enabled and take themselves out when disabled or
 * destroyed. Both step() and point_query() first bring the bodies in line with their objects
 * through place(). During a step the contact listener just queues what it hears, and the handlers
 * run from that queue once Box2D has finished.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

// Reads back the pointer that add_fixture() stored. It must have been stored as a Collider2D*,
// since the integer carries no type to convert from.
Collider2D* collider_of(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace

// Box2D's contact listener: touches that involve a trigger, begun or ended, are kept for after
// the step.
class PhysicsWorld2D::Contacts final : public b2ContactListener {
 public:
  explicit Contacts(PhysicsWorld2D& w) : w_(w) {}
  void BeginContact(b2Contact* contact) override { keep(contact, true); }
  void EndContact(b2Contact* contact) override { keep(contact, false); }

 private:
  // Runs inside Box2D calls, where bodies must not be created or destroyed, so it just queues the
  // pair. The queue holds handles, which lets step() notice a collider that has gone in the
  // meantime.
  void keep(b2Contact* contact, bool begins) {
    Collider2D* a = collider_of(contact->GetFixtureA());
    Collider2D* b = collider_of(contact->GetFixtureB());
    if (w_.removing_ || !a || !b || (!a->isTrigger && !b->isTrigger)) return;
    w_.pending_.push_back({a, b, begins});
  }

  PhysicsWorld2D& w_;
};

// ---- colliders ----

Collider2D::Collider2D(const Collider2D& o) : Component(o), offset(o.offset), isTrigger(o.isTrigger) {}

// world_ is null if the collider was already disabled or its world went first, so the removal
// happens once.
Collider2D::~Collider2D() {
  if (world_) world_->remove(*this);
}

void Collider2D::describe(Fields& f) {
  f.vec2("offset", offset);
  f.boolean("isTrigger", isTrigger);
}

// Adds the offset unrotated and unscaled, which agrees with the bodies: they are placed at angle 0
// with the offset built into the fixture.
Vec2 Collider2D::centre() const {
  const Vec3 p = game_object().position();
  return {p.x + offset.x, p.y + offset.y};
}

// The first collider enabled in a scene without a world causes one to be made.
void Collider2D::on_enable() { PhysicsWorld2D::of(scene()).add(*this); }

void Collider2D::on_disable() {
  if (world_) world_->remove(*this);
}

float CircleCollider2D::area() const { return 3.14159265f * radius * radius; }

// Compares squares, which saves a root. The edge counts as inside: with radius 5, a point 3 across
// and 4 up gives 25 <= 25.
bool CircleCollider2D::contains(Vec2 p) const {
  const Vec2 d = p - centre();
  return d.x * d.x + d.y * d.y <= radius * radius;
}

void CircleCollider2D::describe(Fields& f) {
  Collider2D::describe(f);
  f.number("radius", radius);
}

void CircleCollider2D::add_fixture(b2Body& body) {
  b2CircleShape shape;
  // The lower limit keeps a zero or negative radius from giving Box2D an empty shape. contains()
  // still tests with the radius as set.
  shape.m_radius = std::max(radius, 0.001f);
  shape.m_p.Set(offset.x, offset.y);
  b2FixtureDef def;
  def.shape = &shape;
  // A sensor reports touches but pushes nothing apart.
  def.isSensor = true;
  // The cast to the base comes before the cast to an integer, so that collider_of() gets back
  // exactly the pointer type it expects.
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Collider2D*>(this));
  body.CreateFixture(&def);
}

float BoxCollider2D::area() const { return std::fabs(size.x * size.y); }

// An axis-aligned test with the edges included: a size of 2 by 1 reaches 1 to each side and 0.5 up
// and down.
bool BoxCollider2D::contains(Vec2 p) const {
  const Vec2 d = p - centre();
  return std::fabs(d.x) <= size.x / 2 && std::fabs(d.y) <= size.y / 2;
}

void BoxCollider2D::describe(Fields& f) {
  Collider2D::describe(f);
  f.vec2("size", size);
}

void BoxCollider2D::add_fixture(b2Body& body) {
  b2PolygonShape shape;
  // SetAsBox() takes half the width and height. The limit keeps a flat box from becoming a polygon
  // without area.
  shape.SetAsBox(std::max(size.x / 2, 0.001f), std::max(size.y / 2, 0.001f), b2Vec2(offset.x, offset.y), 0);
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = true;
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Collider2D*>(this));
  body.CreateFixture(&def);
}

// ---- the world ----

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), contacts_(std::make_unique<Contacts>(*this)) {
  world_->SetContactListener(contacts_.get());
  colliders_.reserve(256);
  pending_.reserve(64);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Colliders may outlive the world. Clearing their pointers keeps their later on_disable() or
  // destructor from calling into it.
  for (Collider2D* c : colliders_) c->world_ = nullptr, c->body_ = nullptr;
  // contacts_ is declared after world_ and so is destroyed first; without this the b2World would
  // briefly hold a dangling listener.
  world_->SetContactListener(nullptr);
}

// A copy starts with an empty world, since bodies belong to the colliders registered with the
// original.
std::unique_ptr<Component> PhysicsWorld2D::clone() const { return std::make_unique<PhysicsWorld2D>(); }

// Searches root objects and not their children, so the world's object has to stay a root:
// otherwise of() would not find it and would make a second world.
PhysicsWorld2D* PhysicsWorld2D::find(const Scene& scene) {
  for (size_t i = 0; i < scene.root_count(); ++i) {
    GameObject* root = scene.root(i);
    if (root->destroyed()) continue;
    if (auto* w = root->get_component<PhysicsWorld2D>(); w && !w->destroyed()) return w;
  }
  return nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::of(Scene& scene) {
  if (PhysicsWorld2D* w = find(scene)) return *w;
  GameObject& obj = scene.create_object("PhysicsWorld2D");
  scene.dont_destroy_on_load(obj);
  return obj.add_component<PhysicsWorld2D>();
}

void PhysicsWorld2D::attach(FrameLoop& loop) {
  // A second stage entry on the same loop would step the world twice a frame.
  if (loop_ == &loop) return;
  loop_ = &loop;
  // The hook holds a handle: the loop and the scene may go in either order.
  Handle<PhysicsWorld2D> self(this);
  loop.add_stage(Stage::Physics, [self, &loop] {
    if (PhysicsWorld2D* w = self.get()) w->step(loop.time().delta_time);
  });
}

// Enabling again after a removal gives a new, higher order number, so the collider then sorts
// behind others of equal area.
void PhysicsWorld2D::add(Collider2D& c) {
  if (c.world_) return;
  c.world_ = this;
  c.enable_order_ = next_order_++;
  b2BodyDef def;
  // Contacts are only made where one body is dynamic: a trigger's body is, the others are static
  // (moved by hand), so the step solves nothing for the many shapes that only answer queries.
  def.type = c.isTrigger ? b2_dynamicBody : b2_staticBody;
  // SetTransform() does not wake a body, and Box2D leaves contacts without an awake body alone, so
  // a sleeping trigger would miss overlaps.
  def.allowSleep = false;
  def.gravityScale = 0;
  const Vec3 p = c.game_object().position();
  def.position.Set(p.x, p.y);
  // placed_ and made_ record what the body currently has, so that place() can skip unchanged
  // colliders.
  c.placed_ = {p.x, p.y};
  c.body_ = world_->CreateBody(&def);
  c.add_fixture(*c.body_);
  c.made_ = c.shape_key();
  colliders_.push_back(&c);
}

void PhysicsWorld2D::remove(Collider2D& c) {
  if (c.world_ != this) return;
  // DestroyBody() calls EndContact() at once for touches still open; the flag makes the listener
  // drop them.
  removing_ = true;
  if (c.body_) world_->DestroyBody(c.body_);
  removing_ = false;
  c.body_ = nullptr;
  c.world_ = nullptr;
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &c));
}

// Carries changes made directly to the public fields or the object's position over to the body.
// Each part is compared first, because changing type, fixture or transform makes Box2D redo work.
void PhysicsWorld2D::place(Collider2D& c) {
  if (const b2BodyType type = c.isTrigger ? b2_dynamicBody : b2_staticBody; c.body_->GetType() != type)
    c.body_->SetType(type);
  if (const Collider2D::ShapeKey key = c.shape_key(); !(key == c.made_)) {
    while (b2Fixture* f = c.body_->GetFixtureList()) c.body_->DestroyFixture(f);
    c.add_fixture(*c.body_);
    c.made_ = key;
  }
  const Vec3 p = c.game_object().position();
  if (p.x == c.placed_.x && p.y == c.placed_.y) return;
  c.placed_ = {p.x, p.y};
  c.body_->SetTransform(b2Vec2(p.x, p.y), 0);
}

void PhysicsWorld2D::step(float dt) {
  for (Collider2D* c : colliders_) place(*c);
  // Remaking a fixture or changing a body's type in place() ends its touches immediately. Clearing
  // here drops those entries, so the queue holds what Step() itself finds.
  pending_.clear();
  // A delta of 0 still updates contacts, so overlaps are noticed while time stands still. One
  // iteration of each kind is enough, as there are no collisions to solve.
  world_->Step(dt > 0 ? dt : 0, 1, 1);
  // Handlers run after the step: they may destroy objects, which a step must not see.
  for (size_t i = 0; i < pending_.size(); ++i) {
    Collider2D* a = pending_[i].a.get();
    Collider2D* b = pending_[i].b.get();
    if (!a || !b) continue;
    auto handler = [begins = pending_[i].begins](Collider2D& c) -> auto& {
      return begins ? c.on_begin_overlap : c.on_end_overlap;
    };
    if (handler(*a)) handler(*a)(*a, *b);
    // The first handler may have destroyed either collider, so both handles are read again before
    // the second one runs.
    if ((b = pending_[i].b.get()) && (a = pending_[i].a.get()) && handler(*b)) handler(*b)(*b, *a);
  }
  pending_.clear();
}

namespace {

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(Vec2 p, std::vector<Collider2D*>& out) : p_(p), out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = collider_of(f);
    if (c && c->contains(p_)) out_.push_back(c);
    // Returning true continues the search; false would stop at the first fixture.
    return true;
  }

 private:
  Vec2 p_;
  std::vector<Collider2D*>& out_;
};

}  // namespace

void PhysicsWorld2D::point_query(Vec2 p, std::vector<Collider2D*>& out) {
  out.clear();
  // NaN or infinity would make an invalid box for the tree search.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  // Bodies may have moved since the last step: put them in place first.
  for (Collider2D* c : colliders_) place(*c);
  PointQuery q(p, out);
  b2AABB box;
  // A tiny box around the point finds candidates by their bounds; contains() then decides, so a
  // circle's empty corners don't count.
  box.lowerBound.Set(p.x - 0.001f, p.y - 0.001f);
  box.upperBound.Set(p.x + 0.001f, p.y + 0.001f);
  world_->QueryAABB(&q, box);
  // Order numbers are unique within the world, so ties in area are settled the same way each time.
  // A circle of radius 0.5 (area about 0.785) comes before a 1 by 1 box.
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
    if (a->area() != b->area()) return a->area() < b->area();
    return a->enable_order() < b->enable_order();
  });
}

std::vector<Collider2D*> PhysicsWorld2D::point_query(Vec2 p) {
  std::vector<Collider2D*> out;
  point_query(p, out);
  return out;
}

// The world is not registered here, since of() adds it in code.
void register_physics_components(ComponentRegistry& registry) {
  registry.add<CircleCollider2D>("CircleCollider2D");
  registry.add<BoxCollider2D>("BoxCollider2D");
}

}  // namespace platform
