#pragma once
// Label: a text in one style. Plain text unless rich_text is on, in which case the mark-up of
// rich_text.h is interpreted (colours, bold, italic, sizes, links, inline sprites). Parsing and
// layout are cached and redone only when the text, the style or the box width changes.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

namespace platform {

class Label : public ComponentOf<Label, Graphic> {
 public:
  const std::string& text() const { return block_.text(); }
  // Each change that can change the text's size marks the object for the next UI pass.
  void set_text(std::string_view text) {
    if (text == block_.text()) return;
    block_.set_text(text, rich_text_);
    size_changed();
  }

  float font_size() const { return font_size_; }
  void set_font_size(float size) {
    if (!(size > 0) || size == font_size_) return;
    font_size_ = size;
    size_changed();
  }
  bool bold() const { return bold_; }
  void set_bold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    size_changed();
  }
  bool italic() const { return italic_; }
  void set_italic(bool on) {
    if (on == italic_) return;
    italic_ = on;
    size_changed();
  }
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor a) { alignment_ = a; }
  bool rich_text() const { return rich_text_; }
  void set_rich_text(bool on) {
    if (on == rich_text_) return;
    rich_text_ = on;
    block_.set_rich(on);
    size_changed();
  }
  bool wrap() const { return wrap_; }
  void set_wrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    size_changed();
  }
  float line_spacing = 1;
  // Folder of the images that <sprite name=x> shows: folder + x + ".png".
  std::string sprite_folder = "sprites/";

  // Height the text needs at a width (with the measurer of its scene's UI).
  float preferred_height(float width);
  float preferred_width();
  // The link id under a screen point, or none.
  std::optional<std::string> link_at_screen(Vec2 screen);
  // The current layout at the label's width (after the last UI pass).
  const TextLayout& layout();
  // Parse and layout counts, so tests can see that nothing is redone per frame.
  const TextBlock& block() const { return block_; }

  void draw(const UiDrawContext& ctx, const UiNode& node) override;
  bool has_preferred_size() const override { return true; }
  float preferred_width(const TextMeasurer& m) override;
  float preferred_height(const TextMeasurer& m, float width) override;

  // Fields: Graphic's, "text", "fontSize", "bold", "italic", "alignment" (UpperLeft ... LowerRight),
  // "richText", "wrap", "lineSpacing", "spriteFolder".
  void describe(Fields& f) override;

 protected:
  void awake() override;

 private:
  void sync(float width, float height);
  void size_changed();
  const TextMeasurer& measurer() const;
  const UiNode* node() const;

  TextBlock block_;
  float font_size_ = 24;
  bool bold_ = false;
  bool italic_ = false;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool rich_text_ = false;
  bool wrap_ = true;
  std::string sprite_path_;  // an inline sprite's path, built in place each frame
};

}  // namespace platform
