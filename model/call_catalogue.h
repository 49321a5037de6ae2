#pragma once
// The call table at run time: every remote call of the game with its kind, class, name, argument
// names and type words, id and flag, in registration order. Made from model/call_table.def, so it
// always agrees with the generated senders and receivers. The local server, tools and tests read
// it; game code calls the typed senders instead.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/net_context.h"
#include "platform/net/value.h"

namespace model {

using platform::net::CallKind;
using platform::net::TypeWord;

// A row's flag (model/call_macros.h says what each means).
enum class CallFlag : uint8_t {
  NoBody,      // request handled by the server only
  ServerBody,  // request with a body that runs when this process is the server
  Runs,        // a feature's body on every client
  HostSkips,   // a feature's body, except on a host
  Push,        // value push: the model stores, then a feature's body; nothing on a host
  PushOnly,    // value push whose whole behaviour is the model's store
  Stores,      // the model stores, then a feature's body, on every client
  StoresOnly,  // the model's store is the whole behaviour, on every client
  Empty,       // no behaviour at all
};

struct CallArgSpec {
  std::string_view name;
  TypeWord word = TypeWord::Int32;
  uint32_t fixed_length = 0;  // > 0: an int32 array that must hold exactly this many entries
  bool keeps_null = false;    // the body tells a null string (or null entries) from empty
};

struct CallSpec {
  CallKind kind = CallKind::Request;
  std::string_view class_name;
  std::string_view name;
  uint16_t id = 0;
  CallFlag flag = CallFlag::Runs;
  // The 32-bit hash of the signature text; for calls whose text has no fixed form here (vector,
  // object-reference and connection arguments) the id itself.
  uint32_t hash = 0;
  std::span<const CallArgSpec> args;
  // The slot of the call's event in model::Hooks (broadcasts and owner calls), else null.
  size_t (*event_slot)() = nullptr;

  bool skips_on_host() const {
    return flag == CallFlag::HostSkips || flag == CallFlag::Push || flag == CallFlag::PushOnly;
  }
  // The model stores the call's values before any feature's body runs.
  bool model_stores() const {
    return flag == CallFlag::Push || flag == CallFlag::PushOnly || flag == CallFlag::Stores ||
           flag == CallFlag::StoresOnly;
  }
  // The model alone does all the call asks (its store, or nothing at all).
  bool model_is_enough() const {
    return flag == CallFlag::PushOnly || flag == CallFlag::StoresOnly || flag == CallFlag::Empty;
  }
};

// All 309 calls in registration order: per class, requests, then broadcasts, then owner calls;
// the classes in the order Player, GameManager, then the world entities.
std::span<const CallSpec> call_catalogue();

// The call with this id, or nullptr.
const CallSpec* find_call(uint16_t id);
// The first call of that class with that name, or nullptr. Overloads (TargetFiloSiralamaYukle)
// share a name; find_call(class, name, words) tells them apart.
const CallSpec* find_call(std::string_view class_name, std::string_view name);
const CallSpec* find_call(std::string_view class_name, std::string_view name,
                          std::span<const TypeWord> words);

// "System.Void Player::KullaniciGiris(System.String,System.String,System.String)". For calls
// whose types have no fixed run-time name the type words stand in ("3D vector").
std::string signature_text(const CallSpec& call);

namespace detail {

// The signature hash over ASCII pieces, at compile time: h = 23, then h = h * 31 + c for every
// character of "System.Void <cls>::<name>(<types joined by ','>)". A type without a fixed name
// (empty view) makes the hash unknown: the given id stands in for it.
constexpr uint32_t signature_hash(std::string_view cls, std::string_view name,
                                  std::initializer_list<std::string_view> types,
                                  uint16_t given_id) {
  uint32_t h = 23;
  auto feed = [&h](std::string_view s) {
    for (char c : s) h = h * 31u + static_cast<uint32_t>(static_cast<unsigned char>(c));
  };
  feed("System.Void ");
  feed(cls);
  feed("::");
  feed(name);
  feed("(");
  bool first = true;
  for (std::string_view t : types) {
    if (t.empty()) return given_id;
    if (!first) feed(",");
    feed(t);
    first = false;
  }
  feed(")");
  return h;
}

}  // namespace detail
}  // namespace model
