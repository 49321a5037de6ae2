#pragma once
// Calls a component's scene-bindable handler by name, as a button bound to it in a scene file
// does: the handler is found through the component's description, so handlers that features add
// to a manager are reached the same way.
//
//   test_support::call_handler(gm, "OyundanCikButton");
//   test_support::call_handler(menu, "ReferansBaglaButton", platform::HandlerArg::of(field_object));

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace test_support {

namespace detail {
class HandlerFinder final : public platform::Fields {
 public:
  explicit HandlerFinder(std::string_view name) : name_(name) {}
  void handler_fn(std::string_view name, platform::HandlerArg::Kind, platform::HandlerFn fn) override {
    if (name == name_) found = std::move(fn);
  }
  platform::HandlerFn found;

 private:
  std::string_view name_;
};
}  // namespace detail

// True when the handler exists (a failure is also recorded).
inline bool call_handler(platform::Component& c, std::string_view name,
                         const platform::HandlerArg& arg = platform::HandlerArg::none()) {
  detail::HandlerFinder finder(name);
  c.describe(finder);
  EXPECT_TRUE(finder.found) << "no handler " << name;
  if (!finder.found) return false;
  finder.found(c, arg);
  return true;
}

}  // namespace test_support
