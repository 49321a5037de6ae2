// The call table against the ids that the signature texts give, and its registration.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/call_catalogue.h"
#include "model/call_registration.h"
#include "platform/net/call_id.h"
#include "platform/net/call_registry.h"
#include "platform/net/value.h"

namespace {

using model::CallSpec;
using platform::net::CallKind;
using platform::net::TypeWord;

// The signature text as the run time spells it, or nullopt when an argument type has no fixed
// name (vectors, object references, the connection): those ids are taken as given.
std::optional<std::string> runtime_signature(const CallSpec& c) {
  // The text must match to the character because it is hashed. A call without arguments such as
  // GumusKasaAc gives "System.Void Player::GumusKasaAc()", and several argument types are joined
  // by commas without spaces.
  std::string s = "System.Void " + std::string(c.class_name) + "::" + std::string(c.name) + "(";
  for (size_t i = 0; i < c.args.size(); ++i) {
    auto type = platform::net::runtime_type_name(c.args[i].word);
    // One type without a fixed name gives up the whole text, since a partial signature would hash
    // to an unrelated id.
    if (!type) return std::nullopt;
    if (i) s += ",";
    s += *type;
  }
  return s + ")";
}

TEST(CallCatalogue, EveryIdIsItsSignatureHashAndAllAreDistinct) {
  std::set<uint16_t> ids;
  int derived = 0, given = 0;
  for (const CallSpec& c : model::call_catalogue()) {
    SCOPED_TRACE(std::string(c.class_name) + "::" + std::string(c.name));
    // The insert reports false for an id that is already in the set, so a clash is reported at the
    // second row that uses it. This runs before the signature is looked at, so rows with given ids
    // are covered too.
    EXPECT_TRUE(ids.insert(c.id).second) << "id 0x" << std::hex << c.id << " is used twice";
    const auto text = runtime_signature(c);
    if (!text) {
      ++given;
      continue;
    }
    ++derived;
    // Both columns are compared because they serve different directions: received calls are looked
    // up by the short id, while senders pass on the full 32-bit hash from which that id is made.
    const uint32_t hash = platform::net::signature_hash(*text);
    EXPECT_EQ(platform::net::call_id(hash), c.id) << *text;
    EXPECT_EQ(c.hash, hash) << "the sender's hash";
  }
  EXPECT_EQ(ids.size(), 309u);
  // With 309 rows in total this leaves 286 whose id is worked out from the text. A type that gains
  // or loses its fixed name moves rows between the two counts.
  EXPECT_EQ(given, 23);  // rows with vector, object-reference or connection arguments
  EXPECT_EQ(derived + given, 309);
}

// The expected numbers cover the whole table: 86 + 5 + 184 for Player, 22 for GameManager and 7 +
// 5 for the other classes make 309. A new row changes one of them and the totals in the test
// above.
TEST(CallCatalogue, KindsAndClassesAddUp) {
  std::map<std::pair<std::string, CallKind>, int> count;
  for (const CallSpec& c : model::call_catalogue()) ++count[{std::string(c.class_name), c.kind}];
  // The inner parentheses keep the macro from splitting its arguments at the comma inside the
  // braces. A pair that has no rows reads as 0 here, because the map creates the entry.
  EXPECT_EQ((count[{"Player", CallKind::Request}]), 86);
  EXPECT_EQ((count[{"Player", CallKind::Broadcast}]), 5);
  EXPECT_EQ((count[{"Player", CallKind::OwnerCall}]), 184);
  EXPECT_EQ((count[{"GameManager", CallKind::Broadcast}]), 22);
  int entity_broadcasts = 0, entity_owner_calls = 0;
  for (const auto& [key, n] : count) {
    // What remains are the world entities. The choice below counts whatever is not a broadcast as
    // an owner call, so the check for requests is needed to keep one from slipping into that sum.
    if (key.first == "Player" || key.first == "GameManager") continue;
    (key.second == CallKind::Broadcast ? entity_broadcasts : entity_owner_calls) += n;
    EXPECT_NE(key.second, CallKind::Request) << key.first;
  }
  EXPECT_EQ(entity_broadcasts, 7);
  EXPECT_EQ(entity_owner_calls, 5);
}

// Ids and shapes that other code depends on by name.
TEST(CallCatalogue, KnownRows) {
  struct Row {
    const char* cls;
    const char* name;
    uint16_t id;
    std::vector<TypeWord> words;
  };
  // The ids reach from 0x00c7 to 0xffff, so the highest 16-bit number is a real call and cannot be
  // used as a mark for "no call". The two TargetFiloSiralamaYukle rows share class and name and
  // differ in their words alone.
  const Row rows[] = {
      {"Player", "HaritaAtlamaIstegiSunucu", 0x2517, {}},
      {"Player", "GumusKasaAc", 0xffff, {}},
      {"Player", "SiralamaYukle", 0x00c7, {TypeWord::Int32}},
      {"Player", "KullaniciGiris", 0x1af2, {TypeWord::String, TypeWord::String, TypeWord::String}},
      {"Player",
       "RpcGulleYarat",
       0x1b5f,
       {TypeWord::ObjectRef, TypeWord::Int32, TypeWord::Int32, TypeWord::Bool, TypeWord::Bool,
        TypeWord::Bool, TypeWord::Bool}},
      {"Player",
       "TargetFiloSiralamaYukle",
       0xaaed,
       {TypeWord::StringList, TypeWord::StringList, TypeWord::FloatList, TypeWord::Int32}},
      {"Player",
       "TargetFiloSiralamaYukle",
       0x4fcf,
       {TypeWord::StringArray, TypeWord::StringArray, TypeWord::StringArray,
        TypeWord::StringArray}},
      {"GameManager", "YardimciKaptanGunlukGuncelleme", 0x8000, {}},
      {"KuleKontrol",
       "RpcGulleYarat",
       0x1e8c,
       {TypeWord::ObjectRef, TypeWord::Int32, TypeWord::Bool}},
      {"SandikKontrol",
       "TargetSandikDonus",
       0xba6a,
       {TypeWord::Connection, TypeWord::Int32, TypeWord::Int32, TypeWord::Bool}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The word list is passed so that an overloaded name leads to exactly one row.
    const CallSpec* c = model::find_call(r.cls, r.name, r.words);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id, r.id);
    // Pointers are compared, so the lookup by id has to return the same row of the table and not
    // an equal one.
    EXPECT_EQ(model::find_call(r.id), c);
  }
}

// Host marks, server bodies and fixed lengths are columns of the table.
TEST(CallCatalogue, FlagsAndFixedLengths) {
  int host_skips = 0;
  std::set<std::string> server_bodies;
  // Lengths are gathered per call name in argument order, which is why TargetGumusKasaAc has four
  // entries. An argument whose length is 0 has no fixed length and adds nothing, so calls without
  // such arrays do not appear in the map.
  std::map<std::string, std::vector<uint32_t>> fixed;
  for (const CallSpec& c : model::call_catalogue()) {
    if (c.skips_on_host()) ++host_skips;
    if (c.flag == model::CallFlag::ServerBody) server_bodies.insert(std::string(c.name));
    for (const auto& a : c.args)
      if (a.fixed_length) fixed[std::string(c.name)].push_back(a.fixed_length);
  }
  EXPECT_EQ(host_skips, 103);
  EXPECT_EQ(
      server_bodies,
      (std::set<std::string>{"OyuncuBarutAcKapat", "OyuncuKalkanAcKapat", "OtoRoketDurumuDegistir",
                             "EtkinlikHaritalariGirisPanelYukle", "MailYollaSunucu"}));
  EXPECT_EQ(fixed, (std::map<std::string, std::vector<uint32_t>>{
                       {"TargetCmdRitueliBaslat", {13}},
                       {"TargetHaritaciSubayGanimetiTopla", {14}},
                       {"TargetRutbeSinirlariniOyuncuyaGonder", {29}},
                       {"TargetGumusKasaAc", {60, 60, 60, 60}}}));
  // Both are owner calls and only one carries the mark, so it cannot be derived from the kind.
  EXPECT_TRUE(model::find_call("Player", "TargetSetOyuncuAltin")->skips_on_host());
  EXPECT_FALSE(model::find_call("Player", "TargetSetSaldiriDurumu")->skips_on_host());
}

TEST(CallRegistration, RegistersEveryCallInTableOrderOnce) {
  platform::net::CallRegistry registry;
  model::register_calls(registry);
  model::register_calls(registry);  // again: nothing changes
  const auto catalogue = model::call_catalogue();
  // The sizes are asserted first because the loop indexes the order by table position. They also
  // show that the second registration added no duplicates.
  ASSERT_EQ(registry.size(), catalogue.size());
  ASSERT_EQ(registry.order().size(), catalogue.size());
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const CallSpec& c = catalogue[i];
    SCOPED_TRACE(c.name);
    // The position is compared as well as the content, so a registry holding the right calls in
    // another order fails.
    EXPECT_EQ(registry.order()[i], c.id);
    const auto* info = registry.find(c.id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, c.name);
    EXPECT_EQ(info->class_name, c.class_name);
    EXPECT_EQ(info->kind, c.kind);
    EXPECT_EQ(info->signature, model::signature_text(c));
  }
}

}  // namespace
