/*
 * Builds the length error for fixed-length int32 arrays, and encodes string sequences as an int32
 * count followed by each string.
 */
#include "model/call_args.h"

namespace model::arg {

void throw_wrong_length(long long got, uint32_t expected) {
  // With 12 and 13: "an int32 array of 12 entries where exactly 13 are needed".
  throw platform::net::CodecError((got < 0
                                       ? std::string("a null int32 array")
                                       : "an int32 array of " + std::to_string(got) + " entries") +
                                  " where exactly " + std::to_string(expected) + " are needed");
}

template <TypeWord W>
void StringSequence<W>::write(Writer& w, const NetworkBehaviour&,
                              const std::vector<std::string>& v) {
  // Runs before the size is narrowed to int32 and before anything is written.
  platform::net::check_array_size(v.size());
  w.write_int32(static_cast<int32_t>(v.size()));
  for (const std::string& s : v) w.write_string(s);
}

template <TypeWord W>
std::vector<std::string> StringSequence<W>::read(Reader& r, const NetworkBehaviour&) {
  NetArray<NetString> a = r.read_array<NetString>();
  std::vector<std::string> out;
  if (!a) return out;
  out.reserve(a->size());
  for (NetString& s : *a) out.push_back(s ? std::move(*s) : std::string());
  return out;
}

// The member bodies are visible only here, so another type word needs its own line or fails to
// link.
template struct StringSequence<TypeWord::StringArray>;
template struct StringSequence<TypeWord::StringList>;

}  // namespace model::arg
