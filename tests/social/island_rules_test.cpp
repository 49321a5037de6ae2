// The demo world's fleet-island rules (tools/localserver/demo/island_rules.cpp) with bare clients
// over the loopback transport: the owners at sign-in, the tower panel's data, building within the
// roles, prices and the tower limit, repair, the islands tab and a scenario's conquest.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/social/demo_clients.h"
#include "tests/support/temp_folder.h"

namespace social_test {
namespace {

struct DemoIslands : BareDemoClients {
  void SetUp() override { start({{"islands.build_seconds", "1"}, {"islands.tower_limit", "3"}}); }
  // The level codes of the last panel reply a client got.
  static std::vector<int8_t> panel(Client& c) {
    auto replies = c.take("TargetAdaninKulelerininBilgileriniCekSunucu");
    if (replies.empty()) return {};
    return std::get<net::NetArray<int8_t>>(replies.back().args.at(0)).value_or(std::vector<int8_t>{});
  }
  static std::vector<bool> repairs(const Received& reply) {
    return std::get<net::NetArray<bool>>(reply.args.at(1)).value_or(std::vector<bool>{});
  }
  void seconds(float s) {
    for (float t = 0; t < s; t += 0.25f) {
      server->step(0.25f);
      settle();
    }
  }
};

std::vector<int8_t> codes_with(std::vector<std::pair<size_t, int8_t>> set) {
  std::vector<int8_t> v(12, 0);
  v[11] = 1;  // the seeded, damaged tower of place 12
  for (auto [i, c] : set) v[i - 1] = c;
  return v;
}

TEST_F(DemoIslands, TheOwnersArriveAtSignInAndThePanelOnlyForTheOwnerFleet) {
  Client& leader = sign_in("adabeyi", "kule5kale");
  Client& captain = sign_in("kaptan", "denizci42");
  const auto login = leader.take("GirisYapildiVeriDonusu");
  ASSERT_EQ(login.size(), 1u);
  EXPECT_EQ(texts(login[0].args.at(3)), (std::vector<std::string>{"ADA", "DNZ", "", "", "FNR", "", "", "DNZ", "", ""}));
  leader.me()->AdaninKulelerininBilgileriniCekSunucu();
  captain.me()->AdaninKulelerininBilgileriniCekSunucu();  // map 3 has no island
  settle();
  auto replies = leader.take("TargetAdaninKulelerininBilgileriniCekSunucu");
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(std::get<net::NetArray<int8_t>>(replies[0].args.at(0)).value_or(std::vector<int8_t>{}), codes_with({}));
  std::vector<bool> repair(12, false);
  repair[11] = true;
  EXPECT_EQ(repairs(replies[0]), repair);
  EXPECT_TRUE(captain.take("TargetAdaninKulelerininBilgileriniCekSunucu").empty());
}

TEST_F(DemoIslands, BuildingTakesTheRoleThePriceAndAHigherLevelWithinTheLimit) {
  Client& leader = sign_in("adabeyi", "kule5kale");
  Client& officer = sign_in("gozcu", "burc1212");
  // The officer, a level of 0, a place of 13: refused without an answer.
  officer.me()->KuleDik(1, 1);
  leader.me()->KuleDik(0, 1);
  leader.me()->KuleDik(1, 13);
  settle();
  EXPECT_TRUE(officer.take("TargetKuleDik").empty());
  EXPECT_TRUE(leader.take("TargetKuleDik").empty());
  // Level 1 on place 1: paid from the treasury (both members hear it), under construction, then built.
  leader.me()->KuleDik(1, 1);
  settle();
  EXPECT_EQ(leader.int_of("TargetKuleDik"), 1);
  EXPECT_EQ(leader.int_of("TargetSetFiloAltin"), 19000);
  EXPECT_EQ(officer.int_of("TargetSetFiloInci"), 90);
  leader.me()->AdaninKulelerininBilgileriniCekSunucu();
  settle();
  EXPECT_EQ(panel(leader), codes_with({{1, -1}}));
  leader.me()->KuleDik(2, 1);  // being built: refused
  settle();
  EXPECT_TRUE(leader.take("TargetKuleDik").empty());
  seconds(1.5f);
  leader.me()->AdaninKulelerininBilgileriniCekSunucu();
  settle();
  EXPECT_EQ(panel(leader), codes_with({{1, 1}}));
  // Not above the tower standing: refused; an upgrade to 3 is paid.
  leader.me()->KuleDik(1, 1);
  leader.me()->KuleDik(3, 1);
  settle();
  EXPECT_EQ(leader.take("TargetKuleDik").size(), 1u);
  EXPECT_EQ(leader.int_of("TargetSetFiloInci"), 50);
  // The limit of three towers: a third place is built, a fourth refused with 2.
  leader.me()->KuleDik(1, 2);
  leader.me()->KuleDik(1, 3);
  settle();
  auto answers = leader.take("TargetKuleDik");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(answers[0].args.at(0)), 1);
  EXPECT_EQ(std::get<int32_t>(answers[1].args.at(0)), 2);
  // Pearls: 40 left, a level 3 needs 40, another one finds the treasury short.
  seconds(1.5f);
  leader.me()->KuleDik(3, 2);
  leader.me()->KuleDik(3, 12);
  settle();
  EXPECT_EQ(leader.int_of("TargetKuleDik"), 1);
  EXPECT_EQ(leader.take("TargetFiloInciYetersiz").size(), 1u);
}

TEST_F(DemoIslands, RepairOnlyADamagedTowerByTheLeaderOrAssistant) {
  Client& leader = sign_in("adabeyi", "kule5kale");
  Client& officer = sign_in("gozcu", "burc1212");
  officer.me()->KuleTamiret(12);
  leader.me()->KuleTamiret(1);  // an empty place
  settle();
  EXPECT_EQ(officer.int_of("TargetKuleTamiret"), 2);
  EXPECT_EQ(leader.int_of("TargetKuleTamiret"), 2);
  leader.me()->KuleTamiret(12);
  settle();
  EXPECT_EQ(leader.int_of("TargetKuleTamiret"), 1);
  EXPECT_EQ(leader.int_of("TargetSetFiloAltin"), 19500);
  leader.me()->AdaninKulelerininBilgileriniCekSunucu();
  leader.me()->KuleTamiret(12);  // repaired already
  settle();
  auto replies = leader.take("TargetAdaninKulelerininBilgileriniCekSunucu");
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(repairs(replies[0]), std::vector<bool>(12, false));
  EXPECT_EQ(leader.int_of("TargetKuleTamiret"), 2);
}

TEST_F(DemoIslands, TheIslandsTabListsTheFleetsIslandsWithTheirTowers) {
  Client& captain = sign_in("kaptan", "denizci42");
  captain.me()->FiloIciAdalariYukle();
  settle();
  auto replies = captain.take("TargetFiloIciAdalariYukle");
  ASSERT_EQ(replies.size(), 1u);
  const auto& a = replies[0].args;
  ASSERT_EQ(a.size(), 31u);
  auto ints_at = [&](size_t i) { return std::get<net::NetArray<int32_t>>(a.at(i)).value_or(std::vector<int32_t>{}); };
  EXPECT_EQ(ints_at(0), (std::vector<int32_t>{0, 1, 0, 0, 0, 0, 0, 1, 0, 0}));
  // Map 6: a level 2 on place 1 at 120,000 of 250,000 and a level 1 on place 4.
  EXPECT_EQ(ints_at(2)[0], 2);
  EXPECT_EQ(ints_at(2)[3], 1);
  EXPECT_EQ(ints_at(11 + 2)[0], 250000);
  EXPECT_EQ(ints_at(12 + 2)[0], 120000);
  EXPECT_EQ(ints_at(12 + 2)[3], 100000);
}

TEST_F(DemoIslands, AScenarioConquestTellsEveryClientAndTheOldOwnerLosesThePanel) {
  test_support::TempFolder tmp{"naval-island-conquest"};
  const auto file = tmp / "conquest.txt";
  std::ofstream(file) << "wait-signin 2 30\ndo island 5 FNR\ndo island 15 FNR\n";
  start({{"scenario", file.string()}});
  game_manager_on_clients = true;
  Client& leader = sign_in("adabeyi", "kule5kale");
  Client& captain = sign_in("kaptan", "denizci42");
  for (int i = 0; i < 4; ++i) {
    server->step(0.5f);
    settle();
  }
  for (Client* c : {&leader, &captain}) {
    auto owners = c->take("ClienRpcFiloAdalariYukleEleDegistirenAda");
    ASSERT_EQ(owners.size(), 1u);  // map 15 has no island: no second one
    EXPECT_EQ(texts(owners[0].args.at(0))[0], "FNR");
    auto notices = c->take("SunucuBildirimleri");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(std::get<int32_t>(notices[0].args.at(0)), 2);
    EXPECT_EQ(std::get<int32_t>(notices[0].args.at(1)), 5);
  }
  leader.me()->AdaninKulelerininBilgileriniCekSunucu();
  leader.me()->KuleDik(1, 1);
  settle();
  EXPECT_TRUE(leader.take("TargetAdaninKulelerininBilgileriniCekSunucu").empty());
  EXPECT_TRUE(leader.take("TargetKuleDik").empty());
}

}  // namespace
}  // namespace social_test
