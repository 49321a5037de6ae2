/*
 * Converts between lists of run-time values and call payloads, guided by a catalogue row instead
 * of generated code. Outgoing calls are picked by class, name and fitting values, checked,
 * encoded, and then returned or sent through the component. Incoming payloads are decoded by id.
 * Most failures come back as text in error with false or nullopt; decode_call_args throws
 * CodecError instead, and decode_call turns that into text.
 */
#include "model/call_values.h"

#include "model/call_registration.h"

namespace model {

namespace {

using platform::net::TypeWord;

// Positions in messages count from 1, so index 0 reads "argument 1".
std::string arg_label(const CallSpec& call, size_t i) {
  return "argument " + std::to_string(i + 1) + " (" + std::string(call.args[i].name) + ") of " +
         std::string(call.name);
}

// The problem with value v for argument i, or "" when it fits.
std::string misfit(const CallSpec& call, size_t i, const NetValue& v) {
  const CallArgSpec& a = call.args[i];
  // The type test comes first because std::get below throws if the value holds another type.
  if (!platform::net::value_matches(a.word, v)) {
    return arg_label(call, i) + " must be " + std::string(platform::net::type_word_text(a.word)) +
           ", not " + platform::net::value_to_text(v);
  }
  if (a.fixed_length > 0) {
    const auto& arr = std::get<platform::net::NetArray<int32_t>>(v);
    // A null array fails here too, just like one of the wrong length.
    if (!arr || arr->size() != a.fixed_length) {
      return arg_label(call, i) + " must hold exactly " + std::to_string(a.fixed_length) +
             " entries";
    }
  }
  return {};
}

bool fits(const CallSpec& call, std::span<const NetValue> args) {
  // Equal sizes keep the index within call.args in the loop below.
  if (args.size() != call.args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i)
    if (!misfit(call, i, args[i]).empty()) return false;
  return true;
}

// The row of that class and name that fits the values; else the first row of that name, so that
// the caller can report what does not fit; nullptr when there is no such call.
const CallSpec* pick(std::string_view class_name, std::string_view name,
                     std::span<const NetValue> args) {
  const CallSpec* first = nullptr;
  for (const CallSpec& c : call_catalogue()) {
    if (c.name != name || c.class_name != class_name) continue;
    // The first fit in table order wins, so values that suit two overloads, such as a null, go to
    // the earlier row.
    if (fits(c, args)) return &c;
    if (!first) first = &c;
  }
  return first;
}

}  // namespace

// Read error only after a false return; a call without arguments succeeds without touching it.
bool encode_call_args(const CallSpec& call, std::span<const NetValue> args,
                      platform::net::Writer& w, std::string& error) {
  if (args.size() != call.args.size()) {
    error = std::string(call.name) + " takes " + std::to_string(call.args.size()) +
            " arguments, not " + std::to_string(args.size());
    return false;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    error = misfit(call, i, args[i]);
    if (!error.empty()) return false;
  }
  // Values go into a scratch writer first. If the third of four values throws, w has received
  // nothing, and the caller's buffer never holds half a call.
  platform::net::Writer out;
  try {
    for (size_t i = 0; i < args.size(); ++i)
      platform::net::write_value(out, call.args[i].word, args[i]);
  } catch (const platform::net::CodecError& e) {
    error = std::string(call.name) + ": " + e.what();
    return false;
  }
  w.write_bytes(out.bytes());
  return true;
}

// Reads the values in the row's argument order, the same order encode_call_args writes them.
// Errors leave as CodecError, and the values read so far are dropped.
std::vector<NetValue> decode_call_args(const CallSpec& call, platform::net::Reader& r) {
  std::vector<NetValue> out;
  out.reserve(call.args.size());
  for (const CallArgSpec& a : call.args) {
    NetValue v = platform::net::read_value(r, a.word);
    // The length can be checked only after the array has been read. Null is refused as well, and
    // the message says so.
    if (a.fixed_length > 0) {
      const auto& arr = std::get<platform::net::NetArray<int32_t>>(v);
      if (!arr || arr->size() != a.fixed_length) {
        throw platform::net::CodecError(std::string(a.name) + " must hold exactly " +
                                        std::to_string(a.fixed_length) + " entries, not " +
                                        (arr ? std::to_string(arr->size()) : std::string("null")));
      }
    }
    out.push_back(std::move(v));
  }
  return out;
}

std::optional<DecodedCall> decode_call(uint16_t id, std::span<const uint8_t> payload,
                                       std::string& error) {
  const CallSpec* call = find_call(id);
  if (!call) {
    error = "unknown call id " + std::to_string(id);
    return std::nullopt;
  }
  try {
    platform::net::Reader r(payload);
    // The result's row pointer refers to the static catalogue, so it stays valid after this
    // function returns.
    return DecodedCall{call, decode_call_args(*call, r)};
  } catch (const platform::net::CodecError& e) {
    error = "malformed payload of " + std::string(call->name) + ": " + e.what();
    return std::nullopt;
  }
}

std::optional<EncodedCall> encode_call(std::string_view class_name, std::string_view name,
                                       const std::vector<NetValue>& args, std::string& error) {
  const CallSpec* call = pick(class_name, name, args);
  if (!call) {
    error = "no call " + std::string(class_name) + "::" + std::string(name);
    return std::nullopt;
  }
  platform::net::Writer w;
  // When the name exists but no row fits, pick has returned the first row of that name, and this
  // call fails with a message about the argument that does not fit.
  if (!encode_call_args(*call, args, w, error)) return std::nullopt;
  return EncodedCall{call, call->hash, std::vector<uint8_t>(w.bytes().begin(), w.bytes().end())};
}

bool send_call(platform::net::NetworkBehaviour& from, std::string_view name,
               const std::vector<NetValue>& args, std::optional<platform::net::ConnectionId> to,
               std::string& error) {
  // The class comes from the object itself, so the caller gives only the call's name and cannot
  // pair it with another class.
  const std::string_view cls = networked_class_name(from);
  const CallSpec* call = pick(cls, name, args);
  if (!call) {
    error = "no call " + std::string(name) + " on " +
            (cls.empty() ? std::string("this component") : std::string(cls));
    return false;
  }
  // Checked before encoding, so a request is refused whatever its arguments are.
  if (call->kind == CallKind::Request) {
    error = std::string(name) + " is a request; a server sends broadcasts and owner calls";
    return false;
  }
  platform::net::Writer w;
  if (!encode_call_args(*call, args, w, error)) return false;
  // Both paths send under the 32-bit hash, not the 16-bit id. The connection in to matters only
  // for owner calls; a broadcast ignores it.
  const bool sent = call->kind == CallKind::Broadcast ? from.send_broadcast(call->hash, w)
                                                      : from.send_owner_call(to, call->hash, w);
  if (!sent) error = "the session refused " + std::string(name);
  return sent;
}

}  // namespace model
