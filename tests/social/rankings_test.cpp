// Rankings and the profile on the shipped game: the chooser and the requests it sends, the
// player list (its 100-row limit, counts and scores a server may send wrong), the own line, the
// fleet list in the fleet panel's start view, and the profile's answer and date push.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player.h"
#include "platform/net/codec.h"
#include "platform/ui/dropdown.h"
#include "tests/social/fleet_fixture.h"
#include "ui/interface_labels_table.h"
#include "ui/languages_manager.h"

namespace social_test {
namespace {

const std::string kPanel = "/SiralamaCanvas/SiralamaPanel";
const std::string kNormal = kPanel + "/NormalSiralama";
const std::string kRows = kNormal + "/SiralamaListesi/Viewport/MenuSiralamacontent";
const std::string kFleetRows = kBaslangic + "/FiloSiralamaListesi/Viewport/FiloSiralamasicontent";
const std::string kRankPage = "/RankCanvas/RutbeSiralamsi";
const std::string kProfile = "/Canvas/ProfilPanel";

net::NetValue floats(const std::vector<float>& v) { return net::NetValue(net::NetArray<float>(v)); }

// Counts from 1: numbered("p", 3) gives p1, p2 and p3.
std::vector<std::string> numbered(const std::string& prefix, size_t n) {
  std::vector<std::string> out;
  for (size_t i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i + 1));
  return out;
}

// Plays the server's part by delivering ranking answers to the shipped client. The count is passed
// on as given and never derived from the lists, so a test can send one that disagrees with them.
struct RankingGame : FleetGame {
  void players(const std::vector<std::string>& names, const std::vector<std::string>& scores, int32_t count) {
    deliver("TargetSiralamaYukle", {strings(names), strings(scores), count});
  }
  void fleets(const std::vector<std::string>& names, const std::vector<std::string>& tags, const std::vector<float>& points,
              int32_t count) {
    deliver("TargetFiloSiralamaYukle", {strings(names), strings(tags), floats(points), count});
  }
  platform::Dropdown& chooser() { return *ui.at(kNormal + "/SiralamaDropDown").get_component<platform::Dropdown>(); }
};

TEST(RankingScene, TheLabelsOfTheRankingsProfileAndSpyPanelsShowTheirTexts) {
  RankingGame f;
  const LanguagesManager& lang = *LanguagesManager::Instance;
  size_t found = 0;
  for (const ui::InterfaceLabel& row : ui::kInterfaceLabels) {
    for (std::string_view member : {"GenelSiralama", "RutbeSiralama", "Rutbe", "Adi", "Miktar", "mevcutrubepuani", "Siralama",
                                    "ProfilBaslik", "KullaniciBilgileri", "OyuncuAdiProfil", "FiloAdiProfil",
                                    "ProfilKayitTarihi", "IstatistiklerinProfil", "CasusBaslikTMP", "CasusAraTMP",
                                    "CasusPanelWindTMP"}) {
      // A table row is checked only when its member is one of the sixteen names, and each match is
      // counted.
      if (row.member != member) continue;
      const platform::Label* label = lang.labels.find(member);
      ASSERT_NE(label, nullptr) << member;
      EXPECT_EQ(label->text(), f.t(row.key)) << member;
      ++found;
    }
  }
  // The loops pass over a name that has no row in the table, so only this total shows that one is
  // missing.
  EXPECT_EQ(found, 16u);
  EXPECT_EQ(f.chooser().options().at(3), f.t("Filo"));
}

TEST(RankingChooser, EachIdSendsAtMostOneRequestAndIdZeroResetsTheChooserSilently) {
  // Ids 0 to 3 each send one request and open the score page. Id 4 opens the rank page without a
  // request, and id 5, which matches neither page, opens nothing and sends nothing.
  const struct {
    int id;
    int requests;  // SiralamaYukle sent with the id
    bool score_page, rank_page;
  } cases[] = {{0, 1, true, false}, {1, 1, true, false}, {2, 1, true, false},
               {3, 1, true, false}, {4, 0, false, true}, {5, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    RankingGame f;
    f.ui.at(kPanel).set_active(true);
    // The score page starts closed, so finding it open afterwards is the handler's doing.
    f.ui.at(kNormal).set_active(false);
    // Starting at 2 without a notification sends no request that would spoil the count. It also
    // makes a reset visible: id 0 moves the chooser to 0, while the other ids, even 1 and 3, leave
    // it at 2.
    f.chooser().set_value_without_notify(2);
    call_handler(f.gm(), "NormalSirlamaAc", platform::HandlerArg::of(c.id));
    EXPECT_EQ(f.session.count("SiralamaYukle"), c.requests);
    // Ids 4 and 5 send nothing, so there is no last request to look into.
    if (c.requests) {
      EXPECT_EQ(f.session.last("SiralamaYukle")->at(0), net::NetValue(int32_t{c.id}));
    }
    EXPECT_EQ(f.shown(kNormal), c.score_page);
    EXPECT_EQ(f.shown(kRankPage), c.rank_page);
    EXPECT_EQ(f.chooser().value(), c.id == 0 ? 0 : 2);
  }
}

TEST(RankingChooser, APlayersChoiceSendsOnceAndTheRankPagesButtonsLeadBothWays) {
  RankingGame f;
  // The rank page's button opens the rankings on the experience list.
  f.ui.at(kRankPage).set_active(true);
  f.ui.click(kRankPage + "/GenelSiralamaAcButton");
  EXPECT_TRUE(f.shown(kPanel));
  EXPECT_TRUE(f.shown(kNormal));
  EXPECT_FALSE(f.shown(kRankPage));
  EXPECT_EQ(f.take_requests(), std::vector<std::string>{"SiralamaYukle"});
  // Unlike set_value_without_notify, this acts as the player's own choice, so the change itself
  // must send the request.
  f.chooser().choose(2);
  ASSERT_EQ(f.take_requests(), std::vector<std::string>{"SiralamaYukle"});
  f.ui.click(kPanel + "/GenelSiralamaButton");  // back to the first option: one request, not two
  EXPECT_EQ(f.take_requests(), std::vector<std::string>{"SiralamaYukle"});
  EXPECT_EQ(f.chooser().value(), 0);
  EXPECT_EQ(f.chooser().selected_text(), f.t("TecrubePuani"));
  // The rank page needs no list from the server, so switching to it sends nothing.
  f.ui.click(kPanel + "/RutbeSiralamaButton");
  EXPECT_TRUE(f.take_requests().empty());
  EXPECT_TRUE(f.shown(kRankPage));
  EXPECT_FALSE(f.shown(kNormal));
}

// The number of rows is the smallest of the count, the two list lengths and 100, with a negative
// count taken as 0. A count of 50 with three names and two scores gives 2 rows. The first score
// that does not parse as an int32 ends the list there, and later good ones are not shown: "5000",
// "12x", "7" gives a single row, "5,000". The lowest int32, -2147483648, still parses.
TEST(PlayerRanking, RowsFollowTheReplyWithinItsListsAndTheHundredRowLimit) {
  const auto hundred_fifty = numbered("p", 150);
  const std::vector<std::string> scores150(150, "1234567");
  const struct {
    const char* name;
    std::vector<std::string> names, scores;
    int32_t count;
    size_t rows;
    std::string last_place, last_score;
  } cases[] = {
      {"count 0", {"a", "b"}, {"1", "2"}, 0, 0, "", ""},
      {"150 rows", hundred_fifty, scores150, 150, 100, "100", "1,234,567"},
      {"count beyond the lists", {"a", "b", "c"}, {"10", "20"}, 50, 2, "2", "20"},
      {"negative count", {"a"}, {"1"}, -3, 0, "", ""},
      {"a score with letters ends the list", {"a", "b", "c"}, {"5000", "12x", "7"}, 3, 1, "1", "5,000"},
      {"a score beyond int32 ends the list", {"a", "b"}, {"-2147483648", "99999999999"}, 2, 1, "1", "-2,147,483,648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RankingGame f;
    // Three older rows come first, so each case also shows that a new answer clears the list, even
    // when it brings no rows.
    f.players({"old1", "old2", "old3"}, {"1", "2", "3"}, 3);
    f.players(c.names, c.scores, c.count);
    ASSERT_EQ(f.rows(kRows), c.rows);
    // The manager's own list of row objects must stay in step with the rows in the scene.
    EXPECT_EQ(f.gm().MenuSiralamaitemList.size(), c.rows);
    // The place counter is back at 0 after each answer. If it ran on, the first row here would
    // show 4 after the three older ones instead of 1.
    EXPECT_EQ(f.gm().Sira, 0);
    // With no rows there is nothing to read, and c.rows - 1 would wrap around because it is
    // unsigned.
    if (!c.rows) continue;
    EXPECT_EQ(f.row_text(kRows, 0, "Ad"), c.names[0]);
    EXPECT_EQ(f.row_text(kRows, 0, "Sira"), "1");
    EXPECT_EQ(f.row_text(kRows, c.rows - 1, "Sira"), c.last_place);
    EXPECT_EQ(f.row_text(kRows, c.rows - 1, "TecrubePuaniTXT"), c.last_score);
  }
}

TEST(PlayerRanking, NamesStayPlainTextAndTheOwnLineShowsPlaceNameAndScore) {
  RankingGame f;
  f.players({"<b>x</b>"}, {"42"}, 1);
  EXPECT_EQ(f.row_text(kRows, 0, "Ad"), "<b>x</b>");
  // Player names come from outside, so markup in them must not style the list. This flag decides
  // whether the label treats the tags as markup.
  EXPECT_FALSE(f.ui.at(kRows).child(0)->find("Ad")->get_component<platform::Label>()->rich_text());
  // The own place may lie far beyond the 100 listed rows. It is shown without separators, while
  // the score, sent as a float, is shown as a whole number with them. 1234567 is small enough for
  // a float to hold exactly.
  f.deliver("KendiSiramiGoster", {f.text("kaptan"), int32_t{1800}, 1234567.0f});
  EXPECT_EQ(f.ui.text(kNormal + "/KendiSiram/kullaniciSiralamaText"), "1800");
  EXPECT_EQ(f.ui.text(kNormal + "/KendiSiram/kullaniciSiralamaadiText"), "kaptan");
  EXPECT_EQ(f.ui.text(kNormal + "/KendiSiram/kullaniciSiralamamiktarText"), "1,234,567");
}

TEST(FleetRanking, RowsShowNameTagAndShortenedPointsAndASecondReplyReplacesTheFirst) {
  RankingGame f;
  // These player rows are here to be counted again at the end, since both lists are run by the
  // same manager.
  f.players({"a", "b"}, {"1", "2"}, 2);
  call_handler(f.menu(), "FiloPanelAc");
  EXPECT_EQ(f.session.count("FiloSiralamasi"), 1);
  f.fleets({"Eski", "Eski2"}, {"OLD", "OL2"}, {1.0f, 2.0f}, 2);
  // The count of 9 exceeds the three entries, so three rows appear. Points are shortened by size:
  // 3e12 becomes 3T, 1500 becomes 1.5K, and 999, below a thousand, stays as it is.
  f.fleets({"Deniz Kurtlari", "Fener", "<i>Gece</i>"}, {"ABC", "FNR", "<b>"}, {3e12f, 1500.0f, 999.0f}, 9);
  ASSERT_EQ(f.rows(kFleetRows), 3u);
  EXPECT_EQ(f.gm().FiloSiralamasiitemList.size(), 3u);
  EXPECT_EQ(f.row_text(kFleetRows, 0, "Ad"), "Deniz Kurtlari   (ABC)");
  EXPECT_EQ(f.row_text(kFleetRows, 0, "TecrupePuani"), "3T");
  EXPECT_EQ(f.row_text(kFleetRows, 1, "Sira"), "2");
  EXPECT_EQ(f.row_text(kFleetRows, 1, "TecrupePuani"), "1.5K");
  EXPECT_EQ(f.row_text(kFleetRows, 2, "Ad"), "<i>Gece</i>   (<b>)");
  EXPECT_EQ(f.row_text(kFleetRows, 2, "TecrupePuani"), "999");
  EXPECT_EQ(f.gm().Sira, 0);
  EXPECT_EQ(f.rows(kRows), 2u);  // the player list is not touched
  // A negative count empties the list even though the answer carries an entry.
  f.fleets({"x"}, {"XYZ"}, {1.0f}, -1);
  EXPECT_EQ(f.rows(kFleetRows), 0u);
}

// The fleet id decides the label: with -1 the no-fleet text appears although a fleet name came
// along, and with 3 the name sent is shown.
TEST(Profile, TheAnswerFillsThePageAndTheFleetLabelFollowsTheFleetId) {
  const struct {
    int32_t fleet_id;
    std::string fleet_name, shown;  // empty shown: the no-fleet text
  } cases[] = {{-1, "Deniz Kurtlari", ""}, {3, "Deniz Kurtlari", "Deniz Kurtlari"}, {3, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fleet_id);
    RankingGame f;
    // The profile answer carries no level, so the 7 on the page comes from this push.
    f.deliver("TargetSetOyuncuSeviye", {int32_t{7}});
    call_handler(f.menu(), "ProfilPanelAc");
    EXPECT_EQ(f.session.count("ProfilYukle"), 1);
    f.deliver("TargetProfilYukle", {f.text("kaptan"), int32_t{2000000}, int32_t{450}, f.text(c.fleet_name), c.fleet_id,
                                    f.text("01.06.2024")});
    EXPECT_EQ(f.ui.text(kProfile + "/ProfilOyuncuAdi"), "kaptan");
    // The profile shows points without separators, unlike the ranking rows.
    EXPECT_EQ(f.ui.text(kProfile + "/ProfilTecrubePuani"), "2000000");
    EXPECT_EQ(f.ui.text(kProfile + "/SavasPuani"), "450");
    EXPECT_EQ(f.ui.text(kProfile + "/ProfilOyuncuSeviye"), "7");
    EXPECT_EQ(f.ui.text(kProfile + "/KayitTarihi"), "01.06.2024");
    EXPECT_EQ(f.ui.text(kProfile + "/ProfilOyuncuFiloAdi"), c.fleet_id == -1 ? f.t("filonbulunmamaktadir") : c.shown);
  }
}

TEST(Profile, AnotherPlayersDatePushOnlyStoresTheDate) {
  RankingGame f;
  f.deliver("TargetSetOyuncuKayitTarihi", {f.text("01.06.2024")});
  Player& other = f.spawn_ship(8, false);
  f.ui.step();
  // The call goes to the other ship's Player, which keeps the date in its field. The page must go
  // on showing the own date, delivered before.
  f.deliver_to(other, "Player", "TargetSetOyuncuKayitTarihi", {f.text("09.09.2025")});
  EXPECT_EQ(other.oyuncuKayitTarihi, "09.09.2025");
  EXPECT_EQ(f.ui.text(kProfile + "/KayitTarihi"), "01.06.2024");
}

}  // namespace
}  // namespace social_test
