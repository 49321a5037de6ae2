/*
 * Gives handler argument kinds their printable names and builds the object argument here, where
 * GameObject is a complete type.
 */
#include "platform/scene/fields.h"

#include "platform/scene/game_object.h"

namespace platform {

HandlerArg HandlerArg::of(GameObject* v) {
  HandlerArg a;
  a.kind = Kind::Object;
  a.object = v;
  return a;
}

const char* kind_name(HandlerArg::Kind kind) {
  switch (kind) {
    case HandlerArg::Kind::None: return "none";
    case HandlerArg::Kind::Int: return "int";
    case HandlerArg::Kind::Float: return "float";
    case HandlerArg::Kind::String: return "string";
    case HandlerArg::Kind::Bool: return "bool";
    case HandlerArg::Kind::Object: return "object";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

}  // namespace platform
