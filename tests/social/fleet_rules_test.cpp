// The demo world's fleet rules (tools/localserver/demo/fleet_rules.cpp) with several players over
// the loopback transport: each player is a bare client whose Player only stores what arrives, so
// a test sees every call the server sends and can send any request, also one its panel would not
// offer. Every rule holds on the server; a forged request changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/call_registration.h"
#include "model/call_values.h"
#include "model/player.h"
#include "platform/loop/scene_fixture.h"
#include "platform/net/loopback_transport.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_identity.h"
#include "platform/net/network_transform.h"
#include "platform/net/session.h"
#include "tests/social/fleet_fixture.h"
#include "tools/localserver/demo/demo_world.h"
#include "tools/localserver/local_server.h"
#include "ui/fleet_gates.h"

namespace social_test {
namespace {

// One player: a client scene with the Player template the server spawns, recording each call
// that reaches it (by name, with its arguments and the object it arrived on).
struct Received {
  std::string name;
  std::vector<net::NetValue> args;
  uint32_t on;  // net id
};

struct Client {
  platform::SceneFixture f;
  std::unique_ptr<net::NetSession> session;
  std::vector<Received> got;

  explicit Client(std::unique_ptr<net::Transport> transport) {
    // The networked components of the demo world's player, in its order.
    platform::GameObject& t = f.scene.create_template("Player");
    t.add_component<net::NetworkIdentity>();
    t.add_component<Player>();
    t.add_component<net::NetworkTransform>();
    t.add_component<platform::nav::PathFollower>();
    session = std::make_unique<net::NetSession>(f.scene, net::SessionRole::Client, std::move(transport));
    session->attach(f.loop);
    session->set_call_observer([this](const net::IncomingCall& c) {
      std::string error;
      if (auto d = model::decode_call(c.call_id, c.payload, error)) got.push_back({std::string(d->call->name), d->args, c.net_id});
      return false;  // the Player stores it as well
    });
  }
  Player* me() {
    for (platform::GameObject* root : f.scene.roots())
      if (auto* p = root->get_component<Player>(); p && !root->destroyed() && p->is_local_player()) return p;
    return nullptr;
  }
  // The copy on this client of the player named so (its replicated name).
  Player* ship_of(const std::string& name) {
    for (platform::GameObject* root : f.scene.roots())
      if (auto* p = root->get_component<Player>(); p && p->oyuncuadi && *p->oyuncuadi == name) return p;
    return nullptr;
  }
  std::string tag_of(const std::string& name) {
    Player* p = ship_of(name);
    return p ? std::string(ui::fleet::tag_text(p->OyuncuFiloKisaltma)) : "(no ship)";
  }
  // The calls of that name received since the last take, oldest first.
  std::vector<Received> take(const std::string& name) {
    std::vector<Received> out, rest;
    for (auto& r : got) (r.name == name ? out : rest).push_back(std::move(r));
    got = std::move(rest);
    return out;
  }
  int32_t int_of(const std::string& name) {
    auto calls = take(name);
    return calls.empty() ? -999 : std::get<int32_t>(calls.back().args.at(0));
  }
};

std::vector<std::string> texts(const net::NetValue& v) {
  std::vector<std::string> out;
  for (const auto& s : std::get<net::NetArray<net::NetString>>(v).value_or(std::vector<net::NetString>{}))
    out.push_back(s.value_or("(null)"));
  return out;
}

struct DemoFleets : ::testing::Test {
  net::LoopbackHub hub;
  std::unique_ptr<localserver::LocalServer> server;
  std::map<std::string, std::unique_ptr<Client>> players;

  void SetUp() override { start({}); }
  void start(const std::map<std::string, std::string, std::less<>>& options) {
    model::register_calls();
    localserver::Options o;
    o.port = 0;
    server = std::make_unique<localserver::LocalServer>(o, std::make_unique<net::LoopbackTransport>(hub));
    std::string error;
    ASSERT_TRUE(localserver::demo::install(*server, localserver::demo::default_accounts_file(), options, error)) << error;
    ASSERT_TRUE(server->start(error)) << error;
  }
  void step() {
    server->step();
    for (auto& [n, c] : players) c->f.step(1, 1.0f / 60);
  }
  bool pump(const std::function<bool()>& done, int frames = 120) {
    for (int i = 0; i < frames && !done(); ++i) step();
    return done();
  }
  void settle() {
    for (int i = 0; i < 6; ++i) step();
  }
  // Signs a player in and waits for the login reply.
  Client& sign_in(const std::string& name, const std::string& password) {
    auto& c = players[name] = std::make_unique<Client>(std::make_unique<net::LoopbackTransport>(hub));
    c->session->connect("127.0.0.1", server->port());
    EXPECT_TRUE(pump([&] { return c->me() != nullptr; }));
    c->me()->KullaniciGiris(name, password, "0.1v");
    EXPECT_TRUE(pump([&] {
      for (const auto& r : c->got)
        if (r.name == "GirisYapildiVeriDonusu") return true;
      return false;
    }));
    settle();
    return *c;
  }
};

TEST_F(DemoFleets, SignInPushesTheFleetAndEveryClientSeesTheTag) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& y = sign_in("yolcu", "pusula77");
  EXPECT_EQ(k.me()->oyuncuFiloId, 1);
  EXPECT_EQ(k.me()->OyuncuYetkiID, 1);
  EXPECT_EQ(k.me()->OyuncuFiloAd, "Deniz Kurtlari");
  EXPECT_EQ(k.me()->FiloAltin, 5000);
  EXPECT_EQ(k.me()->DostFilolarKisaAdListesi, std::vector<std::string>{"FNR"});
  EXPECT_EQ(k.me()->DostFilolarUyeSayisiListesi, std::vector<int32_t>{1});
  settle();
  EXPECT_EQ(y.tag_of("kaptan"), "DNZ");
  EXPECT_EQ(k.tag_of("yolcu"), "");
  EXPECT_EQ(y.me()->oyuncuFiloId, 0);
}

TEST_F(DemoFleets, ApplyAcceptAndTheNewMembersTagWithForgedRequestsRefused) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& g = sign_in("gemici", "demir1923");
  Client& y = sign_in("yolcu", "pusula77");
  // Search: an exact tag, a part of the name whatever its case.
  y.me()->FiloAramaIstegiYolla("DNZ", 0);
  y.me()->FiloAramaIstegiYolla("korsan", 1);
  y.me()->FiloAramaIstegiYolla("dnz", 0);
  settle();
  auto found = y.take("TargetArananFilolar");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(texts(found[0].args[2]), std::vector<std::string>{"DNZ"});
  EXPECT_EQ(texts(found[1].args[1]), std::vector<std::string>{"Fener Korsanlari"});
  EXPECT_EQ(std::get<int32_t>(found[2].args[4]), 0);

  y.me()->FiloBasvuruAtmaIstegiYolla(1);
  y.me()->FiloBasvuruAtmaIstegiYolla(1);   // applied already
  k.me()->FiloBasvuruAtmaIstegiYolla(2);   // in a fleet
  settle();
  EXPECT_EQ(y.int_of("TargetFiloBasvuruAtmaIslemiTamamlandi"), 0);
  EXPECT_EQ(k.int_of("TargetFiloBasvuruAtmaIslemiTamamlandi"), 0);

  // Only the leader and the assistant see and accept applications.
  y.me()->FiloBasvurulariniGoster();
  y.me()->FiloyaBasvuranOyuncuyuFiloyaEkle("yolcu");
  g.me()->FiloBasvurulariniGoster();
  settle();
  EXPECT_TRUE(y.take("TargetFiloBasvurulariniGoster").empty());
  EXPECT_EQ(y.int_of("TargetFiloyaBasvuranOyuncuyuFiloyaEkle"), 0);
  auto apps = g.take("TargetFiloBasvurulariniGoster");
  ASSERT_EQ(apps.size(), 1u);
  EXPECT_EQ(texts(apps[0].args[0]), std::vector<std::string>{"yolcu"});

  k.me()->FiloyaBasvuranOyuncuyuFiloyaEkle("lostromo");  // never applied
  k.me()->FiloyaBasvuranOyuncuyuFiloyaEkle("yolcu");
  settle();
  auto accepted = k.take("TargetFiloyaBasvuranOyuncuyuFiloyaEkle");
  ASSERT_EQ(accepted.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(accepted[0].args[0]), 3);
  EXPECT_EQ(std::get<int32_t>(accepted[1].args[0]), 1);
  EXPECT_EQ(y.me()->oyuncuFiloId, 1);
  EXPECT_EQ(y.me()->OyuncuYetkiID, 4);
  EXPECT_EQ(y.me()->OyuncuFiloAd, "Deniz Kurtlari");
  settle();
  EXPECT_EQ(k.tag_of("yolcu"), "DNZ");
  EXPECT_EQ(g.tag_of("yolcu"), "DNZ");

  // The member list: names, roles, levels and who is online, the leader first.
  y.me()->FiloUyeleriniGoster();
  settle();
  auto members = y.take("TargetFiloUyeleriniGoster");
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(texts(members[0].args[0]), (std::vector<std::string>{"kaptan", "gemici", "yolcu"}));
  EXPECT_EQ(std::get<net::NetArray<int32_t>>(members[0].args[1]).value(), (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(std::get<net::NetArray<int32_t>>(members[0].args[3]).value(), (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(DemoFleets, RolesKicksAndLeavingFollowTheRanks) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& g = sign_in("gemici", "demir1923");
  Client& y = sign_in("yolcu", "pusula77");
  y.me()->FiloBasvuruAtmaIstegiYolla(1);
  settle();
  g.me()->FiloyaBasvuranOyuncuyuFiloyaEkle("yolcu");
  settle();
  ASSERT_EQ(y.me()->oyuncuFiloId, 1);
  k.take("TargetFiloUyeleriniGoster");

  // Only the leader gives roles, and not the lead itself.
  g.me()->YetkiVer(2, "yolcu");
  y.me()->YetkiVer(1, "yolcu");
  k.me()->YetkiVer(0, "yolcu");
  k.me()->YetkiVer(2, "kaptan");
  settle();
  EXPECT_EQ(y.me()->OyuncuYetkiID, 4);
  EXPECT_TRUE(k.take("TargetFiloUyeleriniGoster").empty());
  k.me()->YetkiVer(2, "yolcu");
  settle();
  EXPECT_EQ(y.me()->OyuncuYetkiID, 3);
  EXPECT_EQ(k.take("TargetFiloUyeleriniGoster").size(), 1u);  // the leader's fresh list

  // The description: the leader and the assistant change it for every member online.
  y.me()->FiloAciklamasiniDegistir("forged");
  settle();
  EXPECT_EQ(k.me()->OyuncuFiloAciklama, "Demo fleet of kaptan");
  g.me()->FiloAciklamasiniDegistir("Toplanma: harita 5");
  settle();
  EXPECT_EQ(k.me()->OyuncuFiloAciklama, "Toplanma: harita 5");
  EXPECT_EQ(y.me()->OyuncuFiloAciklama, "Toplanma: harita 5");

  // Kicks: never the leader, an assistant only below itself.
  y.me()->FilodanOyuncuAt("gemici");
  g.me()->FilodanOyuncuAt("kaptan");
  settle();
  EXPECT_EQ(y.int_of("TargetFilodanOyuncuAt"), 0);
  EXPECT_EQ(g.int_of("TargetFilodanOyuncuAt"), 0);
  // The leader cannot leave; a member can, and loses the tag.
  k.me()->FilodanCikma();
  y.me()->FilodanCikma();
  settle();
  EXPECT_EQ(k.int_of("TargetFilodanCikma"), 2);
  EXPECT_EQ(y.int_of("TargetFilodanCikma"), 1);
  EXPECT_EQ(y.me()->oyuncuFiloId, 0);
  EXPECT_EQ(y.me()->OyuncuYetkiID, -1);
  settle();
  EXPECT_EQ(k.tag_of("yolcu"), "");
  g.me()->FilodanOyuncuAt("yolcu");  // no longer a member
  k.me()->FilodanOyuncuAt("gemici");
  settle();
  EXPECT_EQ(g.int_of("TargetFilodanOyuncuAt"), 0);
  EXPECT_EQ(k.int_of("TargetFilodanOyuncuAt"), 1);
  EXPECT_EQ(g.me()->oyuncuFiloId, 0);
}

TEST_F(DemoFleets, DonationsStayWithinTheStockAndTheTreasury) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& y = sign_in("yolcu", "pusula77");
  Client& l = sign_in("lostromo", "halat2024");
  y.me()->FiloyaBagisYap(100, 0);  // no fleet
  settle();
  EXPECT_EQ(y.int_of("TargetFiloyaBagisYap"), 0);
  k.me()->FiloyaBagisYap(25001, 0);  // more than the stock
  k.me()->FiloyaBagisYap(0, 0);
  k.me()->FiloyaBagisYap(10, 2);     // no such type
  settle();
  EXPECT_EQ(k.take("TargetFiloyaBagisYap").size(), 3u);
  EXPECT_EQ(k.me()->FiloAltin, 5000);
  k.me()->FiloyaBagisYap(1500, 0);
  k.me()->FiloyaBagisYap(20, 1);
  settle();
  auto answers = k.take("TargetFiloyaBagisYap");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(std::get<int32_t>(answers[1].args[0]), 1);
  EXPECT_EQ(k.int_of("TargetSetOyuncuAltin"), 23500);
  EXPECT_EQ(k.me()->FiloAltin, 6500);
  EXPECT_EQ(k.me()->FiloInci, 60);
  // A treasury near the top of 32 bits takes what fits and refuses what would not.
  ASSERT_EQ(l.me()->FiloAltin, 2147483600);
  l.me()->FiloyaBagisYap(48, 0);
  settle();
  EXPECT_EQ(l.int_of("TargetFiloyaBagisYap"), 0);
  l.me()->FiloyaBagisYap(47, 0);
  settle();
  EXPECT_EQ(l.int_of("TargetFiloyaBagisYap"), 1);
  EXPECT_EQ(l.me()->FiloAltin, 2147483647);
}

TEST_F(DemoFleets, WarAllianceAndNeutralUpdateBothFleetsAndAnnounceOncePerOnlineMember) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& g = sign_in("gemici", "demir1923");
  Client& l = sign_in("lostromo", "halat2024");
  Client& y = sign_in("yolcu", "pusula77");
  y.me()->FiloyaSavasAc("<b>");   // no fleet
  k.me()->FiloyaSavasAc("DNZ");   // its own fleet
  k.me()->FiloyaSavasAc("XYZ");   // no such fleet
  settle();
  EXPECT_TRUE(y.take("ClientRpcFiloyaSavasAc").empty());
  EXPECT_TRUE(k.me()->DusmanFilolarKisaAdListesi.empty());

  k.me()->FiloyaSavasAc("<b>");
  settle();
  EXPECT_EQ(k.me()->DusmanFilolarKisaAdListesi, std::vector<std::string>{"<b>"});
  EXPECT_EQ(g.me()->DusmanFilolarKisaAdListesi, std::vector<std::string>{"<b>"});
  EXPECT_EQ(l.me()->DusmanFilolarKisaAdListesi, std::vector<std::string>{"DNZ"});
  EXPECT_EQ(l.me()->DusmanFilolarUyeSayisiListesi, std::vector<int32_t>{2});
  // One broadcast on each online member's object of the declaring fleet, seen by every client.
  const uint32_t kaptan_id = k.me()->net_id(), gemici_id = g.me()->net_id();
  for (Client* c : {&k, &g, &l, &y}) {
    auto wars = c->take("ClientRpcFiloyaSavasAc");
    ASSERT_EQ(wars.size(), 2u);
    EXPECT_EQ(std::get<int32_t>(wars[0].args[0]), 1);
    EXPECT_EQ(std::get<net::NetString>(wars[0].args[1]), net::NetString("<b>"));
    std::set<uint32_t> on = {wars[0].on, wars[1].on};
    EXPECT_EQ(on, (std::set<uint32_t>{kaptan_id, gemici_id}));
  }
  // An alliance moves the fleet from one list to the other; neutral takes it out of both.
  l.me()->FiloylaDostOl("DNZ");
  settle();
  EXPECT_TRUE(k.me()->DusmanFilolarKisaAdListesi.empty());
  EXPECT_EQ(k.me()->DostFilolarKisaAdListesi, (std::vector<std::string>{"FNR", "<b>"}));
  EXPECT_EQ(k.take("ClientRpcFiloylaDostOl").size(), 1u);  // lostromo is its fleet's one member online
  g.me()->FiloyuTarafsizOlarakIsaretle("<b>");
  settle();
  EXPECT_EQ(k.me()->DostFilolarKisaAdListesi, std::vector<std::string>{"FNR"});
  EXPECT_TRUE(l.me()->DostFilolarKisaAdListesi.empty());
  EXPECT_TRUE(k.take("ClientRpcFiloylaDostOl").empty());
}

TEST_F(DemoFleets, FoundingNeedsFreeNamesTheBoundsAndNoFleet) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& y = sign_in("yolcu", "pusula77");
  k.me()->FiloKurmaIstegiYollaSunucuya("Yeni Filo", "YNF");        // in a fleet
  y.me()->FiloKurmaIstegiYollaSunucuya("deniz kurtlari", "ABC");   // the name is taken
  y.me()->FiloKurmaIstegiYollaSunucuya("Yeni Filo", "DNZ");        // the tag is taken
  y.me()->FiloKurmaIstegiYollaSunucuya("Ab", "ABC");
  y.me()->FiloKurmaIstegiYollaSunucuya("Yeni Filo", "ABCD");
  settle();
  EXPECT_EQ(k.int_of("TargetFiloKurmaDenemesiDonus"), 0);
  auto refused = y.take("TargetFiloKurmaDenemesiDonus");
  ASSERT_EQ(refused.size(), 4u);
  for (const auto& r : refused) EXPECT_EQ(std::get<int32_t>(r.args[0]), 0);
  y.me()->FiloKurmaIstegiYollaSunucuya("Çağ Filosu 😀", "Çağ");
  settle();
  EXPECT_EQ(y.int_of("TargetFiloKurmaDenemesiDonus"), 1);
  EXPECT_GT(y.me()->oyuncuFiloId, 3);
  EXPECT_EQ(y.me()->OyuncuYetkiID, 1);
  settle();
  EXPECT_EQ(k.tag_of("yolcu"), "Çağ");
  // A description reaches the members of its own fleet only.
  y.me()->FiloAciklamasiniDegistir("Yeni aciklama");
  settle();
  EXPECT_EQ(y.me()->OyuncuFiloAciklama, "Yeni aciklama");
  EXPECT_EQ(k.me()->OyuncuFiloAciklama, "Demo fleet of kaptan");
}

// fleets.member_limit=2: the leader and the assistant fill fleet 1.
struct DemoFleetsOfTwo : DemoFleets {
  void SetUp() override { start({{"fleets.member_limit", "2"}}); }
};

TEST_F(DemoFleetsOfTwo, AFullFleetRefusesTheNextMember) {
  Client& k = sign_in("kaptan", "denizci42");
  Client& y = sign_in("yolcu", "pusula77");
  y.me()->FiloBasvuruAtmaIstegiYolla(1);
  settle();
  k.me()->FiloyaBasvuranOyuncuyuFiloyaEkle("yolcu");
  settle();
  EXPECT_EQ(k.int_of("TargetFiloyaBasvuranOyuncuyuFiloyaEkle"), 2);
  EXPECT_EQ(y.me()->oyuncuFiloId, 0);
}

}  // namespace
}  // namespace social_test
