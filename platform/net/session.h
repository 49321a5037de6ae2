#pragma once
// NetSession: the network layer of one process, as client, server, or host (server and client in
// one process, sharing the same objects). It owns the transport and the connections, numbers and
// spawns networked objects, replicates their state from server to clients, and carries calls.
//
// Everything runs on the frame loop's thread: receive() (network-receive stage) polls the
// transport and handles every message in arrival order; flush() (network-send stage) sends the
// state that changed during the frame and pushes queued bytes out. attach() adds both stages.
//
// Handshake: the client sends hello on connect; the server answers hello (or an error and a close
// when the protocol versions differ); the client sends ready and is ready; the server then sends
// every object it has to that client and reports ClientReady, where the game spawns the player.
//
// Server side, per object: spawn() instantiates a template by name through the spawn factory and
// sends it (with its full state and the owner flags) to every ready client; scene objects with a
// scene id are numbered by register_scene_objects(); destroy() removes an object everywhere (an
// object the game destroys itself is removed from the clients at the next flush). When a client
// leaves, the objects it owns are destroyed.
//
// Client side: spawn messages create the object from the same template (or match the scene object
// by its scene id), set its identity and apply the full state; deltas apply changed state;
// destroy removes the copy. On disconnect every spawned copy is destroyed and scene objects lose
// their net ids.
//
// Calls go out when they are sent; state changes go out at the end of the frame, so a call made in
// a frame reaches the clients before that frame's state changes.
//
// Outside input is never trusted: a malformed message is dropped with a console line; a broken
// frame (also a message left unfinished past the message time-out), a message this side never
// accepts, a handshake violation, or (client) a second own player object closes the connection
// with a console line and an event.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/net/call_registry.h"
#include "platform/net/messages.h"
#include "platform/net/net_context.h"
#include "platform/net/network_identity.h"
#include "platform/net/transport.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene.h"

namespace platform::net {

enum class SessionRole { Client, Server, Host };

// The host's own client, as the server side of a host sees it.
inline constexpr ConnectionId kLocalConnection = 0;

enum class SessionEventKind {
  Connected,           // client: the server accepted the handshake; requests may be sent
  ConnectFailed,       // client: never got that far (refused, untrusted certificate, version ...)
  Disconnected,        // client: the connection ended after Connected
  ClientReady,         // server: a client is ready (the place to spawn its player)
  ClientDisconnected,  // server: a client left or was dropped
};

struct SessionEvent {
  SessionEventKind kind;
  ConnectionId connection = 0;
  std::string reason;  // why it failed or ended, for the game to show
};

// A call that arrived, checked (object, component, ownership) but not yet dispatched.
struct IncomingCall {
  MessageKind kind;
  ConnectionId sender;  // server side: the requesting client; client side: 0
  uint32_t net_id;
  uint8_t component_index;
  uint16_t call_id;
  std::span<const uint8_t> payload;
  NetworkBehaviour* target;
};

// Template name -> a new live object from it, or nullptr when there is no such template.
using SpawnFactory = std::function<GameObject*(Scene& scene, std::string_view template_name)>;
// Sees every checked call before the call registry; returning true means it handled the call
// and the registry is not consulted.
using CallObserver = std::function<bool(const IncomingCall& call)>;
using SessionEventHandler = std::function<void(const SessionEvent& event)>;

struct SessionOptions {
  // Time a peer has for the hello and ready exchange after the transport connected.
  double handshake_timeout_seconds = 10.0;
  // After the handshake: time a peer has to finish a message it has begun sending. A stream that
  // stalls inside a message longer than this is a broken frame (Error 2, closed).
  double message_timeout_seconds = 10.0;
};

class NetSession final : public NetContext {
 public:
  // transport may be null for a host that takes no remote clients. The registry is the process's
  // table unless a test gives its own.
  NetSession(Scene& scene, SessionRole role, std::unique_ptr<Transport> transport,
             CallRegistry& registry = CallRegistry::instance(), SessionOptions options = {});
  ~NetSession() override;
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  // Adds receive() and flush() to the loop's network stages (removed again by the destructor).
  void attach(FrameLoop& loop);

  // Template lookup for spawns on both sides; the default instantiates scene.find_template(name).
  void set_spawn_factory(SpawnFactory factory) { factory_ = std::move(factory); }
  void set_event_handler(SessionEventHandler handler) { on_event_ = std::move(handler); }
  void set_call_observer(CallObserver observer) { observer_ = std::move(observer); }

  // ---- client ----
  // Starts connecting; the outcome arrives as Connected or ConnectFailed.
  void connect(const std::string& host, uint16_t port);
  // Closes the connection to the server (Disconnected, or ConnectFailed while connecting).
  void disconnect(std::string_view reason = "disconnected by the client");

  // ---- server and host ----
  // Starts the server: listens on address:port (0 picks a free port) and returns the bound port,
  // or nullopt with error set. A host without a transport only starts its own client side
  // (returns 0).
  std::optional<uint16_t> start_server(const std::string& address, uint16_t port, std::string& error);
  // Closes every connection and stops listening.
  void stop_server(std::string_view reason = "server stopped");

  // Instantiates template_name and networks it. owner is the client that owns it; player marks
  // it as that client's own player object. Returns nullptr (console error) when the template is
  // unknown or has no NetworkIdentity.
  GameObject* spawn(std::string_view template_name, std::optional<ConnectionId> owner = std::nullopt,
                    bool player = false);
  // Numbers every live object whose NetworkIdentity has a scene id and no net id yet, and sends
  // them to the ready clients. Scene ids must be unique; a repeat is refused with a console line.
  void register_scene_objects();
  // Removes the object from every client and destroys it.
  void destroy(GameObject& object);
  bool destroy(uint32_t net_id);

  // Sends a call by net id and component index, for senders that have no typed component (the
  // local server's scripts, tools). target: an owner call's receiver (nullopt: the object's
  // owner); for a broadcast, the one client it goes to (nullopt: every ready client), so that a
  // server can send a broadcast to a chosen set of clients. Refusals are console lines and return
  // false.
  bool send_call(CallKind kind, uint32_t net_id, uint8_t component_index, uint32_t hash,
                 std::span<const uint8_t> payload, std::optional<ConnectionId> target = std::nullopt);

  // ---- frame stages ----
  void receive();
  void flush();

  // ---- queries ----
  SessionRole role() const { return role_; }
  bool is_server_active() const { return server_active_; }
  // Server side: the connections in id order, and whether one is ready.
  std::vector<ConnectionId> connections() const;
  bool is_connection_ready(ConnectionId id) const;
  // The object a connection owns as its player, or nullptr.
  GameObject* player_of(ConnectionId id);
  size_t object_count() const { return objects_.size(); }
  // Client side: why the last connection ended ("" while none has).
  const std::string& last_disconnect_reason() const { return last_reason_; }

  // ---- NetContext ----
  bool is_server() const override;
  bool is_client() const override;
  bool is_client_ready() const override;
  bool is_connected() const override;
  void send(CallKind kind, NetworkBehaviour& from, uint32_t hash, std::span<const uint8_t> payload,
            std::optional<ConnectionId> target) override;
  GameObject* find_object(uint32_t net_id) override;

 private:
  template <class Refused>
  bool send_to_one(ConnectionId dest, const Refused& refused);
  struct Object {
    Handle<NetworkIdentity> identity;
    std::string template_name;  // empty for scene objects
    uint32_t scene_id = 0;
    std::optional<ConnectionId> owner;
    bool player = false;
  };
  struct Connection {
    ConnectionId id = 0;
    std::shared_ptr<Link> link;
    bool hello = false;  // a valid hello arrived
    bool ready = false;
    bool closed = false;  // the closed event was handled; removed after the drain
    std::chrono::steady_clock::time_point since;
    // Whole messages received, and since when the stream has stood inside the same message.
    uint64_t messages = 0;
    uint64_t messages_at_check = 0;
    bool inside_message = false;
    std::chrono::steady_clock::time_point message_since;
  };
  class Events;  // LinkEvents of one connection
  friend class Events;

  bool serving() const { return role_ != SessionRole::Client; }
  bool local_client() const { return role_ == SessionRole::Host && server_active_; }

  // Link events.
  void on_open(Connection& c);
  void on_message(Connection& c, MessageType type, std::span<const uint8_t> body);
  void on_closed(Connection& c, std::string_view reason, bool never_opened);
  void handle_server_side(Connection& c, MessageType type, std::span<const uint8_t> body);
  void handle_client_side(Connection& c, MessageType type, std::span<const uint8_t> body);
  void refuse(Connection& c, ErrorCode code, const std::string& text);

  // Server side.
  void send_spawn(Connection& c, uint32_t net_id, Object& o);
  void send_to_ready(MessageType type, std::span<const uint8_t> body);
  void on_client_ready(Connection& c);
  void drop_connection_objects(ConnectionId id);
  void forget_dead_objects();
  void send_state_deltas();
  // Clears, with a console line each, the dirty bits of fields whose value cannot be written.
  void drop_unwritable_fields(NetworkIdentity& id);
  void handle_request(ConnectionId sender, std::span<const uint8_t> body);

  // Client side.
  void handle_spawn(std::span<const uint8_t> body);
  void handle_state(std::span<const uint8_t> body);
  void handle_destroy(std::span<const uint8_t> body);
  void handle_server_call(std::span<const uint8_t> body);
  void clear_client_objects();
  NetworkIdentity* find_scene_object(uint32_t scene_id);
  void index_scene_objects();

  // Both.
  NetworkIdentity* identity_of(uint32_t net_id);
  void dispatch(const IncomingCall& call);
  void setup_identity(NetworkIdentity& id, uint32_t net_id, bool owned, bool local_player);
  void process_local_queues();
  void check_handshake_timeouts();
  void check_stalled_messages();
  void emit(SessionEventKind kind, ConnectionId id, std::string reason);
  Connection* connection(ConnectionId id);

  Scene& scene_;
  SessionRole role_;
  CallRegistry& registry_;
  SessionOptions options_;
  SpawnFactory factory_;
  SessionEventHandler on_event_;
  CallObserver observer_;

  std::map<uint32_t, Object> objects_;  // by net id, in creation order
  uint32_t next_net_id_ = 1;
  std::unordered_map<uint32_t, Handle<NetworkIdentity>> scene_index_;  // client: by scene id

  // Declared after the objects and before the transport: links go before their transport.
  std::unique_ptr<Transport> transport_;
  std::map<ConnectionId, Connection> connections_;
  ConnectionId next_connection_ = 1;

  // Client state (the one connection to the server is connections_[server_id_]).
  std::optional<ConnectionId> server_id_;
  bool client_ready_ = false;
  std::string last_reason_;

  bool server_active_ = false;
  bool local_ready_pending_ = false;  // host: report the local client ready at the next receive

  // Host: calls between its own client and server side, framed, handled at the next receive.
  std::vector<uint8_t> local_to_server_;
  std::vector<uint8_t> local_to_client_;
  std::vector<uint8_t> local_batch_;

  Writer out_;  // reused for every message body
  FrameLoop* loop_ = nullptr;
  StageHookId receive_hook_ = 0;
  StageHookId send_hook_ = 0;
};

}  // namespace platform::net
