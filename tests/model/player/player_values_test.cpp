// Value pushes as they arrive: each owner call's value lands in its field through the receiver,
// only where this process is not also the server.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/call_values.h"
#include "tests/support/net_fixture.h"

namespace {

using core_test::NetFixture;
using platform::net::NetArray;
using platform::net::NetString;
using platform::net::NetValue;

// Encodes the arguments and passes the payload to the receiver, so a test covers encoding,
// dispatch by id and the handler together. A failed ASSERT leaves only this helper, and the
// calling test goes on to its own checks.
void push(NetFixture& f, const char* name, std::vector<NetValue> args) {
  std::string error;
  auto call = model::encode_call("Player", name, args, error);
  ASSERT_TRUE(call) << error;
  // Ran is expected on a host too: the call is still dispatched there, and only the storing is
  // skipped.
  ASSERT_EQ(f.receive(f.player, call->call->id, call->payload), platform::net::DispatchResult::Ran)
      << name;
}

// The pushes whose setter or field name differs from the call's, and a few plain ones.
struct IntPush {
  const char* call;
  // Reads the field afresh each time, so one row serves for the value before a push and after it.
  std::function<int32_t(const Player&)> field;
};
// A row fits only a call that takes one int32 and stores it unchanged, since the test pushes 4321
// and expects 4321 back. Fields with flag-like names are held to this as well: they keep the whole
// number, not just zero or one.
const IntPush kIntPushes[] = {
    {"TargetSetOyuncuAltin", [](const Player& p) { return p.oyuncuAltin; }},
    {"TargetSetOyuncuKristal", [](const Player& p) { return p.Kristal; }},
    {"TargetSetOyuncuHiztasi", [](const Player& p) { return p.oyuncuHizTasi; }},
    {"TargetSetOyuncuHavaiFisek", [](const Player& p) { return p.oyuncuHavaiFisekGulle; }},
    {"TargetOyuncuYildirimRoket", [](const Player& p) { return p.oyuncuYildirimRoket; }},
    {"TargetSetOyuncuTerubePuani", [](const Player& p) { return p.oyuncuTecrubePuan; }},
    {"TargetSetElitPuani", [](const Player& p) { return p.oyuncuElitPuan; }},
    {"TargetSetToplamHarcananBeceriPuani",
     [](const Player& p) { return p.ToplamHarcananBeceriYetenegi; }},
    {"TargetSetToplamKullanilabilirBeceriPuani",
     [](const Player& p) { return p.KullanilabilirBeceriPuani; }},
    {"TargetSetBeceriIsabetOlasiligi",
     [](const Player& p) { return p.BeceriIsabetOlasiligiArtma; }},
    {"TargetSetKuruKafaliSiyahTasarimi", [](const Player& p) { return p.KuruKafaliSiyaTasarimi; }},
    {"TargetSetSetSultanGemiTasarimi", [](const Player& p) { return p.SultanGemiTasarimi; }},
    {"TargetSetArcaTasarimi", [](const Player& p) { return p.ArcaGemiTasarimi; }},
    {"TargetHayaletGemiTasarimi", [](const Player& p) { return p.HayaletGemiTasarimi; }},
    {"TargetSetGunlukPiriltiToplama",
     [](const Player& p) { return p.GunlukPiriltiToplamaGoreviDuruyormu; }},
    {"TargetSetGunlukBaronaHasarver",
     [](const Player& p) { return p.GunlukBaronaHasarverGoreviDuruyormu; }},
    {"TargetSetOyuncufiloID", [](const Player& p) { return p.oyuncuFiloId; }},
    {"TargetSetYetkiId", [](const Player& p) { return p.OyuncuYetkiID; }},
    {"TargetSetOyunYetkisiDurum", [](const Player& p) { return p.oyunYetkisiDurum; }},
    {"TargetSetHBKitabi", [](const Player& p) { return p.hbKitabi; }},
    {"TargetSetOyuncuSeviye", [](const Player& p) { return p.seviye; }},
    {"TargetSetOyuncuId", [](const Player& p) { return p.oyuncuId; }},
    {"TargetSetGuverteSeviyesi", [](const Player& p) { return p.GuverteSeviyesi; }},
    {"TargetSetMaksTopYuvasi", [](const Player& p) { return p.oyuncuMaksTopYuvasi; }},
    {"TargetSetDonanilmisTopsayisi", [](const Player& p) { return p.oyuncuDonanilmisTopSayisi; }},
    {"TargetSetLC4Depo", [](const Player& p) { return p.LC4Depo; }},
    {"TargetSetEtkinlikKalanLC4", [](const Player& p) { return p.etkinlikKalanLC4; }},
};

// Each row runs on one player, first as host and then as client. The second push has to change the
// field, which shows that the first left it alone because of the role and not because the call
// does nothing.
TEST(ValuePushes, StoreOnAClientAndNothingOnAHost) {
  for (const IntPush& push_row : kIntPushes) {
    SCOPED_TRACE(push_row.call);
    NetFixture f;
    f.session.be_host();
    const int32_t before = push_row.field(f.player);
    push(f, push_row.call, {int32_t{4321}});
    EXPECT_EQ(push_row.field(f.player), before) << "a host keeps the server's copy";
    f.session.be_client();
    push(f, push_row.call, {int32_t{4321}});
    EXPECT_EQ(push_row.field(f.player), 4321);
  }
}

// The mask must equal bits 14, 16 and 24 exactly, so a field stored without being marked fails the
// test, and so does an extra marked one.
TEST(ValuePushes, ReplicatedFieldsGoThroughTheirSetters) {
  NetFixture f;
  // Drops any bits set while the fixture was built, so the mask below comes from these pushes
  // alone.
  f.player.clear_dirty();
  push(f, "TargetSetOyuncuBarutDurum", {true});
  push(f, "TargetSetOyuncuTamirDurum", {true});
  push(f, "TargetSetGuverteSeviyesi", {int32_t{12}});
  EXPECT_TRUE(f.player.oyuncuBarutDurum);
  EXPECT_TRUE(f.player.oyuncuTamirDurumu);
  EXPECT_EQ(f.player.dirty_mask(), (1ull << 14) | (1ull << 16) | (1ull << 24));
}

// The total is summed from the mounted counts: 2 + 3 + 4 gives 9, while adding the depot's 50
// would give 59.
TEST(ValuePushes, MountedCannonsAreRecountedOnEveryStore) {
  NetFixture f;
  push(f, "TargetSetLC1Gemi", {int32_t{2}});
  push(f, "TargetSetMC1Gemi", {int32_t{3}});
  push(f, "TargetSetOtuzKilolukTopGemi", {int32_t{4}});  // LC-3
  push(f, "TargetSetLC4Depo", {int32_t{50}});            // the depot does not count
  EXPECT_EQ(f.player.LC3Gemi, 4);
  EXPECT_EQ(f.player.oyuncuDonanilmisTopSayisi, 9);
  // Puts a wrong total in place. A store that returned early because the count is already 2 would
  // leave this 0.
  f.player.set_oyuncuDonanilmisTopSayisi(0);
  push(f, "TargetSetLC1Gemi", {int32_t{2}});  // unchanged count, still recounted
  EXPECT_EQ(f.player.oyuncuDonanilmisTopSayisi, 9);
  push(f, "TargetSetLC2Gemi", {int32_t{2147483647}});  // outside input wraps, never overflows
  // The expected sum is formed unsigned because signed overflow is undefined in C++: 2147483647 +
  // 9 is 2147483656, which reads as -2147483640 in an int32.
  EXPECT_EQ(f.player.oyuncuDonanilmisTopSayisi, static_cast<int32_t>(2147483647u + 9u));
}

// One push sets both the skill value and the interval that follows from it, here 3 and 4.7. Only
// bit 3 may become dirty.
TEST(ValuePushes, HarpoonReloadSkillSetsTheHarpoonInterval) {
  NetFixture f;
  f.player.clear_dirty();
  push(f, "TargetSetBeceriZipkinDoldurmaSuresi", {int32_t{3}});
  EXPECT_EQ(f.player.BeceriZipkinDoldurmaSuresi, 3);
  EXPECT_FLOAT_EQ(f.player.zipkinSaldiriHizi, 4.7f);
  EXPECT_EQ(f.player.dirty_mask(), 1ull << 3);
}

TEST(ValuePushes, SeveralValuesLandInOrder) {
  NetFixture f;
  // Eight different values, so any two that were swapped on the way would show.
  push(f, "TargetSetOyuncuVegaHaritaParcasi",
       {int32_t{1}, int32_t{2}, int32_t{3}, int32_t{4}, int32_t{5}, int32_t{6}, int32_t{7},
        int32_t{8}});
  const Player& p = f.player;
  EXPECT_EQ((std::vector<int32_t>{p.VegaHaritaParcasi, p.VegaHaritasi, p.SiriusHaritaParcasi,
                                  p.SiriusHaritasi, p.CapellaHaritaParcasi, p.CapellaHaritasi,
                                  p.RegulusHaritaParcasi, p.RegulusHaritasi}),
            (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  push(f, "TargetSetOyuncuOzelGemi", {int32_t{1}, int32_t{0}, int32_t{1}});
  EXPECT_EQ((std::vector<int32_t>{p.oyuncuOzelGemi1, p.oyuncuOzelGemi2, p.oyuncuOzelGemi3}),
            (std::vector<int32_t>{1, 0, 1}));
  push(f, "TargetSetOyuncuYardimciKaptanDurumu", {int32_t{1}, int32_t{45}});
  EXPECT_EQ(p.OyuncuYardimciKaptanDurumu, 1);
  EXPECT_EQ(p.yardimciKaptanKalanDakika, 45);
  // Text outside ASCII must come through whole: in UTF-8 these 8 letters take 10 bytes.
  push(f, "TargetSetOyuncuFiloAciklama", {NetString("Açıklama")});
  EXPECT_EQ(p.OyuncuFiloAciklama, "Açıklama");
  push(f, "TargetSetOyuncuFiloAd", {NetString()});  // null arrives as empty
  EXPECT_EQ(p.OyuncuFiloAd, "");
}

TEST(ValuePushes, FleetListsAreReplacedWholeAndNullListsArriveEmpty) {
  NetFixture f;
  // The null name becomes an empty string and keeps its place, so index 1 still pairs it with 20.
  push(f, "TargetDusmanFilolariYukle",
       {NetArray<NetString>(std::vector<NetString>{NetString("AAA"), NetString()}),
        NetArray<int32_t>(std::vector<int32_t>{10, 20})});
  EXPECT_EQ(f.player.DusmanFilolarKisaAdListesi, (std::vector<std::string>{"AAA", ""}));
  EXPECT_EQ(f.player.DusmanFilolarUyeSayisiListesi, (std::vector<int32_t>{10, 20}));
  // Pushed onto filled lists, so a handler that skipped null or appended would leave the old
  // entries behind.
  push(f, "TargetDusmanFilolariYukle", {NetArray<NetString>(), NetArray<int32_t>()});
  EXPECT_TRUE(f.player.DusmanFilolarKisaAdListesi.empty());
  EXPECT_TRUE(f.player.DusmanFilolarUyeSayisiListesi.empty());
  // A null list may come with a filled one: each is stored by itself, and the differing lengths do
  // not stop the call.
  push(f, "TargetDostFilolariYukle",
       {NetArray<NetString>(std::vector<NetString>{NetString("DST")}), NetArray<int32_t>()});
  EXPECT_EQ(f.player.DostFilolarKisaAdListesi, (std::vector<std::string>{"DST"}));
  EXPECT_TRUE(f.player.DostFilolarUyeSayisiListesi.empty());
}

}  // namespace
