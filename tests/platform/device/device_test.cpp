/*
 * Checks how network interfaces are classified and listed, and how web addresses are vetted and
 * opened. Classification runs on a made-up folder tree, while the system list is compared with the
 * kernel's own files. For opening, a small shell script acts as the opener and records its
 * arguments in a file, which the tests then look for.
 */
#include "platform/device/device.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "platform/device/console.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using platform::InterfaceKind;

namespace {

void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

TEST(NetworkInterfaces, KindFromKernelTypeAndWirelessMarks) {
  test_support::TempFolder sys;
  write(sys.path() / "eth0/type", "1\n");
  // The same type as eth0, so only the wireless folder below tells the two apart.
  write(sys.path() / "wlan0/type", "1\n");
  fs::create_directories(sys.path() / "wlan0/wireless");
  write(sys.path() / "wlp2s0/type", "1\n");
  // Nothing here creates the link's target, so the link itself has to count as the wireless mark.
  fs::create_symlink("../../phy0", sys.path() / "wlp2s0/phy80211");
  write(sys.path() / "lo/type", "772\n");
  write(sys.path() / "ppp0/type", "512\n");
  // No wireless mark here: the type number alone must give the wireless kind.
  write(sys.path() / "mon0/type", "803\n");
  write(sys.path() / "garbled/type", "ether\n");
  struct Case {
    const char* name;
    int fallback;
    InterfaceKind kind;
  } cases[] = {
      {"eth0", -1, InterfaceKind::Ethernet},
      {"wlan0", -1, InterfaceKind::Wireless80211},
      {"wlp2s0", -1, InterfaceKind::Wireless80211},
      {"lo", 1, InterfaceKind::Other},  // the file wins over the fallback
      {"ppp0", -1, InterfaceKind::Other},
      {"mon0", -1, InterfaceKind::Wireless80211},
      {"garbled", -1, InterfaceKind::Other},
      {"absent", -1, InterfaceKind::Other},
      {"absent", 1, InterfaceKind::Ethernet},  // no type file: the address family's type
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::interface_kind(sys.path(), c.name, c.fallback), c.kind) << c.name << " " << c.fallback;
}

TEST(NetworkInterfaces, HardwareAddressIsUppercaseHexWithoutSeparators) {
  const unsigned char mac[] = {0x00, 0x1a, 0x2b, 0xc3, 0xd4, 0xff};
  EXPECT_EQ(platform::hardware_address_text(mac, 6), "001A2BC3D4FF");
  EXPECT_EQ(platform::hardware_address_text(mac, 0), "");
}

TEST(NetworkInterfaces, SystemListMatchesTheKernel) {
  platform::SystemDevice device;
  const auto list = device.network_interfaces();
  ASSERT_FALSE(list.empty());
  std::set<std::string> names;
  for (const auto& itf : list) {
    SCOPED_TRACE(itf.name);
    EXPECT_TRUE(names.insert(itf.name).second) << "listed once";
    // An empty address passes this check and the next, so an interface without one may still be
    // listed.
    EXPECT_EQ(itf.hardware_address.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(itf.hardware_address.size() % 2, 0u);
    std::ifstream address_file("/sys/class/net/" + itf.name + "/address");
    std::string address;
    // Six pairs of digits and five colons make 17 characters; an address of another length, or one
    // that cannot be read, is not compared.
    if (address_file >> address && address.size() == 17) {  // aa:bb:cc:dd:ee:ff
      std::string digits;
      for (char c : address)
        if (c != ':') digits.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
      EXPECT_EQ(itf.hardware_address, digits);
    }
  }
  for (const auto& itf : list) {
    if (itf.name == "lo") {
      EXPECT_EQ(itf.kind, InterfaceKind::Other);
    }
  }
}

TEST(OpenUrl, OnlyWebAddresses) {
  // The scheme may be in either case but must start at the first character and be followed by a
  // host. Quotes and $() are accepted, while a space or line break is refused.
  struct Case {
    const char* url;
    bool accepted;
  } cases[] = {
      {"https://example.test/genelislemvekosullar.php", true},
      {"http://example.test", true},
      {"HTTPS://EXAMPLE.TEST/", true},
      {"https://example.test/a?b=1&c='x';$(id)", true},
      {"https://", false},
      {"http:/example.test", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-https://example.test", false},
      {" https://example.test", false},
      {"https://example.test/a b", false},
      {"https://example.test/\nrm", false},
      {"ftp://example.test", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::is_web_url(c.url), c.accepted) << c.url;
}

class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    opener_ = dir_.path() / "opener";
    // The script writes the argument count and the first argument to a temporary name, then
    // renames it, so the waiting test cannot read a half-written file.
    write(opener_, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.out.tmp\" && mv \"$0.out.tmp\" \"$0.out\"\n");
    fs::permissions(opener_, fs::perms::owner_all);
  }
  std::string wait_for_output() {
    const fs::path out = opener_.string() + ".out";
    // The opener is a separate process, so its file may appear late. The wait ends after about 5
    // seconds (500 times 10 ms), and a file still absent gives an empty string.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  test_support::TempFolder dir_;
  fs::path opener_;
};

TEST_F(OpenUrlTest, AddressReachesTheOpenerAsOneUntouchedArgument) {
  platform::SystemDevice device(opener_.string());
  // A shell would run the touch command and create "pwned". ${IFS} takes the place of a space,
  // which the address check would refuse before the opener was reached.
  const std::string url = "https://example.test/p?a=1&b='2';$(touch${IFS}" + dir_.path().string() + "/pwned)`id`|x";
  ASSERT_TRUE(device.open_url(url));
  EXPECT_EQ(wait_for_output(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(dir_.path() / "pwned"));
}

TEST_F(OpenUrlTest, RefusedAddressOrMissingOpenerStartsNothing) {
  platform::ConsoleCapture capture;
  platform::SystemDevice device(opener_.string());
  EXPECT_FALSE(device.open_url("file:///etc/passwd"));
  EXPECT_TRUE(capture.contains_part("refused"));
  // Gives an opener started by mistake time to write its file before the check that there is none.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(opener_.string() + ".out"));

  // The address is a valid one this time, so the failure can only come from the missing program.
  platform::SystemDevice nothing((dir_.path() / "no-such-opener").string());
  EXPECT_FALSE(nothing.open_url("https://example.test"));
  EXPECT_TRUE(capture.contains_part("could not start"));
}

}  // namespace
