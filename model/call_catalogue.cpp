/*
 * Turns the call table into constant arrays while compiling: a flat list of arguments, one seed
 * per row, the finished rows that point into the argument list, and an index of rows sorted by id.
 * Static assertions then check the arrays, so a bad row stops the build. The lookups only read
 * this data, which lives for the whole run, so the pointers and spans they return stay valid.
 * Arguments and seeds come from separate expansions of the table and must follow the same row
 * order, because rows find their arguments by a running count.
 */
#include "model/call_catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "model/call_args.h"
#include "model/call_events.h"
#include "model/call_macros.h"
#include "model/hooks.h"

namespace model {

namespace {

// Every argument of every row, row after row; rows refer to their slice.
constexpr CallArgSpec kArgs[] = {
#define CALL(kind, cls, name, id, flag, ...) MODEL_FOR_EACH(MODEL_ARG_SPEC, __VA_ARGS__)
#include "model/call_table.def"
    {},  // keeps the array non-empty
};

// A row as the macros can write it. It has only an argument count, because a row cannot tell where
// its arguments start in kArgs; build_calls works that out.
struct Seed {
  CallKind kind;
  std::string_view cls;
  std::string_view name;
  uint16_t id;
  CallFlag flag;
  uint32_t hash;
  uint16_t arg_count;
  size_t (*event_slot)();
};

// Each pair adds +1 to a leading 0, so two arguments give 0 +1 +1 = 2 and none give 0. Connection
// arguments count too, as they also have an entry in kArgs.
#define MODEL_COUNT_ARG(T, n) +1
// Requests get no event struct, so there is no on:: type to name here and the slot is null.
#define MODEL_SLOT_Request(ev, cls) nullptr
#define MODEL_SLOT_Broadcast(ev, cls) &::model::event_slot<::on::cls::ev>
#define MODEL_SLOT_OwnerCall MODEL_SLOT_Broadcast
// ev names the event struct while name goes into the text and the hash; the two differ for
// overloads, which share a call name but need separate structs.
#define MODEL_SEED(ev, kind, cls, name, id, flag, ...)                               \
  {CallKind::kind,                                                                   \
   #cls,                                                                             \
   #name,                                                                            \
   id,                                                                               \
   CallFlag::flag,                                                                   \
   detail::signature_hash(#cls, #name, {MODEL_LIST(MODEL_ARG_TYPE, __VA_ARGS__)}, id), \
   0 MODEL_FOR_EACH(MODEL_COUNT_ARG, __VA_ARGS__),                                   \
   MODEL_SLOT_##kind(ev, cls)},
constexpr Seed kSeeds[] = {
#define CALL(kind, cls, name, id, flag, ...) MODEL_SEED(name, kind, cls, name, id, flag, __VA_ARGS__)
#define CALL_OVERLOAD(ev, kind, cls, name, id, flag, ...) MODEL_SEED(ev, kind, cls, name, id, flag, __VA_ARGS__)
#include "model/call_table.def"
};
#undef MODEL_SEED
#undef MODEL_SLOT_Request
#undef MODEL_SLOT_Broadcast
#undef MODEL_SLOT_OwnerCall
#undef MODEL_COUNT_ARG

constexpr size_t kCallCount = std::size(kSeeds);
// Adding or removing a row means changing this number as well.
static_assert(kCallCount == 309, "the game has 309 remote calls");

constexpr std::array<CallSpec, kCallCount> build_calls() {
  std::array<CallSpec, kCallCount> out{};
  // Index in kArgs of the current row's first argument. Rows with 2, 0 and 3 arguments start at 0,
  // 2 and 2, and the count ends at 5.
  size_t first = 0;
  for (size_t i = 0; i < kCallCount; ++i) {
    const Seed& s = kSeeds[i];
    out[i] = CallSpec{s.kind,
                      s.cls,
                      s.name,
                      s.id,
                      s.flag,
                      s.hash,
                      std::span<const CallArgSpec>(kArgs + first, s.arg_count),
                      s.event_slot};
    first += s.arg_count;
  }
  return out;
}

constexpr std::array<CallSpec, kCallCount> kCalls = build_calls();

// Row indices sorted by id, for lookups by id.
constexpr std::array<uint16_t, kCallCount> build_by_id() {
  std::array<uint16_t, kCallCount> order{};
  for (size_t i = 0; i < kCallCount; ++i) order[i] = static_cast<uint16_t>(i);
  // Ids 30, 10, 20 in rows 0, 1, 2 give the order 1, 2, 0.
  for (size_t i = 1; i < kCallCount; ++i) {  // insertion sort: constexpr and small
    const uint16_t v = order[i];
    size_t j = i;
    for (; j > 0 && kCalls[order[j - 1]].id > kCalls[v].id; --j) order[j] = order[j - 1];
    order[j] = v;
  }
  return order;
}

constexpr std::array<uint16_t, kCallCount> kById = build_by_id();

// The table checks itself while it compiles: every id is distinct, and every id that can be
// derived from its signature text is the derived one.
constexpr bool ids_distinct() {
  // Comparing neighbours is enough, because sorting has put equal ids next to each other.
  for (size_t i = 1; i < kCallCount; ++i)
    if (kCalls[kById[i - 1]].id == kCalls[kById[i]].id) return false;
  return true;
}
static_assert(ids_distinct(), "two calls share an id");

constexpr bool ids_match_signatures() {
  // The id must equal the low 16 bits of the hash: 0x1A2B3C4D passes only with id 0x3C4D. Rows
  // whose text has no fixed form carry the id as their hash and so pass by construction.
  for (const CallSpec& c : kCalls)
    if ((c.hash & 0xffffu) != c.id) return false;
  return true;
}
static_assert(ids_match_signatures(), "a call's id differs from its signature hash");

constexpr bool args_all_used() {
  size_t n = 0;
  for (const CallSpec& c : kCalls) n += c.args.size();
  // The extra 1 is the empty entry that closes kArgs.
  return n + 1 == std::size(kArgs);
}
static_assert(args_all_used());

}  // namespace

std::span<const CallSpec> call_catalogue() { return kCalls; }

const CallSpec* find_call(uint16_t id) {
  // The comparator takes a row index on the left and an id on the right. Both are uint16_t, so
  // swapping them would still compile but give wrong results.
  auto it = std::lower_bound(kById.begin(), kById.end(), id,
                             [](uint16_t row, uint16_t want) { return kCalls[row].id < want; });
  // The search stops at the first id not below the wanted one, which may be a larger id or the
  // end, so the end test must come before the row is read.
  if (it == kById.end() || kCalls[*it].id != id) return nullptr;
  return &kCalls[*it];
}

const CallSpec* find_call(std::string_view class_name, std::string_view name) {
  for (const CallSpec& c : kCalls)
    if (c.name == name && c.class_name == class_name) return &c;
  return nullptr;
}

const CallSpec* find_call(std::string_view class_name, std::string_view name,
                          std::span<const TypeWord> words) {
  for (const CallSpec& c : kCalls) {
    // The size test must come before std::equal, which reads as many entries of c.args as there
    // are words.
    if (c.name != name || c.class_name != class_name || c.args.size() != words.size()) continue;
    if (std::equal(words.begin(), words.end(), c.args.begin(),
                   [](TypeWord w, const CallArgSpec& a) { return a.word == w; }))
      return &c;
  }
  return nullptr;
}

// Uses the same layout as detail::signature_hash, with commas and no spaces, so a change to one
// needs the same change in the other.
std::string signature_text(const CallSpec& call) {
  std::string s = "System.Void ";
  s += call.class_name;
  s += "::";
  s += call.name;
  s += '(';
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (i) s += ',';
    const TypeWord w = call.args[i].word;
    s += platform::net::runtime_type_name(w).value_or(platform::net::type_word_text(w));
  }
  s += ')';
  return s;
}

}  // namespace model
