#pragma once
// The shipped scene (scenes/main.json, composed as the client program does) on the UI harness,
// with the services a client has (settings in a temporary file, a fake device, the assets) and,
// when a test adds it, my ship on a recording session.
//
//   ShellFixture f;          // loaded and started (one frame stepped)
//   f.menu().PanelAc(...);
//   EXPECT_EQ(f.ui.text("/PopupCanvas/MobilBildirimPaneli/BaslikText"), "...");

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/call_catalogue.h"
#include "core/game_composition.h"
#include "core/game_manager.h"
#include "core/game_services.h"
#include "core/player.h"
#include "platform/device/fake_device.h"
#include "platform/net/net_context.h"
#include "platform/net/network_identity.h"
#include "platform/res/resources.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_harness.h"
#include "tests/support/temp_folder.h"
#include "ui/menu_manager.h"

namespace shell_test {

// A client session that records the calls sent through it.
class RecordingSession final : public platform::net::NetContext {
 public:
  std::vector<uint16_t> sent;  // call ids, in order

  bool is_server() const override { return false; }
  bool is_client() const override { return true; }
  bool is_client_ready() const override { return true; }
  bool is_connected() const override { return true; }
  void send(platform::net::CallKind, platform::net::NetworkBehaviour&, uint32_t hash,
            std::span<const uint8_t>, std::optional<platform::net::ConnectionId>) override {
    sent.push_back(static_cast<uint16_t>(hash));
  }
  platform::GameObject* find_object(uint32_t) override { return nullptr; }

  // How many times the request of Player with that name was sent.
  int count(std::string_view request) const {
    const core::CallSpec* call = core::find_call("Player", request);
    int n = 0;
    for (uint16_t id : sent) n += call && id == call->id;
    return n;
  }
};

struct ShellFixture {
  test_support::TempFolder tmp{"shell"};
  platform::UiHarness ui;
  platform::FakeDevice device;
  std::unique_ptr<platform::PrefsStore> prefs;
  platform::Resources resources{NAVAL_ASSETS_DIR};
  GameServices services;
  RecordingSession session;
  std::unique_ptr<game::Composition> game;

  // `before_start` runs after the load and before the first frame (settings, clock, my ship).
  template <class Before>
  explicit ShellFixture(Before before_start) {
    prefs = std::make_unique<platform::PrefsStore>(tmp / "prefs.json");
    services.prefs = prefs.get();
    services.device = &device;
    services.resources = &resources;
    services.site_url = "https://example.org/";
    game = game::compose_game(ui.scene(), NAVAL_ASSETS_DIR, services);
    EXPECT_TRUE(game->ok()) << game->load.error_text();
    before_start(*this);
    ui.step();
  }
  ShellFixture() : ShellFixture([](ShellFixture&) {}) {}

  GameManager& gm() { return *GameManager::gm; }
  MenuManager& menu() { return *MenuManager::menuManager; }

  // My ship: a local player object on the recording session, known to GameManager.
  Player& add_my_ship() {
    platform::GameObject& ship = ui.scene().create_object("BenimGemim");
    auto& id = ship.add_component<platform::net::NetworkIdentity>();
    id.set_net_id(7);
    id.set_context(&session);
    id.set_owned(true);
    id.set_local_player(true);
    Player& p = ship.add_component<Player>();
    GameManager::gm->BenimGemim = &ship;
    return p;
  }

  bool shown(std::string_view path) { return ui.active(path); }
};

}  // namespace shell_test
