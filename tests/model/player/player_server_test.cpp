// The request bodies that run when this process is the server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/call_values.h"
#include "platform/net/call_id.h"
#include "tests/support/net_fixture.h"

namespace {

using core_test::NetFixture;
using platform::net::NetValue;

// Encodes the call by name and hands the bytes to the player's receiver, as if a client had sent
// them. A failed ASSERT leaves only this helper, and the calling test goes on.
void request(NetFixture& f, const char* name, std::vector<NetValue> args = {}) {
  std::string error;
  auto call = model::encode_call("Player", name, args, error);
  ASSERT_TRUE(call) << error;
  ASSERT_EQ(f.receive(f.player, call->call->id, call->payload), platform::net::DispatchResult::Ran);
}

// The one call the server sent, decoded.
std::vector<NetValue> answer(NetFixture& f, const char* name) {
  // Checks with EXPECT and returns an empty list on failure, because ASSERT cannot be used in a
  // function that returns a value. It wants exactly one sent call, so a test that asks for a
  // second answer clears the sent list first.
  EXPECT_EQ(f.session.sent.size(), 1u);
  if (f.session.sent.empty()) return {};
  const auto& sent = f.session.sent.back();
  EXPECT_EQ(sent.kind, platform::net::CallKind::OwnerCall);
  EXPECT_EQ(sent.target, std::nullopt) << "to the object's owner";
  std::string error;
  auto decoded = model::decode_call(platform::net::call_id(sent.hash), sent.payload, error);
  EXPECT_TRUE(decoded) << error;
  if (!decoded) return {};
  EXPECT_EQ(decoded->call->name, name);
  return decoded->args;
}

TEST(ServerBodies, TogglesFlipTheirBuffs) {
  NetFixture f;
  f.session.be_server();
  request(f, "OyuncuBarutAcKapat");
  request(f, "OyuncuKalkanAcKapat");
  EXPECT_TRUE(f.player.oyuncuBarutDurum);
  EXPECT_TRUE(f.player.oyuncuKalkanDurum);
  request(f, "OyuncuBarutAcKapat");
  EXPECT_FALSE(f.player.oyuncuBarutDurum);
  // Tests one bit and not the whole mask, as the requests may have marked others.
  EXPECT_NE(f.player.dirty_mask() & (1ull << 15), 0u);
}

// The first request moves the setting to 1 and is answered with 1. The second asks for the value
// already held and gets no answer.
TEST(ServerBodies, AutoRocketSettingIsStoredAndConfirmedOnlyWhenItChanges) {
  NetFixture f;
  f.session.be_server();
  request(f, "OtoRoketDurumuDegistir", {int32_t{1}});
  EXPECT_EQ(f.player.OtoRoketDurumu, 1);
  EXPECT_EQ(answer(f, "TargetOtoRoketDurumuDegistir"), std::vector<NetValue>{int32_t{1}});
  // Without this the first answer would still be in the list and the check below would fail.
  f.session.sent.clear();
  request(f, "OtoRoketDurumuDegistir", {int32_t{1}});
  EXPECT_TRUE(f.session.sent.empty());
}

TEST(ServerBodies, EventMapPanelIsAnsweredWithTheTwoFlags) {
  NetFixture f;
  f.session.be_server();
  // The body reaches the flags through this global pointer, so the fixture's object has to be the
  // one behind it.
  ASSERT_EQ(GameManager::gm, &f.game_manager);
  f.game_manager.PoseidonEtkinlikHaritasi = true;
  request(f, "EtkinlikHaritalariGirisPanelYukle");
  EXPECT_EQ(answer(f, "TargetEtkinlikHaritalariGirisPanelYukle"),
            (std::vector<NetValue>{true, false}));

  GameManager::gm = nullptr;  // no game controller: both maps closed
  f.session.sent.clear();
  request(f, "EtkinlikHaritalariGirisPanelYukle");
  EXPECT_EQ(answer(f, "TargetEtkinlikHaritalariGirisPanelYukle"),
            (std::vector<NetValue>{false, false}));
  // Puts the global back as the fixture had set it.
  GameManager::gm = &f.game_manager;
}

// The receivers do run, as request() insists on Ran. What is checked is that no call goes out.
TEST(ServerBodies, OtherRequestsDoNothingHere) {
  NetFixture f;
  f.session.be_server();
  request(f, "MailYollaSunucu", {platform::net::NetString("kaptan@example.org")});
  request(f, "KullaniciGiris",
          {platform::net::NetString("a"), platform::net::NetString("b"),
           platform::net::NetString("1.0")});
  EXPECT_TRUE(f.session.sent.empty());
}

}  // namespace
