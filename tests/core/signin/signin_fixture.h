#pragma once
// The shipped scene with the sign-in screens, composed as the client program does, on the UI
// harness: settings in a temporary file, an in-memory secret store (or none), a fake device, and
// my ship from the ship template on a session that records every request.
//
//   SigninFixture f;               // loaded and started (one frame stepped), my ship spawned
//   f.ui.type_into(f.login("GirisYapKullaniciAdiInputField"), "kaptan");
//   f.ui.click(f.login("GirisYapButton"));
//   EXPECT_EQ(f.session.last("KullaniciGiris")->args[0], NetValue(std::string("kaptan")));

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/call_values.h"
#include "core/game_composition.h"
#include "core/game_manager.h"
#include "core/game_services.h"
#include "core/player.h"
#include "core/register_core_components.h"
#include "platform/device/fake_device.h"
#include "platform/net/net_context.h"
#include "platform/net/network_identity.h"
#include "platform/res/resources.h"
#include "platform/store/credential_store.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_harness.h"
#include "tests/core/signin/signin_scene.h"
#include "tests/support/temp_folder.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace signin_test {

// A secret store in memory that outlives one fixture, as the desktop's does.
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

// A client session that keeps every request sent through it, decoded by the call table.
class RecordingSession final : public platform::net::NetContext {
 public:
  std::vector<core::DecodedCall> sent;

  bool is_server() const override { return false; }
  bool is_client() const override { return true; }
  bool is_client_ready() const override { return true; }
  bool is_connected() const override { return true; }
  void send(platform::net::CallKind, platform::net::NetworkBehaviour&, uint32_t hash,
            std::span<const uint8_t> payload, std::optional<platform::net::ConnectionId>) override {
    std::string error;
    auto call = core::decode_call(static_cast<uint16_t>(hash), payload, error);
    ASSERT_TRUE(call) << error;
    sent.push_back(std::move(*call));
  }
  platform::GameObject* find_object(uint32_t) override { return nullptr; }

  int count(std::string_view name) const {
    int n = 0;
    for (const auto& c : sent) n += c.call->name == name;
    return n;
  }
  // The arguments of the last request of that name, or none.
  const std::vector<platform::net::NetValue>* last(std::string_view name) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
      if (it->call->name == name) return &it->args;
    return nullptr;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& c : sent) out.emplace_back(c.call->name);
    return out;
  }
};

inline platform::net::NetValue text(std::string s) { return platform::net::NetValue(platform::net::NetString(std::move(s))); }

// What one device keeps between starts of the client: the settings file and the secret store.
struct Device {
  test_support::TempFolder tmp{"signin"};
  MemoryCredentialStore secrets;
  std::filesystem::path prefs_file() const { return tmp / "prefs.json"; }
};

struct Options {
  bool with_ship = true;
  bool secret_store = true;
  // The user agreement was accepted on an earlier start (its panel covers the login screen).
  bool agreement_accepted = true;
  std::vector<platform::NetworkInterface> interfaces{
      {"lo", platform::InterfaceKind::Other, ""}, {"eth0", platform::InterfaceKind::Ethernet, "0A1B2C3D4E5F"}};
};

struct SigninFixture {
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
  explicit SigninFixture(Options o = {}) : SigninFixture(nullptr, std::move(o)) {}
  SigninFixture(Device& earlier, Options o = {}) : SigninFixture(&earlier, std::move(o)) {}

  GameManager& gm() { return *GameManager::gm; }
  MenuManager& menu() { return *MenuManager::menuManager; }
  static std::string login(std::string_view child) { return "/LoginCanvas/GirisYapPanel/" + std::string(child); }
  static std::string reg(std::string_view child) { return "/LoginCanvas/KayitOlPanel/" + std::string(child); }
  bool shown(std::string_view path) { return ui.active(path); }
  // The notice on screen: its title and text.
  std::string notice_title() { return ui.text("/PopupCanvas/MobilBildirimPaneli/BaslikText"); }
  std::string notice_text() { return ui.text("/PopupCanvas/MobilBildirimPaneli/MesajText"); }
  void clear_notice() {
    menu().MobilBildirimPaneliBaslikText->set_text("");
    menu().MobilBildirimPaneliMesajText->set_text("");
  }
  static std::string t(std::string_view key) { return shell_text(key); }

  // Closes the notice popup the way a player does, when one is up.
  void dismiss_notice() {
    if (shown("/PopupCanvas/MobilBildirimPaneli")) ui.click("/PopupCanvas/MobilBildirimPaneli/TamamButton");
  }
  // Empties the input field at `path`, then types into it as a player does (a notice on top
  // is closed first).
  void retype(std::string_view path, std::string_view text) {
    dismiss_notice();
    if (auto* field = ui.at(path).get_component<platform::InputField>()) field->set_text("");
    ui.type_into(path, text);
  }
  // Types the login and presses the button.
  void sign_in(std::string_view name, std::string_view password, bool remember = false) {
    retype(login("GirisYapKullaniciAdiInputField"), name);
    retype(login("GirisYapSifreInputField"), password);
    if (menu().BeniHatirla->is_on() != remember) ui.click(login("BeniHatirla"));
    ui.click(login("GirisYapButton"));
  }

 private:
  SigninFixture(Device* earlier, Options o)
      : owned_device(earlier ? nullptr : std::make_unique<Device>()), device(earlier ? *earlier : *owned_device) {
    fake_device.interfaces = o.interfaces;
    prefs = std::make_unique<platform::PrefsStore>(device.prefs_file());
    if (o.agreement_accepted) prefs->set_int("KullaniciSozlesmesi", 1);
    services.prefs = prefs.get();
    services.credentials = o.secret_store ? static_cast<platform::CredentialStore*>(&device.secrets) : &no_secrets;
    services.device = &fake_device;
    services.resources = &resources;
    services.site_url = "https://example.org/";
    game = game::compose_game(ui.scene(), NAVAL_ASSETS_DIR, services);
    EXPECT_TRUE(game->ok()) << game->load.error_text();
    register_core_components(game->registry);
    platform::SceneLoader loader(ui.scene(), game->registry, NAVAL_ASSETS_DIR);
    const std::string errors = load_signin_scenes(loader);
    EXPECT_TRUE(errors.empty()) << errors;
    bind_signin_scenes(ui.scene(), *GameManager::gm, *ui.scene().find("/Managers/MenuManager")->get_component<MenuManager>());
    if (o.with_ship) {
      platform::LoadResult t = loader.load_template("templates/ship.json");
      EXPECT_TRUE(t.ok()) << t.error_text();
      if (t.ok()) {
        platform::GameObject& obj = ui.scene().instantiate(*t.roots.front());
        auto* id = obj.get_component<platform::net::NetworkIdentity>();
        id->set_net_id(7);
        id->set_context(&session);
        id->set_owned(true);
        id->set_local_player(true);
        id->collect_behaviours();
        ship = obj.get_component<Player>();
      }
    }
    ui.step();
  }
};

}  // namespace signin_test
