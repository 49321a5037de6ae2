#pragma once
// Helpers for describing UI fields: enums written as names in scene files.

#include <array>
#include <string>
#include <string_view>

#include "platform/device/console.h"
#include "platform/scene/fields.h"

namespace platform {

// A member that a component copy (instantiation) does not take over: the copy starts from T{}.
template <class T>
struct FreshOnCopy {
  T value{};
  FreshOnCopy() = default;
  FreshOnCopy(const FreshOnCopy&) {}
  FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
};

// Describes an enum field as one of `names` (index = the enum's value). A name the table does not
// know leaves the value as it was, with a console warning.
template <class E, size_t N>
void enum_field(Fields& f, std::string_view name, E& value, const std::array<std::string_view, N>& names) {
  size_t index = static_cast<size_t>(value);
  std::string text(index < N ? names[index] : std::string_view{});
  const std::string before = text;
  f.string(name, text);
  if (text == before) return;
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == text) {
      value = static_cast<E>(i);
      return;
    }
  }
  std::string line = "Unknown value \"" + text + "\" for " + std::string(name) + "; expected one of:";
  for (std::string_view n : names) line += " " + std::string(n);
  console::warning(line);
}

}  // namespace platform
