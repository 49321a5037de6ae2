/*
 * Checks that captures nest: a line goes to the innermost live capture alone, so the outer one
 * holds "one" and "three" but not "two".
 */
#include "platform/device/console.h"

#include <gtest/gtest.h>

using platform::ConsoleCapture;
using platform::LogLevel;

TEST(Console, NestedCapturesReceiveLinesInnermostFirst) {
  ConsoleCapture outer;
  platform::console::info("one");
  {
    ConsoleCapture inner;
    platform::console::warning("two");
    EXPECT_TRUE(inner.contains("two"));
    EXPECT_EQ(inner.count(LogLevel::Warning), 1u);
  }
  platform::console::error("three");
  ASSERT_EQ(outer.lines().size(), 2u);
  EXPECT_EQ(outer.lines()[0].text, "one");
  EXPECT_EQ(outer.lines()[1].level, LogLevel::Error);
  EXPECT_TRUE(outer.contains_part("hre"));
}
