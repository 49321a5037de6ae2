#pragma once
// Component types by name, for scene files. Whoever builds scenes owns a registry and registers the
// types it needs, e.g. with one function per area:
//   void register_ui_components(platform::ComponentRegistry& r) { r.add<Label>("Label"); ... }

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/component.h"

namespace platform {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  struct Entry {
    std::string name;
    std::type_index type;
    Factory make;
  };

  template <class T>
  void add(std::string name) {
    add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
  }
  // False (and a console error) when the name is taken.
  bool add(std::string name, std::type_index type, Factory make);

  const Entry* find(std::string_view name) const;
  // The registered name of a C++ type, or its compiler name when not registered.
  std::string name_of(std::type_index type) const;
  std::string name_of(const Component& c) const { return name_of(typeid(c)); }
  size_t size() const { return by_name_.size(); }

 private:
  std::map<std::string, Entry, std::less<>> by_name_;
  std::unordered_map<std::type_index, std::string> by_type_;
};

}  // namespace platform
