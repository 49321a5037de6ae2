// The shell's fleet rules and the rich-text safety of player text: the gates, tag matching, and
// what player text becomes before it is joined into rich text.

#include <gtest/gtest.h>

#include <string>

#include "model/player.h"
#include "platform/ui/rich_text.h"
#include "ui/fleet_gates.h"
#include "ui/rich_text_safety.h"

namespace shell_test {
namespace {

TEST(FleetGates, InAFleetManagesAndLeadsFollowTheFleetIdAndTheRole) {
  struct Case {
    int32_t fleet, role;
    bool in, manages, leads;
  };
  const Case cases[] = {
      {-1, -1, false, false, false}, {0, 1, false, true, true},  {3, 1, true, true, true},
      {3, 2, true, true, false},     {3, 3, true, false, false}, {3, 4, true, false, false},
      {3, -1, true, false, false},   {3, 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fleet " << c.fleet << " role " << c.role);
    Player p;
    p.oyuncuFiloId = c.fleet;
    p.OyuncuYetkiID = c.role;
    EXPECT_EQ(ui::fleet::in_fleet(p), c.in);
    EXPECT_EQ(ui::fleet::manages(p), c.manages);
    EXPECT_EQ(ui::fleet::leads(p), c.leads);
  }
}

TEST(FleetGates, TagsMatchOnlyWhenBothAreNonEmptyAndEqualCaseIncluded) {
  EXPECT_TRUE(ui::fleet::same_tag("ABC", "ABC"));
  EXPECT_FALSE(ui::fleet::same_tag("ABC", "abc"));
  EXPECT_FALSE(ui::fleet::same_tag("", ""));  // no fleet is not the fleet of an unowned island
  EXPECT_FALSE(ui::fleet::same_tag(ui::fleet::tag_text(std::nullopt), ""));  // no string is no tag
  EXPECT_TRUE(ui::fleet::same_tag(ui::fleet::tag_text(std::string("Çağ")), "Çağ"));
}

TEST(RichTextSafety, AMarkupTagJoinedIntoALineStaysTextAndOpensNothing) {
  const std::string line = "<color=#ffff00>[" + ui::rich_text_safe("<b>") + "]</color>" + ui::rich_text_safe("Ali\n<i>");
  const platform::RichText rt = platform::parse_rich_text(line, {});
  ASSERT_EQ(rt.runs.size(), 2u);
  EXPECT_EQ(rt.runs[0].text, "[&lt;b&gt;]");
  EXPECT_EQ(rt.runs[1].text, "Ali &lt;i&gt;");
  EXPECT_FALSE(rt.runs[1].style.bold);
  EXPECT_FALSE(rt.runs[1].style.italic);
}

TEST(RichTextSafety, ControlCharactersBecomeSpacesAndMarkupIsEscaped) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"Ali", "Ali"},
      {"a\r\nb", "a  b"},
      {"a\tb\x01" "c\x7f", "a b c "},
      {"x\xc2\x85y", "x y"},                         // U+0085, a C1 control
      {"Çağ ⚓ 😀", "Çağ ⚓ 😀"},                      // other characters are kept
      {"<color=red>x</color>", "&lt;color=red&gt;x&lt;/color&gt;"},
      {"a&lt;", "a&lt;"},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::rich_text_safe(c.in), c.out) << c.in;
  EXPECT_EQ(ui::without_control_characters("<b>\n"), "<b> ");
}

}  // namespace
}  // namespace shell_test
