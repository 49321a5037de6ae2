#pragma once
// The scene's render and audio services, held by a component on a root object of its own:
//   - the enabled cameras and sprite renderers, kept in lists as they are enabled and disabled, so
//     a frame never searches the tree for them;
//   - the main camera (tag "MainCamera"), found once and kept until it goes away;
//   - the screen size, the sorting layers, the sprite library and the audio backend.
// RenderSystem::of(scene) finds it among the roots or creates it (a root "RenderSystem" that
// survives scene unloads), so components can rely on it; they keep the handle they got.
//
// draw_world() writes the world's draw commands for one frame: every enabled sprite renderer with a
// sprite, through the main camera, in drawing order, in screen pixels. The UI canvases append to the
// same list afterwards. The drawing order is kept from frame to frame and repaired in place (keys
// that moved since the last frame and renderers enabled since then), not sorted anew.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/audio.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {

class Camera;
class SpriteRenderer;

class RenderSystem final : public Component {
 public:
  RenderSystem();
  ~RenderSystem() override;
  // Only one exists per scene; a copy starts empty.
  std::unique_ptr<Component> clone() const override;

  static RenderSystem& of(Scene& scene);
  // The existing one, or nullptr.
  static RenderSystem* find(const Scene& scene);

  // Screen size in pixels; cameras follow it.
  Vec2 screen_size() const { return screen_size_; }
  void set_screen_size(Vec2 pixels);

  Camera* main_camera();

  // Sorting layers, back to front. "Default" is always present (first unless listed elsewhere).
  void set_sorting_layers(std::vector<std::string> names);
  const std::vector<std::string>& sorting_layers() const { return layers_; }
  int layer_index(std::string_view name) const;  // unknown names: the index of "Default"
  uint32_t layers_version() const { return layers_version_; }

  // Sizes of sprites. The library is not owned and must outlive its use; none means a manifest
  // of defaults owned here.
  void set_sprite_library(const SpriteLibrary* library);
  const SpriteLibrary& sprites() const { return library_ ? *library_ : own_sprites_; }
  SpriteManifest& default_sprites() { return own_sprites_; }

  AudioBackend& audio() { return *audio_; }
  void set_audio_backend(std::unique_ptr<AudioBackend> backend);

  void draw_world(DrawList& out);

  size_t sprite_renderer_count() const { return renderers_.size(); }
  size_t camera_count() const { return cameras_.size(); }

 protected:
  void awake() override;

 private:
  friend class Camera;
  friend class SpriteRenderer;
  void add(Camera& c);
  void remove(Camera& c);
  void add(SpriteRenderer& r);
  void remove(SpriteRenderer& r);

  Vec2 screen_size_{1600, 900};
  std::vector<std::string> layers_{"Default"};
  uint32_t layers_version_ = 1;
  const SpriteLibrary* library_ = nullptr;
  SpriteManifest own_sprites_;
  std::unique_ptr<AudioBackend> audio_;

  std::vector<Camera*> cameras_;            // enabled cameras, in enabling order
  std::vector<SpriteRenderer*> renderers_;  // enabled sprite renderers
  uint64_t next_enable_seq_ = 1;
  Handle<Camera> main_;

  struct SortItem {
    int layer, order;
    float z;
    uint64_t seq;
    SpriteRenderer* r;  // nullptr: disabled since the last frame, dropped at the next
  };
  void repair_order();
  std::vector<SortItem> sort_;  // drawing order of the last frame, then new renderers
  size_t sorted_ = 0;           // items in order as of the last frame
  bool holes_ = false;
};

}  // namespace platform
