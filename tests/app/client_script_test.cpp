// Reading client scripts: every command with its arguments, comments and blank lines, and the
// mistakes that stop a script before it runs, named by line.

#include "app/client_script.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Kind = ScriptStep::Kind;

TEST(ClientScript, ReadsEveryCommand) {
  // Mixes the forms a script file may have: a Windows line end, leading spaces before a command,
  // and a last line without a newline.
  const char* text =
      "# sign in\n"
      "\n"
      "type /LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField  Kaptan Ali  \r\n"
      "type /Canvas/Field\n"
      "click /LoginCanvas/GirisYapPanel/GirisYapButton\n"
      "  wait 2.5\n"
      "wait-active /Canvas/OyunIciPanel\n"
      "wait-inactive /LoginCanvas/Main Panel 4\n"
      "screenshot out dir/hud.png\n"
      "report /Canvas/OyunIciPanel/AndroidSurumUi/WinMapText\n"
      "report-labels /ExitCanvas\n"
      "run 10\n"
      "quit";
  std::string error;
  auto steps = parse_script(text, &error);
  ASSERT_TRUE(steps) << error;
  // Thirteen lines but eleven steps: the note and the blank line make none. An ASSERT, as the
  // steps are indexed below.
  ASSERT_EQ(steps->size(), 11u);
  const auto& s = *steps;
  EXPECT_EQ(s[0].kind, Kind::Type);
  EXPECT_EQ(s[0].path, "/LoginCanvas/GirisYapPanel/GirisYapKullaniciAdiInputField");
  EXPECT_EQ(s[0].text, "Kaptan Ali");  // inner spaces kept, the ends trimmed
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[1].text, "");  // typing nothing clears the field
  EXPECT_EQ(s[2].kind, Kind::Click);
  EXPECT_EQ(s[3].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(s[3].seconds, 2.5);
  EXPECT_EQ(s[4].kind, Kind::WaitActive);
  EXPECT_DOUBLE_EQ(s[4].seconds, 10);  // the default time-out
  EXPECT_EQ(s[5].kind, Kind::WaitInactive);
  // A path may contain spaces. Only a last word that is a number is split off, so
  // "/LoginCanvas/Main Panel 4" gives the path "/LoginCanvas/Main Panel" and 4 seconds.
  EXPECT_EQ(s[5].path, "/LoginCanvas/Main Panel");
  EXPECT_DOUBLE_EQ(s[5].seconds, 4);
  EXPECT_EQ(s[6].kind, Kind::Screenshot);
  // For a screenshot the whole rest of the line is the file name, spaces included.
  EXPECT_EQ(s[6].path, "out dir/hud.png");
  EXPECT_EQ(s[7].kind, Kind::Report);
  EXPECT_EQ(s[7].line, 10);
  EXPECT_EQ(s[8].kind, Kind::ReportLabels);
  EXPECT_EQ(s[8].path, "/ExitCanvas");
  EXPECT_EQ(s[9].kind, Kind::Run);
  EXPECT_DOUBLE_EQ(s[9].seconds, 10);
  EXPECT_EQ(s[10].kind, Kind::Quit);
}

TEST(ClientScript, ReadsTheCueFilesATestWaitsOn) {
  std::string error;
  // The same rule as for the other waits: a number at the end is the time-out, and without one it
  // is 10 seconds.
  auto steps = parse_script("wait-file /tmp/cue dir/joined 30\nwait-file cue\n", &error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ((*steps)[0].kind, Kind::WaitFile);
  EXPECT_EQ((*steps)[0].path, "/tmp/cue dir/joined");
  EXPECT_DOUBLE_EQ((*steps)[0].seconds, 30);
  EXPECT_EQ((*steps)[1].path, "cue");  // a relative file too
  EXPECT_DOUBLE_EQ((*steps)[1].seconds, 10);
  // A command without its argument fails the whole script: the result is empty and the message
  // names the line.
  EXPECT_FALSE(parse_script("wait-file\n", &error));
  EXPECT_EQ(error, "line 1: wait-file needs a file");
}

TEST(ClientScript, ReadsTheTextWaitsLinkClicksAndAppends) {
  std::string error;
  // Here the path ends at the first space and the rest is text, less a number at the end. "(7)" is
  // not a number and stays in the text; of "day 5 10" only the 10 is taken.
  auto steps = parse_script("wait-text /C/L kaptan: selam 30\nwait-text /C/L Map (7)\nwait-text /C/L day 5 10\n"
                            "click-link /C/L kaptan\nappend /C/Box  merhaba\n",
                            &error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 5u);
  EXPECT_EQ((*steps)[0].kind, Kind::WaitText);
  EXPECT_EQ((*steps)[0].path, "/C/L");
  EXPECT_EQ((*steps)[0].text, "kaptan: selam");
  EXPECT_DOUBLE_EQ((*steps)[0].seconds, 30);
  EXPECT_EQ((*steps)[1].text, "Map (7)");
  EXPECT_DOUBLE_EQ((*steps)[1].seconds, 10);
  EXPECT_EQ((*steps)[2].text, "day 5");  // a text that ends in a number, then the time-out
  EXPECT_EQ((*steps)[3].kind, Kind::ClickLink);
  EXPECT_EQ((*steps)[3].text, "kaptan");
  // Unlike type, which trims both ends, append keeps a leading space, so a script can add a word
  // to text already in the field.
  EXPECT_EQ((*steps)[4].kind, Kind::Append);
  EXPECT_EQ((*steps)[4].text, " merhaba");  // after the one space that ends the path
  // The first lacks a text, the second has a path that does not start with "/"; both give the same
  // message.
  for (const char* bad : {"wait-text /C/L", "wait-text C/L x"}) {
    EXPECT_FALSE(parse_script(bad, &error)) << bad;
    EXPECT_EQ(error, "line 1: wait-text needs a path from a root and a text") << bad;
  }
}

TEST(ClientScript, ReadsDragsAndKeys) {
  std::string error;
  auto steps = parse_script("drag /C/Item /C/Slot3\nkey 3\nkey w\n", &error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 3u);
  EXPECT_EQ((*steps)[0].kind, Kind::Drag);
  EXPECT_EQ((*steps)[0].path, "/C/Item");
  // The path holds where the drag starts and the text holds where it ends.
  EXPECT_EQ((*steps)[0].text, "/C/Slot3");
  EXPECT_EQ((*steps)[1].kind, Kind::Key);
  EXPECT_EQ((*steps)[1].text, "3");
  EXPECT_EQ((*steps)[2].text, "w");
  // A third word is a mistake and not part of a path, so the paths of a drag cannot contain
  // spaces.
  for (const char* bad : {"drag /C/Item", "drag /A /B /C"}) {
    EXPECT_FALSE(parse_script(bad, &error)) << bad;
    EXPECT_EQ(error, "line 1: drag needs two paths") << bad;
  }
  // In turn: no key, two characters, a capital letter and two keys.
  for (const char* bad : {"key", "key 12", "key F", "key 3 4"}) {
    EXPECT_FALSE(parse_script(bad, &error)) << bad;
    EXPECT_EQ(error, "line 1: key needs one digit or letter a to z") << bad;
  }
}

TEST(ClientScript, RefusesMistakesNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"jump /A", "line 1: unknown command jump"},
      {"click", "line 1: click needs a path"},
      {"# note\nscreenshot", "line 2: screenshot needs a file"},
      {"type", "line 1: type needs a path and a text"},
      {"wait", "line 1: wait needs a number of seconds from 0 to 3600"},
      {"wait 2s", "line 1: wait needs a number of seconds from 0 to 3600"},
      {"wait -1", "line 1: wait needs a number of seconds from 0 to 3600"},
      {"wait nan", "line 1: wait needs a number of seconds from 0 to 3600"},
      {"wait 1e9", "line 1: wait needs a number of seconds from 0 to 3600"},
      {"wait-active", "line 1: wait-active needs a path from a root (/...)"},
      {"wait-inactive 5", "line 1: wait-inactive needs a path from a root (/...)"},
      {"wait-active Canvas/A", "line 1: wait-active needs a path from a root (/...)"},
      {"report-labels", "line 1: report-labels needs a path"},
      {"run", "line 1: run needs a number of seconds from 0 to 3600"},
      {"quit now", "line 1: quit takes nothing"},
  };
  for (const Case& c : cases) {
    // A new string for each case, so a message left from the case before cannot satisfy the
    // comparison.
    std::string error;
    EXPECT_FALSE(parse_script(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ClientScript, EmptyScriptsHaveNoSteps) {
  for (const char* text : {"", "\n\n", "# only a note\n   \n"}) {
    // The error pointer may be null. A script without commands is a success with an empty list,
    // which differs from the empty result of a refused script.
    auto steps = parse_script(text, nullptr);
    ASSERT_TRUE(steps) << text;
    EXPECT_TRUE(steps->empty()) << text;
  }
}

}  // namespace
}  // namespace app
