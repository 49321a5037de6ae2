/*
 * Turns mark-up into runs of uniformly styled text and inline sprites, plus a list of link ids
 * that runs refer to by index. Parser::run() cuts the input at angle brackets; tag() and closer()
 * change the open styles, and literal() emits text in the style then in force. Whatever is not a
 * valid tag stays visible as text, so no input makes parsing fail. Output runs and scratch stacks
 * are reused between parses, which is why finish() must trim the leftovers. The free functions at
 * the end wrap a temporary parser for single use.
 */
#include "platform/ui/rich_text.h"

#include <array>
#include <charconv>

namespace platform {
namespace {

// ASCII only and independent of the locale, so bytes of UTF-8 characters pass unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool istarts_with(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && iequals(s.substr(0, prefix.size()), prefix);
}

// A tag value, with one pair of surrounding double quotes removed.
std::string_view unquote(std::string_view v) {
  // The length check keeps a lone quote, which is both first and last character, from being
  // stripped as a pair.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

// Returns -1 for anything that is not a hex digit.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr Color rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1.0f};
}

struct NamedColor {
  std::string_view name;
  Color color;
};

// Searched in order without regard to case. Both spellings of grey are listed, and "green" is the
// half-bright one; full green is "lime".
constexpr std::array kNamedColors{
    NamedColor{"red", rgb(255, 0, 0)},        NamedColor{"green", rgb(0, 128, 0)},
    NamedColor{"blue", rgb(0, 0, 255)},       NamedColor{"yellow", rgb(255, 255, 0)},
    NamedColor{"white", rgb(255, 255, 255)},  NamedColor{"black", rgb(0, 0, 0)},
    NamedColor{"orange", rgb(255, 165, 0)},   NamedColor{"purple", rgb(128, 0, 128)},
    NamedColor{"cyan", rgb(0, 255, 255)},     NamedColor{"aqua", rgb(0, 255, 255)},
    NamedColor{"magenta", rgb(255, 0, 255)},  NamedColor{"fuchsia", rgb(255, 0, 255)},
    NamedColor{"grey", rgb(128, 128, 128)},   NamedColor{"gray", rgb(128, 128, 128)},
    NamedColor{"lime", rgb(0, 255, 0)},       NamedColor{"brown", rgb(165, 42, 42)},
    NamedColor{"pink", rgb(255, 192, 203)},   NamedColor{"navy", rgb(0, 0, 128)},
    NamedColor{"teal", rgb(0, 128, 128)},     NamedColor{"olive", rgb(128, 128, 0)},
    NamedColor{"maroon", rgb(128, 0, 0)},     NamedColor{"silver", rgb(192, 192, 192)},
    NamedColor{"gold", rgb(255, 215, 0)},     NamedColor{"darkblue", rgb(0, 0, 139)},
    NamedColor{"lightblue", rgb(173, 216, 230)},
    NamedColor{"clear", Color{0, 0, 0, 0}},
};

// A positive font size: digits with an optional fraction.
std::optional<float> parse_size(std::string_view v) {
  v = unquote(v);
  // from_chars would also take "-5", ".5" or "inf"; requiring a leading digit rules them out.
  if (v.empty() || !(v.front() >= '0' && v.front() <= '9')) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, std::chars_format::fixed);
  // The end check refuses trailing characters, so "12px" fails, and so does "1e3" because the
  // fixed format stops at the e.
  if (ec != std::errc() || end != v.data() + v.size() || !(value > 0) || value > 10000)
    return std::nullopt;
  return value;
}

// Runs and link ids are written over the ones `out` already holds; finish() drops the rest.
class Parser {
 public:
  Parser(const TextStyle& base, RichText& out, std::vector<Color>& colors, std::vector<float>& sizes,
         std::vector<int>& links)
      : base_(base), out_(out), colors_(colors), sizes_(sizes), links_(links) {
    // The stacks belong to the caller. Clearing them drops tags left open by the last parse but
    // keeps their memory.
    colors_.clear();
    sizes_.clear();
    links_.clear();
  }

  void run(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
      size_t lt = s.find('<', i);
      if (lt == std::string_view::npos) {
        literal(s.substr(i));
        break;
      }
      literal(s.substr(i, lt - i));
      // The tag ends at the first '>'; another '<' before it makes this '<' plain text.
      size_t end = lt + 1;
      while (end < s.size() && s[end] != '>' && s[end] != '<') ++end;
      // In "a < b <b>c" the first bracket meets another one before any '>', so it is emitted alone
      // and scanning resumes right after it; the later <b> still works.
      if (end >= s.size() || s[end] == '<') {
        literal(s.substr(lt, 1));
        i = lt + 1;
        continue;
      }
      // A refused tag is emitted whole, brackets included.
      if (!tag(s.substr(lt + 1, end - lt - 1))) literal(s.substr(lt, end - lt + 1));
      i = end + 1;
    }
  }

  void finish() {
    // Until here the vectors may be longer than the counts, with entries from an earlier parse at
    // the end.
    out_.runs.resize(runs_);
    out_.links.resize(link_count_);
  }

  void literal(std::string_view text) {
    if (text.empty()) return;
    TextStyle st = current();
    int link = current_link();
    if (runs_ > 0) {
      TextRun& last = out_.runs[runs_ - 1];
      // Joins pieces of equal style and link, so "a < b", which arrives in three pieces, ends up
      // as one run. Sprites are never extended.
      if (!last.is_sprite() && last.link == link && last.style == st) {
        last.text += text;
        return;
      }
    }
    TextRun& r = next_run();
    r.text.assign(text.data(), text.size());
    r.style = st;
    r.link = link;
  }

 private:
  // The innermost open colour and size win over the base. Bold and italic are counts, and a
  // closing tag cannot switch off what the base style has on.
  TextStyle current() const {
    TextStyle st = base_;
    if (!colors_.empty()) st.color = colors_.back();
    if (!sizes_.empty()) st.size = sizes_.back();
    st.bold = bold_ > 0 || base_.bold;
    st.italic = italic_ > 0 || base_.italic;
    return st;
  }
  int current_link() const { return links_.empty() ? -1 : links_.back(); }

  // Reuses an old entry where there is one, keeping its string buffers. Every field but the style
  // is reset, so the caller must set that.
  TextRun& next_run() {
    if (runs_ == out_.runs.size()) out_.runs.emplace_back();
    TextRun& r = out_.runs[runs_++];
    r.kind = TextRun::Kind::Text;
    r.text.clear();
    r.sprite.clear();
    r.link = -1;
    return r;
  }

  // Applies a tag's content (between '<' and '>'); false when it is not a tag we know.
  bool tag(std::string_view t) {
    if (t.empty()) return false;
    if (t.front() == '/') return closer(t.substr(1));
    if (iequals(t, "b")) {
      ++bold_;
      return true;
    }
    if (iequals(t, "i")) {
      ++italic_;
      return true;
    }
    if (istarts_with(t, "color=")) {
      std::optional<Color> c = parse_color(unquote(t.substr(6)));
      // Returning false before the push makes a tag with a bad value show as text and leaves the
      // stack untouched.
      if (!c) return false;
      colors_.push_back(*c);
      return true;
    }
    if (istarts_with(t, "size=")) {
      std::optional<float> size = parse_size(t.substr(5));
      if (!size) return false;
      sizes_.push_back(*size);
      return true;
    }
    if (istarts_with(t, "link=")) {
      // Pushes the index the id is about to get; link_count_ moves on only when the id is stored
      // below. Ids are never removed when a link closes, so earlier runs keep valid indexes.
      links_.push_back(static_cast<int>(link_count_));
      const std::string_view id = unquote(t.substr(5));
      if (link_count_ == out_.links.size()) out_.links.emplace_back();
      out_.links[link_count_++].assign(id.data(), id.size());
      return true;
    }
    if (istarts_with(t, "sprite ")) {
      std::string_view rest = t.substr(7);
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      if (!istarts_with(rest, "name=")) return false;
      std::string_view name = unquote(rest.substr(5));
      // A space or quote left in the name, as in <sprite name=a b>, means this is not a plain
      // sprite tag.
      if (name.find(' ') != std::string_view::npos || name.find('"') != std::string_view::npos)
        return false;
      // Taken only after all checks, since a run claimed for a refused tag would stay in the
      // output.
      TextRun& r = next_run();
      r.kind = TextRun::Kind::Sprite;
      r.sprite.assign(name.data(), name.size());
      r.style = current();
      r.link = current_link();
      return true;
    }
    return false;
  }

  // Each kind has its own stack or count, so tags may overlap: in <b>x<i>y</b>z</i> the z is
  // italic but not bold. A closer with nothing open returns false and is shown as text.
  bool closer(std::string_view name) {
    if (iequals(name, "b")) return pop_count(bold_);
    if (iequals(name, "i")) return pop_count(italic_);
    if (iequals(name, "color")) return pop(colors_);
    if (iequals(name, "size")) return pop(sizes_);
    if (iequals(name, "link")) return pop(links_);
    return false;
  }
  static bool pop_count(int& n) {
    if (n == 0) return false;
    --n;
    return true;
  }
  template <class V>
  static bool pop(V& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  // Base style, output and stacks are held by reference, so they must outlive the parser.
  const TextStyle& base_;
  RichText& out_;
  std::vector<Color>& colors_;
  std::vector<float>& sizes_;
  std::vector<int>& links_;
  // Numbers of entries written in this parse, not the sizes of the output vectors.
  size_t runs_ = 0, link_count_ = 0;
  int bold_ = 0, italic_ = 0;
};

}  // namespace

std::optional<Color> named_color(std::string_view name) {
  for (const NamedColor& n : kNamedColors)
    if (iequals(n.name, name)) return n.color;
  return std::nullopt;
}

std::optional<Color> parse_color(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() != '#') return named_color(text);
  std::string_view hex = text.substr(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1, so a six-digit colour is opaque.
  float channel[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = hex_digit(hex[i]), lo = hex_digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The hex pair "80" is 8 * 16 + 0 = 128, which gives about 0.5.
    channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channel[0], channel[1], channel[2], channel[3]};
}

void RichTextParser::parse(std::string_view markup, const TextStyle& base, RichText& out) {
  Parser p(base, out, colors_, sizes_, links_);
  p.run(markup);
  p.finish();
}

// Skips tag handling altogether: brackets stay as they are, there are no links, and the result is
// one run, or none for an empty text.
void RichTextParser::literal(std::string_view text, const TextStyle& base, RichText& out) {
  out.links.clear();
  // Shrinking to one run keeps the first entry's buffers for reuse.
  out.runs.resize(text.empty() ? 0 : 1);
  if (text.empty()) return;
  TextRun& r = out.runs.front();
  r.kind = TextRun::Kind::Text;
  r.text.assign(text.data(), text.size());
  r.sprite.clear();
  r.style = base;
  r.link = -1;
}

RichText parse_rich_text(std::string_view markup, const TextStyle& base) {
  RichText out;
  RichTextParser().parse(markup, base, out);
  return out;
}

RichText literal_text(std::string_view text, const TextStyle& base) {
  RichText out;
  RichTextParser().literal(text, base, out);
  return out;
}

std::string plain_text(const RichText& text) {
  std::string out;
  // Sprite runs have an empty text, so they add nothing.
  for (const TextRun& r : text.runs) out += r.text;
  return out;
}

// The default style is enough here because only the characters are kept.
std::string plain_text(std::string_view markup) { return plain_text(parse_rich_text(markup, {})); }

}  // namespace platform
