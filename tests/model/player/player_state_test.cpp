// Player's defaults and its replicated block: the full form, the delta form, and when the change
// handlers run.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/hooks.h"
#include "model/player.h"
#include "platform/scene/scene.h"
#include "tests/support/net_fixture.h"

// Reads the fields that always start at their defaults.
class PlayerTestPeer {
 public:
  static const std::string& oyuncuKayitTarihi(const Player& p) { return p.oyuncuKayitTarihi; }
  static bool bildirimGosteriliyor(const Player& p) { return p.bildirimGosteriliyor; }
  static float olmeTimer(const Player& p) { return p.olmeTimer; }
  static float doubleClickDelay(const Player& p) { return p.doubleClickDelay; }
  static int32_t kritikIsabetIhtimali(const Player& p) { return p.kritikIsabetIhtimali; }
  static float gemiOlmeLobiyeIsinlamaTimer(const Player& p) {
    return p.gemiOlmeLobiyeIsinlamaTimer;
  }
  // Listed in ascending order of their codes, so that the test can compare them with 0 to 4.
  static std::vector<int32_t> assistant_codes(const Player& p) {
    return {p.YARDIMCIKAPTANDURUYOR, p.YARDIMCIKAPTANDOLASIYOR, p.YARDIMCIKAPTANHEDEFINEYAKLASIYOR,
            p.YARDIMCIKAPTANSAVASTA, p.YARDIMCIKAPTANPIRILTITOPLAMAYAGIDIYOR};
  }
};

namespace {

using platform::net::NetString;
using platform::net::Reader;
using platform::net::Writer;

// Turns values of different types into text so that they fit one table. A null string gives null
// and an empty one gives a pair of quotes, which keeps the two apart.
template <class T>
std::string text(const T& v) {
  std::ostringstream s;
  if constexpr (std::is_same_v<T, NetString>) {
    s << (v ? "\"" + *v + "\"" : std::string("null"));
  } else if constexpr (std::is_same_v<T, platform::Vec3>) {
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  } else if constexpr (std::is_same_v<T, std::vector<std::string>> ||
                       std::is_same_v<T, std::vector<int32_t>>) {
    // Only the length is shown, which is enough while the expected lists are empty. Two lists of
    // equal length would compare equal.
    s << "[" << v.size() << " entries]";
  } else {
    // A bool prints as 0 or 1, and a float with the stream's default six significant digits, so
    // 0.3f gives 0.3.
    s << v;
  }
  return s.str();
}

TEST(PlayerDefaults, FreshPlayerHasTheDataModelDefaults) {
  const Player p;
  using Peer = PlayerTestPeer;
  struct Row {
    const char* field;
    std::string actual, expected;
  };
// Both sides go through text() on their own, so a row compares printed forms and not types. The
// expression itself becomes the label of a failure. A value with a comma outside parentheses would
// be split into two macro arguments.
#define ROW(expr, value) \
  Row { #expr, text(expr), text(value) }
  const Row rows[] = {
      ROW(p.oyuncuId, -1),
      ROW(p.oyuncuKullanilanGemiId, -1),
      ROW(p.oyuncuFiloId, -1),
      ROW(p.OyuncuYetkiID, -1),
      ROW(p.OyuncuSatilacakTopID, -1),
      ROW(p.GemiAnimasyonuSonGirilenId, -1),
      ROW(p.haritaciSubayVurulanHaritaId, -1),
      ROW(p.GuverteSeviyesi, 1),
      ROW(p._kullanilanCephaneId, 1),
      ROW(p.haritaciSubaySeviyesi, 1),
      ROW(p.maxFiloUyeSayisi, 75),
      ROW(p.saldirihizi, 6.0f),
      ROW(p.zipkinSaldiriHizi, 5.0f),
      ROW(p.roketSaldiriHizi, 10.0f),
      ROW(p.menzil, 10.0f),
      ROW(p.zipkinMenzil, 4.0f),
      ROW(p.roketMenzil, 15.0f),
      ROW(p.tamirHizi, 5.0f),
      ROW(p.tamirMiktari, 300.0f),
      ROW(p.hizTasiEtkiSuresi, 5.0f),
      ROW(p.hizTasiKullanmaIcinGerekliSure, 10.0f),
      ROW(p.isikTilsimiKullanmaIcinGerekliSure, 300.0f),
      ROW(p.YardimciKaptanDusunmeSuresi, 1.0f),
      ROW(p.GemiHareketEtsin, true),
      ROW(p.OyunaGirisYapildimi, false),
      ROW(p.saldiridurumu, false),
      ROW(p.Can, 0),
      ROW(p.seviye, 0),
      ROW(p.oyuncuAltin, 0),
      ROW(p.target, platform::Vec3{}),
      ROW(p.oyuncuadi, NetString("")),
      ROW(p.RutbeId, NetString("")),
      ROW(p.OyuncuFiloKisaltma, NetString("")),
      ROW(p.OyuncuFiloAd, std::string()),
      ROW(p.OyuncuFiloAciklama, std::string()),
      ROW(p.DusmanFilolarKisaAdListesi, std::vector<std::string>()),
      ROW(p.DusmanFilolarUyeSayisiListesi, std::vector<int32_t>()),
      ROW(p.DostFilolarKisaAdListesi, std::vector<std::string>()),
      ROW(p.DostFilolarUyeSayisiListesi, std::vector<int32_t>()),
      ROW(Peer::oyuncuKayitTarihi(p), std::string()),
      ROW(Peer::bildirimGosteriliyor(p), false),
      ROW(Peer::olmeTimer(p), 10.0f),
      ROW(Peer::doubleClickDelay(p), 0.3f),
      ROW(Peer::kritikIsabetIhtimali(p), 1),
      ROW(Peer::gemiOlmeLobiyeIsinlamaTimer(p), 2.0f),
  };
#undef ROW
  for (const Row& r : rows) EXPECT_EQ(r.actual, r.expected) << r.field;
  EXPECT_EQ(PlayerTestPeer::assistant_codes(p), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

// Levels outside 1 to 14 give no value at all, tried here with the neighbours 0 and 15 and with a
// negative level.
TEST(PlayerDefaults, ExperienceTableCoversLevelsOneToFourteen) {
  const Player p;
  EXPECT_EQ(p.gerekliTecrubePuan(1), 10000);
  EXPECT_EQ(p.gerekliTecrubePuan(4), 160000);
  EXPECT_EQ(p.gerekliTecrubePuan(5), 640000);  // four times the fourth, not double
  EXPECT_EQ(p.gerekliTecrubePuan(14), 160000000);
  EXPECT_EQ(p.gerekliTecrubePuan(0), std::nullopt);
  EXPECT_EQ(p.gerekliTecrubePuan(15), std::nullopt);
  EXPECT_EQ(p.gerekliTecrubePuan(-1), std::nullopt);
}

// Passing true asks for the full form, which carries every field and starts with the first one,
// with no mask in front. The bytes are copied out because the writer ends with this function.
std::vector<uint8_t> full_block(Player& p) {
  Writer w;
  p.serialize_state(w, true);
  return {w.bytes().begin(), w.bytes().end()};
}

TEST(PlayerState, FullBlockWithEmptyOrNullStringsIs102Bytes) {
  Player p;
  const auto bytes = full_block(p);
  // A change in the number, order or width of the replicated fields shows up here or in the
  // offsets below.
  ASSERT_EQ(bytes.size(), 102u);
  // The three strings: rank at 45, name at 59, fleet tag last; empty is the prefix 1.
  for (size_t at : {45u, 59u, 100u}) {
    EXPECT_EQ(bytes[at], 1) << at;
    EXPECT_EQ(bytes[at + 1], 0) << at;
  }
  Reader r(bytes);
  // The reads follow the bit order and confirm the offsets above. Bits 0 to 10 take 44 bytes and
  // bit 11 one, so the rank starts at 45. Bits 12 to 17 take 10 and oyuncuId 4, so the name starts
  // at 59.
  EXPECT_EQ(r.read_int32(), 0);     // bit 0
  EXPECT_EQ(r.read_int32(), 0);     // bit 1
  EXPECT_EQ(r.read_float(), 6.0f);  // bit 2 saldirihizi
  r.skip(8 * 4);                    // bits 3 to 10
  EXPECT_FALSE(r.read_bool());      // bit 11
  r.skip(2 + 4 + 4);                // bits 12 to 17
  EXPECT_EQ(r.read_int32(), -1);    // bit 18 oyuncuId
  r.skip(2 + 1 + 4 + 4 + 4);        // bits 19 to 23
  EXPECT_EQ(r.read_int32(), 1);     // bit 24 GuverteSeviyesi
  r.skip(1);                        // bit 25
  EXPECT_EQ(r.read_int32(), -1);    // bit 26 oyuncuKullanilanGemiId

  // Null and empty strings both consist of the two-byte prefix alone, so the size stays the same
  // and only the prefix goes from 1 to 0.
  p.RutbeId = p.oyuncuadi = p.OyuncuFiloKisaltma = std::nullopt;
  const auto nulls = full_block(p);
  ASSERT_EQ(nulls.size(), 102u);
  for (size_t at : {45u, 59u, 100u}) EXPECT_EQ(nulls[at], 0) << at;
}

// A client's Player whose change handlers record, through the bodies installed for them, which
// ran (by handler name), and the fleet tag at each run.
struct Observed {
  // Only one Observed may be alive at a time, because the installed bodies find it through a
  // single static pointer.
  Player p;
  std::vector<std::string> runs;
  std::vector<NetString> tag_at_run;
  model::Hooks hooks;
  // Declared after hooks, which it refers to, so it is destroyed first and the hooks are no longer
  // active when they go.
  model::Hooks::Active active{hooks};

  Observed() {
    // Set before anything is applied, since a body that finds no current object records nothing.
    current() = this;
    install<on::Player::SyncOyuncuAdiYazdir>();
    install<on::Player::SyncYardimciKaptanKafasiGoster>();
    install<on::Player::BotTabibiFonk>();
    install<on::Player::MaksCanKontrol>();
    install<on::Player::CanKontrol>();
    install<on::Player::SyncGuverteSeviyesi>();
    install<on::Player::GemiKullan>();
    install<on::Player::GemiHareketEttir>();
    install<on::Player::HizKontrol>();
    install<on::Player::HizTasiAnimasyonAktiflikDurumu>();
  }
  ~Observed() { current() = nullptr; }
  // The initial flag has to match the form in which the block was written. Reaching the end proves
  // that the reader consumed exactly what the writer produced.
  void apply(std::span<const uint8_t> block, bool initial = false) {
    Reader r(block);
    p.deserialize_state(r, initial);
    EXPECT_TRUE(r.at_end());
  }

 private:
  // Returns a reference to the static pointer, so that the constructor and the destructor can
  // assign to it.
  static Observed*& current() {
    static Observed* o = nullptr;
    return o;
  }
  template <class E>
  void install() {
    // The lambda captures nothing and gets its object from current(). One template serves each
    // event type, as the name recorded comes from E.
    hooks.body<E>(
        [](const E& e) {
          Observed* o = current();
          if (!o) return;
          // Keeps the part after the class, so Player::CanKontrol is recorded as CanKontrol. The
          // event name has to contain the two colons.
          o->runs.emplace_back(E::event_name.substr(E::event_name.find("::") + 2));
          // Copied at the time of the run, because a field later in the same block can still
          // change the tag.
          o->tag_at_run.push_back(e.self.OyuncuFiloKisaltma);
        },
        "test", E::event_name);
  }
};

// A Player on an object of its own, with no session: its setters only store and mark.
struct Standalone {
  // The scene comes first because p refers to a component created in it.
  platform::Scene scene;
  Player& p = scene.create_object("Gemi").add_component<Player>();
};

// A delta as the server writes it: the setters mark the bits, the block carries them.
std::vector<uint8_t> delta(const std::function<void(Player&)>& change) {
  // A fresh player for each delta, so the block holds only the bits that the given change marks.
  Standalone server;
  change(server.p);
  Writer w;
  // Passing false asks for the delta form: an 8-byte mask, then the marked fields in bit order.
  server.p.serialize_state(w, false);
  return {w.bytes().begin(), w.bytes().end()};
}

TEST(PlayerState, DeltaWithBitsZeroAndTwentySeven) {
  const auto block = delta([](Player& s) {
    s.set_oyuncuMaksTopYuvasi(7);
    s.set_target({1.5f, -2, 0});
  });
  // The mask, one int and three floats, 24 bytes together.
  ASSERT_EQ(block.size(), 8u + 4 + 12);
  Reader r(block);
  EXPECT_EQ(r.read_u64(), (1ull << 0) | (1ull << 27));
  Observed o;
  o.apply(block);
  EXPECT_EQ(o.p.oyuncuMaksTopYuvasi, 7);
  EXPECT_EQ(o.p.target, (platform::Vec3{1.5f, -2, 0}));
  EXPECT_EQ(o.runs, std::vector<std::string>{"GemiHareketEttir"});  // bit 0 has no handler
}

TEST(PlayerState, DeltaWithOnlyTheFleetTagRunsTheNameHandlerOnceWhenItChanges) {
  const auto block = delta([](Player& s) { s.set_OyuncuFiloKisaltma(NetString("KRL")); });
  // The mask, the string's two-byte prefix and its three letters, 13 bytes together.
  ASSERT_EQ(block.size(), 8u + 2 + 3);
  Observed o;
  o.apply(block);
  EXPECT_EQ(o.p.OyuncuFiloKisaltma, NetString("KRL"));
  EXPECT_EQ(o.runs, std::vector<std::string>{"SyncOyuncuAdiYazdir"});
  // Handlers depend on a difference from the stored value and not on the bit being present in the
  // mask.
  o.apply(block);  // the same value again: no handler
  EXPECT_EQ(o.runs, std::vector<std::string>{"SyncOyuncuAdiYazdir"});
}

TEST(PlayerState, NameAndFleetTagTogetherRunTheNameHandlerTwiceInBitOrder) {
  // The tag is set first on purpose. The block is still written in bit order, where the name comes
  // before the tag, so the order of the setters has no effect on the client.
  const auto block = delta([](Player& s) {
    s.set_OyuncuFiloKisaltma(NetString("KRL"));
    s.set_oyuncuadi(NetString("Barbaros"));
  });
  Observed o;
  o.apply(block);
  EXPECT_EQ(o.p.oyuncuadi, NetString("Barbaros"));
  // Each field's handler runs as soon as that field is read, before the next one. That is why the
  // same handler runs twice and is not merged into one run at the end.
  ASSERT_EQ(o.runs, (std::vector<std::string>{"SyncOyuncuAdiYazdir", "SyncOyuncuAdiYazdir"}));
  // The first run sees the new name with the old tag, the second both new.
  EXPECT_EQ(o.tag_at_run[0], NetString(""));
  EXPECT_EQ(o.tag_at_run[1], NetString("KRL"));
}

// The full block carries every field, yet only the three that differ from a fresh client's values
// run a handler, for example the ship id going from -1 to 3. The runs come in block order, not in
// the order of the setters.
TEST(PlayerState, FirstFullBlockRunsTheHandlersOfFieldsOffTheirDefaults) {
  Standalone server;
  server.p.set_Can(500);
  server.p.set_oyuncuKullanilanGemiId(3);
  server.p.set_oyuncuadi(NetString("Turgut"));
  const auto block = full_block(server.p);
  Observed o;
  o.apply(block, true);
  EXPECT_EQ(o.runs, (std::vector<std::string>{"SyncOyuncuAdiYazdir", "CanKontrol", "GemiKullan"}));
  EXPECT_EQ(o.p.Can, 500);
}

TEST(PlayerState, LocalWriteOnAClientMarksTheBitButRunsNoHandler) {
  core_test::NetFixture f;
  // Static so that the captureless lambda below can reach it, and cleared because it keeps its
  // contents if the test is repeated in one process.
  static std::vector<int> moves;
  moves.clear();
  model::Hooks hooks;
  hooks.body<on::Player::GemiHareketEttir>([](const on::Player::GemiHareketEttir&) { moves.push_back(27); }, "test",
                                           "GemiHareketEttir");
  model::Hooks::Active active(hooks);
  // The mask is compared as a whole further down, so bits marked earlier have to go.
  f.player.clear_dirty();

  f.session.be_client();
  f.player.set_target({4, 5, 0});
  EXPECT_EQ(f.player.target, (platform::Vec3{4, 5, 0}));
  EXPECT_EQ(f.player.dirty_mask(), 1ull << 27);
  EXPECT_TRUE(moves.empty());

  f.session.be_host();  // a host's own write runs the handler, once
  f.player.set_target({6, 5, 0});
  // The same value again, which must not add a second run.
  f.player.set_target({6, 5, 0});
  EXPECT_EQ(moves, std::vector<int>{27});
}

}  // namespace
