#pragma once
// The last frame that was shown, kept so that a frame whose draw list is the same need not be drawn
// again: a window that shows a still screen costs only the scene's own frame, not a full redraw.
// The copy owns its texts and texture paths (the list only holds views); once its buffers have
// grown to the frame's size, keeping and comparing allocate nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

class FrameMemo {
 public:
  // Whether list draws exactly what the kept frame drew (same screen, clear colour and commands,
  // texts and paths compared by content). False while nothing is kept.
  bool same_as(const DrawList& list) const;
  // Keeps list as the frame on screen.
  void keep(const DrawList& list);
  // Forgets the kept frame, so that the next one is drawn whatever it holds (the window was
  // exposed or resized, a screenshot is wanted).
  void forget() { valid_ = false; }

 private:
  struct Views {
    uint32_t text_at, text_size, texture_at, texture_size;
  };
  static bool same_fields(const DrawCommand& a, const DrawCommand& b);

  std::vector<DrawCommand> commands_;  // views cleared; their contents are in strings_
  std::vector<Views> views_;
  std::string strings_;
  Vec2 screen_;
  Color clear_;
  bool valid_ = false;
};

}  // namespace platform
