#pragma once
// The progression tests run on the shipped game (tests/support/shipped_game.h), signed in: the
// server's login reply has shown the HUD and hidden the login screen, so the scene's buttons can
// be pressed as a player does. Pushes and replies reach my ship through the real receivers.
//
//   ProgressionFixture f;
//   f.push("TargetSetOyuncuAltin", 1000000);
//   EXPECT_EQ(f.ui.text(kHud + "/TumVarliklarim/AltinPaneli/WinAltinTXT"), "1,000,000");

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/net_context.h"
#include "tests/support/handlers.h"
#include "tests/support/shipped_game.h"
#include "ui/interface_labels_table.h"
#include "ui/languages_manager.h"

namespace progression_test {

using platform::net::NetValue;
using test_support::call_handler;

inline const std::string kHud = "/Canvas/OyunIciPanel/AndroidSurumUi";
inline const std::string kShop = "/ShopCanvas/MagazaPanel";
inline const std::string kItems = kShop + "/EsyalarPanel";
inline const std::string kDepot = "/DepotCanvas/DepoPanel";
inline const std::string kDialog = kDepot + "/TopAktarPaneli";

struct ProgressionFixture : test_support::ShippedGame {
  ProgressionFixture() {
    login_reply(true, {0, 0}, 3);
    ui.step();
  }
  // A value push of one int32 on my ship (or on `to`).
  void push(std::string_view name, int32_t value) { deliver(name, {NetValue(value)}); }
  void push_to(platform::net::NetworkBehaviour& to, std::string_view name, int32_t value) {
    deliver_to(to, "Player", name, {NetValue(value)});
  }
  // The arguments of the last request of that name as int32s, or nothing when none was sent.
  std::optional<std::vector<int32_t>> last_ints(std::string_view request) const {
    const std::vector<NetValue>* args = session.last(request);
    if (!args) return std::nullopt;
    std::vector<int32_t> out;
    for (const NetValue& v : *args) out.push_back(std::get<int32_t>(v));
    return out;
  }
  // Another player's ship, as the server spawns it on this client, started.
  Player& other_ship() {
    Player& p = spawn_ship(8, false);
    ui.step();
    return p;
  }
};

// The interface label `member`: a row of the label table, bound in the shipped scene to a label
// under one of `roots`, showing its key's text in the language loaded last.
inline void expect_interface_label(const LanguagesManager& lang, std::string_view member,
                                   std::initializer_list<std::string_view> roots) {
  const ui::InterfaceLabel* row = nullptr;
  for (const ui::InterfaceLabel& r : ui::kInterfaceLabels)
    if (r.member == member) row = &r;
  ASSERT_TRUE(row) << member << " is no member of the label table";
  platform::Label* label = lang.labels.find(member);
  ASSERT_TRUE(label) << member << " is not in the shipped scene";
  const std::string path = label->game_object().path();
  bool under = false;
  for (std::string_view root : roots) under |= path.starts_with(root);
  EXPECT_TRUE(under) << member << " at " << path;
  EXPECT_EQ(label->text(), lang.GetText(row->key)) << member;
  EXPECT_TRUE(lang.texts.contains(row->key)) << member << ": no text of " << row->key;
}

// A process that is server and client at once.
class HostContext final : public platform::net::NetContext {
 public:
  bool is_server() const override { return true; }
  bool is_client() const override { return true; }
  bool is_client_ready() const override { return true; }
  bool is_connected() const override { return true; }
  void send(platform::net::CallKind, platform::net::NetworkBehaviour&, uint32_t, std::span<const uint8_t>,
            std::optional<platform::net::ConnectionId>) override {}
  platform::GameObject* find_object(uint32_t) override { return nullptr; }
};

}  // namespace progression_test
