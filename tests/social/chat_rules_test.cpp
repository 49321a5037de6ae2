// The demo world's chat rules (tools/localserver/demo/chat_rules.cpp) with bare clients over the
// loopback transport: who receives each broadcast, the bounds and the level checked on the server
// whatever a client sends, the sign-in line, the tips and the scenario file's notices.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/social/demo_clients.h"
#include "tests/support/temp_folder.h"

namespace social_test {
namespace {

struct DemoChat : BareDemoClients {
  void SetUp() override {
    BareDemoClients::SetUp();
    game_manager_on_clients = true;
  }
  // How many of the call each player received since the last look, in the order named.
  std::vector<size_t> counts(const std::string& call, const std::vector<std::string>& who) {
    std::vector<size_t> out;
    for (const std::string& w : who) out.push_back(players.at(w)->take(call).size());
    return out;
  }
  void forget_all() {
    for (auto& [n, c] : players) c->got.clear();
  }
};

std::string arg(const Received& r, size_t i) { return std::get<net::NetString>(r.args.at(i)).value_or("(null)"); }

TEST_F(DemoChat, EachLineReachesWhomItIsFor) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& g = sign_in("gemici", "demir1923");
  Client& y = sign_in("yolcu", "pusula77");
  settle();
  // The sign-in lines: each player's reached everyone signed in by then.
  EXPECT_EQ(counts("SistemSohbetUyariYolla", {"kaptan", "gemici", "yolcu"}), (std::vector<size_t>{3, 2, 1}));
  const std::vector<std::string> all = {"kaptan", "gemici", "yolcu"};

  k.me()->SendMessageGlobal("selam <b>");
  settle();
  auto line = y.take("oyuncularadonensohbetveri");
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(arg(line[0], 0), "selam <b>");  // as sent; the client makes it safe
  EXPECT_EQ(arg(line[0], 1), "kaptan");
  EXPECT_EQ(arg(line[0], 2), "DNZ");
  EXPECT_EQ(std::get<int32_t>(line[0].args.at(3)), 1001);
  EXPECT_EQ(counts("oyuncularadonensohbetveri", {"kaptan", "gemici"}), (std::vector<size_t>{1, 1}));

  // Whispers: to the two players only; to someone not signed in, or without a text, to nobody.
  y.me()->SendMessageGlobal("/w gemici psst");
  y.me()->SendMessageGlobal("/w lostromo psst");
  y.me()->SendMessageGlobal("/w gemici");
  y.me()->SendMessageGlobal("/w gemici ");
  settle();
  EXPECT_EQ(counts("OzelMesajYolla", all), (std::vector<size_t>{0, 1, 1}));
  EXPECT_EQ(counts("oyuncularadonensohbetveri", all), (std::vector<size_t>{0, 0, 0}));

  // Fleet lines: to the fleet's members online; nothing from a player without a fleet.
  g.me()->SendMessageFilo("toplanin");
  y.me()->SendMessageFilo("ben de");
  settle();
  EXPECT_EQ(counts("Filodandonensohbetveri", all), (std::vector<size_t>{1, 1, 0}));

  // Over-ship text: to everyone.
  y.me()->usttenyaz("ahoy");
  settle();
  EXPECT_EQ(counts("usttenmesajyaz", all), (std::vector<size_t>{1, 1, 1}));
}

TEST_F(DemoChat, BoundsLevelAndSignInAreCheckedOnTheServer) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& l = sign_in("lostromo", "halat2024");  // level 1
  settle();
  forget_all();
  const std::string emoji = "😀";  // two UTF-16 units
  for (const std::string& bad : {std::string(), std::string(151, 'x'), std::string(149, 'x') + emoji, std::string("a\nb"),
                                 std::string("a\tb"), std::string("a\x7f"), std::string("a\xc2\x85")}) {
    k.me()->SendMessageGlobal(bad);
    k.me()->SendMessageFilo(bad);
    k.me()->usttenyaz(bad);
  }
  settle();
  for (const char* call : {"oyuncularadonensohbetveri", "Filodandonensohbetveri", "usttenmesajyaz"})
    EXPECT_EQ(counts(call, {"kaptan", "lostromo"}), (std::vector<size_t>{0, 0})) << call;
  k.me()->SendMessageGlobal(std::string(148, 'x') + emoji);  // 150 units
  settle();
  EXPECT_EQ(counts("oyuncularadonensohbetveri", {"kaptan", "lostromo"}), (std::vector<size_t>{1, 1}));

  // Below the chat level: the notice, and nothing sent.
  l.me()->SendMessageGlobal("merhaba");
  l.me()->usttenyaz("merhaba");
  settle();
  EXPECT_EQ(l.take("SohbetLevelYetersizBildirmi").size(), 2u);
  EXPECT_EQ(counts("oyuncularadonensohbetveri", {"kaptan", "lostromo"}), (std::vector<size_t>{0, 0}));

  // A connection that has not signed in neither chats nor hears chat.
  auto& anon = players["anon"] = std::make_unique<Client>(std::make_unique<net::LoopbackTransport>(hub));
  anon->add_game_manager();
  anon->session->connect("127.0.0.1", server->port());
  ASSERT_TRUE(pump([&] { return anon->me() != nullptr; }));
  anon->me()->SendMessageGlobal("hi");
  k.me()->SendMessageGlobal("hi all");
  settle();
  EXPECT_EQ(counts("oyuncularadonensohbetveri", {"kaptan", "lostromo", "anon"}), (std::vector<size_t>{1, 1, 0}));
}

TEST_F(DemoChat, TipsEveryNSecondsAndTheScenariosNotices) {
  test_support::TempFolder tmp{"naval-chat-notices"};
  const auto file = tmp / "notices.txt";
  std::ofstream(file) << "wait-signin 1 30\ndo notice 1 7\nwait 1\ndo notice 2 9\ndo notice 3\n";
  start({{"chat.tips_seconds", "10"}, {"scenario", file.string()}});
  game_manager_on_clients = true;
  Client& k = sign_in("kaptan", "denizci42");
  for (int i = 0; i < 12; ++i) {
    server->step(1.0f);
    settle();
  }
  auto notices = k.take("SunucuBildirimleri");
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(notices[0].args.at(0)), 1);
  EXPECT_EQ(std::get<int32_t>(notices[0].args.at(1)), 7);
  EXPECT_EQ(std::get<int32_t>(notices[1].args.at(1)), 9);
  EXPECT_EQ(k.take("SistemSohbetinGenelUyarilari").size(), 1u);
}

}  // namespace
}  // namespace social_test
