#pragma once
// The shipped game on the UI harness, composed as the client program does (every feature
// installed, scenes/main.json loaded): settings in a temporary file, an in-memory secret store
// (or none), a fake device, the assets, and my ship from the ship template on a session that
// records every request. Server calls reach my ship through the registered receivers.
//
//   test_support::ShippedGame f;         // loaded and started (one frame stepped), my ship there
//   f.ui.type_into(f.login("GirisYapKullaniciAdiInputField"), "kaptan");
//   f.ui.click(f.login("GirisYapButton"));
//   EXPECT_EQ(f.session.count("KullaniciGiris"), 1);
//   f.deliver("TargetKayitOl", {int32_t{1}, f.text("kaptan")});

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_composition.h"
#include "model/call_registration.h"
#include "model/call_values.h"
#include "model/game_manager.h"
#include "model/game_services.h"
#include "model/player.h"
#include "platform/device/fake_device.h"
#include "platform/net/call_registry.h"
#include "platform/net/network_identity.h"
#include "platform/res/resources.h"
#include "platform/store/credential_store.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_harness.h"
#include "tests/support/recording_session.h"
#include "tests/support/temp_folder.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace test_support {

// A secret store in memory that outlives one game, as the desktop's does.
class MemoryCredentialStore final : public platform::CredentialStore {
 public:
  std::map<std::string, std::string, std::less<>> secrets;
  bool available() const override { return true; }
  bool store(std::string_view key, std::string_view secret) override {
    secrets[std::string(key)] = std::string(secret);
    return true;
  }
  std::optional<std::string> lookup(std::string_view key) override {
    auto it = secrets.find(key);
    if (it == secrets.end()) return std::nullopt;
    return it->second;
  }
  bool erase(std::string_view key) override {
    if (auto it = secrets.find(key); it != secrets.end()) secrets.erase(it);
    return true;
  }
};

// What one device keeps between starts of the client: the settings file and the secret store.
struct Device {
  TempFolder tmp{"game"};
  MemoryCredentialStore secrets;
  std::filesystem::path prefs_file() const { return tmp / "prefs.json"; }
};

class ShippedGame;

struct GameOptions {
  // My ship from templates/ship.json, as the server spawns it, before the first frame.
  bool with_ship = true;
  bool secret_store = true;
  // The user agreement was accepted on an earlier start (its panel covers the login screen).
  bool agreement_accepted = true;
  std::vector<platform::NetworkInterface> interfaces{
      {"lo", platform::InterfaceKind::Other, ""}, {"eth0", platform::InterfaceKind::Ethernet, "0A1B2C3D4E5F"}};
  // Runs after the load and before the first frame (settings, clock).
  std::function<void(ShippedGame&)> before_start = {};
};

class ShippedGame {
 public:
  std::unique_ptr<Device> owned_device;
  Device& device;
  platform::UiHarness ui;
  platform::FakeDevice fake_device;
  std::unique_ptr<platform::PrefsStore> prefs;
  platform::NoCredentialStore no_secrets;
  platform::Resources resources{NAVAL_ASSETS_DIR};
  GameServices services;
  RecordingSession session;
  std::unique_ptr<game::Composition> game;
  Player* ship = nullptr;

  // A fresh device; or the device of an earlier start, whose settings and secrets stay.
  explicit ShippedGame(GameOptions o = {}) : ShippedGame(nullptr, std::move(o)) {}
  explicit ShippedGame(Device& earlier, GameOptions o = {}) : ShippedGame(&earlier, std::move(o)) {}

  GameManager& gm() { return *GameManager::gm; }
  MenuManager& menu() { return *MenuManager::menuManager; }
  static std::string login(std::string_view child) { return "/LoginCanvas/GirisYapPanel/" + std::string(child); }
  static std::string reg(std::string_view child) { return "/LoginCanvas/KayitOlPanel/" + std::string(child); }
  bool shown(std::string_view path) { return ui.active(path); }
  static std::string t(std::string_view key) { return shell_text(key); }
  static platform::net::NetValue text(std::string s) { return test_support::text(std::move(s)); }

  // The notice on screen: its title and text.
  std::string notice_title() { return ui.text("/PopupCanvas/MobilBildirimPaneli/BaslikText"); }
  std::string notice_text() { return ui.text("/PopupCanvas/MobilBildirimPaneli/MesajText"); }
  // Closes the notice popup the way a player does, when one is up.
  void dismiss_notice() {
    if (shown("/PopupCanvas/MobilBildirimPaneli")) ui.click("/PopupCanvas/MobilBildirimPaneli/TamamButton");
  }
  // Empties the input field at `path`, then types into it as a player does (a notice on top
  // is closed first).
  void retype(std::string_view path, std::string_view typed) {
    dismiss_notice();
    if (auto* field = ui.at(path).get_component<platform::InputField>()) field->set_text("");
    ui.type_into(path, typed);
  }
  // Types the login and presses the button.
  void sign_in(std::string_view name, std::string_view password, bool remember = false) {
    retype(login("GirisYapKullaniciAdiInputField"), name);
    retype(login("GirisYapSifreInputField"), password);
    if (menu().BeniHatirla->is_on() != remember) ui.click(login("BeniHatirla"));
    ui.click(login("GirisYapButton"));
  }

  // My ship from the ship template on the recording session, as the server spawns it; it
  // registers itself as GameManager's BenimGemim when it starts (the next frame).
  Player& spawn_my_ship() {
    ship = &spawn_ship(7, true);
    return *ship;
  }
  // A ship from the ship template: my ship, or another player's (which starts the next frame).
  Player& spawn_ship(uint32_t net_id, bool mine) {
    platform::SceneLoader loader(ui.scene(), game->registry, NAVAL_ASSETS_DIR);
    platform::LoadResult t = loader.load_template("templates/ship.json");
    EXPECT_TRUE(t.ok()) << t.error_text();
    platform::GameObject& obj = ui.scene().instantiate(*t.roots.front());
    auto* id = obj.get_component<platform::net::NetworkIdentity>();
    id->set_net_id(net_id);
    id->set_context(&session);
    id->set_owned(mine);
    id->set_local_player(mine);
    id->collect_behaviours();
    session.objects[net_id] = &obj;
    return *obj.get_component<Player>();
  }

  // Delivers the broadcast or owner call `name` of `to`'s class with these values through its
  // registered receiver, as the session does when the message arrives.
  platform::net::DispatchResult deliver_to(platform::net::NetworkBehaviour& to, std::string_view class_name,
                                           std::string_view name, const std::vector<platform::net::NetValue>& args) {
    std::string error;
    auto call = model::encode_call(class_name, name, args, error);
    EXPECT_TRUE(call) << error;
    if (!call) return platform::net::DispatchResult::UnknownId;
    platform::net::Reader r(call->payload);
    return platform::net::CallRegistry::instance().dispatch(platform::net::message_kind_of(call->call->kind),
                                                           call->call->id, to, r, 0);
  }
  // The server's answer to the login (GirisYapildiVeriDonusu) on my ship.
  platform::net::DispatchResult login_reply(bool ok, platform::Vec2 start, int32_t harita,
                                            const std::vector<std::string>& owners = {}, bool event = false,
                                            bool sparkle = false) {
    std::vector<platform::net::NetString> tags(owners.begin(), owners.end());
    return deliver("GirisYapildiVeriDonusu", {ok, start, harita, platform::net::NetArray<platform::net::NetString>(tags),
                                              event, sparkle});
  }
  // The same for a call of Player on my ship.
  platform::net::DispatchResult deliver(std::string_view name, const std::vector<platform::net::NetValue>& args = {}) {
    EXPECT_TRUE(ship) << "no ship to deliver " << name << " to";
    if (!ship) return platform::net::DispatchResult::UnknownId;
    return deliver_to(*ship, "Player", name, args);
  }

 private:
  ShippedGame(Device* earlier, GameOptions o)
      : owned_device(earlier ? nullptr : std::make_unique<Device>()), device(earlier ? *earlier : *owned_device) {
    model::register_calls();
    fake_device.interfaces = o.interfaces;
    prefs = std::make_unique<platform::PrefsStore>(device.prefs_file());
    if (o.agreement_accepted) prefs->set_int("KullaniciSozlesmesi", 1);
    services.prefs = prefs.get();
    services.credentials = o.secret_store ? static_cast<platform::CredentialStore*>(&device.secrets) : &no_secrets;
    services.device = &fake_device;
    services.resources = &resources;
    game = game::compose_game(ui.scene(), NAVAL_ASSETS_DIR, services);
    EXPECT_TRUE(game->ok()) << game->error_text();
    if (o.with_ship) spawn_my_ship();
    if (o.before_start) o.before_start(*this);
    ui.step();
  }
};

}  // namespace test_support
