#pragma once
// The frame's draw commands: what the world and the UI canvases ask to be drawn, in drawing order
// (later commands cover earlier ones). Both the headless off-screen renderer and the windowed front
// end consume the same list.
//
// Every position is in screen pixels: origin at the bottom-left corner, y upwards. Texts and texture
// paths are views; they must stay valid until the list is drawn (the end of the frame's render
// stage). Text owned by a component that lives through the frame can be referenced directly; any
// text made up on the spot goes through DrawList::keep(), which copies it into the list's own store.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/rect.h"
#include "platform/scene/math.h"

namespace platform {

enum class DrawKind : uint8_t {
  Sprite,    // a textured quad
  Text,      // one styled run of text on one line
  RectFill,  // a solid rectangle
  PushClip,  // later commands are clipped to rect (intersected with the enclosing clip)
  PopClip,   // ends the innermost PushClip
};

// How an image is partly shown (health bars, cooldown dials). Amount 0..1.
enum class FillMethod : uint8_t {
  None,
  Horizontal,  // origin 0: from the left, 1: from the right
  Vertical,    // origin 0: from the bottom, 1: from the top
  Radial360,   // origin 0: bottom, 1: right, 2: top, 3: left; clockwise or not
};

struct DrawCommand {
  DrawKind kind = DrawKind::RectFill;
  Rect rect;  // destination (Sprite, RectFill, Text box) or clip rectangle
  Color color;

  // Sprite.
  std::string_view texture;  // asset path under assets/; empty draws a plain quad in color
  uint32_t texture_id = 0;   // the texture as the sprite library numbered it; 0: found by path
  bool flip_x = false;
  bool flip_y = false;
  float rotation = 0;  // degrees, counter-clockwise about the rect's centre
  FillMethod fill_method = FillMethod::None;
  float fill_amount = 1;
  int fill_origin = 0;
  bool fill_clockwise = true;
  bool preserve_aspect = false;
  Vec2 tile;  // above 0: the texture repeats at this size (pixels) from rect's lower left corner

  // Text: drawn from rect.x with its baseline at y = baseline.
  std::string_view text;
  float font_size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;  // a line under the run (links)
  float baseline = 0;
};

class DrawList {
 public:
  DrawList() = default;
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  // Starts a new frame: drops the commands and the kept text, keeping their memory.
  void clear();

  Vec2 screen_size() const { return screen_size_; }
  void set_screen_size(Vec2 size) { screen_size_ = size; }
  // What the screen is cleared to before the first command (the main camera's background).
  const Color& clear_color() const { return clear_color_; }
  void set_clear_color(const Color& c) { clear_color_ = c; }

  DrawCommand& add(DrawKind kind);
  DrawCommand& sprite(std::string_view texture, const Rect& rect, const Color& color);
  DrawCommand& text(std::string_view text, const Rect& box, float baseline, float font_size,
                    const Color& color, bool bold = false, bool italic = false);
  DrawCommand& rect_fill(const Rect& rect, const Color& color);
  void push_clip(const Rect& rect);
  void pop_clip();

  // Copies text into storage that lives until clear(); the view stays valid until then.
  std::string_view keep(std::string_view text);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  size_t size() const { return commands_.size(); }

 private:
  struct Chunk {
    std::unique_ptr<char[]> data;
    size_t size = 0, used = 0;
  };
  std::vector<DrawCommand> commands_;
  std::vector<Chunk> chunks_;
  size_t chunk_ = 0;  // chunk currently filled
  Vec2 screen_size_;
  Color clear_color_{0, 0, 0, 1};
};

}  // namespace platform
