#pragma once
// The call table with values of any type: encode and decode any call from its row's type words.
// This is the side of the table that the local server, tools and tests use (game code calls the
// typed senders). A call's arguments are one NetValue each, in order; a Connection argument takes
// std::monostate, and an int32 array with a fixed length must hold exactly that many entries.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/call_catalogue.h"
#include "platform/net/codec.h"
#include "platform/net/net_context.h"
#include "platform/net/network_behaviour.h"
#include "platform/net/value.h"

namespace model {

using platform::net::NetValue;

// Checks the values against the row and writes them. False, with nothing written and the reason
// in error, when a value does not fit its argument or exceeds a limit.
bool encode_call_args(const CallSpec& call, std::span<const NetValue> args,
                      platform::net::Writer& w, std::string& error);

// Reads one value per argument, as a receiver does (trailing bytes are not looked at). Throws
// CodecError on a malformed payload, a fixed-length array of another length included.
std::vector<NetValue> decode_call_args(const CallSpec& call, platform::net::Reader& r);

struct DecodedCall {
  const CallSpec* call = nullptr;
  std::vector<NetValue> args;
};

// Decodes a message's payload by call id: the row and its arguments, or nullopt with the reason
// in error for an unknown id or a malformed payload.
std::optional<DecodedCall> decode_call(uint16_t id, std::span<const uint8_t> payload,
                                       std::string& error);

struct EncodedCall {
  const CallSpec* call = nullptr;
  uint32_t hash = 0;  // what a sender hands to the session
  std::vector<uint8_t> payload;
};

// Encodes the call of that class and name with these values. Overloads of one name are told apart
// by the values. nullopt, with the reason in error, for an unknown call or values that do not fit.
std::optional<EncodedCall> encode_call(std::string_view class_name, std::string_view name,
                                       const std::vector<NetValue>& args, std::string& error);

// Sends a broadcast or an owner call by name from a server-side component, with checked values.
// For an owner call, to names the receiving connection (nullopt: the object's owner). False, with
// the reason in error, when the call is unknown for the component's class, is a request, does not
// fit the values, or the session refused it.
bool send_call(platform::net::NetworkBehaviour& from, std::string_view name,
               const std::vector<NetValue>& args, std::optional<platform::net::ConnectionId> to,
               std::string& error);

}  // namespace model
