/*
 * Checks how resource names become files under one root folder and how XML read from them is
 * reported and flattened to text. Each fixture test gets a temporary tree with ordinary files,
 * links and one file beside the root, then builds a Resources on that root. Failures come back as
 * an empty optional or a null pointer, so the tests also count console lines to tell a refused
 * name from a missing or broken file. The last test skips the folder and feeds strings straight to
 * parse_xml.
 */
#include "platform/res/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/console.h"
#include "platform/res/xml.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using platform::ConsoleCapture;
using platform::LogLevel;
using platform::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp_.path().empty());
    top_ = tmp_.path();
    root_ = top_ / "assets";
    write(root_ / "Languages/English.xml", "<root><text key=\"Hata\">Error</text></root>");
    write(root_ / "Languages/Turkish", "<root><text key=\"Hata\">Hata</text></root>");
    write(root_ / "Languages/Both", "plain");
    write(root_ / "Languages/Both.xml", "xml");
    write(root_ / "notes.txt", "notes");
    write(root_ / "data.json", "{}");
    // Sits beside the root, not in it, so a read that returns "outside" has escaped.
    write(top_ / "secret.txt", "outside");
    // A folder with a file's extension: the name resolves to something that exists but cannot be
    // read as text.
    fs::create_directories(root_ / "Languages/Folder.xml");
    fs::create_symlink(top_ / "secret.txt", root_ / "Languages/Escape.xml");
    // A relative link target is resolved from the folder holding the link, so this reaches
    // assets/notes.txt and stays inside the root.
    fs::create_symlink("../notes.txt", root_ / "Languages/Inside.txt");
    // Points at the parent of the root, so "up/secret.txt" leaves the folder without containing
    // any "..".
    fs::create_directory_symlink(top_, root_ / "up");
  }

  static void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  test_support::TempFolder tmp_{"res-test"};
  fs::path top_, root_;
};

TEST_F(ResourcesTest, NamesResolveWithOrWithoutExtension) {
  Resources res(root_);
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"Languages/English", "<root><text key=\"Hata\">Error</text></root>"},
      {"Languages/English.xml", "<root><text key=\"Hata\">Error</text></root>"},
      {"Languages/Turkish", "<root><text key=\"Hata\">Hata</text></root>"},
      {"Languages/Both", "plain"},  // the exact name wins over an extension
      {"notes", "notes"},
      {"data", "{}"},
      {"./Languages//English", "<root><text key=\"Hata\">Error</text></root>"},
      {"Languages/Inside", "notes"},  // a link that stays inside the folder
  };
  for (const auto& c : cases) {
    ConsoleCapture capture;
    EXPECT_EQ(res.read_text(c.name), std::optional<std::string>(c.text)) << c.name;
    EXPECT_TRUE(capture.lines().empty()) << c.name;
  }
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheFolderAreRefused) {
  Resources res(root_);
  // The name with an embedded null is built with its length, because a bare char pointer would end
  // at the null: 10 for "Languages/", 7 for "English", 1 null and 4 for ".xml" make 22.
  const std::string names[] = {
      "",
      "/etc/passwd",
      "../secret.txt",
      "../secret",
      "Languages/../../secret",
      "Languages/..",
      "..",
      "up/secret.txt",          // a folder link leading out
      "Languages/Escape",       // a file link leading out
      std::string("Languages/English\0.xml", 22),
      "Languages/Folder",       // not a regular file
  };
  for (const auto& name : names) {
    ConsoleCapture capture;
    EXPECT_EQ(res.read_text(name), std::nullopt) << name;
    EXPECT_EQ(res.find(name), std::nullopt) << name;
    // One read_text and one find share this capture, so a refused name gives two warnings in
    // total.
    EXPECT_EQ(capture.count(LogLevel::Warning), 2u) << name;
    EXPECT_TRUE(capture.contains_part("refused")) << name;
  }
}

TEST_F(ResourcesTest, MissingResourceIsAnErrorLine) {
  Resources res(root_);
  ConsoleCapture capture;
  EXPECT_EQ(res.find("Languages/Klingon"), std::nullopt);
  EXPECT_TRUE(capture.lines().empty()) << "find() is quiet about a missing file";
  // The same missing name is an error here, since the caller asked for the content and not just
  // whether it exists.
  EXPECT_EQ(res.read_text("Languages/Klingon"), std::nullopt);
  EXPECT_EQ(capture.count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.contains_part("Languages/Klingon"));
}

TEST_F(ResourcesTest, LoadsXmlAndReportsWhereItIsBroken) {
  // The text element is closed by the wrong tag on the second line, which is the line the message
  // must name.
  write(root_ / "Languages/Broken.xml", "<root>\n  <text key=\"a\">x</txt>\n</root>");
  write(root_ / "Languages/Empty.xml", "");
  Resources res(root_);
  {
    auto doc = platform::load_xml(res, "Languages/English");
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc->child("root").child("text").attribute("key").value(), "Hata");
  }
  ConsoleCapture capture;
  EXPECT_EQ(platform::load_xml(res, "Languages/Broken"), nullptr);
  EXPECT_TRUE(capture.contains_part("Languages/Broken: XML error at line 2, column")) << capture.lines()[0].text;
  EXPECT_EQ(platform::load_xml(res, "Languages/Empty"), nullptr);
  EXPECT_EQ(platform::load_xml(res, "Languages/Missing"), nullptr);
  // Broken, empty and missing each add one error line.
  EXPECT_EQ(capture.count(LogLevel::Error), 3u);
}

TEST(Xml, TextContentIsAllNestedTextUntrimmed) {
  struct Case {
    const char* xml;
    const char* content;
  } cases[] = {
      {"<text key=\"k\">Plain</text>", "Plain"},
      {"<text key=\"k\"> </text>", " "},
      {"<text key=\"k\">  two  spaces </text>", "  two  spaces "},
      {"<text key=\"k\">a<b>bold</b> and <i>it<u>al</u></i>ic</text>", "abold and italic"},
      {"<text key=\"k\">&lt;color&gt; &amp; <![CDATA[<raw>]]></text>", "<color> & <raw>"},
      {"<text key=\"k\">line\r\nbreak</text>", "line\nbreak"},
      {"<text key=\"k\"/>", ""},
      {"<text key=\"k\"><!-- note -->kept</text>", "kept"},
  };
  for (const auto& c : cases) {
    auto doc = platform::parse_xml(c.xml, "case");
    ASSERT_NE(doc, nullptr) << c.xml;
    EXPECT_EQ(platform::xml_text_content(doc->first_child()), c.content) << c.xml;
  }
  // Deep nesting is walked without recursion.
  std::string deep;
  // A walk that used one stack frame per level could exhaust the stack at 100000 levels.
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  deep += "x";
  for (int i = 0; i < 100000; ++i) deep += "</a>";
  auto doc = platform::parse_xml(deep, "deep");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(platform::xml_text_content(doc->first_child()), "x");
}

}  // namespace
