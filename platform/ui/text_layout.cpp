/*
 * Turns styled runs into positioned lines and pieces. Layouter first splits the runs into word and
 * space fragments and wraps them into lines held in the scratch; layout_text then measures the
 * line heights, aligns the block and merges fragments into pieces. The preferred-size functions
 * run the same layout and read off its extent. TextBlock caches the parsed runs, the layout and
 * the preferred sizes, and recomputes them on demand after a change.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cstdint>

namespace platform {

// Needs i < s.size(). Malformed input gives U+FFFD with a length of 1, so a caller that steps by
// length always advances and tries again at the next byte. C3 A9 decodes as 3 << 6 | 0x29 = E9,
// with length 2.
char32_t decode_utf8(std::string_view s, size_t i, size_t& length) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t b0 = byte(i);
  length = 1;
  if (b0 < 0x80) return b0;
  size_t need = 0;
  char32_t cp = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    need = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    need = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    need = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0xFFFD;
  }
  // The last continuation byte sits at i + need, so that index must exist before the loop reads
  // it.
  if (i + need >= s.size()) return 0xFFFD;
  for (size_t k = 1; k <= need; ++k) {
    uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (C0 80 would give 0, below the 0x80 minimum), values beyond Unicode and
  // surrogates.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  length = need + 1;
  return cp;
}

namespace {

// Other Unicode spaces, the no-break space among them, count as part of a word and offer no place
// to wrap.
bool is_space(char32_t c) { return c == ' ' || c == '\t'; }

FontSpec font_of(const TextStyle& st) { return {st.size, st.bold, st.italic}; }

using Frag = LayoutScratch::Frag;
using Line = LayoutScratch::Line;

// Breaks runs into lines. Fragments of all lines go into one list (a line's are contiguous), and
// every list lives in the scratch, so laying out again reuses their storage.
class Layouter {
 public:
  // Wrapping needs a positive width. The lists are cleared rather than replaced, which keeps their
  // storage from the last layout.
  Layouter(const RichText& text, const TextMeasurer& m, const LayoutOptions& o, LayoutScratch& scratch)
      : text_(text), m_(m), wrap_(o.wrap && o.width > 0), width_(o.width), lines_(scratch.lines),
        frags_(scratch.frags), word_(scratch.word), spaces_(scratch.spaces) {
    lines_.clear();
    frags_.clear();
    word_.clear();
    spaces_.clear();
  }

  void run() {
    for (size_t r = 0; r < text_.runs.size(); ++r) {
      const TextRun& run = text_.runs[r];
      int ri = static_cast<int>(r);
      // Gives the first line a run to take its height from in case it ends up with no fragments.
      if (line_.size_run < 0) line_.size_run = ri;
      if (run.is_sprite()) {
        Frag f{ri, 0, 0, 0, m_.sprite_advance(run.sprite, run.style.size), false};
        // A sprite joins the pending word, so no line break falls between it and text that touches
        // it.
        add_to_word(f);
        continue;
      }
      const std::string& s = run.text;
      FontSpec font = font_of(run.style);
      size_t i = 0;
      while (i < s.size()) {
        size_t len;
        char32_t c = decode_utf8(s, i, len);
        if (c == '\n') {
          // The word must be placed before the spaces that may follow it, and both before the line
          // is closed.
          flush_word();
          place_spaces();
          end_line(ri);
          ++i;
          continue;
        }
        // Take the longest stretch of the same class (word or space) within this run.
        size_t j = i + len;
        bool space = is_space(c);
        while (j < s.size()) {
          size_t l2;
          char32_t c2 = decode_utf8(s, j, l2);
          if (c2 == '\n' || is_space(c2) != space) break;
          j += l2;
        }
        Frag f{ri, static_cast<uint32_t>(i), static_cast<uint32_t>(j), 0,
               m_.advance(std::string_view(s).substr(i, j - i), font), space};
        if (space) {
          // A space ends the word before it. The space itself waits, because only the next word
          // decides whether it is kept or dropped at a wrap.
          flush_word();
          spaces_.push_back(f);
          spaces_width_ += f.width;
        } else {
          // The word stays pending across runs, so a style change in mid-word does not allow a
          // break there.
          add_to_word(f);
        }
        i = j;
      }
    }
    flush_word();
    place_spaces();
    // Text ending in a newline gets a last empty line, so "a\n" has two lines, while empty text
    // has none.
    if (line_.frag_count > 0 || !lines_.empty()) end_line(line_.size_run);
  }

 private:
  void add_to_word(const Frag& f) {
    word_.push_back(f);
    word_width_ += f.width;
  }

  bool line_has_content() const { return line_.width > 0 || line_.frag_count > 0; }

  // Puts the pending word on the current line, wrapping before it when it does not fit.
  void flush_word() {
    if (word_.empty()) return;
    // With a width of 100, a line at 60, a space of 10 and a word of 40 reach 110, so the word
    // wraps. The pending spaces are dropped, and the new line starts with the word itself.
    if (wrap_ && line_has_content() && line_.end_x + spaces_width_ + word_width_ > width_) {
      spaces_.clear();
      spaces_width_ = 0;
      end_line(word_.front().run);
    }
    place_spaces();
    // Still too wide here means the word does not fit even at the start of a line, or after
    // leading spaces, so it has to be split.
    if (wrap_ && line_.end_x + word_width_ > width_) {
      place_broken_word();
    } else {
      for (const Frag& f : word_) append(f);
    }
    word_.clear();
    word_width_ = 0;
  }

  void place_spaces() {
    for (const Frag& f : spaces_) append(f);
    spaces_.clear();
    spaces_width_ = 0;
  }

  // A word wider than the line: as many characters as fit on each line, at least one.
  void place_broken_word() {
    for (const Frag& f : word_) {
      const TextRun& run = text_.runs[static_cast<size_t>(f.run)];
      if (run.is_sprite()) {
        // A sprite cannot be split: it moves to the next line whole, or overflows if the line is
        // already empty.
        if (line_has_content() && line_.end_x + f.width > width_) end_line(f.run);
        append(f);
        continue;
      }
      FontSpec font = font_of(run.style);
      Frag part{f.run, f.begin, f.begin, 0, 0, false};
      size_t i = f.begin;
      while (i < f.end) {
        size_t len;
        char32_t c = decode_utf8(run.text, i, len);
        float w = m_.advance(c, font);
        // The first character on an empty line is accepted whatever its width; otherwise a very
        // narrow width would produce empty lines without end. At width 25 with characters of 10,
        // "abcde" splits into "ab", "cd" and "e".
        bool empty_line = part.end == part.begin && !line_has_content();
        if (!empty_line && line_.end_x + part.width + w > width_) {
          if (part.end > part.begin) append(part);
          end_line(f.run);
          // The new part starts at the current character, which has been measured but not yet
          // placed.
          part = Frag{f.run, static_cast<uint32_t>(i), static_cast<uint32_t>(i), 0, 0, false};
        }
        part.end = static_cast<uint32_t>(i + len);
        part.width += w;
        i += len;
      }
      if (part.end > part.begin) append(part);
    }
  }

  void append(Frag f) {
    f.x = line_.end_x;
    line_.end_x += f.width;
    // Only non-space fragments extend the width, so trailing spaces do not affect alignment. A
    // word of 40 and a space of 10 leave width 40 and end_x 50; a further word of 30 makes both
    // 80.
    if (!f.space) line_.width = line_.end_x;
    frags_.push_back(f);
    ++line_.frag_count;
  }

  void end_line(int next_size_run) {
    lines_.push_back(line_);
    line_ = Line{};
    // Fragments are only ever added at the end of the shared list, so its current size is where
    // the next line begins.
    line_.first_frag = static_cast<int>(frags_.size());
    line_.size_run = next_size_run;
  }

  const RichText& text_;
  const TextMeasurer& m_;
  bool wrap_;
  float width_;
  std::vector<Line>& lines_;
  std::vector<Frag>& frags_;
  std::vector<Frag>& word_;
  std::vector<Frag>& spaces_;
  Line line_;
  float word_width_ = 0, spaces_width_ = 0;
};

}  // namespace

float FixedWidthMeasurer::advance(std::string_view utf8, const FontSpec& font) const {
  size_t count = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t len;
    decode_utf8(utf8, i, len);
    i += len;
    ++count;
  }
  // Each code point counts the same, and so does each malformed byte, since decode_utf8 steps over
  // those one at a time.
  return kAdvance * font.size * static_cast<float>(count);
}

TextLayout layout_text(const RichText& text, const TextMeasurer& m, const LayoutOptions& o) {
  TextLayout out;
  LayoutScratch scratch;
  layout_text(text, m, o, out, scratch);
  return out;
}

void layout_text(const RichText& text, const TextMeasurer& m, const LayoutOptions& o, TextLayout& out,
                 LayoutScratch& scratch) {
  // Link ids and pieces are written over the ones `out` already holds.
  out.links.resize(text.links.size());
  for (size_t i = 0; i < text.links.size(); ++i) out.links[i].assign(text.links[i]);
  out.lines.clear();
  out.width = out.height = 0;
  out.overflow = false;
  // Number of entries of out.pieces in use; entries beyond it are left from the earlier result
  // until the final resize.
  size_t pieces = 0;
  Layouter(text, m, o, scratch).run();
  const std::vector<Line>& lines = scratch.lines;

  std::vector<LayoutScratch::Metrics>& metrics = scratch.metrics;
  metrics.clear();
  // All heights are needed before any line is placed, because middle and bottom alignment depend
  // on the total.
  for (const Line& line : lines) {
    float h = 0, d = 0;
    auto take = [&](float size) {
      h = std::max(h, m.line_height(size));
      d = std::max(d, m.descent(size));
    };
    for (int k = 0; k < line.frag_count; ++k)
      take(text.runs[static_cast<size_t>(scratch.frags[static_cast<size_t>(line.first_frag + k)].run)].style.size);
    // An empty line has no fragment to measure and takes its height from the run recorded when it
    // was started.
    if (line.frag_count == 0) {
      float size = line.size_run >= 0 ? text.runs[static_cast<size_t>(line.size_run)].style.size
                                      : (text.runs.empty() ? 0 : text.runs.front().style.size);
      take(size);
    }
    // Spacing scales the height but not the descent, so the extra room appears above the text: a
    // height of 20 at spacing 1.5 gives 30, with 10 added on top.
    metrics.push_back({h * o.line_spacing, d});
    out.height += h * o.line_spacing;
    out.width = std::max(out.width, line.width);
  }

  // Y grows upwards from the bottom of the box, and lines are placed downwards from top. With
  // height 100 and text 60 high, top is 100, 80 or 60 for top, middle and bottom alignment.
  float top = o.height;
  if (o.v_align == VAlign::Middle) top = o.height - (o.height - out.height) * 0.5f;
  if (o.v_align == VAlign::Bottom) top = out.height;

  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float bottom = top - metrics[li].height;
    float baseline = bottom + metrics[li].descent;
    float x0 = 0;
    // Goes negative when the line is wider than the box, so the text then sticks out on both
    // sides.
    if (o.h_align == HAlign::Center) x0 = (o.width - line.width) * 0.5f;
    if (o.h_align == HAlign::Right) x0 = o.width - line.width;

    LayoutLine& ll = out.lines.emplace_back();
    ll.box = {x0, bottom, line.width, metrics[li].height};
    ll.baseline = baseline;
    ll.first_piece = static_cast<int>(pieces);

    for (int k = 0; k < line.frag_count; ++k) {
      const Frag& f = scratch.frags[static_cast<size_t>(line.first_frag + k)];
      const TextRun& run = text.runs[static_cast<size_t>(f.run)];
      float size = run.style.size;
      // Fragments of one run that follow each other on a line become one piece.
      if (!run.is_sprite() && pieces > 0 && ll.piece_count > 0) {
        LayoutPiece& prev = out.pieces[pieces - 1];
        if (!prev.is_sprite && prev.run == f.run) {
          prev.text.append(run.text, f.begin, f.end - f.begin);
          // Measured from the piece's left edge to the end of this fragment, so it takes in the
          // spaces between merged words.
          prev.box.w = x0 + f.x + f.width - prev.box.x;
          continue;
        }
      }
      // The entry may hold an old piece, so every field has to be written below, including
      // clearing the string that this kind does not use.
      if (pieces == out.pieces.size()) out.pieces.emplace_back();
      LayoutPiece& p = out.pieces[pieces++];
      p.is_sprite = run.is_sprite();
      if (p.is_sprite) {
        p.text.clear();
        p.sprite.assign(run.sprite);
        p.box = {x0 + f.x, baseline - m.descent(size), f.width, size};
      } else {
        p.sprite.clear();
        p.text.assign(run.text, f.begin, f.end - f.begin);
        p.box = {x0 + f.x, baseline - m.descent(size), f.width, m.line_height(size)};
      }
      p.style = run.style;
      p.link = run.link;
      p.line = static_cast<int>(li);
      p.run = f.run;
      p.baseline = baseline;
      ++ll.piece_count;
    }
    top = bottom;
  }
  out.pieces.resize(pieces);

  constexpr float kSlack = 0.001f;
  // The slack absorbs float rounding in the summed widths and heights. A height of 0 sets no
  // vertical limit.
  out.overflow = out.width > o.width + kSlack || (o.height > 0 && out.height > o.height + kSlack);
}

std::optional<std::string> link_at(const TextLayout& layout, Vec2 point) {
  for (const LayoutPiece& p : layout.pieces) {
    // Boxes are tested in layout order, and the first linked piece that contains the point wins.
    if (p.link < 0 || !p.box.contains(point)) continue;
    if (const std::string* id = layout.link_id(p.link)) return *id;
  }
  return std::nullopt;
}

float preferred_height(const RichText& text, const TextMeasurer& m, float width,
                       float line_spacing) {
  TextLayout out;
  LayoutScratch scratch;
  return preferred_height(text, m, width, line_spacing, out, scratch);
}

float preferred_width(const RichText& text, const TextMeasurer& m) {
  TextLayout out;
  LayoutScratch scratch;
  return preferred_width(text, m, out, scratch);
}

// Alignment and box height do not influence the result. A width of 0 or less turns wrapping off,
// so only newlines add lines.
float preferred_height(const RichText& text, const TextMeasurer& m, float width, float line_spacing,
                       TextLayout& buffer, LayoutScratch& scratch) {
  LayoutOptions o;
  o.width = width;
  o.wrap = true;
  o.line_spacing = line_spacing;
  layout_text(text, m, o, buffer, scratch);
  return buffer.height;
}

// The width of the widest line when only newlines break the text, without trailing spaces.
float preferred_width(const RichText& text, const TextMeasurer& m, TextLayout& buffer, LayoutScratch& scratch) {
  LayoutOptions o;
  o.wrap = false;
  layout_text(text, m, o, buffer, scratch);
  return buffer.width;
}

// TextBlock

void TextBlock::set_text(std::string_view text, bool rich) {
  // Setting the same text again keeps every cache, so callers may do it each frame.
  if (rich == rich_ && text == text_) return;
  text_.assign(text.data(), text.size());
  rich_ = rich;
  runs_dirty_ = layout_dirty_ = true;
  // -1 marks the cached preferred sizes as not measured.
  preferred_for_width_ = preferred_width_ = -1;
}

void TextBlock::set_style(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  runs_dirty_ = layout_dirty_ = true;
  preferred_for_width_ = preferred_width_ = -1;
}

void TextBlock::set_options(const LayoutOptions& options) {
  if (options == options_) return;
  // Preferred height takes its own width argument and ignores alignment, so line spacing is the
  // only option that makes it stale. The parsed runs do not depend on the options at all.
  if (options.line_spacing != options_.line_spacing) preferred_for_width_ = -1;
  options_ = options;
  layout_dirty_ = true;
}

const RichText& TextBlock::runs() {
  if (runs_dirty_) {
    if (rich_) parser_.parse(text_, style_, runs_);
    else parser_.literal(text_, style_, runs_);
    runs_dirty_ = false;
    ++parse_count_;
  }
  return runs_;
}

const TextLayout& TextBlock::layout(const TextMeasurer& measurer) {
  // Measurers are told apart by address. A new one makes the layout stale but not the parsed runs,
  // which hold no measurements.
  if (&measurer != measurer_) {
    measurer_ = &measurer;
    layout_dirty_ = true;
    preferred_for_width_ = preferred_width_ = -1;
  }
  if (layout_dirty_) {
    layout_text(runs(), measurer, options_, layout_, scratch_);
    layout_dirty_ = false;
    ++layout_count_;
  }
  return layout_;
}

float TextBlock::preferred_height(const TextMeasurer& measurer, float width) {
  if (&measurer != measurer_) {
    measurer_ = &measurer;
    layout_dirty_ = true;
    preferred_for_width_ = preferred_width_ = -1;
  }
  if (preferred_for_width_ != width) {
    // Measured into measure_, so the cached layout_ stays intact; scratch_ can be shared because
    // its contents matter only during a call. One width is remembered, so alternating between two
    // widths measures each time.
    preferred_height_ = platform::preferred_height(runs(), measurer, width, options_.line_spacing, measure_, scratch_);
    preferred_for_width_ = width;
  }
  return preferred_height_;
}

float TextBlock::preferred_width(const TextMeasurer& measurer) {
  if (&measurer != measurer_) {
    measurer_ = &measurer;
    layout_dirty_ = true;
    preferred_for_width_ = -1;
  }
  // A width of 0, as for empty text, is a valid cached result; only a negative one triggers
  // measuring.
  if (preferred_width_ < 0) preferred_width_ = platform::preferred_width(runs(), measurer, measure_, scratch_);
  return preferred_width_;
}

}  // namespace platform
