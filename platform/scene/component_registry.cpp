/*
 * Looks up component types both ways, from name to factory entry and from C++ type to name.
 */
#include "platform/scene/component_registry.h"

#include "platform/device/console.h"

namespace platform {

bool ComponentRegistry::add(std::string name, std::type_index type, Factory make) {
  if (by_name_.count(name)) {
    console::error("component type registered twice: " + name);
    return false;
  }
  // emplace keeps an entry that is already there, so a type registered under two names can be made
  // by either, while name_of() answers the first.
  by_type_.emplace(type, name);
  by_name_.emplace(name, Entry{name, type, std::move(make)});
  return true;
}

const ComponentRegistry::Entry* ComponentRegistry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::name_of(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? std::string(type.name()) : it->second;
}

}  // namespace platform
