#pragma once
// The client's connection to the game server: a NetSession in client role over TLS, attached to
// the frame loop. It connects at start to the host and port of the command line or of the
// settings, trusting the CA file given there (or the system trust store). When the server cannot
// be reached, or the connection drops before sign-in, the login screen shows a notice and a
// status line, and the client connects again after a few seconds. The server's spawns of my ship
// use the ship template (templates/ship.json, spawned under the name "Player").
//
//   game::ClientNetwork net(scene, loop, composition->registry, assets_dir, services,
//                           game::connection_settings(services.prefs, options.host, options.port,
//                                                     options.ca_file));
//   net.start();   // services.session is set from here on
//
// Destroy it before the scene (it owns the session, whose objects live in the scene).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/game_services.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/handle.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class PrefsStore;
class Scene;
namespace net {
class NetSession;
struct SessionEvent;
class Transport;
}  // namespace net
}  // namespace platform

namespace game {

// Settings keys of the connection and their defaults.
inline constexpr std::string_view kServerHostKey = "serverHost";
inline constexpr std::string_view kServerPortKey = "serverPort";
inline constexpr std::string_view kServerCaFileKey = "serverCaFile";
inline constexpr std::string_view kDefaultHost = "127.0.0.1";
inline constexpr uint16_t kDefaultPort = 7777;

// The name the server spawns my ship under, and the template the client makes it from.
inline constexpr std::string_view kPlayerTemplateName = "Player";
inline constexpr std::string_view kPlayerTemplateFile = "templates/ship.json";

struct ConnectionSettings {
  std::string host{kDefaultHost};
  uint16_t port = kDefaultPort;
  std::string ca_file;  // empty: the system trust store
};

// The command line's values where given (host not empty, port in 1..65535, CA file not empty),
// else the settings', else the defaults. A stored port outside 1..65535 counts as none.
ConnectionSettings connection_settings(const platform::PrefsStore* prefs, std::string_view host = {},
                                       int port = 0, std::string_view ca_file = {});

class ClientNetwork {
 public:
  enum class State { Idle, Connecting, Connected, WaitingToRetry };
  static constexpr double kRetrySeconds = 5;

  // Over TLS with the settings' CA file.
  ClientNetwork(platform::Scene& scene, platform::FrameLoop& loop, const platform::ComponentRegistry& registry,
                std::filesystem::path assets_dir, GameServices& services, ConnectionSettings settings);
  // Over the given transport (tests: the loopback).
  ClientNetwork(platform::Scene& scene, platform::FrameLoop& loop, const platform::ComponentRegistry& registry,
                std::filesystem::path assets_dir, GameServices& services, ConnectionSettings settings,
                std::unique_ptr<platform::net::Transport> transport);
  ~ClientNetwork();
  ClientNetwork(const ClientNetwork&) = delete;
  ClientNetwork& operator=(const ClientNetwork&) = delete;

  // Starts connecting (and sets services.session).
  void start();

  State state() const { return state_; }
  const ConnectionSettings& settings() const { return settings_; }
  platform::net::NetSession& session() { return *session_; }
  // Why the last attempt failed or the connection ended ("" while none has).
  const std::string& last_reason() const { return last_reason_; }

 private:
  void init(const platform::ComponentRegistry& registry, std::unique_ptr<platform::net::Transport> transport);
  void connect();
  void on_event(const platform::net::SessionEvent& event);
  void each_frame();
  // The login screen's connection line: set from events, shown in the frame step.
  void set_status(std::string_view key);
  void show_status();
  bool signed_in() const;

  platform::Scene& scene_;
  platform::FrameLoop& loop_;
  std::filesystem::path assets_dir_;
  GameServices& services_;
  ConnectionSettings settings_;
  std::unique_ptr<platform::net::NetSession> session_;
  platform::Handle<platform::GameObject> ship_template_;
  platform::StageHookId frame_hook_ = 0;
  State state_ = State::Idle;
  double retry_at_ = 0;
  std::string last_reason_;
  // A notice (text key) to show once the interface has started; empty for none.
  std::string pending_notice_;
  std::string status_key_;
  bool status_pending_ = false;
  // The last failure already told the player; retries of the same outage stay quiet.
  bool outage_told_ = false;
};

}  // namespace game
