// The fleet lists: what a member row offers by my role and the member's, that building the rows
// sends no role change while a player's choice sends one, rows only for indexes every list holds,
// the placed rows and their container, the search rows and the older application slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "social/fleet_lists.h"
#include "tests/social/fleet_fixture.h"

namespace social_test {
namespace {

const std::vector<std::string> kAllRoles = {"Lider", "Yardımcı lider", "Subay", "Korsan"};

platform::Dropdown& role_dropdown(FleetGame& f, size_t row) {
  return *f.ui.at(kMembers).child(row)->find("Yetki")->get_component<platform::Dropdown>();
}
bool kick_shown(FleetGame& f, size_t row) { return f.ui.at(kMembers).child(row)->find("FilodanAtButton")->active_self(); }

// One member of each role 0 to 5, as the server lists them (names, roles, levels, activity).
void list_members(FleetGame& f) {
  f.deliver("TargetFiloUyeleriniGoster", {strings({"r0", "r1", "r2", "r3", "r4", "r5"}), ints({0, 1, 2, 3, 4, 5}),
                                          ints({1, 12345, 3, 4, 5, 6}), ints({1, 0, 2, 1, 1, 0})});
}

TEST(MemberList, WhatEachRowOffersByMyRoleAndTheMembersRole) {
  struct Row {
    std::vector<std::string> options;
    int shown;  // the shown option
    bool kick;
  };
  struct Case {
    int32_t my_role;
    Row rows[6];  // member roles 0 to 5
  };
  const Row none{{}, 0, false};
  const Case cases[] = {
      {1, {none, {{"Lider"}, 0, false}, {kAllRoles, 1, true}, {kAllRoles, 2, true}, {kAllRoles, 3, true}, none}},
      {2, {none, {{"Lider"}, 0, false}, {{"Yardımcı lider"}, 0, false}, {{"Subay"}, 0, true}, {{"Korsan"}, 0, true},
           {{}, 0, true}}},
      {3, {none, {{"Lider"}, 0, false}, {{"Yardımcı lider"}, 0, false}, {{"Subay"}, 0, false}, {{"Korsan"}, 0, false}, none}},
      {-1, {none, {{"Lider"}, 0, false}, {{"Yardımcı lider"}, 0, false}, {{"Subay"}, 0, false}, {{"Korsan"}, 0, false}, none}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "my role " << c.my_role);
    FleetGame f;
    f.member(c.my_role);
    f.take_requests();
    list_members(f);
    ASSERT_EQ(f.rows(kMembers), 6u);
    for (size_t r = 0; r < 6; ++r) {
      SCOPED_TRACE(testing::Message() << "member role " << r);
      platform::Dropdown& d = role_dropdown(f, r);
      EXPECT_EQ(d.options(), c.rows[r].options);
      EXPECT_EQ(d.value(), c.rows[r].shown);
      EXPECT_EQ(d.selected_text(), c.rows[r].options.empty() ? "" : c.rows[r].options[size_t(c.rows[r].shown)]);
      EXPECT_EQ(kick_shown(f, r), c.rows[r].kick);
      EXPECT_EQ(f.row_text(kMembers, r, "OyuncuAdi"), "r" + std::to_string(r));
    }
    // Building the rows is not a player's choice: nothing is sent.
    EXPECT_EQ(f.take_requests(), std::vector<std::string>{});
  }
}

TEST(MemberList, LevelsWithSeparatorsAndTheActivityColours) {
  FleetGame f;
  f.member(1);
  list_members(f);
  EXPECT_EQ(f.row_text(kMembers, 1, "Seviye"), "12,345");
  const platform::Color green{88 / 255.0f, 181 / 255.0f, 49 / 255.0f, 1}, red{173 / 255.0f, 43 / 255.0f, 42 / 255.0f, 1};
  const platform::Color expected[] = {green, red, red, green, green, red};  // flags 1, 0, 2, 1, 1, 0
  for (size_t r = 0; r < 6; ++r)
    EXPECT_EQ(f.ui.at(kMembers).child(r)->find("Aktiflik")->get_component<platform::Image>()->color(), expected[r]) << r;
}

TEST(MemberList, OneChoiceSendsOneRoleChangeAndTheFreshListSendsNone) {
  FleetGame f;
  f.member(1);
  list_members(f);
  f.take_requests();
  role_dropdown(f, 4).choose(2);  // r4 made an officer
  ASSERT_EQ(f.session.names(), std::vector<std::string>{"YetkiVer"});
  EXPECT_EQ(*f.session.last("YetkiVer"), (std::vector<net::NetValue>{int32_t{2}, text("r4")}));
  f.take_requests();
  // The choice relabels the options with their texts in the language.
  EXPECT_EQ(role_dropdown(f, 4).options(), (std::vector{f.t("Lider"), f.t("LiderYardimci"), f.t("Subay"), f.t("Korsan")}));
  // The server answers with a fresh list: rebuilding it sends nothing (no loop of role changes).
  list_members(f);
  list_members(f);
  EXPECT_EQ(f.take_requests(), std::vector<std::string>{});
  // A one-option row offers nothing to change: choosing it sends nothing either.
  role_dropdown(f, 1).choose(0);
  EXPECT_EQ(f.take_requests(), std::vector<std::string>{});
}

TEST(MemberList, RowsOnlyForIndexesEveryListHoldsPlacedUnderOneAnother) {
  FleetGame f;
  f.member(1);
  // Four names, but one list holds only two entries and another none beyond three.
  f.deliver("TargetFiloUyeleriniGoster", {strings({"a", "b", "c", "d"}), ints({1, 4, 4}), ints({1, 2}), ints({1, 1, 1, 1})});
  ASSERT_EQ(f.rows(kMembers), 2u);
  const GameManager& gm = f.gm();
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(f.ui.at(kMembers).child(i)->rect().anchored_position.y,
              -(gm.FiloiciUyelercontentPadding + float(i) * (gm.FiloiciUyeleritemHeight + gm.FiloiciUyelerspacing)));
  EXPECT_EQ(gm.FiloiciUyeleritemList.size(), 2u);
  EXPECT_EQ(f.ui.at(kMembers).rect().size.y,
            2 * (gm.FiloiciUyeleritemHeight + gm.FiloiciUyelerspacing) + 2 * gm.FiloiciUyelercontentPadding);
  // An empty reply leaves an empty container of twice the padding.
  f.deliver("TargetFiloUyeleriniGoster", {strings({}), ints({}), ints({}), ints({})});
  EXPECT_EQ(f.rows(kMembers), 0u);
  EXPECT_TRUE(gm.FiloiciUyeleritemList.empty());
  EXPECT_EQ(f.ui.at(kMembers).rect().size.y, 2 * gm.FiloiciUyelercontentPadding);
}

TEST(ApplicationList, PlainLevelsAndTheRowButtonsNameTheApplicant) {
  FleetGame f;
  f.member(2);
  f.menu().FiloPanelAc();
  call_handler(f.gm(), "FiloiciUyelerAc");  // the rows' captions are set when they first show
  f.deliver("TargetFiloBasvurulariniGoster", {strings({"yolcu", "gezgin", "fazla"}), ints({12345, 7})});
  ASSERT_EQ(f.rows(kApplications), 2u);
  EXPECT_EQ(f.row_text(kApplications, 0, "Seviye"), "12345");
  EXPECT_EQ(f.row_text(kApplications, 1, "OyuncuAdi"), "gezgin");
  EXPECT_EQ(f.row_text(kApplications, 0, "KabulButton/Text"), f.t("Filoyakabulet"));
  EXPECT_EQ(f.row_text(kApplications, 0, "RedButton/Text"), f.t("filoyareddet"));
  // The application reply leaves the member list as it was.
  list_members(f);
  f.deliver("TargetFiloBasvurulariniGoster", {strings({"yolcu"}), ints({3})});
  EXPECT_EQ(f.rows(kMembers), 6u);

  // The buttons, bound in the row templates, through the scene.
  if (auto* login = f.ui.find("/LoginCanvas")) login->set_active(false);
  list_members(f);
  f.deliver("TargetFiloBasvurulariniGoster", {strings({"yolcu"}), ints({3})});
  f.ui.step();
  f.take_requests();
  f.ui.click(*f.ui.at(kApplications).child(0)->find("KabulButton"));
  f.ui.click(*f.ui.at(kApplications).child(0)->find("RedButton"));
  f.ui.click(*f.ui.at(kMembers).child(3)->find("FilodanAtButton"));
  ASSERT_EQ(f.session.names(), (std::vector<std::string>{"FiloyaBasvuranOyuncuyuFiloyaEkle",
                                                         "FiloyaBasvuranOyuncuyuReddet", "FilodanOyuncuAt"}));
  EXPECT_EQ(*f.session.last("FilodanOyuncuAt"), std::vector{text("r3")});
  EXPECT_EQ(*f.session.last("FiloyaBasvuranOyuncuyuReddet"), std::vector{text("yolcu")});
  EXPECT_EQ(f.row_text(kMembers, 3, "FilodanAtButton/FilodanAtText"), f.t("Filodanat"));
}

TEST(SearchList, OneRowPerFleetWithAnIdAndNeverMoreThanTheListsHold) {
  struct Case {
    std::vector<int32_t> ids;
    int32_t count;
    size_t names;  // entries of the name, tag and member-count lists
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{5, 0, 9}, 3, 3, {"f0", "f2"}},   // id 0 gets no row
      {{5, 9}, 10, 2, {"f0", "f1"}},     // a count larger than the lists
      {{5, 9, 11}, 3, 1, {"f0"}},        // a short name list
      {{5, 9}, -4, 2, {}},               // a negative count is none
      {{}, 2, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << ", " << c.names << " names");
    FleetGame f;
    f.menu().FiloPanelAc();
    f.ui.at(kArama).set_active(true);  // the rows' captions are set when they first show
    std::vector<std::string> names, tags, members;
    for (size_t i = 0; i < c.names; ++i) {
      names.push_back("f" + std::to_string(i));
      tags.push_back(i == 0 ? "<b>" : "T" + std::to_string(i));
      members.push_back(std::to_string(i + 1) + "/75");
    }
    f.deliver("TargetArananFilolar", {ints(c.ids), strings(names), strings(tags), strings(members), c.count});
    ASSERT_EQ(f.rows(kFound), c.shown.size());
    EXPECT_EQ(f.gm().FiloAramaitemList.size(), c.shown.size());
    for (size_t r = 0; r < c.shown.size(); ++r) EXPECT_EQ(f.row_text(kFound, r, "KlanUzunIsmi"), c.shown[r]);
    if (!c.shown.empty()) {
      EXPECT_EQ(f.row_text(kFound, 0, "FiloKisaAd"), "<b>");  // shown as it is
      EXPECT_EQ(f.row_text(kFound, 0, "KisiSayisi"), "1/75");  // the count's text as sent
      EXPECT_EQ(f.row_text(kFound, 0, "Katilbutton/Text"), f.t("FiloKatil"));
      EXPECT_TRUE(f.ui.at(kFound).child(0)->find("Katilbutton")->active_self());
    }
  }
}

TEST(SearchList, TheJoinButtonAppliesToItsRowsFleet) {
  FleetGame f;
  if (auto* login = f.ui.find("/LoginCanvas")) login->set_active(false);
  f.menu().FiloPanelAc();
  f.ui.at(kBaslangic).set_active(false);
  f.ui.at(kArama).set_active(true);
  f.deliver("TargetArananFilolar", {ints({5, 0, 9}), strings({"a", "b", "c"}), strings({"A", "B", "C"}),
                                    strings({"1", "2", "3"}), int32_t{3}});
  f.ui.step();
  f.take_requests();
  f.ui.click(*f.ui.at(kFound).child(1)->find("Katilbutton"));
  ASSERT_EQ(f.session.names(), std::vector<std::string>{"FiloBasvuruAtmaIstegiYolla"});
  EXPECT_EQ(*f.session.last("FiloBasvuruAtmaIstegiYolla"), std::vector<net::NetValue>{int32_t{9}});
  // The next search replaces the rows.
  f.deliver("TargetArananFilolar", {ints({4}), strings({"d"}), strings({"D"}), strings({"1"}), int32_t{1}});
  ASSERT_EQ(f.rows(kFound), 1u);
  EXPECT_EQ(f.row_text(kFound, 0, "KlanUzunIsmi"), "d");
}

TEST(OlderApplications, NamesGoIntoTheFixedSlotsAndNullsAndExtrasAreSkipped) {
  FleetGame f;
  platform::GameObject& holder = f.ui.object(f.ui.canvas(), "Slotlar");
  for (const char* name : {"Slot0", "Slot1"}) {
    platform::GameObject& slot = f.ui.object(holder, name);
    f.ui.label(slot, "OyuncuAdi", {0, 0}, {100, 30}, "eski");
    f.gm().FiloBasvurular.emplace_back(&slot);
  }
  f.deliver("TargetFiloBasvurulariGoster",
            {net::NetValue(net::NetArray<net::NetString>(std::vector<net::NetString>{std::nullopt, "ali", "veli"}))});
  EXPECT_EQ(holder.find("Slot0/OyuncuAdi")->get_component<platform::Label>()->text(), "eski");
  EXPECT_EQ(holder.find("Slot1/OyuncuAdi")->get_component<platform::Label>()->text(), "ali");
}

}  // namespace
}  // namespace social_test
