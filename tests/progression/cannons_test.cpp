// Cannons in the depot and on the ship: the lists and the fitted count follow the count pushes,
// and the transfer dialog's slider maximum and the TopAktar it sends follow my ship's counts;
// with the mends: a type outside the five or without a picture does nothing, one press opens a
// dialog hidden by other means, a direction changed while open recomputes the maximum, and a
// transfer to the depot is checked against the ship's count.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "progression/cannon_slot.h"
#include "progression_fixture.h"

namespace progression_test {
namespace {

const std::array<std::string, 5> kNames = {"LC-1", "MC-1", "LC-2", "LC-3", "LC-4"};
const std::array<const char*, 5> kDepotPushes = {"TargetSetLC1Depo", "TargetSetMC1Depo", "TargetSetLC2Depo",
                                                 "TargetSetLC3Depo", "TargetSetLC4Depo"};
const std::array<const char*, 5> kShipPushes = {"TargetSetLC1Gemi", "TargetSetMC1Gemi", "TargetSetLC2Gemi",
                                                "TargetSetOtuzKilolukTopGemi", "TargetSetLC4Gemi"};

std::string depot_entry(int type) { return kDepot + "/DepodakiToplar/" + kNames[type]; }
std::string ship_entry(int type) { return kDepot + "/GemidekiToplar/" + kNames[type]; }

struct Cannons : ProgressionFixture {
  Cannons() {
    menu().DepoAc();
    ui.step();
  }
  // The shown entries of a list, by name, with their count texts.
  std::string shown(const std::string& list) {
    std::string out;
    for (const std::string& name : kNames)
      if (this->ProgressionFixture::shown(list + "/" + name))
        out += name + "=" + ui.text(list + "/" + name + "/Adet/Text") + " ";
    return out;
  }
  std::string fitted_label() { return ui.text(kDepot + "/DonanilmisTopSayisi"); }
  std::string fitted(int n, int slots) { return "(" + t("Donanilmis") + std::to_string(n) + "/" + std::to_string(slots) + ")"; }
  TopYuvasi& dialog() { return ui.component<TopYuvasi>(kDialog); }
  platform::Slider& slider() { return ui.component<platform::Slider>(kDialog + "/TopPanel/Slider"); }
  bool dialog_shown() { return ProgressionFixture::shown(kDialog + "/TopPanel"); }
  void confirm() { ui.click(kDialog + "/TopPanel/TopAktarButton"); }
};

TEST(CannonLists, TheListsAndTheFittedCountFollowThePushes) {
  Cannons f;
  f.push("TargetSetLC2Depo", 3);
  EXPECT_EQ(f.shown(kDepot + "/DepodakiToplar"), "LC-2=3 ");
  EXPECT_EQ(f.shown(kDepot + "/GemidekiToplar"), "");
  EXPECT_EQ(f.ui.component<TopYuvasi>(depot_entry(2)).topId, 2);

  f.push("TargetSetLC1Gemi", 2);
  f.push("TargetSetMC1Gemi", 3);
  EXPECT_EQ(f.ship->oyuncuDonanilmisTopSayisi, 5);
  EXPECT_EQ(f.shown(kDepot + "/GemidekiToplar"), "LC-1=2 MC-1=3 ");
  EXPECT_EQ(f.fitted_label(), f.fitted(5, 0));

  // A slot push alone rewrites the label and leaves the lists.
  f.ui.at(depot_entry(2)).set_active(false);
  f.push("TargetSetMaksTopYuvasi", 10);
  EXPECT_EQ(f.fitted_label(), f.fitted(5, 10));
  EXPECT_FALSE(f.ProgressionFixture::shown(depot_entry(2)));

  // A count of 0 or below hides its entry; the LC-3 ship count arrives under its own call name.
  f.push("TargetSetLC2Depo", 0);
  f.push("TargetSetOtuzKilolukTopGemi", 1);
  f.push("TargetSetLC1Gemi", -4);
  EXPECT_EQ(f.shown(kDepot + "/DepodakiToplar"), "");
  EXPECT_EQ(f.shown(kDepot + "/GemidekiToplar"), "MC-1=3 LC-3=1 ");
  EXPECT_EQ(f.fitted_label(), f.fitted(0, 10));  // 3 + 1 - 4

  // The fitted count pushed by itself.
  f.push("TargetSetDonanilmisTopsayisi", 7);
  EXPECT_EQ(f.fitted_label(), f.fitted(7, 10));
}

TEST(CannonLists, AnotherPlayersCannonPushesOnlyCountItsOwnCannons) {
  Cannons f;
  Player& other = f.other_ship();
  f.push_to(other, "TargetSetLC1Depo", 4);
  f.push_to(other, "TargetSetLC1Gemi", 2);
  f.push_to(other, "TargetSetMaksTopYuvasi", 6);
  EXPECT_EQ(other.oyuncuDonanilmisTopSayisi, 2);
  EXPECT_EQ(f.shown(kDepot + "/DepodakiToplar"), "");
  EXPECT_EQ(f.fitted_label(), "");
}

// One state of my ship, an entry pressed, an amount chosen, and what the confirm sends.
struct Transfer {
  const char* name;
  int slots;
  std::array<int, 5> depot, ship;
  bool from_depot;  // the depot entry (to the ship) or the ship entry (to the depot)
  int type;
  float amount;
  float maximum;
  std::optional<std::vector<int32_t>> sent;
};

TEST(CannonTransfer, TheSliderMaximumAndTheRequestFollowTheCounts) {
  using V = std::vector<int32_t>;
  const Transfer cases[] = {
      {"to the ship: 10 slots, 8 fitted, 5 in the depot", 10, {5, 0, 0, 0, 0}, {2, 2, 0, 0, 4}, true, 0, 2, 2, V{0, 1, 2}},
      {"to the ship: fewer in the depot than free slots", 10, {0, 0, 3, 0, 0}, {1, 0, 0, 0, 0}, true, 2, 3, 3, V{2, 1, 3}},
      {"to the ship: every slot fitted", 4, {0, 2, 0, 0, 0}, {4, 0, 0, 0, 0}, true, 1, 0, 0, std::nullopt},
      {"to the depot: 4 LC-4 on the ship, amount 0", 10, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 4}, false, 4, 0, 4, V{4, 0, 0}},
      {"to the depot: all of them", 10, {0, 0, 0, 0, 0}, {0, 0, 0, 3, 0}, false, 3, 3, 3, V{3, 0, 3}},
  };
  for (const Transfer& c : cases) {
    SCOPED_TRACE(c.name);
    Cannons f;
    f.push("TargetSetMaksTopYuvasi", c.slots);
    for (int t = 0; t < 5; ++t) {
      f.push(kDepotPushes[t], c.depot[t]);
      f.push(kShipPushes[t], c.ship[t]);
    }
    const std::string entry = c.from_depot ? depot_entry(c.type) : ship_entry(c.type);
    f.ui.click(entry);
    ASSERT_TRUE(f.dialog_shown());
    EXPECT_EQ(f.ui.text(kDialog + "/TopPanel/TopunAdi"), kNames[c.type]);
    EXPECT_EQ(f.ui.component<platform::Image>(kDialog + "/TopPanel/TopResmi").sprite(), f.dialog().topSprites[c.type]);
    EXPECT_EQ(f.slider().max_value(), c.maximum);
    f.slider().set_value(c.amount);
    EXPECT_EQ(f.dialog().aktarilMiktar, static_cast<int32_t>(c.amount));
    EXPECT_EQ(f.ui.text(kDialog + "/TopPanel/AktarilacakMiktar"), std::to_string(static_cast<int>(c.amount)));
    f.confirm();
    EXPECT_EQ(f.last_ints("TopAktar"), c.sent);
    EXPECT_FALSE(f.dialog_shown());
    // The client moved nothing itself.
    EXPECT_EQ(f.ship->LC1Depo, c.depot[0]);
  }
}

TEST(CannonTransfer, TheButtonsStepTheAmountWithinTheMaximum) {
  Cannons f;
  f.push("TargetSetMaksTopYuvasi", 10);
  f.push("TargetSetLC1Depo", 2);
  f.ui.click(depot_entry(0));
  f.ui.click(kDialog + "/TopPanel/ArttirButton");
  f.ui.click(kDialog + "/TopPanel/ArttirButton");
  f.ui.click(kDialog + "/TopPanel/ArttirButton");
  EXPECT_EQ(f.dialog().aktarilMiktar, 2);
  f.ui.click(kDialog + "/TopPanel/AzaltButton");
  EXPECT_EQ(f.ui.text(kDialog + "/TopPanel/AktarilacakMiktar"), "1");
  f.confirm();
  EXPECT_EQ(f.last_ints("TopAktar"), (std::vector<int32_t>{0, 1, 1}));
}

TEST(CannonTransfer, ATypeOutsideTheFiveOrWithoutAPictureDoesNothing) {
  Cannons f;
  TopYuvasi& d = f.dialog();
  for (int type : {-1, 5, 1000}) {
    d.PaneliAcKapa(type);
    EXPECT_FALSE(f.dialog_shown()) << type;
    EXPECT_EQ(d.topId, -1) << type;
  }
  d.topSprites.resize(3);  // a scene with fewer pictures than types
  d.PaneliAcKapa(4);
  EXPECT_FALSE(f.dialog_shown());
  d.PaneliAcKapa(2);
  EXPECT_TRUE(f.dialog_shown());
  EXPECT_EQ(d.topId, 2);
}

TEST(CannonTransfer, OnePressOpensADialogThatWasHiddenByOtherMeans) {
  Cannons f;
  f.push("TargetSetLC1Depo", 1);
  f.ui.click(depot_entry(0));
  ASSERT_TRUE(f.dialog_shown());
  f.ui.click(kDialog + "/TopPanel/Kapat");  // the dialog's own close button
  ASSERT_FALSE(f.dialog_shown());
  f.ui.click(depot_entry(0));
  EXPECT_TRUE(f.dialog_shown());
  f.menu().DepoAc();  // closing the depot with the dialog open, then opening it again
  f.ui.click(kDepot + "/Kapat");
  f.menu().DepoAc();
  f.ui.step();
  EXPECT_TRUE(f.dialog_shown());
  f.ui.click(depot_entry(0));  // a press on an entry closes an open dialog
  EXPECT_FALSE(f.dialog_shown());
}

TEST(CannonTransfer, AnotherEntryWhileOpenClosesTheDialogWithTheNewTypeAndItsMaximum) {
  Cannons f;
  f.push("TargetSetMaksTopYuvasi", 10);
  f.push("TargetSetLC1Depo", 5);
  f.push("TargetSetLC4Gemi", 3);
  f.ui.click(depot_entry(0));
  ASSERT_TRUE(f.dialog_shown());
  EXPECT_EQ(f.slider().max_value(), 5);
  // The ship list's LC-4 entry, pressed while the dialog is open (its controls run in order).
  f.ui.component<platform::Button>(ship_entry(4)).click();
  EXPECT_FALSE(f.dialog_shown());
  EXPECT_EQ(f.dialog().topId, 4);
  EXPECT_EQ(f.ui.text(kDialog + "/TopPanel/TopunAdi"), "LC-4");
  EXPECT_EQ(f.slider().max_value(), 3);
  f.ui.click(ship_entry(4));
  EXPECT_TRUE(f.dialog_shown());
}

TEST(CannonTransfer, ADirectionChangedWhileOpenRecomputesTheMaximum) {
  Cannons f;
  f.push("TargetSetMaksTopYuvasi", 10);
  f.push("TargetSetLC1Depo", 5);
  f.push("TargetSetLC1Gemi", 1);
  f.ui.click(depot_entry(0));
  EXPECT_EQ(f.slider().max_value(), 5);
  f.dialog().aktarilckYer(0);  // to the depot now
  EXPECT_EQ(f.slider().max_value(), 1);
  EXPECT_EQ(f.dialog().aktarilMiktar, 0);
  f.slider().set_value(1);
  f.confirm();
  EXPECT_EQ(f.last_ints("TopAktar"), (std::vector<int32_t>{0, 0, 1}));
  f.dialog().aktarilckYer(1);  // closed: only stored, the maximum waits for the next opening
  EXPECT_EQ(f.slider().max_value(), 1);
}

TEST(CannonTransfer, ATransferToTheDepotIsCheckedAgainstTheShipsCount) {
  Cannons f;
  f.push("TargetSetLC4Gemi", 4);
  f.ui.click(ship_entry(4));
  f.slider().set_value(4);
  f.push("TargetSetLC4Gemi", 1);  // the server took three away meanwhile
  f.confirm();
  EXPECT_EQ(f.session.count("TopAktar"), 0);
  EXPECT_FALSE(f.dialog_shown());
}

}  // namespace
}  // namespace progression_test
