#pragma once
// 2D collision queries over Box2D. Colliders (a circle or a box, around their object's position
// plus an offset) live in the scene's PhysicsWorld2D, which PhysicsWorld2D::of(scene) finds on a
// root of its own or makes. The physics stage of the frame loop (attach()) moves every enabled
// collider's body to where its object stands, lets Box2D update its contacts, and then reports
// every new overlap that involves a trigger to both colliders' on_begin_overlap, and every such
// overlap that ended to both colliders' on_end_overlap (after the step, so a handler may destroy
// objects). A collider that is disabled or destroyed reports no end.
//
// There is no collision response: bodies are only shapes that follow their objects.
//
// point_query() returns every enabled collider whose shape holds the point, in this order: the
// smaller shape first (by area), and on equal areas the collider enabled first. A ship's small
// hit area therefore comes before a large range circle it lies in.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

class b2World;
class b2Body;

namespace platform {

class ComponentRegistry;
class PhysicsWorld2D;

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& o);
  ~Collider2D() override;

  Vec2 offset;
  bool isTrigger = false;
  // Runs when this collider starts to overlap another and one of the two is a trigger.
  std::function<void(Collider2D& self, Collider2D& other)> on_begin_overlap;
  // Runs when such an overlap ends because one of the two moved away.
  std::function<void(Collider2D& self, Collider2D& other)> on_end_overlap;

  virtual float area() const = 0;
  // Whether the world point p lies in the shape (at the object's current position).
  virtual bool contains(Vec2 p) const = 0;
  uint64_t enable_order() const { return enable_order_; }

  void describe(Fields& f) override;

 protected:
  void on_enable() override;
  void on_disable() override;
  // Adds the Box2D fixture of the shape to body.
  virtual void add_fixture(b2Body& body) = 0;
  // The numbers that make the shape (size, offset): a change makes the fixture anew.
  struct ShapeKey {
    float a = 0, b = 0, x = 0, y = 0;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
  };
  virtual ShapeKey shape_key() const = 0;
  Vec2 centre() const;

 private:
  friend class PhysicsWorld2D;
  PhysicsWorld2D* world_ = nullptr;
  b2Body* body_ = nullptr;
  uint64_t enable_order_ = 0;
  Vec2 placed_{};  // where the body was put last
  ShapeKey made_{};  // the shape of the fixture
};

class CircleCollider2D final : public ComponentOf<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;
  float area() const override;
  bool contains(Vec2 p) const override;
  void describe(Fields& f) override;

 protected:
  void add_fixture(b2Body& body) override;
  ShapeKey shape_key() const override { return {radius, 0, offset.x, offset.y}; }
};

class BoxCollider2D final : public ComponentOf<BoxCollider2D, Collider2D> {
 public:
  Vec2 size{1, 1};
  float area() const override;
  bool contains(Vec2 p) const override;
  void describe(Fields& f) override;

 protected:
  void add_fixture(b2Body& body) override;
  ShapeKey shape_key() const override { return {size.x, size.y, offset.x, offset.y}; }
};

class PhysicsWorld2D final : public Component {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;
  std::unique_ptr<Component> clone() const override;

  static PhysicsWorld2D& of(Scene& scene);
  static PhysicsWorld2D* find(const Scene& scene);

  // Adds step() to the loop's physics stage, once per loop (it does nothing once this world is
  // gone).
  void attach(FrameLoop& loop);
  // Moves the bodies to their objects, updates the contacts and reports the trigger overlaps that
  // began or ended, in the order Box2D found them.
  void step(float dt);

  // Every collider holding p, in the documented order; out is cleared first (its capacity is
  // reused). Colliders are found through Box2D's tree, then tested exactly.
  void point_query(Vec2 p, std::vector<Collider2D*>& out);
  std::vector<Collider2D*> point_query(Vec2 p);

  size_t collider_count() const { return colliders_.size(); }

 private:
  friend class Collider2D;
  class Contacts;
  void add(Collider2D& c);
  void remove(Collider2D& c);
  void place(Collider2D& c);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Contacts> contacts_;
  std::vector<Collider2D*> colliders_;
  struct Pending {
    Handle<Collider2D> a, b;
    bool begins = true;
  };
  std::vector<Pending> pending_;
  bool removing_ = false;  // a body is being taken out: the ends of its touches are not reported
  uint64_t next_order_ = 1;
  FrameLoop* loop_ = nullptr;
};

void register_physics_components(ComponentRegistry& registry);

}  // namespace platform
