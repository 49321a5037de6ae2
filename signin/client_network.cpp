/*
 * Keeps the client connected to the game server and tells the player how that is going. Session
 * events drive a small state machine, while a hook on the frame loop does the work that has to
 * wait: writing the status line, showing a notice and starting the next attempt. Events therefore
 * only record keys and times, and each_frame acts on them once the interface is there. Being
 * signed in changes the rules, because a drop then ends in quitting and not in a retry. The
 * session also gets a factory here that builds the objects the server spawns.
 */
#include "signin/client_network.h"

#include "model/call_registration.h"
#include "model/game_manager.h"
#include "platform/device/console.h"
#include "platform/net/session.h"
#include "platform/net/tls_transport.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace game {

namespace {

constexpr const char* kStatusLabel = "/LoginCanvas/GirisYapPanel/BaglantiDurumu";
// Localisation keys of what the login screen says about the connection.
constexpr const char* kConnecting = "SunucuyaBaglaniliyor";
constexpr const char* kUnreachable = "SunucuyaBaglanilamiyor";
constexpr const char* kDropped = "SunucuBaglantisiKoptu";

// Used only by the constructor that is given no transport. The CA file has to be applied here,
// because the transport is handed over to the session right afterwards.
std::unique_ptr<platform::net::Transport> tls_transport(const ConnectionSettings& settings) {
  auto tls = std::make_unique<platform::net::TlsTransport>();
  if (!settings.ca_file.empty()) {
    std::string error;
    if (!tls->set_client_options({settings.ca_file}, error))
      platform::console::error("The server's CA file cannot be used: " + error);
  }
  return tls;
}

}  // namespace

// Values are layered from weakest to strongest: the struct's defaults, then the stored settings,
// then the arguments. Each layer overwrites only with a usable value, and a null prefs skips the
// middle one.
ConnectionSettings connection_settings(const platform::PrefsStore* prefs, std::string_view host, int port,
                                       std::string_view ca_file) {
  ConnectionSettings s;
  if (prefs) {
    s.host = prefs->get_string(kServerHostKey, kDefaultHost);
    // A host stored as an empty string would otherwise replace the default.
    if (s.host.empty()) s.host = kDefaultHost;
    const int32_t stored = prefs->get_int(kServerPortKey, kDefaultPort);
    // The range is tested before the cast, since narrowing would wrap: 70000 would become port
    // 4464. Here it is ignored and 7777 stays.
    if (stored >= 1 && stored <= 65535) s.port = static_cast<uint16_t>(stored);
    s.ca_file = prefs->get_string(kServerCaFileKey, "");
  }
  if (!host.empty()) s.host = host;
  if (port >= 1 && port <= 65535) s.port = static_cast<uint16_t>(port);
  if (!ca_file.empty()) s.ca_file = ca_file;
  return s;
}

ClientNetwork::ClientNetwork(platform::Scene& scene, platform::FrameLoop& loop,
                             const platform::ComponentRegistry& registry, std::filesystem::path assets_dir,
                             GameServices& services, ConnectionSettings settings)
    : scene_(scene), loop_(loop), assets_dir_(std::move(assets_dir)), services_(services), settings_(std::move(settings)) {
  // Reads the member, because the settings parameter has already been moved from.
  init(registry, tls_transport(settings_));
}

ClientNetwork::ClientNetwork(platform::Scene& scene, platform::FrameLoop& loop,
                             const platform::ComponentRegistry& registry, std::filesystem::path assets_dir,
                             GameServices& services, ConnectionSettings settings,
                             std::unique_ptr<platform::net::Transport> transport)
    : scene_(scene), loop_(loop), assets_dir_(std::move(assets_dir)), services_(services), settings_(std::move(settings)) {
  init(registry, std::move(transport));
}

ClientNetwork::~ClientNetwork() {
  // The hook's lambda holds this object's address, so it must leave the loop before the object is
  // gone. An id of 0 means none was added.
  if (frame_hook_) loop_.remove_stage(frame_hook_);
  // Cleared only if it still points to this session, so a session published by someone else is
  // left alone. The members are destroyed after this body, so the pointer never outlives its
  // target.
  if (services_.session == session_.get()) services_.session = nullptr;
}

void ClientNetwork::init(const platform::ComponentRegistry& registry,
                         std::unique_ptr<platform::net::Transport> transport) {
  model::register_calls();
  platform::SceneLoader loader(scene_, registry, assets_dir_);
  platform::LoadResult ship = loader.load_template(kPlayerTemplateFile);
  // A failed load is logged and construction goes on, but ship_template_ stays empty and the
  // factory below then returns null for the ship's name.
  if (ship.ok() && !ship.roots.empty()) ship_template_ = ship.roots.front();
  else platform::console::error("The ship template did not load:\n" + ship.error_text());

  session_ = std::make_unique<platform::net::NetSession>(scene_, platform::net::SessionRole::Client, std::move(transport));
  session_->attach(loop_);
  // The ship comes from the template loaded above, and any other name is looked up among the
  // scene's own templates. An unknown name gives null and creates nothing.
  session_->set_spawn_factory([this](platform::Scene& scene, std::string_view name) -> platform::GameObject* {
    const platform::GameObject* t = name == kPlayerTemplateName ? ship_template_.get() : scene.find_template(name);
    return t ? &scene.instantiate(*t) : nullptr;
  });
  session_->set_event_handler([this](const platform::net::SessionEvent& e) { on_event(e); });
  frame_hook_ = loop_.add_stage(platform::Stage::Update, [this] { each_frame(); });
}

void ClientNetwork::start() {
  services_.session = session_.get();
  connect();
}

void ClientNetwork::connect() {
  // State and status are set before the session is called, so an event raised during that call
  // would have the last word.
  state_ = State::Connecting;
  set_status(kConnecting);
  platform::console::info("Connecting to the game server at " + settings_.host + ":" + std::to_string(settings_.port));
  session_->connect(settings_.host, settings_.port);
}

bool ClientNetwork::signed_in() const {
  const GameManager* gm = GameManager::gm;
  return gm && gm->OyunaGirisYapildimi;
}

void ClientNetwork::on_event(const platform::net::SessionEvent& event) {
  using Kind = platform::net::SessionEventKind;
  switch (event.kind) {
    case Kind::Connected:
      state_ = State::Connected;
      // Ends the outage, so the next failure is announced again. A notice not yet shown is
      // dropped, as it no longer holds.
      outage_told_ = false;
      pending_notice_.clear();
      set_status("");
      return;
    case Kind::ConnectFailed:
    case Kind::Disconnected: {
      last_reason_ = event.reason;
      const bool dropped = event.kind == Kind::Disconnected;
      platform::console::warning(std::string(dropped ? "The connection to the game server ended: "
                                                     : "The game server cannot be reached: ") +
                                 event.reason);
      // Once signed in, losing the connection takes my ship, and that ends the application.
      if (dropped && signed_in()) {
        // Idle keeps each_frame from reconnecting while the application is on its way out.
        state_ = State::Idle;
        return;
      }
      state_ = State::WaitingToRetry;
      // Unscaled time keeps the wait at five real seconds even if the game's time scale changes.
      retry_at_ = loop_.time().unscaled_time + kRetrySeconds;
      set_status(dropped ? kDropped : kUnreachable);
      // A drop is always announced, a failed attempt only if it is the first of its outage. For
      // example, a drop at 100 s queues the dropped notice and a retry at 105 s; if that retry
      // fails, only the status line changes. A quiet failure leaves a notice that is still queued
      // in place.
      if (dropped || !outage_told_) pending_notice_ = dropped ? kDropped : kUnreachable;
      outage_told_ = true;
      return;
    }
    default:
      return;
  }
}

void ClientNetwork::each_frame() {
  // Shown after the frame's updates, so that the interface and its language have started.
  if (status_pending_) show_status();
  if (!pending_notice_.empty()) {
    // The notice stays queued, frame after frame, until the menu manager exists.
    if (MenuManager* mm = MenuManager::menuManager) {
      mm->BildirimOlustur(shell_text("sistembildirimbaslik"), shell_text(pending_notice_));
      pending_notice_.clear();
    }
  }
  // connect() leaves the waiting state at once, so each wait starts a single attempt.
  if (state_ == State::WaitingToRetry && !signed_in() && loop_.time().unscaled_time >= retry_at_) connect();
}

// Only stores the key. If several events arrive before the next frame step, the last one is what
// the player sees.
void ClientNetwork::set_status(std::string_view key) {
  status_key_ = key;
  status_pending_ = true;
}

void ClientNetwork::show_status() {
  status_pending_ = false;
  platform::GameObject* o = scene_.find(kStatusLabel);
  platform::Label* label = o ? o->get_component<platform::Label>() : nullptr;
  // An empty key blanks the line without a localisation lookup; this is how a successful
  // connection clears it.
  if (label) label->set_text(status_key_.empty() ? std::string() : shell_text(status_key_));
}

}  // namespace game
