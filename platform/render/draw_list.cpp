/*
 * Collects a frame's commands in a vector and copied text in chunks reused from frame to frame.
 * Each drawing helper returns a reference for setting further fields; use it before the next
 * command is added, since that may reallocate the vector.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace platform {

void DrawList::clear() {
  commands_.clear();
  // Only the fill marks are reset, so text kept in the new frame overwrites what older views point
  // at.
  for (Chunk& c : chunks_) c.used = 0;
  chunk_ = 0;
}

DrawCommand& DrawList::add(DrawKind kind) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = kind;
  return c;
}

DrawCommand& DrawList::sprite(std::string_view texture, const Rect& rect, const Color& color) {
  DrawCommand& c = add(DrawKind::Sprite);
  c.texture = texture;
  c.rect = rect;
  c.color = color;
  return c;
}

DrawCommand& DrawList::text(std::string_view text, const Rect& box, float baseline,
                            float font_size, const Color& color, bool bold, bool italic) {
  DrawCommand& c = add(DrawKind::Text);
  c.text = text;
  c.rect = box;
  c.baseline = baseline;
  c.font_size = font_size;
  c.color = color;
  c.bold = bold;
  c.italic = italic;
  return c;
}

DrawCommand& DrawList::rect_fill(const Rect& rect, const Color& color) {
  DrawCommand& c = add(DrawKind::RectFill);
  c.rect = rect;
  c.color = color;
  return c;
}

void DrawList::push_clip(const Rect& rect) { add(DrawKind::PushClip).rect = rect; }

void DrawList::pop_clip() { add(DrawKind::PopClip); }

std::string_view DrawList::keep(std::string_view text) {
  if (text.empty()) return {};
  // Chunks never move their bytes, so earlier views stay valid while later text is added.
  while (chunk_ < chunks_.size() && chunks_[chunk_].size - chunks_[chunk_].used < text.size())
    ++chunk_;
  // The search only moves forward: if 100 bytes are left and 200 are needed, those 100 stay unused
  // until clear().
  if (chunk_ == chunks_.size()) {
    constexpr size_t kChunk = 16 * 1024;
    Chunk c;
    // A longer text gets a chunk of exactly its own size, so one text never spans two chunks.
    c.size = std::max(kChunk, text.size());
    c.data = std::make_unique<char[]>(c.size);
    chunks_.push_back(std::move(c));
  }
  Chunk& c = chunks_[chunk_];
  char* dst = c.data.get() + c.used;
  std::memcpy(dst, text.data(), text.size());
  c.used += text.size();
  return {dst, text.size()};
}

}  // namespace platform
