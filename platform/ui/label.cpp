/*
 * Measures and draws a text through one cached block_, and finds the link under a screen point.
 * Setters mostly store a field and mark the object; sync() carries the fields into the block just
 * before it is measured or laid out, so a direct write to line_spacing is picked up there too.
 * draw() uses the measurer of its context, while calls from code look one up through the root
 * canvas.
 */
#include "platform/ui/label.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_fields.h"
#include "platform/ui/ui_rect.h"

namespace platform {

namespace {
const FixedWidthMeasurer kFallbackMeasurer;
}

void Label::size_changed() {
  if (has_owner()) game_object().ui_changed();
}

// describe() passes the text on before it reads richText, so the text is set again here with the
// final flag.
void Label::awake() { block_.set_text(block_.text(), rich_text_); }

// Brings the cached block in line with the current fields; the block only redoes what changed.
void Label::sync(float width, float height) {
  TextStyle style{color_, font_size_, bold_, italic_};
  if (!(block_.style() == style)) block_.set_style(style);
  if (block_.rich() != rich_text_) block_.set_rich(rich_text_);
  LayoutOptions o;
  o.width = width;
  o.height = height;
  o.wrap = wrap_;
  const int a = static_cast<int>(alignment_);
  // TextAnchor lists three columns per row, so the remainder is the column and the quotient the
  // row: MiddleRight is 5, giving column 2 and row 1. Reordering any of the three enums breaks
  // this.
  o.h_align = static_cast<HAlign>(a % 3);
  o.v_align = static_cast<VAlign>(a / 3);
  o.line_spacing = line_spacing;
  if (!(block_.options() == o)) block_.set_options(o);
}

// Without a canvas or its event system, sizes come from the fixed-width fallback.
const TextMeasurer& Label::measurer() const {
  if (Canvas* c = root_canvas_of(game_object()); c && c->event_system()) return c->event_system()->measurer();
  return kFallbackMeasurer;
}

const UiNode* Label::node() const { return ui_node(game_object()); }

float Label::preferred_height(const TextMeasurer& m, float width) {
  // Passes the block's own box size back in, so measuring updates style, wrap and spacing without
  // disturbing the box of the last layout.
  sync(block_.options().width, block_.options().height);
  return block_.preferred_height(m, width);
}

float Label::preferred_width(const TextMeasurer& m) {
  sync(block_.options().width, block_.options().height);
  return block_.preferred_width(m);
}

float Label::preferred_height(float width) { return preferred_height(measurer(), width); }
float Label::preferred_width() { return preferred_width(measurer()); }

const TextLayout& Label::layout() {
  const UiNode* n = node();
  if (n) sync(n->size.x, n->size.y);
  return block_.layout(measurer());
}

std::optional<std::string> Label::link_at_screen(Vec2 screen) {
  Canvas* c = root_canvas_of(game_object());
  const UiNode* n = node();
  // A zero scale could not be divided out below.
  if (!c || !n || n->scale.x == 0 || n->scale.y == 0) return std::nullopt;
  const Vec2 canvas = c->tree().frame().map.unmap(screen);
  // Undoes the placement that draw() applies: canvas x 130 with the rect at 100 and scale 2 is
  // local x 15.
  const Vec2 local{(canvas.x - n->rect.x) / n->scale.x, (canvas.y - n->rect.y) / n->scale.y};
  return link_at(layout(), local);
}

void Label::draw(const UiDrawContext& ctx, const UiNode& node) {
  if (block_.text().empty()) return;
  sync(node.size.x, node.size.y);
  const TextLayout& l = block_.layout(ctx.measurer);
  const float alpha = tint_.a * ctx.alpha;
  // Font size follows the vertical scale only; a horizontal stretch widens the boxes, not the
  // glyph size.
  const float font_scale = node.scale.y * ctx.map.scale.y;
  for (const LayoutPiece& p : l.pieces) {
    const Rect canvas{node.rect.x + p.box.x * node.scale.x, node.rect.y + p.box.y * node.scale.y,
                      p.box.w * node.scale.x, p.box.h * node.scale.y};
    const Rect box = ctx.map.map(canvas);
    Color c = p.style.color;
    c = {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * alpha};
    if (p.is_sprite) {
      // The member is overwritten by the next sprite, so the draw command gets the view returned
      // by keep() instead.
      sprite_path_.assign(sprite_folder).append(p.sprite).append(".png");
      const std::string_view path = ctx.list.keep(sprite_path_);
      // Sprites take the tint and the label's own alpha, so a colour tag around one does not
      // recolour it.
      ctx.list.sprite(path, box, {tint_.r, tint_.g, tint_.b, color_.a * alpha});
      continue;
    }
    if (p.text.empty()) continue;
    // Only y is used, so the x passed in does not matter.
    const float baseline = ctx.map.map(Vec2{0, node.rect.y + p.baseline * node.scale.y}).y;
    DrawCommand& t = ctx.list.text(p.text, box, baseline, p.style.size * font_scale, c, p.style.bold, p.style.italic);
    t.underline = p.link >= 0;
  }
}

void Label::describe(Fields& f) {
  Graphic::describe(f);
  // Works on a copy, so the block is given a text, and has to parse it, only when the value really
  // changed.
  std::string text = block_.text();
  f.string("text", text);
  if (text != block_.text()) block_.set_text(text, rich_text_);
  f.number("fontSize", font_size_);
  f.boolean("bold", bold_);
  f.boolean("italic", italic_);
  enum_field(f, "alignment", alignment_, kTextAnchorNames);
  f.boolean("richText", rich_text_);
  f.boolean("wrap", wrap_);
  f.number("lineSpacing", line_spacing);
  f.string("spriteFolder", sprite_folder);
}

}  // namespace platform
