#pragma once
// Services of the device the program runs on: its network interfaces, the web browser,
// application quit and the screen-sleep wish. Game code talks to the Device interface, so tests
// hand it a FakeDevice (platform/device/fake_device.h).

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class InterfaceKind { Ethernet, Wireless80211, Other };

struct NetworkInterface {
  std::string name;              // "eth0", "wlan0", "lo"
  InterfaceKind kind = InterfaceKind::Other;
  std::string hardware_address;  // uppercase hex digits without separators; empty when none

  bool operator==(const NetworkInterface&) const = default;
};

class Device {
 public:
  virtual ~Device() = default;

  // Every interface in the platform's order (the kernel's), loopback included as Other.
  virtual std::vector<NetworkInterface> network_interfaces() const = 0;
  // Opens an http or https address in the web browser. False (with a console line) when the
  // address is refused or the browser could not be started.
  virtual bool open_url(std::string_view url) = 0;

  // Asks the application to end; the frame loop's owner reads the flag and stops after the frame.
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // Whether the screen may dim and sleep while the program runs; the front end applies it.
  void set_screen_sleep(bool allowed) { screen_sleep_allowed_ = allowed; }
  bool screen_sleep_allowed() const { return screen_sleep_allowed_; }

  // Asks for full-screen mode on or off; the front end takes the wish once and applies it.
  void set_fullscreen(bool on) { fullscreen_wish_ = on ? 1 : 0; }
  // The pending wish (1 on, 0 off), or -1 when there is none; taking it clears it.
  int take_fullscreen_wish() {
    int w = fullscreen_wish_;
    fullscreen_wish_ = -1;
    return w;
  }

 private:
  bool quit_requested_ = false;
  bool screen_sleep_allowed_ = true;
  int fullscreen_wish_ = -1;
};

// The real device: getifaddrs for the interfaces, the kernel's type information under
// /sys/class/net for their kinds, and "xdg-open <url>" started without a shell.
class SystemDevice final : public Device {
 public:
  explicit SystemDevice(std::string url_opener = "xdg-open",
                        std::filesystem::path sysfs_net = "/sys/class/net");
  ~SystemDevice() override;
  SystemDevice(const SystemDevice&) = delete;
  SystemDevice& operator=(const SystemDevice&) = delete;

  std::vector<NetworkInterface> network_interfaces() const override;
  bool open_url(std::string_view url) override;

 private:
  void reap_openers();

  std::string url_opener_;
  std::filesystem::path sysfs_net_;
  std::vector<pid_t> openers_;  // started openers not yet waited for
};

// "http://..." or "https://..." (scheme in any case) with something after the scheme and no
// blank or control character.
bool is_web_url(std::string_view url);

// Bytes as uppercase hex digits without separators: {0x00, 0x1a, 0xff} -> "001AFF".
std::string hardware_address_text(const unsigned char* bytes, size_t count);

// The kind of interface `name` from <sysfs_net>/<name>/type (an ARPHRD number) and the presence of
// <sysfs_net>/<name>/wireless or phy80211; `fallback_type` when the type file cannot be read.
InterfaceKind interface_kind(const std::filesystem::path& sysfs_net, std::string_view name, int fallback_type = -1);

}  // namespace platform
