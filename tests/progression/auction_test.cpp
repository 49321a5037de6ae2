// The auction: bids as typed, the highest-bid labels as plain text for items 1 to 8 only, the
// time left with its refusals, and the win broadcast on the winner's client only.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/net/network_identity.h"
#include "platform/ui/input_field.h"
#include "progression_fixture.h"

namespace progression_test {
namespace {

using Ints = std::vector<int32_t>;
// Stops just before the item number: item 3's bid button is at ".../IhaleEsya3/TeklifVerButton".
const std::string kAuction = kShop + "/IhalePanel/IhaleEsyalari/IhaleEsya";

// The game manager's scene object on the fixture's session, as the client's session attaches it,
// so that its broadcasts arrive on a client.
void attach_game_manager(test_support::ShippedGame& f) {
  f.gm().game_object().get_component<platform::net::NetworkIdentity>()->set_context(&f.session);
}

struct Auction : ProgressionFixture {
  // The auction button sits inside the shop panel, so the shop is opened first.
  Auction() {
    attach_game_manager(*this);
    ui.click(kHud + "/MenuButonlari/MagazaButton");
    ui.click(kShop + "/IhaleButton");
  }
  static std::string item(int i, std::string_view child) { return kAuction + std::to_string(i) + "/" + std::string(child); }
  // Types before pressing, since the press is what submits the field's content.
  void bid(int i, std::string_view typed) {
    retype(item(i, "TeklifInputField"), typed);
    ui.click(item(i, "TeklifVerButton"));
  }
  // The message carries the text first and the item id second. The parameter hides the fixture's
  // text() method, hence the explicit this.
  void highest(int32_t itemId, const std::string& text) { deliver("TargetSetOyuncuEnYuksekTeklif", {this->text(text), NetValue(itemId)}); }
  void seconds(float s) { deliver("TargetSetOyuncuIhaleZaman", {NetValue(s)}); }
  // Addressed to the game manager by name, unlike the messages above, because the win is a
  // broadcast handled there. The winner's name comes first, then the prize.
  void win(const std::string& name, const std::string& kind) {
    deliver_to(gm(), "GameManager", "RpcSetIhaleOdul", {text(name), text(kind)});
  }
};

TEST(AuctionBids, AWholeNumberIsSentWithTheItemAndTheFieldEmptied) {
  // The command carries the amount first, then the item. 99999999999 is all digits but exceeds the
  // 32-bit maximum of 2147483647, so it counts as no bid, just like "5x".
  const struct {
    const char* typed;
    int item;
    std::optional<Ints> sent;
  } cases[] = {{"500", 1, Ints{500, 1}}, {"500", 8, Ints{500, 8}}, {"", 3, {}},
               {"x", 3, {}},             {"5x", 3, {}},            {"99999999999", 3, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + "' on item " + std::to_string(c.item));
    // A fresh fixture for each row, so that last_ints cannot return the bid of an earlier row.
    Auction f;
    f.bid(c.item, c.typed);
    EXPECT_EQ(f.last_ints("SunucuAltinBasIhale"), c.sent);
    // A bid sent empties its field; text that is no bid stays for the player to correct.
    EXPECT_EQ(f.ui.text(f.item(c.item, "TeklifInputField")), c.sent ? "" : c.typed);
  }
  Auction f;
  // Calls the handler directly to pass ids just outside 1 to 8, and a negative one.
  for (int id : {0, 9, -1}) test_support::call_handler(f.gm(), "TeklifVer", platform::HandlerArg::of(id));
  EXPECT_EQ(f.session.count("SunucuAltinBasIhale"), 0);
}

TEST(AuctionHighestBids, ItemsOneToEightShowTheTextLiterallyAndOthersAreIgnored) {
  Auction f;
  // Each item gets its own amount, so a text written to the wrong row would show up as a mismatch.
  for (int i = 1; i <= 8; ++i) f.highest(i, "kaptan: " + std::to_string(100 * i));
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.ui.text(f.item(i, "EnYuksekTeklifVerenKullaniciItem" + std::to_string(i))), "kaptan: " + std::to_string(100 * i));
  // All eight labels are read again afterwards, which would reveal an id pulled into range, such
  // as 9 landing on item 8.
  for (int32_t other : {0, 9, -1, std::numeric_limits<int32_t>::max()}) f.highest(other, "nobody");
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.ui.text(f.item(i, "EnYuksekTeklifVerenKullaniciItem" + std::to_string(i))), "kaptan: " + std::to_string(100 * i));

  f.highest(2, "<b>x</b>: 500");
  const auto& label = f.ui.component<platform::Label>(f.item(2, "EnYuksekTeklifVerenKullaniciItem2"));
  EXPECT_EQ(label.text(), "<b>x</b>: 500");
  EXPECT_FALSE(label.rich_text());  // the mark-up shows as typed
}

TEST(AuctionTime, OnlyAFiniteTimeFrom0To1e7MovesTheEnd) {
  Auction f;
  // Uses the fixture's clock and a cast to the clock's own tick, so the end times can be compared
  // exactly. This holds only while that clock does not advance between the message and the check.
  const auto end_after = [&](double s) {
    return f.ui.clock().local_now() +
           std::chrono::duration_cast<platform::SystemTime::duration>(std::chrono::duration<double>(s));
  };
  f.seconds(120.5f);
  EXPECT_EQ(f.gm().ihaleninBitmesineKalanZamanFloat, 120.5f);
  EXPECT_EQ(f.gm().IhaleninBitecegiZaman, end_after(120.5));
  const auto kept = f.gm().IhaleninBitecegiZaman;
  // NaN compares false with everything, so a test for "below 0 or above 1e7" alone would let it
  // through. 1e30 is finite, but far too large for a clock duration. A refused value must leave
  // both the float and the end time as they were.
  for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), 1e30f, -1.0f, -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    f.seconds(bad);
    EXPECT_EQ(f.gm().ihaleninBitmesineKalanZamanFloat, 120.5f);
    EXPECT_EQ(f.gm().IhaleninBitecegiZaman, kept);
  }
  // Both limits are accepted. 1e7 is below 2^24, so a float holds it exactly and the edge is
  // really the edge.
  for (float edge : {0.0f, 1e7f}) {
    f.seconds(edge);
    EXPECT_EQ(f.gm().IhaleninBitecegiZaman, end_after(edge));
  }
}

TEST(AuctionWin, OnlyTheWinnersClientLogsOneOfTheEightPrizes) {
  const struct {
    const char* name;
    const char* kind;
    const char* line;  // nullptr: nothing logged
  } cases[] = {{"kaptan", "LC3", "ihaleLc3"},       {"kaptan", "Kalkan", "ihaleKalkan"},
               {"kaptan", "Havai", "ihaleHavai"},    {"kaptan", "Alev", "ihaleAlev"},
               {"kaptan", "HizTasi", "ihaleHizTasi"}, {"kaptan", "Barut", "ihaleBarut"},
               {"kaptan", "Roket", "ihaleRoket"},    {"kaptan", "AltinZipkin", "ihaleZipkin"},
               {"lostromo", "LC3", nullptr},         {"Kaptan", "LC3", nullptr},
               {"kaptan", "Zipkin", nullptr},        {"kaptan", "lc3", nullptr},
               {"", "LC3", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.kind);
    Auction f;
    // The ship needs its name before the broadcast arrives, because that name decides whether this
    // client is the winner.
    f.ship->set_oyuncuadi(std::string("kaptan"));
    const size_t before = f.gm().SeyirDefteriliste.size();
    f.win(c.name, c.kind);
    // Stops here on a mismatch, so front() is not called on an empty list. New entries go to the
    // front of the log.
    ASSERT_EQ(f.gm().SeyirDefteriliste.size(), before + (c.line ? 1 : 0));
    if (c.line) {
      EXPECT_EQ(f.gm().SeyirDefteriliste.front(), f.t(c.line));
    }
    EXPECT_EQ(f.ship->LC3Depo, 0);  // the prize's counters come by their own pushes
  }
}

TEST(AuctionWin, ABroadcastBeforeMyShipExistsAddsNothing) {
  test_support::ShippedGame f({.with_ship = false});
  attach_game_manager(f);
  const size_t before = f.gm().SeyirDefteriliste.size();
  // An empty winner name comes first: if a missing ship were treated as a ship with an empty name,
  // this broadcast would match it.
  f.deliver_to(f.gm(), "GameManager", "RpcSetIhaleOdul", {f.text(""), f.text("LC3")});
  f.deliver_to(f.gm(), "GameManager", "RpcSetIhaleOdul", {f.text("kaptan"), f.text("LC3")});
  EXPECT_EQ(f.gm().SeyirDefteriliste.size(), before);
}

}  // namespace
}  // namespace progression_test
