// The site's address: a setting with a working default, and never anything but a web address.

#include <gtest/gtest.h>

#include "app/game_composition.h"
#include "platform/device/console.h"
#include "platform/store/prefs_store.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(SiteUrl, TheSettingWhenItIsAWebAddressElseTheDefault) {
  test_support::TempFolder tmp{"site-url"};
  platform::PrefsStore prefs(tmp / "prefs.json");
  const std::string fallback(game::kDefaultSiteUrl);
  struct Case {
    const char* stored;  // nullptr: not set
    std::string expected;
    bool warned;
  };
  // An empty setting falls back as quietly as a missing one, while a refused value also warns. The
  // last address has an accepted scheme but is refused with a space in its path.
  const Case cases[] = {
      {nullptr, fallback, false},
      {"", fallback, false},
      {"https://oyun.ornek.org/", "https://oyun.ornek.org/", false},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080", false},
      {"javascript:alert(1)", fallback, true},
      {"file:///etc/passwd", fallback, true},
      {"https://ornek.org/a b", fallback, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(not set)");
    // Each case starts from an empty store, so the unset case holds wherever it stands in the
    // table.
    prefs.delete_all();
    if (c.stored) prefs.set_string(game::kSiteUrlKey, c.stored);
    // Made anew for each case, so that only this call's warnings are counted.
    platform::ConsoleCapture log;
    EXPECT_EQ(game::site_url(&prefs), c.expected);
    EXPECT_EQ(log.count(platform::LogLevel::Warning) > 0, c.warned);
  }
  // No store at all also gives the default.
  EXPECT_EQ(game::site_url(nullptr), fallback);
}

}  // namespace
