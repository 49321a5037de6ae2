#pragma once
// A Device for tests: interfaces are whatever the test sets, opened addresses are recorded.

#include <string>
#include <vector>

#include "platform/device/device.h"

namespace platform {

class FakeDevice final : public Device {
 public:
  std::vector<NetworkInterface> interfaces;
  std::vector<std::string> opened_urls;

  std::vector<NetworkInterface> network_interfaces() const override { return interfaces; }
  bool open_url(std::string_view url) override {
    if (!is_web_url(url)) return false;
    opened_urls.emplace_back(url);
    return true;
  }
};

}  // namespace platform
