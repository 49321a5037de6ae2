// The demo world's rankings, profile and moderation rules (tools/localserver/demo/ranking_rules.cpp)
// with bare clients over the loopback transport: the lists and the own place, the fleet points,
// the profile, the administrator's requests, and the same requests forged by an ordinary account.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/social/demo_clients.h"

namespace social_test {
namespace {

// Keeps what the ranking and moderation tests share. The flag is raised in SetUp, so it is in
// place before any test signs a client in. A client that a test connects by hand, as in the ban
// test, gets its manager through add_game_manager instead.
struct DemoRankings : BareDemoClients {
  void SetUp() override {
    BareDemoClients::SetUp();
    game_manager_on_clients = true;
  }
  // Asks the server for the market list and counts the entries in the first array of the newest
  // answer. No answer and a null array both count as 0, so callers compare two counts rather than
  // trust a single zero.
  size_t offers(Client& c) {
    c.me()->CommandKaraBorsaYukle();
    settle();
    auto got = c.take("TargetCommandKaraBorsaYukle");
    return got.empty() ? 0 : std::get<net::NetArray<int32_t>>(got.back().args.at(0)).value_or(std::vector<int32_t>{}).size();
  }
};

// A null string reads as "(null)", which keeps it apart from an empty one in a failure message. An
// argument of another type, or a missing one, throws.
std::string arg(const Received& r, size_t i) { return std::get<net::NetString>(r.args.at(i)).value_or("(null)"); }

TEST_F(DemoRankings, ListsOwnPlaceFleetPointsAndProfile) {
  Client& y = sign_in("yuzbasi", "pusula77");
  y.me()->SiralamaYukle(0);
  settle();
  auto list = y.take("TargetSiralamaYukle");
  ASSERT_EQ(list.size(), 1u);
  const auto names = texts(list[0].args.at(0)), scores = texts(list[0].args.at(1));
  EXPECT_EQ(std::get<int32_t>(list[0].args.at(2)), 150);
  ASSERT_EQ(names.size(), 150u);
  // Scores travel as text and are compared as numbers, because as text "9" would sort above "10".
  // Equal neighbours are allowed.
  for (size_t i = 1; i < scores.size(); ++i) EXPECT_GE(std::stoll(scores[i - 1]), std::stoll(scores[i]));
  auto own = y.take("KendiSiramiGoster");
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(arg(own[0], 0), "yuzbasi");
  const int32_t place = std::get<int32_t>(own[0].args.at(1));
  // Places count from 1 while the list counts from 0. Stopping here on a place of 0 keeps place -
  // 1 from turning into a huge index when it is cast to size_t.
  ASSERT_GE(place, 1);
  EXPECT_EQ(names.at(static_cast<size_t>(place - 1)), "yuzbasi");
  EXPECT_EQ(std::get<float>(own[0].args.at(2)), 2000000.0f);

  y.me()->FiloSiralamasi();
  y.me()->ProfilYukle();
  settle();
  auto fleets = y.take("TargetFiloSiralamaYukle");
  ASSERT_EQ(fleets.size(), 1u);
  EXPECT_EQ(texts(fleets[0].args.at(0)).front(), "Deniz Kurtlari");
  EXPECT_EQ(std::get<net::NetArray<float>>(fleets[0].args.at(2))->front(), 3e12f);
  auto profile = y.take("TargetProfilYukle");
  ASSERT_EQ(profile.size(), 1u);
  EXPECT_EQ(arg(profile[0], 0), "yuzbasi");
  EXPECT_EQ(std::get<int32_t>(profile[0].args.at(1)), 2000000);
  EXPECT_EQ(std::get<int32_t>(profile[0].args.at(4)), -1);  // no fleet
  EXPECT_EQ(arg(profile[0], 5), "03.03.2025");
}

TEST_F(DemoRankings, AnOrdinaryAccountsForgedAdministratorRequestsChangeNothing) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& y = sign_in("yolcu", "pusula77");
  const size_t before = offers(y);
  // The second argument picks the action: 1 bans for the given number of days, 2 kicks, 3 sets the
  // bot mark. The next test sends the same kinds of request as the administrator and sees them
  // work.
  y.me()->CommandOyuncuyaIslemYap(1001, 1, 7);
  y.me()->CommandOyuncuyaIslemYap(1001, 2, 1);
  y.me()->CommandOyuncuyaIslemYap(1001, 3, 1);
  y.me()->CommandKaraborsayaItemEkle(3, 5, 100, 1);
  settle();
  EXPECT_EQ(offers(y), before);
  // Both sides are checked: kaptan must hear of no ban, and the forger must get no confirmation.
  for (const char* call : {"Bandurumu", "SunucuBildirimleriAdminPanelOyuncuYonetimi", "TargetCommandOyuncuyaIslemYap",
                           "TargetCommandKaraborsayaItemEkle"}) {
    EXPECT_TRUE(k.take(call).empty()) << call;
    EXPECT_TRUE(y.take(call).empty()) << call;
  }
  ASSERT_NE(k.me(), nullptr);
  ASSERT_NE(y.ship_of("kaptan"), nullptr);
  EXPECT_EQ(y.ship_of("kaptan")->BotTakibi, 0);
}

TEST_F(DemoRankings, TheAdministratorBansMarksKicksAndAddsAnOffer) {
  Client& a = sign_in("limanreisi", "fener1453");
  Client& g = sign_in("gemici", "demir1923");
  Client& y = sign_in("yolcu", "pusula77");
  Client& k = sign_in("kaptan", "denizci42");
  const size_t before = offers(a);
  a.me()->CommandKaraborsayaItemEkle(3, 5, 100, 1);
  a.me()->CommandKaraborsayaItemEkle(12, 5, 100, 1);  // no such item
  a.me()->CommandKaraborsayaItemEkle(3, 5, 100, 0);   // no such currency
  a.me()->CommandOyuncuyaIslemYap(1007, 3, 1);        // yolcu watched for botting
  a.me()->CommandOyuncuyaIslemYap(1008, 1, 0);        // a ban needs days
  settle();
  // Three offers were sent and one is confirmed. The two refused ones get no answer, and the count
  // below grows by one only.
  EXPECT_EQ(a.take("TargetCommandKaraborsayaItemEkle").size(), 1u);
  EXPECT_EQ(offers(a), before + 1);
  ASSERT_NE(k.ship_of("yolcu"), nullptr);
  EXPECT_EQ(k.ship_of("yolcu")->BotTakibi, 1);
  // This one answer belongs to the bot mark, as the ban for 0 days gets none. Taking it here
  // leaves the count after the real ban at 1 again.
  EXPECT_EQ(a.take("TargetCommandOyuncuyaIslemYap").size(), 1u);

  a.me()->CommandOyuncuyaIslemYap(1008, 1, 7);
  settle();
  EXPECT_EQ(g.take("Bandurumu").size(), 1u);
  EXPECT_TRUE(y.take("Bandurumu").empty());
  // Everyone but the banned player gets the notice, with the action number and the name. Taking it
  // here also clears the way for the kick's notice, which is read from kaptan below.
  for (Client* c : {&a, &y, &k}) {
    auto line = c->take("SunucuBildirimleriAdminPanelOyuncuYonetimi");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(std::get<int32_t>(line[0].args.at(0)), 1);
    EXPECT_EQ(arg(line[0], 1), "gemici");
  }
  EXPECT_EQ(a.take("TargetCommandOyuncuyaIslemYap").size(), 1u);
  for (int i = 0; i < 90; ++i) step();  // a second later its player object is gone
  EXPECT_EQ(g.me(), nullptr);
  // The banned account cannot sign in again.
  Client& again = *(players["gemici2"] = std::make_unique<Client>(std::make_unique<net::LoopbackTransport>(hub)));
  again.add_game_manager();
  again.session->connect("127.0.0.1", server->port());
  // The login request is sent through the client's own player object, so that object has to arrive
  // first.
  ASSERT_TRUE(pump([&] { return again.me() != nullptr; }));
  again.me()->KullaniciGiris("gemici", "demir1923", "0.1v");
  std::vector<Received> reply;
  // The password is checked off the server's frame loop: wait for the answer in real time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Each pass stores what it took, so the answer is still in reply after the loop. Without an
  // answer the time limit ends the loop and the assertion below fails.
  while ((reply = again.take("GirisYapildiVeriDonusu")).empty() && std::chrono::steady_clock::now() < until) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(reply.empty());
  EXPECT_FALSE(std::get<bool>(reply.front().args.at(0)));

  a.me()->CommandOyuncuyaIslemYap(1007, 2, 1);  // a kick
  for (int i = 0; i < 90; ++i) step();
  // The ban's notice was already taken, so the first one waiting here is the kick's, with action
  // 2.
  EXPECT_EQ(std::get<int32_t>(k.take("SunucuBildirimleriAdminPanelOyuncuYonetimi").at(0).args.at(0)), 2);
  EXPECT_EQ(y.me(), nullptr);
}

}  // namespace
}  // namespace social_test
