/*
 * Lists the machine's network interfaces and starts an external program to open web addresses.
 * Listing takes names and hardware addresses from getifaddrs, then asks sysfs what kind each one
 * is. Opening checks the address first, spawns the opener without waiting for it and keeps its
 * process id. Those ids are polled on the next open and in the destructor, so that finished
 * children do not stay behind as zombies.
 */
#include "platform/device/device.h"

#include <ifaddrs.h>
#include <linux/if_arp.h>
#include <linux/if_packet.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/device/console.h"

extern char** environ;

namespace platform {
namespace fs = std::filesystem;

SystemDevice::SystemDevice(std::string url_opener, fs::path sysfs_net)
    : url_opener_(std::move(url_opener)), sysfs_net_(std::move(sysfs_net)) {}

// Polls once without blocking: an opener that still runs is left running.
SystemDevice::~SystemDevice() { reap_openers(); }

bool is_web_url(std::string_view url) {
  const auto starts_with_nocase = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;  // something must follow the scheme
    for (size_t i = 0; i < prefix.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  if (!starts_with_nocase("http://") && !starts_with_nocase("https://")) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character; as unsigned it passes.
    const auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0x7f;
  });
}

std::string hardware_address_text(const unsigned char* bytes, size_t count) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // High half first, always two digits per byte: 0x3C gives 3 then 12, so "3C", and 0x05 keeps
    // its zero.
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0x0F]);
  }
  return out;
}

InterfaceKind interface_kind(const fs::path& sysfs_net, std::string_view name, int fallback_type) {
  const fs::path dir = sysfs_net / std::string(name);
  int type = fallback_type;
  std::ifstream in(dir / "type");
  int read_type = 0;
  // A failed read stores 0 in read_type, so the fallback stays in its own variable until the read
  // succeeds.
  if (in >> read_type) type = read_type;
  switch (type) {
    case ARPHRD_ETHER: {
      // Wireless cards present themselves as Ethernet; the kernel marks them with these entries
      // (phy80211 is a link, looked at without following it).
      std::error_code ec;
      // With an error code given, a missing or unreadable entry counts as absent instead of
      // throwing.
      if (fs::exists(fs::symlink_status(dir / "wireless", ec)) || fs::exists(fs::symlink_status(dir / "phy80211", ec)))
        return InterfaceKind::Wireless80211;
      return InterfaceKind::Ethernet;
    }
    case ARPHRD_IEEE80211:
    case ARPHRD_IEEE80211_PRISM:
    case ARPHRD_IEEE80211_RADIOTAP:
      return InterfaceKind::Wireless80211;
    default:
      return InterfaceKind::Other;
  }
}

std::vector<NetworkInterface> SystemDevice::network_interfaces() const {
  std::vector<NetworkInterface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    console::warning(std::string("network interfaces could not be listed: ") + std::strerror(errno));
    return out;
  }
  // Each interface has one AF_PACKET entry, which carries its hardware address.
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || !a->ifa_name) continue;
    // Copied out because the list holds generic sockaddr pointers, not sockaddr_ll objects.
    sockaddr_ll ll;
    std::memcpy(&ll, a->ifa_addr, sizeof ll);
    // The reported length can exceed the 8-byte field: 6 gives 12 digits, while 20 is cut to 8
    // bytes and 16 digits.
    const size_t length = std::min<size_t>(ll.sll_halen, sizeof ll.sll_addr);
    NetworkInterface itf;
    itf.name = a->ifa_name;
    itf.kind = interface_kind(sysfs_net_, itf.name, ll.sll_hatype);
    itf.hardware_address = hardware_address_text(ll.sll_addr, length);
    out.push_back(std::move(itf));
  }
  freeifaddrs(list);
  return out;
}

bool SystemDevice::open_url(std::string_view url) {
  reap_openers();
  if (!is_web_url(url)) {
    console::warning("open_url refused: only http and https addresses are opened");
    return false;
  }
  // The address is one argument of the opener, started directly: no shell ever reads it.
  std::string program = url_opener_;
  // An owned copy, because a string_view need not end in a null and argv wants writable pointers.
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself instead of setting errno. Success means that the process
  // started, not that a page was shown.
  const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (err != 0) {
    console::warning("open_url: could not start " + url_opener_ + ": " + std::strerror(err));
    return false;
  }
  openers_.push_back(pid);
  return true;
}

void SystemDevice::reap_openers() {
  std::erase_if(openers_, [](pid_t pid) {
    int status = 0;
    // Zero means still running, which keeps the id for a later poll.
    return waitpid(pid, &status, WNOHANG) != 0;  // finished, or not our child any more
  });
}

}  // namespace platform
