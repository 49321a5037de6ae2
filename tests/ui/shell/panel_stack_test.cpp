// The panels as a player meets them once signed in: the panel opened last is drawn on top and takes
// the presses, Esc closes the one on top, the profile's labels sit inside their panel, and a notice
// leaves the login screen's fields and buttons free.

#include <string>
#include <vector>

#include "platform/ui/event_system.h"
#include "platform/ui/input.h"
#include "tests/ui/shell/shell_fixture.h"

namespace shell_test {
namespace {

using platform::GameObject;
using platform::Rect;

// The shipped game, signed in on map 3: the HUD and its menu column show.
struct SignedIn : Game {
  SignedIn() {
    login_reply(true, {104, 276}, 3);
    ui.step();
  }
  std::string menu_button(const char* name) const {
    return "/Canvas/OyunIciPanel/AndroidSurumUi/MenuButonlari/" + std::string(name);
  }
  // What a press at `at` reaches first (the top-most object under it).
  GameObject* top_at(platform::Vec2 at) {
    const std::vector<platform::RaycastResult> hits = ui.events().raycast_all(at);
    return hits.empty() ? nullptr : hits.front().object;
  }
  bool covers(const GameObject& panel, platform::Vec2 at) {
    GameObject* top = top_at(at);
    return top && top->is_child_of(panel);
  }
  void escape() { ui.key(platform::Key::Escape); }
};

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}
bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y && inner.top() <= outer.top();
}

TEST(PanelStack, ThePanelOpenedLastIsOnTopAndTakesTheClick) {
  SignedIn f;
  GameObject& shop = *f.menu().MagazaPanel;
  GameObject& depot = *f.menu().DepoPanel;
  GameObject& assistant = *f.menu().YardimciKaptanPanel;
  GameObject& settings = *f.menu().AyarlarPanel;

  f.ui.click(f.menu_button("DepoButton"));
  f.ui.click(f.menu_button("MagazaButton"));
  ASSERT_TRUE(depot.active_in_hierarchy() && shop.active_in_hierarchy());
  const platform::Vec2 middle = f.ui.center(shop);
  EXPECT_TRUE(f.covers(shop, middle)) << "the shop, opened after the depot, is on top";
  GameObject* tab = shop.find("KaraBorsaButton");
  ASSERT_NE(tab, nullptr);
  f.ui.click(*tab);
  EXPECT_TRUE(f.menu().KaraBorsaPanel->active_self()) << "the shop takes the click";

  // Each panel opened next comes on top, whichever canvas it lives in, and the earlier ones stay.
  f.ui.click(f.menu_button("YardimciKaptanButton"));
  EXPECT_TRUE(f.covers(assistant, middle));
  f.ui.click(f.menu_button("AyarlarButton"));  // a page panel: it closes the assistant captain
  EXPECT_FALSE(assistant.active_self());
  EXPECT_TRUE(f.covers(settings, middle));
  f.ui.click(f.menu_button("DepoButton"));
  EXPECT_TRUE(f.covers(depot, middle));
  EXPECT_TRUE(shop.active_self() && settings.active_self());
  f.ui.click(f.menu_button("MagazaButton"));
  EXPECT_TRUE(f.covers(shop, middle));

  // The notices stay above every panel.
  f.menu().BildirimOlustur("Hata", "Hata");
  f.ui.step();
  EXPECT_TRUE(f.covers(*f.menu().MobilBildirimPaneli, f.ui.center(*f.menu().MobilBildirimPaneli)));
}

TEST(PanelStack, EscClosesThePanelOnTop) {
  SignedIn f;
  GameObject& shop = *f.menu().MagazaPanel;
  GameObject& depot = *f.menu().DepoPanel;
  GameObject& profile = *f.menu().ProfilPanel;
  f.ui.click(f.menu_button("MagazaButton"));
  f.ui.click(f.menu_button("ProfilButton"));
  f.ui.click(f.menu_button("DepoButton"));

  f.escape();
  EXPECT_FALSE(depot.active_self());
  EXPECT_TRUE(shop.active_self() && profile.active_self());
  f.escape();
  EXPECT_FALSE(profile.active_self());
  EXPECT_TRUE(shop.active_self());
  f.escape();
  EXPECT_FALSE(shop.active_self());
  f.escape();  // nothing open: the HUD stays
  EXPECT_TRUE(f.shown("/Canvas/OyunIciPanel"));
}

TEST(PanelStack, TheProfileLabelsSitInsideTheirPanel) {
  SignedIn f;
  f.deliver("TargetSetOyuncuId", {int32_t{1001}});
  f.deliver("TargetSetOyuncuKayitTarihi", {f.text("01.06.2024")});
  f.ui.click(f.menu_button("ProfilButton"));
  const Rect panel = f.ui.rect(f.menu().ProfilPanel->path());
  for (const char* label : {"ProfilOyuncuId", "ProfilKayitTarihi", "KayitTarihi"}) {
    SCOPED_TRACE(label);
    const std::string path = f.menu().ProfilPanel->path() + "/" + label;
    EXPECT_TRUE(inside(f.ui.rect(path), panel));
  }
  EXPECT_EQ(f.ui.text(f.menu().ProfilPanel->path() + "/ProfilOyuncuId"), "ID: 1001");
  EXPECT_EQ(f.ui.text(f.menu().ProfilPanel->path() + "/KayitTarihi"), "01.06.2024");
  EXPECT_EQ(f.ui.text(f.menu().ProfilPanel->path() + "/ProfilKayitTarihi"), f.t("ProfilKayitTarihi"));
}

TEST(PanelStack, ANoticeLeavesTheLoginFieldsAndButtonsFree) {
  Game f;
  f.sign_in("kaptan", "yanlis");
  f.login_reply(false, {}, 0);
  f.ui.step();
  ASSERT_TRUE(f.shown("/PopupCanvas/MobilBildirimPaneli"));
  const Rect notice = f.ui.rect("/PopupCanvas/MobilBildirimPaneli");
  for (const char* page : {"GirisYapPanel", "KayitOlPanel", "SifremiUnuttumPanel"}) {
    GameObject& panel = f.ui.at(std::string("/LoginCanvas/") + page);
    panel.set_active(true);
    f.ui.step();
    for (size_t i = 0; i < panel.child_count(); ++i) {
      const GameObject& control = *panel.child(i);
      if (control.tag() != "UI") continue;  // the fields, toggles and buttons
      SCOPED_TRACE(control.path());
      EXPECT_FALSE(overlap(f.ui.rect(control.path()), notice));
    }
    panel.set_active(false);
  }
  // With the notice still up, the player retypes the password and signs in again.
  f.ui.at("/LoginCanvas/GirisYapPanel").set_active(true);
  f.ui.type_into(f.login("GirisYapSifreInputField"), "denizci42");
  f.ui.click(f.login("GirisYapButton"));
  EXPECT_EQ(f.session.count("KullaniciGiris"), 2);
  EXPECT_TRUE(f.shown("/PopupCanvas/MobilBildirimPaneli"));
}

}  // namespace
}  // namespace shell_test
