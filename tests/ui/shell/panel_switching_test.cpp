// Panel switching of the menu manager, on the shell's scene files: which panels each handler shows
// and hides, and which requests it sends through my ship.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/label.h"
#include "tests/ui/shell/shell_fixture.h"
#include "ui/shell_text.h"

namespace shell_test {
namespace {

// Checks the menu manager's panel handlers against a table in which each row holds a call, the
// panels it must show or hide, and the request counts it must cause. The table test builds a fresh
// game for each row, forces the listed panels into the opposite state, runs the call and compares.
// A handler that does nothing therefore cannot pass because a panel already stood right. The other
// tests cover the shop tab labels, clicks on the scene's buttons, and the toggle handlers.
struct Case {
  const char* name;
  // Takes the Game base, so the ShellFixture built by the table test can be passed straight in.
  std::function<void(Game&)> act;
  std::vector<std::string> shown;   // hidden before, shown after
  std::vector<std::string> hidden;  // shown before, hidden after
  // A count of 0 asserts that the request is not sent; requests a row leaves out are not checked.
  std::vector<std::pair<std::string, int>> requests;  // Player requests and how often sent
};

const std::string C = "/Canvas/";
const std::string kShop = "/ShopCanvas/MagazaPanel";
const std::string kDepot = "/DepotCanvas/DepoPanel";
const std::string kOfficers = "/OfficersCanvas/SubaylarPanel";
const std::string kCase = "/CaseCanvas/KasaSistemiPanel";
const std::string kSettings = "/SettingsCanvas/AyarlarPanel";
const std::string kShipyard = "/ShipyardCanvas/TershanePanel";
const std::string kFiloPanel = "/FiloCanvas/FiloPanel";  // the fleet scene file's panel
// Built from the constants above it, so it must stay below them: globals in one source file are
// initialised in the order they are defined.
const std::string kPages[] = {C + "ProfilPanel", C + "SeyirDefteriPanel", kSettings, kFiloPanel,
                              C + "YardimciKaptanPanel"};

// Gives the hide list for a row that opens one page: four paths when `page` is in kPages, all five
// when it is not. A mistyped page would therefore end up in both lists of its row.
std::vector<std::string> pages_except(const std::string& page) {
  std::vector<std::string> out;
  for (const std::string& p : kPages)
    if (p != page) out.push_back(p);
  return out;
}

// `a` is a copy, so shared lists such as `large` stay as they are. Repeated paths are kept, which
// only repeats the same setup and check.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Case> cases() {
  const std::string shop = kShop + "/";
  const std::string fleet = kFiloPanel + "/FiloAna/";
  // Leaves out kFiloPanel because the fleet row that uses this list expects that panel shown; the
  // PanelKapat row adds it back.
  const std::vector<std::string> large = {kShop, kOfficers, C + "EtkinlikPanel",
                                          C + "EtkinlikSiralamasiPanel"};
  return {
      {"ProfilPanelAc", [](Game& f) { f.menu().ProfilPanelAc(); }, {C + "ProfilPanel"},
       pages_except(C + "ProfilPanel"), {{"ProfilYukle", 1}}},
      {"SeyirDefteriPanelAc", [](Game& f) { f.menu().SeyirDefteriPanelAc(); }, {C + "SeyirDefteriPanel"},
       pages_except(C + "SeyirDefteriPanel"), {}},
      {"AyarlarPanelAc", [](Game& f) { f.menu().AyarlarPanelAc(); }, {kSettings}, pages_except(kSettings), {}},
      {"YardimciKaptanAc", [](Game& f) { f.menu().YardimciKaptanAc(); }, {C + "YardimciKaptanPanel"},
       pages_except(C + "YardimciKaptanPanel"), {}},
      // Without a fleet: the ranking start page, and the fleet-ranking request every time.
      {"FiloPanelAc without a fleet, twice",
       [](Game& f) {
         f.menu().FiloPanelAc();
         // The second call must leave the panel open, so the handler is not a toggle, and must
         // send the request again, which makes the count 2.
         f.menu().FiloPanelAc();
       },
       {kFiloPanel, kFiloPanel + "/FiloAna", fleet + "FiloKurulacakKisim",
        fleet + "FiloKurulacakKisim/FiloBaslangic"},
       plus(plus(pages_except(kFiloPanel), large), {fleet + "FiloIci", fleet + "FiloKurulacakKisim/FiloArama"}),
       {{"FiloSiralamasi", 2}}},
      {"FiloPanelAc in a fleet",
       [](Game& f) {
         // Puts the player in a fleet before the handler reads it. This needs my ship, which the
         // table test spawns before it runs the row.
         f.gm().BenimGemim->get_component<Player>()->oyuncuFiloId = 3;
         f.menu().FiloPanelAc();
       },
       {kFiloPanel, kFiloPanel + "/FiloAna", fleet + "FiloIci"},
       plus(pages_except(kFiloPanel), {fleet + "FiloKurulacakKisim"}),
       {{"FiloSiralamasi", 0}}},
      // The shop always opens on its items tab, whatever tab was open before.
      {"PanelAc(MagazaPanel)", [](Game& f) { f.menu().PanelAc(f.ui.find("/ShopCanvas/MagazaPanel")); },
       {kShop, shop + "EsyalarPanel"},
       {shop + "KaraBorsaPanel", shop + "KeysPanel", shop + "IhalePanel", shop + "CadiKazaniPanel", kFiloPanel,
        kOfficers, C + "EtkinlikPanel", C + "EtkinlikSiralamasiPanel"},
       {}},
      {"PanelAc(EtkinlikSiralamasiPanel)",
       [](Game& f) { f.menu().PanelAc(f.ui.find("/Canvas/EtkinlikSiralamasiPanel")); },
       {C + "EtkinlikSiralamasiPanel"}, {kShop, kFiloPanel, kOfficers, C + "EtkinlikPanel"},
       {{"EtkinlikSiralamasiYukle", 1}}},
      {"PanelKapat", [](Game& f) { f.menu().PanelKapat(); }, {},
       plus(large, {kFiloPanel}), {}},
      {"TershaneAc", [](Game& f) { f.menu().TershaneAc(); }, {kShipyard}, {}, {}},
      {"DepoAc", [](Game& f) { f.menu().DepoAc(); }, {kDepot},
       {kShipyard, kOfficers}, {}},
      // The officers panel opens when the server answers.
      {"SubaylarAc", [](Game& f) { f.menu().SubaylarAc(); }, {}, {}, {{"HaritaciSubayVerileriniYukle", 1}}},
      {"SH1GunlukGorevlerAc", [](Game& f) { f.menu().SH1GunlukGorevlerAc(); }, {"/QuestCanvas/SH1GunlukGorevlerPanel"},
       {}, {}},
      {"YetenekUstasiAc", [](Game& f) { f.menu().YetenekUstasiAc(); }, {"/SkillCanvas/YetenekUstasiPanel"}, {}, {}},
      {"GuverteciAc", [](Game& f) { f.menu().GuverteciAc(); }, {"/DeckCanvas/GuverteciPanel"}, {}, {}},
      {"KasaSistemiPanelAc", [](Game& f) { f.menu().KasaSistemiPanelAc(); }, {kCase}, {}, {}},
  };
}

TEST(PanelSwitching, EachHandlerShowsHidesAndRequestsAsItsRowSays) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    f.add_my_ship();
    // Both loops must run before the handler, because they create the state it has to change. A
    // path that stood in both lists would start shown and could not satisfy both checks.
    for (const std::string& p : c.shown) f.ui.at(p).set_active(false);
    for (const std::string& p : c.hidden) f.ui.at(p).set_active(true);
    c.act(f);
    // Reads the object's own flag, so a tab inside a panel is judged apart from whether its
    // parents are showing.
    for (const std::string& p : c.shown) EXPECT_TRUE(f.ui.at(p).active_self()) << p << " should be shown";
    for (const std::string& p : c.hidden) EXPECT_FALSE(f.ui.at(p).active_self()) << p << " should be hidden";
    for (const auto& [request, times] : c.requests) EXPECT_EQ(f.session.count(request), times) << request;
  }
}

TEST(PanelSwitching, ShopTabLabelsMarkTheItemsTab) {
  ShellFixture f;
  f.menu().EsyalarAc();
  const std::string shop = "/ShopCanvas/MagazaPanel/";
  // Only the open tab is wrapped in the green tag; the other labels are compared as plain text, so
  // a leftover tag on one of them fails.
  EXPECT_EQ(f.ui.text(shop + "EsyalarButton/EsyalarButtonText"), "<color=green>" + shell_text("Esyalar") + "</color>");
  EXPECT_EQ(f.ui.text(shop + "KaraBorsaButton/KaraBorsaButtonText"), shell_text("KaraBorsa"));
  EXPECT_EQ(f.ui.text(shop + "KeysButton/KeysButtonText"), "Keys");  // not localised
  EXPECT_EQ(f.ui.text(shop + "IhaleButton/IhaleButtonText"), shell_text("IhaleBaslik"));
  EXPECT_EQ(f.ui.text(shop + "CadiKazaniButton/CadiKazaniText"), shell_text("CadikazaniBaslik"));
  // If the lookup merely returned its key, the comparisons above could pass with no language
  // loaded; this rules that out.
  EXPECT_NE(shell_text("Esyalar"), "Esyalar");  // the stored language (English) is loaded
}

TEST(PanelSwitching, ButtonsOfTheSceneReachTheHandlers) {
  ShellFixture f;
  f.add_my_ship();
  // In game: the login screen is gone and the in-game interface shows.
  if (platform::GameObject* login = f.ui.find("/LoginCanvas")) login->set_active(false);
  // The menu buttons clicked below live under this panel, so it has to be active first.
  f.ui.at("/Canvas/OyunIciPanel").set_active(true);
  f.ui.step();
  f.ui.click("/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/MagazaButton");
  EXPECT_TRUE(f.shown("/ShopCanvas/MagazaPanel/EsyalarPanel"));
  f.ui.click("/ShopCanvas/MagazaPanel/KaraBorsaButton");
  EXPECT_TRUE(f.shown("/ShopCanvas/MagazaPanel/KaraBorsaPanel"));
  f.ui.click("/ShopCanvas/MagazaPanel/Kapat");
  EXPECT_FALSE(f.shown("/ShopCanvas/MagazaPanel"));
  f.ui.click("/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/FiloButton");
  EXPECT_TRUE(f.shown(kFiloPanel));
  // No fleet was set for this player, so opening the panel by its button sends the ranking request
  // once, as a direct call does.
  EXPECT_EQ(f.session.count("FiloSiralamasi"), 1);
  // The Menu button beside an open panel folds the menu column and opens it again.
  const char* column = "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari";
  // MenuButton sits beside the column and not inside it, so it can still be clicked once the
  // column is folded.
  f.ui.click("/Canvas/OyunIciPanel/AndroidSurumUi/MenuButton");
  EXPECT_FALSE(f.shown(column));
  f.ui.click("/Canvas/OyunIciPanel/AndroidSurumUi/MenuButton");
  EXPECT_TRUE(f.shown(column));
}

TEST(PanelSwitching, ToggleHandlersFlipTheirObject) {
  ShellFixture f;
  platform::GameObject& tab = f.ui.at("/ShopCanvas/MagazaPanel/KeysPanel");
  f.menu().GullePanelAcKapat(&tab);
  // The first flip must show the tab, so this also relies on the scene file keeping KeysPanel
  // hidden at the start.
  EXPECT_TRUE(tab.active_self());
  f.menu().GullePanelAcKapat(&tab);
  EXPECT_FALSE(tab.active_self());
  f.menu().SlotAc(&tab);
  EXPECT_TRUE(tab.active_self());
  // There is nothing to compare here: the test passes if both handlers return without touching the
  // null object.
  f.menu().GullePanelAcKapat(nullptr);  // nothing to flip
  f.menu().SlotAc(nullptr);
}

}  // namespace
}  // namespace shell_test
