#pragma once
// The types that the field tables of the networked classes name (model/player_fields.def and the
// others), and how each kind of value is described for scene files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/codec.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace model::field_types {

using NetString = platform::net::NetString;
using Vec2 = platform::Vec2;
using Vec3 = platform::Vec3;
using ObjectHandle = platform::Handle<platform::GameObject>;
using ComponentHandle = platform::Handle<platform::Component>;
using Handles = std::vector<ObjectHandle>;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

}  // namespace model::field_types

namespace model {

// A field a template may set, described by its type.
inline void describe_field(platform::Fields& f, std::string_view n, int32_t& v) { f.integer(n, v); }
inline void describe_field(platform::Fields& f, std::string_view n, float& v) { f.number(n, v); }
inline void describe_field(platform::Fields& f, std::string_view n, bool& v) { f.boolean(n, v); }
inline void describe_field(platform::Fields& f, std::string_view n, std::string& v) { f.string(n, v); }
inline void describe_field(platform::Fields& f, std::string_view n, field_types::Vec3& v) { f.vec3(n, v); }
inline void describe_field(platform::Fields& f, std::string_view n, field_types::ObjectHandle& v) {
  f.ref(n, v, platform::Optional);
}
inline void describe_field(platform::Fields& f, std::string_view n, field_types::Strings& v) { f.strings(n, v); }
inline void describe_field(platform::Fields& f, std::string_view n, field_types::Ints& v) { f.integers(n, v); }

// A reference field of a manager: one object or component, or a list of them.
template <class T>
void describe_ref(platform::Fields& f, std::string_view name, platform::Handle<T>& ref, platform::Requirement req) {
  f.ref(name, ref, req);
}
template <class T>
void describe_ref(platform::Fields& f, std::string_view name, std::vector<platform::Handle<T>>& refs,
                  platform::Requirement) {
  f.refs(name, refs);
}

}  // namespace model

// The scene column of a manager's field table (Required, Optional, Template, Value, NoScene,
// Pushed), expanded in the manager's describe(f). Pushed is state of the running game, as NoScene,
// whose writers go through set_<name>, which raises on::<class>::changed::<name> on a change.
#define MODEL_DESCRIBE_MEMBER_Required(name) ::model::describe_ref(f, #name, name, ::platform::Required);
#define MODEL_DESCRIBE_MEMBER_Optional(name) ::model::describe_ref(f, #name, name, ::platform::Optional);
#define MODEL_DESCRIBE_MEMBER_Template(name) f.template_ref(#name, name, ::platform::Optional);
#define MODEL_DESCRIBE_MEMBER_Value(name) ::model::describe_field(f, #name, name);
#define MODEL_DESCRIBE_MEMBER_NoScene(name)
#define MODEL_DESCRIBE_MEMBER_Pushed(name)
