/*
 * Checks how argument lists become ClientOptions and how the assets folder is chosen from three
 * sources. A parse gives a result that tests true on success; a refused list gives a false one and
 * a non-empty message through the second argument. The tests share no state, so their order does
 * not matter.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  std::string error;
  auto o = parse_command_line({"--headless", "--screenshot", "shot.png", "--frames", "12", "--assets", "/a",
                               "--width", "800", "--height", "600", "--fullscreen", "--host", "127.0.0.1",
                               "--port", "7777", "--ca-file", "/tmp/ca.pem", "--script", "in.txt"},
                              &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->screenshot, "shot.png");
  EXPECT_EQ(o->frames, 12);
  EXPECT_EQ(o->assets_dir, "/a");
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->height, 600);
  EXPECT_TRUE(o->fullscreen);
  EXPECT_EQ(o->host, "127.0.0.1");
  EXPECT_EQ(o->port, 7777);
  EXPECT_EQ(o->ca_file, "/tmp/ca.pem");
  EXPECT_EQ(o->script, "in.txt");
}

TEST(CommandLine, DefaultsAndTheScreenshotFrameCount) {
  // The error pointer may be null, and an empty list is valid.
  auto none = parse_command_line({}, nullptr);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->headless);
  EXPECT_EQ(none->frames, -1);
  EXPECT_EQ(none->width, 1600);
  EXPECT_EQ(none->height, 900);
  auto shot = parse_command_line({"--screenshot", "a.png"}, nullptr);
  ASSERT_TRUE(shot);
  // Without --frames, asking for a screenshot turns the default -1 into 3.
  EXPECT_EQ(shot->frames, 3);
}

TEST(CommandLine, RefusesMistakes) {
  // The whole value must be a number, so 12x fails despite its leading 12.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},           {"--frames", "0"},       {"--frames", "12x"},    {"--frames", "-3"},
      {"--width", "10"},      {"--port", "70000"},     {"--port", "0"},        {"--port", ""},
      {"--screenshot"},       {"--host"},              {"--bogus"},            {"headless"},
      {"--height", "99999999999"}, {"--script"}};
  for (const auto& args : bad) {
    // Fresh for each case, so an earlier message cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(parse_command_line(args, &error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(CommandLine, AssetsFolderPrecedence) {
  ClientOptions o;
  EXPECT_EQ(assets_folder(o, nullptr, "/built"), "/built");
  // An empty second argument counts as absent.
  EXPECT_EQ(assets_folder(o, "", "/built"), "/built");
  EXPECT_EQ(assets_folder(o, "/env", "/built"), "/env");
  o.assets_dir = "/cli";
  EXPECT_EQ(assets_folder(o, "/env", "/built"), "/cli");
}

}  // namespace
}  // namespace app
