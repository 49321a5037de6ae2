/*
 * Checks how rich-text markup becomes styled runs, links and plain text. Most cases are table
 * rows: the markup is parsed from one base style, the runs are flattened into a readable string,
 * and that string is compared with the expected one. The flattening prints only what differs from
 * the base, so it has to use the same base style as the parse. The remaining tests cover what the
 * flattened form hides, such as link indices, a base that is already bold, and text that skips the
 * parser.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/text/rich_text_escape.h"

namespace platform {
namespace {

// White, size 20, neither bold nor italic. A case whose markup sets exactly this size or colour
// would print no suffix, so the table uses other values.
const TextStyle kBase{Color{1, 1, 1, 1}, 20, false, false};

// Expects channels from 0 to 1. Rounding, not truncation, lets hex digits survive the trip: 0x86
// is 134, and 134/255 times 255 may land just under 134 in float, which truncation would print as
// 85.
std::string hex(const Color& c) {
  auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

// One line per run: 'text' or @sprite, then what differs from the base style.
std::string describe(const RichText& rt) {
  std::string out;
  for (const TextRun& r : rt.runs) {
    // Even an empty text run prints its two quotes, so the output is non-empty after the first run
    // and the separator is never skipped.
    if (!out.empty()) out += " | ";
    out += r.is_sprite() ? "@" + r.sprite : "'" + r.text + "'";
    if (r.style.bold) out += " b";
    if (r.style.italic) out += " i";
    if (r.style.size != kBase.size) {
      char buf[32];
      // %g drops needless zeros: 30 prints as s30 and 12.5 as s12.5.
      std::snprintf(buf, sizeof buf, " s%g", r.style.size);
      out += buf;
    }
    if (r.style.color != kBase.color) out += " " + hex(r.style.color);
    // Tests the pointer, not the string. A run outside any link yields null, while a link with an
    // empty id yields an empty string and prints as a bare " link=".
    if (const std::string* id = rt.link_id(r.link)) out += " link=" + *id;
  }
  return out;
}

struct Case {
  const char* markup;
  const char* runs;
};

class RichTextParse : public testing::TestWithParam<Case> {};

TEST_P(RichTextParse, Runs) {
  EXPECT_EQ(describe(parse_rich_text(GetParam().markup, kBase)), GetParam().runs)
      << "markup: " << GetParam().markup;
}

// A refused tag stays in the text and joins its neighbours, so "a</b>c" is one run, not three. In
// "<b><i>x</b>y</i>z" the bold closer ends bold although italic was opened later, which leaves y
// italic only.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    testing::Values(
        Case{"hello", "'hello'"},
        Case{"", ""},
        Case{"<b>bold</b> plain", "'bold' b | ' plain'"},
        Case{"<B>x</B>", "'x' b"},
        Case{"<i>it</i>", "'it' i"},
        // Nesting, and each closer ends the innermost tag of its own kind.
        Case{"<color=red>a<b>b</b>c</color>d", "'a' #ff0000ff | 'b' b #ff0000ff | 'c' #ff0000ff | 'd'"},
        Case{"<color=red>a<color=blue>b</color>c</color>", "'a' #ff0000ff | 'b' #0000ffff | 'c' #ff0000ff"},
        Case{"<b><i>x</b>y</i>z", "'x' b i | 'y' i | 'z'"},
        // Unclosed tags run to the end.
        Case{"<b>x<i>y", "'x' b | 'y' b i"},
        Case{"<color=yellow>[", "'[' #ffff00ff"},
        // Unmatched closers and anything unknown stay literal; entities are never decoded.
        Case{"a</b>c", "'a</b>c'"},
        Case{"</color>x</link>", "'</color>x</link>'"},
        Case{"<b>x</b></b>", "'x' b | '</b>'"},
        Case{"&lt;b&gt;x&lt;/b&gt;", "'&lt;b&gt;x&lt;/b&gt;'"},
        Case{"<u>x</u> <br>", "'<u>x</u> <br>'"},
        Case{"a < b > c", "'a < b > c'"},
        Case{"a<", "'a<'"},
        Case{"<<b>x", "'<' | 'x' b"},
        Case{"<>", "'<>'"},
        Case{"<b >x", "'<b >x'"},
        // Colour forms.
        Case{"<color=#00FF1D>x", "'x' #00ff1dff"},
        Case{"<color=#86C67C>x", "'x' #86c67cff"},
        Case{"<color=#ff000080>x", "'x' #ff000080"},
        Case{"<color=\"#fc0303\">x", "'x' #fc0303ff"},
        Case{"<color=GREY>x", "'x' #808080ff"},
        Case{"<color=orange>x", "'x' #ffa500ff"},
        Case{"<color=#12345>x", "'<color=#12345>x'"},
        Case{"<color=#gg0000>x", "'<color=#gg0000>x'"},
        Case{"<color=blurple>x", "'<color=blurple>x'"},
        Case{"<color=>x", "'<color=>x'"},
        // Sizes.
        Case{"<size=30>big</size>n", "'big' s30 | 'n'"},
        Case{"<size=12.5>x", "'x' s12.5"},
        Case{"<size=\"14\">x", "'x' s14"},
        Case{"<size=0>x", "'<size=0>x'"},
        Case{"<size=-3>x", "'<size=-3>x'"},
        Case{"<size=abc>x", "'<size=abc>x'"},
        Case{"<size=12px>x", "'<size=12px>x'"},
        // Links: any id up to '>', quoted or not; an empty id is still a link.
        Case{"<link=Ali>Ali</link>: hi", "'Ali' link=Ali | ': hi'"},
        Case{"<link=\"id 7\">x</link>", "'x' link=id 7"},
        Case{"<link=>System</link>", "'System' link="},
        Case{"<link=a><color=red>x</color>y</link>", "'x' #ff0000ff link=a | 'y' link=a"},
        // Sprites are inline elements of their own.
        Case{"<sprite name=Rutbe3>Ali", "@Rutbe3 | 'Ali'"},
        Case{"<sprite name=\"Rutbe3\">Ali", "@Rutbe3 | 'Ali'"},
        Case{"<sprite  name=x>", "@x"},
        Case{"<sprite=3>x", "'<sprite=3>x'"},
        Case{"<sprite name=a b>x", "'<sprite name=a b>x'"},
        Case{"<sprite name=Rutbe3><color=#fc0303>[ABC]</color>Ali",
             "@Rutbe3 | '[ABC]' #fc0303ff | 'Ali'"}));

// The name is escaped before it goes into the tag, because an id ends at the first '>' and a raw
// "<b>Ali</b>" would be cut there. The parser does not decode the id, so it has to be compared
// with the escaped name.
TEST(RichText, EscapedPlayerNameStaysLiteralInsideItsLink) {
  std::string name = escape_rich_text("<b>Ali</b>");
  ASSERT_EQ(name, "&lt;b&gt;Ali&lt;/b&gt;");
  RichText rt = parse_rich_text("<link=" + name + ">" + name + ": selam</link>", kBase);
  ASSERT_EQ(rt.runs.size(), 1u);
  EXPECT_EQ(rt.runs[0].text, "&lt;b&gt;Ali&lt;/b&gt;: selam");
  EXPECT_FALSE(rt.runs[0].style.bold);
  ASSERT_NE(rt.link_id(rt.runs[0].link), nullptr);
  EXPECT_EQ(*rt.link_id(rt.runs[0].link), name);
}

// A run's link is an index into the links list, in order of appearance, with -1 for text outside a
// link. An index outside the list, such as 7 with two links, looks up as null.
TEST(RichText, LinksKeepTheirOwnIdsInOrder) {
  RichText rt = parse_rich_text("<link=a>1</link>2<link=b>3</link>", kBase);
  ASSERT_EQ(rt.links, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(rt.runs.size(), 3u);
  EXPECT_EQ(rt.runs[0].link, 0);
  EXPECT_EQ(rt.runs[1].link, -1);
  EXPECT_EQ(rt.runs[2].link, 1);
  EXPECT_EQ(rt.link_id(-1), nullptr);
  EXPECT_EQ(rt.link_id(7), nullptr);
}

// Bold comes from the base here, so no tag is open for "</b>" to end and it stays as text. It
// forms a third run because the colour closer before it ended the red style.
TEST(RichText, BaseStyleIsTheStartingPoint) {
  TextStyle base{Color{0, 1, 0, 1}, 16, true, false};
  RichText rt = parse_rich_text("a<color=red>b</color></b>", base);
  ASSERT_EQ(rt.runs.size(), 3u);
  EXPECT_EQ(rt.runs[0].style, base);
  EXPECT_EQ(rt.runs[1].style.color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(rt.runs[1].style.bold);
  EXPECT_EQ(rt.runs[2].text, "</b>");  // nothing opened it here
}

// Applied tags and sprites vanish without a placeholder, while line breaks, entities and unmatched
// closers are kept.
TEST(RichText, PlainTextIsWhatAReaderSees) {
  struct {
    const char* markup;
    const char* plain;
  } cases[] = {
      {"<sprite name=Rutbe1><color=#ffff00>[TR]</color>Ali", "[TR]Ali"},
      {"<link=&lt;x&gt;>&lt;x&gt;</link>", "&lt;x&gt;"},
      {"<b>a</b>\n<i>b</i>", "a\nb"},
      {"1 < 2 </b>", "1 < 2 </b>"},
      {"<size=40><color=green>Kazandin!", "Kazandin!"},
  };
  for (const auto& c : cases) EXPECT_EQ(plain_text(c.markup), c.plain) << c.markup;
}

// Parsing the same string would give a bold "x". Empty input gives no runs at all, not one empty
// run.
TEST(RichText, LiteralTextKeepsMarkup) {
  RichText rt = literal_text("<b>x</b>", kBase);
  ASSERT_EQ(rt.runs.size(), 1u);
  EXPECT_EQ(rt.runs[0].text, "<b>x</b>");
  EXPECT_TRUE(literal_text("", kBase).runs.empty());
}

TEST(RichText, ColourNames) {
  struct {
    const char* name;
    const char* hex;
  } cases[] = {{"red", "#ff0000ff"},     {"green", "#008000ff"}, {"blue", "#0000ffff"},
               {"yellow", "#ffff00ff"},  {"white", "#ffffffff"}, {"black", "#000000ff"},
               {"orange", "#ffa500ff"},  {"purple", "#800080ff"}, {"cyan", "#00ffffff"},
               {"magenta", "#ff00ffff"}, {"gray", "#808080ff"},  {"lime", "#00ff00ff"},
               {"Yellow", "#ffff00ff"}};
  for (const auto& c : cases) {
    std::optional<Color> col = named_color(c.name);
    // Stops the test before the optional is dereferenced, since reading an empty one is undefined.
    ASSERT_TRUE(col) << c.name;
    EXPECT_EQ(hex(*col), c.hex) << c.name;
  }
  // Failure is an empty optional, not a default colour, so a caller can tell a bad name from
  // black.
  EXPECT_FALSE(named_color("rojo"));
  EXPECT_FALSE(parse_color(""));
  EXPECT_FALSE(parse_color("#"));
}

}  // namespace
}  // namespace platform
