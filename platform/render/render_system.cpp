/*
 * Tracks a scene's enabled cameras and sprite renderers and turns them into draw commands. Each
 * registered component stores its list position in a slot, so removal needs no search. New
 * renderers join the end of the sort list and removed ones leave holes; draw_world() has
 * repair_order() close the holes and restore the order before it walks the list.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "platform/device/console.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

RenderSystem::RenderSystem() : audio_(std::make_unique<NullAudioBackend>()) {}

// Registered components are not touched here: at scene teardown they may be gone already. Those
// that outlive this system see their handle read none and register anew (see on_enable).
RenderSystem::~RenderSystem() = default;

std::unique_ptr<Component> RenderSystem::clone() const {
  console::warning("RenderSystem: a copy starts empty; there is one per scene");
  return std::make_unique<RenderSystem>();
}

RenderSystem* RenderSystem::find(const Scene& scene) {
  for (size_t i = 0; i < scene.root_count(); ++i) {
    GameObject* root = scene.root(i);
    // A destroyed root can still be listed; skipping it lets of() create a fresh system instead of
    // returning one that is going away.
    if (root->destroyed()) continue;
    if (auto* s = root->get_component<RenderSystem>(); s && !s->destroyed()) return s;
  }
  return nullptr;
}

RenderSystem& RenderSystem::of(Scene& scene) {
  if (RenderSystem* s = find(scene)) return *s;
  GameObject& obj = scene.create_object("RenderSystem");
  scene.dont_destroy_on_load(obj);
  return obj.add_component<RenderSystem>();
}

void RenderSystem::awake() {
  // Cameras and renderers enabled before this system existed register now.
  for (size_t i = 0; i < scene().root_count(); ++i) {
    GameObject* root = scene().root(i);
    for (Camera* c : root->get_components_in_children<Camera>())
      if (c->is_active_and_enabled() && !c->system_) {
        c->system_ = this;
        // The slot may hold an index from an earlier system, and add() returns at once for a
        // registered slot.
        c->slot_.index = -1;
        add(*c);
      }
    for (SpriteRenderer* r : root->get_components_in_children<SpriteRenderer>())
      if (r->is_active_and_enabled() && !r->system_) {
        r->system_ = this;
        r->slot_.index = -1;
        r->sort_slot_.index = -1;
        add(*r);
      }
  }
}

void RenderSystem::set_screen_size(Vec2 pixels) {
  screen_size_ = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
  for (Camera* c : cameras_) c->set_screen_size(screen_size_);
}

Camera* RenderSystem::main_camera() {
  Camera* m = main_.get();
  // Disabling clears the slot and retagging fails the comparison, so either one leads to a new
  // search. While the kept camera passes, another tagged one does not replace it.
  if (m && m->slot_.registered() && m->game_object().compare_tag(Camera::kMainCameraTag)) return m;
  main_ = nullptr;
  for (Camera* c : cameras_)
    if (c->game_object().compare_tag(Camera::kMainCameraTag)) {
      main_ = c;
      return c;
    }
  return nullptr;
}

void RenderSystem::set_sorting_layers(std::vector<std::string> names) {
  // {"Back", "Front"} becomes Default, Back, Front; a list that names "Default" keeps its own
  // order.
  if (std::find(names.begin(), names.end(), "Default") == names.end())
    names.insert(names.begin(), "Default");
  layers_ = std::move(names);
  // Makes repair_order() look up each renderer's cached layer index again.
  ++layers_version_;
}

int RenderSystem::layer_index(std::string_view name) const {
  int fallback = 0;
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i] == name) return static_cast<int>(i);
    if (layers_[i] == "Default") fallback = static_cast<int>(i);
  }
  // With Back, Default, Front, an unknown name gives 1.
  return fallback;
}

void RenderSystem::set_sprite_library(const SpriteLibrary* library) { library_ = library; }

void RenderSystem::set_audio_backend(std::unique_ptr<AudioBackend> backend) {
  // The pause flag lives in the backend, so it is carried over to the replacement.
  bool paused = audio_->paused();
  audio_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  audio_->set_paused(paused);
}

void RenderSystem::add(Camera& c) {
  if (c.slot_.registered()) return;
  c.slot_.index = static_cast<int>(cameras_.size());
  cameras_.push_back(&c);
  c.set_screen_size(screen_size_);
}

void RenderSystem::remove(Camera& c) {
  if (!c.slot_.registered()) return;
  // Keep enabling order: the main camera is the first tagged one.
  cameras_.erase(cameras_.begin() + c.slot_.index);
  // Later cameras moved down by one: removing index 1 of four renumbers 2 and 3 to 1 and 2.
  for (size_t i = static_cast<size_t>(c.slot_.index); i < cameras_.size(); ++i)
    cameras_[i]->slot_.index = static_cast<int>(i);
  c.slot_.index = -1;
  if (main_.get() == &c) main_ = nullptr;
}

void RenderSystem::add(SpriteRenderer& r) {
  if (r.slot_.registered()) return;
  r.slot_.index = static_cast<int>(renderers_.size());
  // Numbers are not reused, so a renderer that is disabled and enabled again draws after its
  // equals.
  r.enable_seq_ = next_enable_seq_++;
  renderers_.push_back(&r);
  r.sort_slot_.index = static_cast<int>(sort_.size());
  // The zero keys are placeholders that repair_order() fills in. Leaving sorted_ alone marks the
  // item as new.
  sort_.push_back({0, 0, 0, r.enable_seq_, &r});
}

void RenderSystem::remove(SpriteRenderer& r) {
  if (!r.slot_.registered()) return;
  size_t i = static_cast<size_t>(r.slot_.index);
  // The order of this list has no meaning, so the last entry fills the gap. If r is itself the
  // last, it is given its own index again, so its slot must be cleared after this step.
  renderers_[i] = renderers_.back();
  renderers_[i]->slot_.index = static_cast<int>(i);
  renderers_.pop_back();
  r.slot_.index = -1;
  if (r.sort_slot_.registered()) {
    // Erasing here would shift the items behind it and make their slots wrong, so the entry is
    // only marked and all holes are closed in one pass later.
    sort_[static_cast<size_t>(r.sort_slot_.index)].r = nullptr;
    r.sort_slot_.index = -1;
    holes_ = true;
  }
}

// Brings sort_ into drawing order: back to front, lower layers and orders first, then the farther
// object (greater z), then the one enabled first.
void RenderSystem::repair_order() {
  if (holes_) {
    // Closes holes in place and keeps the relative order. With six items, the first four sorted,
    // and holes at 1 and 5, four remain and three of them count as sorted.
    size_t kept = 0, kept_sorted = 0;
    for (size_t i = 0; i < sort_.size(); ++i) {
      if (!sort_[i].r) continue;
      if (i < sorted_) ++kept_sorted;
      sort_[kept++] = sort_[i];
    }
    sort_.resize(kept);
    sorted_ = kept_sorted;
    holes_ = false;
  }
  for (SortItem& item : sort_) {
    SpriteRenderer& r = *item.r;
    // The name lookup runs only for a renderer without an index or after the layers changed;
    // position and order are read anew each time.
    if (r.layer_index_ < 0 || r.layer_version_ != layers_version_) {
      r.layer_index_ = layer_index(r.sorting_layer_);
      r.layer_version_ = layers_version_;
    }
    item.layer = r.layer_index_;
    item.order = r.sorting_order_;
    item.z = r.game_object().position().z;
  }
  const auto before = [](const SortItem& a, const SortItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    // The sequence number differs for each registration, so equal keys still have one fixed order
    // and both sorting methods agree.
    return a.seq < b.seq;
  };
  constexpr size_t kFewNew = 64;
  // Each new item may shift past the whole list during insertion, so a large batch goes to the
  // full sort.
  if (sort_.size() - sorted_ > kFewNew) {
    std::sort(sort_.begin(), sort_.end(), before);  // many new ones (a scene loaded): sort once
  } else {
    // Insertion: linear when little moved, as between two frames.
    for (size_t i = 1; i < sort_.size(); ++i) {
      if (!before(sort_[i], sort_[i - 1])) continue;
      const SortItem item = sort_[i];
      size_t j = i;
      for (; j > 0 && before(item, sort_[j - 1]); --j) sort_[j] = sort_[j - 1];
      sort_[j] = item;
    }
  }
  sorted_ = sort_.size();
  // remove() finds its entry through this index, so it must follow every move.
  for (size_t i = 0; i < sort_.size(); ++i) sort_[i].r->sort_slot_.index = static_cast<int>(i);
}

void RenderSystem::draw_world(DrawList& out) {
  out.set_screen_size(screen_size_);
  Camera* cam = main_camera();
  // Without a main camera the list gets only the screen size, and repairing the order waits until
  // there is one.
  if (!cam) return;
  out.set_clear_color(cam->background());

  repair_order();

  const float ppu = cam->pixels_per_unit();
  const Vec2 screen = screen_size_;
  for (const SortItem& item : sort_) {
    SpriteRenderer& r = *item.r;
    if (!r.has_sprite() || r.color_.a <= 0) continue;
    const GameObject& obj = r.game_object();
    const SpriteInfo& info = r.sprite_info();
    Vec3 scale = obj.lossy_scale();
    Vec2 size = info.world_size();
    float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    // A negative scale mirrors the sprite, so it cancels a flip that is already set; the size
    // above uses the absolute scale.
    bool flip_x = r.flip_x_ != (scale.x < 0), flip_y = r.flip_y_ != (scale.y < 0);

    // The pivot sits at the object's position; flipping mirrors it.
    float px = flip_x ? 1 - info.pivot.x : info.pivot.x;
    float py = flip_y ? 1 - info.pivot.y : info.pivot.y;
    // Offset from the object's position to the quad's centre: a pivot of (0.5, 0) and height 2
    // give (0, 1).
    float ox = (0.5f - px) * w, oy = (0.5f - py) * h;
    float rotation = obj.rotation();
    if (rotation != 0 && (ox != 0 || oy != 0)) {
      // The command rotates about the quad's centre, so the offset is turned as well to make the
      // sprite swing about its pivot: at 90 degrees, (0, 1) becomes (-1, 0).
      float rad = rotation * 3.14159265358979f / 180.0f;
      float c = std::cos(rad), s = std::sin(rad);
      float rx = ox * c - oy * s, ry = ox * s + oy * c;
      ox = rx, oy = ry;
    }
    Vec3 pos = obj.position();
    Vec3 centre = cam->world_to_screen({pos.x + ox, pos.y + oy, pos.z});
    float sw = w * ppu, sh = h * ppu;
    // Half the diagonal encloses the quad at any angle; 60 by 80 pixels gives 50. Only sprites
    // whose circle lies wholly off screen are skipped.
    float radius = 0.5f * std::sqrt(sw * sw + sh * sh);
    if (centre.x + radius < 0 || centre.x - radius > screen.x || centre.y + radius < 0 ||
        centre.y - radius > screen.y)
      continue;

    DrawCommand& cmd = out.sprite(r.sprite_, {centre.x - sw * 0.5f, centre.y - sh * 0.5f, sw, sh},
                                  r.color_);
    cmd.texture_id = info.texture_id;
    // The tile ignores the object's scale, so scaling adds repeats: a 1-unit sprite at scale 3 and
    // 90 pixels per unit is 270 wide with 90-pixel tiles.
    if (r.tiled_) cmd.tile = {size.x * ppu, size.y * ppu};
    cmd.flip_x = flip_x;
    cmd.flip_y = flip_y;
    cmd.rotation = rotation;
  }
}

}  // namespace platform
