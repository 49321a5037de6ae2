/*
 * Checks the text helpers that work on raw bytes: strict integer parsing, conversion between UTF-8
 * and UTF-16, ASCII case mapping and the escaping of angle brackets. Bad input is handled in two
 * ways: the parser rejects the whole string and returns nullopt, while the converters carry on and
 * put U+FFFD where the bytes make no sense. Non-ASCII characters are mostly spelled as byte
 * escapes, so the expected bytes are visible in the tables.
 */
#include <gtest/gtest.h>

#include "platform/text/parse.h"
#include "platform/text/rich_text_escape.h"
#include "platform/text/utf.h"

using namespace std::string_literals;

// A leading sign is accepted only with allow_sign, and a sign without digits is no number. Leading
// zeros are fine, but one value past either end of the int32_t range gives nullopt instead of
// wrapping.
TEST(ParseInt32, StrictTable) {
  struct Case {
    const char* text;
    bool allow_sign;
    std::optional<int32_t> value;
  } cases[] = {
      {"0", true, 0},
      {"42", false, 42},
      {"007", true, 7},
      {"2147483647", false, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"+15", true, 15},
      {"-0", true, 0},
      {"2147483648", true, std::nullopt},
      {"-2147483649", true, std::nullopt},
      {"99999999999999999999", true, std::nullopt},
      {"12a", true, std::nullopt},
      {"", true, std::nullopt},
      {" 1", true, std::nullopt},
      {"1 ", true, std::nullopt},
      {"-", true, std::nullopt},
      {"+", true, std::nullopt},
      {"--1", true, std::nullopt},
      {"-5", false, std::nullopt},
      {"+5", false, std::nullopt},
      {"1.0", true, std::nullopt},
      {"0x10", true, std::nullopt},
      {"\xd9\xa3", true, std::nullopt},  // a non-ASCII digit
  };
  for (const auto& c : cases) EXPECT_EQ(platform::parse_int32(c.text, c.allow_sign), c.value) << '"' << c.text << '"';
  // The literal is split because \03 would be read as one octal escape. The s suffix covers the
  // joined literal, so the string holds four characters, whereas a plain char pointer would end at
  // the NUL.
  EXPECT_EQ(platform::parse_int32("12\0"s "3", true), std::nullopt);  // embedded NUL is junk
}

TEST(Utf, Utf16LengthAndRoundTrip) {
  struct Case {
    std::string utf8;
    size_t units;
  } cases[] = {
      {"", 0},
      {"Filo", 4},
      {"\xc4\xb0stanbul", 8},       // İstanbul
      {"G\xc3\xbclle", 5},          // Gülle
      {"\xe2\x82\xac", 1},          // €
      {"\xf0\x9f\x9a\xa2", 2},      // ship emoji: a surrogate pair
      {"a\xf0\x9f\x9a\xa2z", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::utf16_length(c.utf8), c.units) << c.utf8;
    const std::u16string u16 = platform::utf8_to_utf16(c.utf8);
    // utf16_length and the converter must agree, so that a length can be taken without converting.
    EXPECT_EQ(u16.size(), c.units);
    EXPECT_EQ(platform::utf16_to_utf8(u16), c.utf8);
  }
  EXPECT_EQ(platform::utf8_to_utf16("\xf0\x9f\x9a\xa2"), u"\U0001F6A2");
  EXPECT_EQ(platform::utf8_to_utf16("void Player::X(System.String)"), u"void Player::X(System.String)");
}

// After 0xE0 the next byte must lie in A0..BF, so in E0 80 AF the first byte fails alone and the
// two leftover continuation bytes fail one by one, giving three characters. E2 82 is a valid start
// that merely stops early, so it gives one.
TEST(Utf, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"\x80", u"\uFFFD"},                          // lone continuation byte
      {"a\xc3", u"a\uFFFD"},                        // truncated at the end
      {"\xc3(", u"\uFFFD("},                        // the next character survives
      {"\xc0\xaf", u"\uFFFD\uFFFD"},                // overlong '/'
      {"\xe0\x80\xaf", u"\uFFFD\uFFFD\uFFFD"},      // overlong three-byte form
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},      // encoded surrogate
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xe2\x82", u"\uFFFD"},                      // one maximal subpart
      {"\xf0\x9f\x9a", u"\uFFFD"},
      {"\xff\xfe", u"\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::utf8_to_utf16(c.utf8), c.utf16);
    EXPECT_EQ(platform::utf16_length(c.utf8), c.utf16.size());
  }
  // Unpaired surrogates in UTF-16 become U+FFFD in UTF-8.
  EXPECT_EQ(platform::utf16_to_utf8(u"a\xD800" u"b"), "a\xef\xbf\xbd" "b");
  // A low surrogate with nothing before it, then a high surrogate with nothing after it.
  EXPECT_EQ(platform::utf16_to_utf8(std::u16string(1, u'\xDC00')), "\xef\xbf\xbd");
  EXPECT_EQ(platform::utf16_to_utf8(std::u16string(1, u'\xD83D')), "\xef\xbf\xbd");
}

// C3 BC and C3 9C are the two cases of one letter, yet neither is turned into the other.
TEST(Utf, AsciiCaseLeavesOtherBytesAlone) {
  EXPECT_EQ(platform::ascii_upper("abc-\xc3\xbc-xyZ9"), "ABC-\xc3\xbc-XYZ9");
  EXPECT_EQ(platform::ascii_lower("ABC-\xc3\x9c-xyZ9"), "abc-\xc3\x9c-xyz9");
}

// Because an ampersand passes through unchanged, escaping a text twice gives the same result as
// escaping it once.
TEST(EscapeRichText, OnlyAngleBracketsChange) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"<b>x</b>", "&lt;b&gt;x&lt;/b&gt;"},
      {"<color=red>", "&lt;color=red&gt;"},
      {"&lt;", "&lt;"},  // '&' and existing entities are left alone
      {"a>b<c", "a&gt;b&lt;c"},
      {"<<>>", "&lt;&lt;&gt;&gt;"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::escape_rich_text(c.in), c.out);
}
