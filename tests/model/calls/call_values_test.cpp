// The table with values of any type: what the local server and tools decode and send.

#include "model/call_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "tests/support/net_fixture.h"

namespace {

using platform::net::NetArray;
using platform::net::NetString;
using platform::net::NetValue;

// The payload is built by hand from the null, empty and filled forms of a string, so the decoder
// is checked against the writer itself and not against encode_call. The second and third arguments
// must come back in the form they were written in.
TEST(CallValues, DecodesARequestByIdAsSent) {
  platform::net::Writer w;
  w.write_string(NetString("kaptan"));
  w.write_string(NetString());
  w.write_string(NetString(""));
  std::string error;
  auto decoded = model::decode_call(0x1af2, w.bytes(), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->call->name, "KullaniciGiris");
  EXPECT_EQ(decoded->args,
            (std::vector<NetValue>{NetString("kaptan"), NetString(), NetString("")}));
}

TEST(CallValues, RefusesUnknownIdsAndMalformedPayloads) {
  std::string error;
  EXPECT_FALSE(model::decode_call(0x0001, {}, error));  // no call has this id
  EXPECT_NE(error.find("unknown call id"), std::string::npos);
  // These two bytes form a string's length prefix, low byte first, and announce text that never
  // follows. The id is known here, so the error can name the call.
  const uint8_t short_payload[] = {5, 0};
  EXPECT_FALSE(model::decode_call(0x1af2, short_payload, error));
  EXPECT_NE(error.find("KullaniciGiris"), std::string::npos) << error;
  // Read low byte first, this count is 2147483647 with no element behind it. The decoder has to
  // refuse it from the bytes that remain and not reserve room for the count first.
  const uint8_t huge_count[] = {0xff, 0xff, 0xff, 0x7f};
  EXPECT_FALSE(model::decode_call(model::find_call("Player", "TargetCommandKaraBorsaYukle")->id,
                                 huge_count, error));
}

TEST(CallValues, EncodeChecksValuesAgainstTheRow) {
  // One error string serves the whole test, so each message check must directly follow the call
  // that filled it.
  std::string error;
  EXPECT_FALSE(model::encode_call("Player", "TopAktar", {int32_t{1}, int32_t{1}}, error));
  EXPECT_NE(error.find("takes 3 arguments"), std::string::npos) << error;
  // The count is right this time, so the check gets as far as the types, and the message names the
  // parameter that failed.
  EXPECT_FALSE(
      model::encode_call("Player", "TopAktar", {int32_t{1}, NetString("x"), int32_t{1}}, error));
  EXPECT_NE(error.find("aktarilacakYer"), std::string::npos) << error;
  EXPECT_FALSE(model::encode_call("Player", "TargetCmdRitueliBaslat",
                                 {NetArray<int32_t>(std::vector<int32_t>(12))}, error));
  EXPECT_NE(error.find("exactly 13"), std::string::npos) << error;
  EXPECT_FALSE(model::encode_call("Player", "NoSuchCall", {}, error));
  // 70000 characters are more than a 16-bit length can state, so the value has the right type and
  // still cannot be written.
  EXPECT_FALSE(model::encode_call("Player", "SendMessageGlobal",
                                 {NetString(std::string(70000, 'x'))}, error));
  auto ok = model::encode_call("Player", "TargetCmdRitueliBaslat",
                              {NetArray<int32_t>(std::vector<int32_t>(13, 1))}, error);
  ASSERT_TRUE(ok) << error;
  // A 4-byte count is followed by thirteen 4-byte integers, 56 bytes in total.
  EXPECT_EQ(ok->payload.size(), 4u + 13 * 4);
}

TEST(CallValues, OverloadsAreToldApartByTheirValues) {
  std::string error;
  // The same value stands for a string list and a string array, so the first two arguments cannot
  // decide between the overloads. The float array and the integer in places three and four select
  // 0xaaed, and four string arrays select 0x4fcf.
  const NetArray<NetString> names(std::vector<NetString>{NetString("A")});
  auto lists = model::encode_call(
      "Player", "TargetFiloSiralamaYukle",
      {names, names, NetArray<float>(std::vector<float>{1.5f}), int32_t{1}}, error);
  ASSERT_TRUE(lists) << error;
  EXPECT_EQ(lists->call->id, 0xaaed);
  auto arrays =
      model::encode_call("Player", "TargetFiloSiralamaYukle", {names, names, names, names}, error);
  ASSERT_TRUE(arrays) << error;
  EXPECT_EQ(arrays->call->id, 0x4fcf);
}

TEST(CallValues, SendsBroadcastsAndOwnerCallsByNameFromTheComponent) {
  core_test::NetFixture f;
  f.session.be_server();
  std::string error;
  EXPECT_TRUE(
      model::send_call(f.player, "TargetSetOyuncuAltin", {int32_t{1000}}, std::nullopt, error))
      << error;
  // The empty first value fills the connection's place in the row. The receiver itself is passed
  // separately as 4 and shows up as the target of the second sent call.
  const std::vector<NetValue> reward = {std::monostate{}, int32_t{10}, int32_t{20}};
  EXPECT_TRUE(model::send_call(f.system_ship, "TargetOdulDonusuAltinVeExp", reward, 4, error))
      << error;
  EXPECT_TRUE(
      model::send_call(f.game_manager, "EtkinlikBaronuBildirimi", {int32_t{5}}, std::nullopt, error))
      << error;
  ASSERT_EQ(f.session.sent.size(), 3u);
  EXPECT_EQ(platform::net::call_id(f.session.sent[0].hash), 0x6bdf);
  EXPECT_EQ(f.session.sent[1].target, std::optional<platform::net::ConnectionId>(4));
  EXPECT_EQ(f.session.sent[2].kind, platform::net::CallKind::Broadcast);

  // Three strings match this row, so the kind of the call is the one thing left to refuse.
  EXPECT_FALSE(model::send_call(f.player, "KullaniciGiris",
                               {NetString("a"), NetString("b"), NetString("c")}, std::nullopt,
                               error));  // a request
  // The lookup uses the class of the component, so a name that exists on GameManager is still not
  // found for a player.
  EXPECT_FALSE(
      model::send_call(f.player, "EtkinlikBaronuBildirimi", {int32_t{5}}, std::nullopt, error));
  EXPECT_NE(error.find("on Player"), std::string::npos) << error;
  f.session.be_client();
  platform::ConsoleCapture console;
  EXPECT_FALSE(
      model::send_call(f.player, "TargetSetOyuncuAltin", {int32_t{1}}, std::nullopt, error));
  EXPECT_EQ(error, "the session refused TargetSetOyuncuAltin");
  // The count is unchanged since the three good sends, which shows that no refused call left
  // anything in the session.
  EXPECT_EQ(f.session.sent.size(), 3u);
}

}  // namespace
