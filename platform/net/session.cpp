/*
 * Runs one end, or both, of a networked scene: the server spawns objects and sends their state and
 * calls, and a client mirrors them. Each frame, receive() polls the transport, drains the links
 * into on_message() and runs the host's local queues; flush() later sends what has become dirty.
 * Both ends keep objects by net id in objects_, through handles that turn null when the object is
 * gone. Message bodies are built in one shared buffer, out_, so each must be sent before the next
 * is begun. Closed connections stay in connections_ until receive() has drained the links.
 */
#include "platform/net/session.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <stdexcept>
#include <unordered_set>

#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "platform/net/network_behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/text/utf.h"

namespace platform::net {

namespace {

std::string str(std::string_view v) { return std::string(v); }

// A peer's error text as it goes into console lines and disconnect reasons.
constexpr size_t kMaxReportedTextBytes = 200;
std::string reported_text(std::string_view text) { return shortened(text, kMaxReportedTextBytes); }

// %g leaves out trailing zeros, so 10.0 reads as 10 in the message and 2.5 stays 2.5.
std::string seconds_text(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

// A message that breaks the rules of the protocol rather than of its own layout: the connection
// is closed with Error 3 instead of the message being dropped.
class ProtocolViolation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The default factory; a null result tells the caller that the scene has no template of this name.
GameObject* instantiate_template(Scene& scene, std::string_view name) {
  GameObject* source = scene.find_template(name);
  return source ? &scene.instantiate(*source) : nullptr;
}

// Walks the frames that this process queued for itself (trusted, so unchecked beyond bounds).
template <class Fn>
void for_each_local_frame(std::span<const uint8_t> bytes, Fn fn) {
  size_t pos = 0;
  // A frame needs its length field and at least the type byte. This condition also keeps the
  // subtraction in the length check below from wrapping.
  while (bytes.size() - pos >= kFrameHeaderBytes + 1) {
    const uint8_t* p = bytes.data() + pos;
    const uint32_t length = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                            static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    // The length counts the type byte, so a body of 10 bytes has length 11 and the next frame
    // starts 11 bytes after this header ends. A length of 0 would make length - 1 wrap.
    if (length == 0 || bytes.size() - pos - kFrameHeaderBytes < length) return;
    fn(static_cast<MessageType>(p[4]), bytes.subspan(pos + kFrameHeaderBytes + 1, length - 1));
    pos += kFrameHeaderBytes + length;
  }
}

}  // namespace

// Binds one connection to the session for the length of a drain, so that link events arrive with
// the Connection they belong to. It holds references and must outlive neither; callers make it on
// the stack right before draining.
class NetSession::Events final : public LinkEvents {
 public:
  Events(NetSession& s, Connection& c) : s_(s), c_(c) {}
  void on_link_open() override { s_.on_open(c_); }
  void on_link_message(MessageType type, std::span<const uint8_t> body) override {
    s_.on_message(c_, type, body);
  }
  void on_link_closed(std::string_view reason, bool never_opened) override {
    s_.on_closed(c_, reason, never_opened);
  }

 private:
  NetSession& s_;
  Connection& c_;
};

NetSession::NetSession(Scene& scene, SessionRole role, std::unique_ptr<Transport> transport,
                       CallRegistry& registry, SessionOptions options)
    : scene_(scene),
      role_(role),
      registry_(registry),
      options_(options),
      factory_(&instantiate_template),
      transport_(std::move(transport)) {}

NetSession::~NetSession() {
  // The stage callbacks capture this, so they must be gone before the session is. The loop
  // therefore has to be alive still when an attached session is destroyed.
  if (loop_) {
    loop_->remove_stage(receive_hook_);
    loop_->remove_stage(send_hook_);
  }
  // Identities can outlive the session. With a null context, their components answer that no
  // server or client is active instead of following a dangling pointer.
  for (auto& [net_id, o] : objects_) {
    if (NetworkIdentity* id = o.identity.get()) id->set_context(nullptr);
  }
  // Scene objects get their context when they are indexed, so some have one without ever having
  // entered objects_.
  for (auto& [sid, h] : scene_index_) {
    if (NetworkIdentity* id = h.get()) id->set_context(nullptr);
  }
  // The links are closed but not drained here, so no session event is emitted from the destructor.
  for (auto& [cid, c] : connections_) c.link->close("session ended");
  if (transport_) transport_->poll();
  connections_.clear();
}

void NetSession::attach(FrameLoop& loop) {
  // Attaching again moves the session; if the old stages stayed, receive() and flush() would run
  // from both loops.
  if (loop_) {
    loop_->remove_stage(receive_hook_);
    loop_->remove_stage(send_hook_);
  }
  loop_ = &loop;
  receive_hook_ = loop.add_stage(Stage::NetworkReceive, [this] { receive(); });
  send_hook_ = loop.add_stage(Stage::NetworkSend, [this] { flush(); });
}

// ---------------------------------------------------------------------------------------------
// Roles and queries

bool NetSession::is_server() const { return serving() && server_active_; }

bool NetSession::is_client() const {
  // A client counts as active from connect() on, while the link may still be opening.
  // is_client_ready() turns true later, when the server's hello has been accepted.
  if (role_ == SessionRole::Client) return server_id_.has_value();
  return local_client();
}

bool NetSession::is_client_ready() const {
  if (role_ == SessionRole::Client) return client_ready_;
  return local_client();
}

bool NetSession::is_connected() const {
  if (role_ == SessionRole::Client) {
    if (!server_id_) return false;
    const auto it = connections_.find(*server_id_);
    return it != connections_.end() && it->second.link->is_open();
  }
  return local_client();
}

GameObject* NetSession::find_object(uint32_t net_id) {
  NetworkIdentity* id = identity_of(net_id);
  return id ? &id->game_object() : nullptr;
}

NetworkIdentity* NetSession::identity_of(uint32_t net_id) {
  if (net_id == 0) return nullptr;
  const auto it = objects_.find(net_id);
  // An entry whose object has died still sits in objects_ until the next flush(), and its handle
  // gives nullptr here.
  return it == objects_.end() ? nullptr : it->second.identity.get();
}

std::vector<ConnectionId> NetSession::connections() const {
  std::vector<ConnectionId> out;
  for (const auto& [id, c] : connections_) {
    // A closed connection can linger in the map until receive() erases it, so it is left out here.
    if (!c.closed) out.push_back(id);
  }
  return out;
}

bool NetSession::is_connection_ready(ConnectionId id) const {
  // The host's own client has no entry in connections_, so it is answered for separately.
  if (id == kLocalConnection && role_ == SessionRole::Host) return local_client();
  const auto it = connections_.find(id);
  return it != connections_.end() && it->second.ready && it->second.link->is_open();
}

// Searches the owners recorded by spawn(). handle_spawn() records none, so the question makes
// sense on the serving side. A player whose object is gone is passed over.
GameObject* NetSession::player_of(ConnectionId id) {
  for (auto& [net_id, o] : objects_) {
    if (o.player && o.owner == id) {
      if (NetworkIdentity* identity = o.identity.get()) return &identity->game_object();
    }
  }
  return nullptr;
}

NetSession::Connection* NetSession::connection(ConnectionId id) {
  const auto it = connections_.find(id);
  return it == connections_.end() ? nullptr : &it->second;
}

void NetSession::emit(SessionEventKind kind, ConnectionId id, std::string reason) {
  if (on_event_) on_event_(SessionEvent{kind, id, std::move(reason)});
}

// ---------------------------------------------------------------------------------------------
// Client and server start

void NetSession::connect(const std::string& host, uint16_t port) {
  if (role_ != SessionRole::Client) {
    console::error("net: connect() needs a client session");
    return;
  }
  if (!transport_) {
    console::error("net: connect() without a transport");
    return;
  }
  // disconnect() drains the old link before returning, so its objects are cleared and its close is
  // reported before the new connection takes over server_id_.
  if (server_id_) disconnect("reconnecting");
  index_scene_objects();
  // Each connection takes a new id, so the old entry, which may still wait in the map to be
  // erased, is not mistaken for this one.
  const ConnectionId id = next_connection_++;
  Connection& c = connections_[id];
  c.id = id;
  c.link = transport_->connect(host, port);
  // Only a first value; on_open() restarts the clock, so the time spent connecting does not count
  // against the handshake.
  c.since = std::chrono::steady_clock::now();
  server_id_ = id;
  client_ready_ = false;
  console::info("net: connecting to " + host + ":" + std::to_string(port));
}

void NetSession::disconnect(std::string_view reason) {
  if (!server_id_) return;
  // on_closed() marks the entry closed and leaves it in the map. Erasing it here could break a
  // loop over connections_ when this is called from an event handler.
  if (Connection* c = connection(*server_id_)) {
    c->link->close(reason);
    Events events(*this, *c);
    c->link->drain(events);  // reports the close now, so the state is final when this returns
  }
}

std::optional<uint16_t> NetSession::start_server(const std::string& address, uint16_t port,
                                                 std::string& error) {
  if (!serving()) {
    error = "a client session cannot start a server";
    return std::nullopt;
  }
  uint16_t bound = 0;
  // A host may run without a transport, for its own client alone. The result is then port 0, which
  // still means success; failure is nullopt.
  if (transport_) {
    const auto p = transport_->listen(address, port, error);
    if (!p) return std::nullopt;
    bound = *p;
    console::info("net: listening on " + address + ":" + std::to_string(bound));
  } else if (role_ == SessionRole::Server) {
    error = "a server needs a transport";
    return std::nullopt;
  }
  // Must come before register_scene_objects(), which does nothing while is_server() is false.
  server_active_ = true;
  // The ClientReady event for the host's own client waits for the next receive(), so the caller
  // has its result from start_server() before any handler runs.
  if (role_ == SessionRole::Host) local_ready_pending_ = true;
  register_scene_objects();
  return bound;
}

void NetSession::stop_server(std::string_view reason) {
  if (!server_active_) return;
  if (transport_) transport_->stop_listening();
  // The server stays active during this loop. Closing one client destroys the objects it owned,
  // and destroy() can then still tell the clients that have not been closed yet.
  for (auto& [id, c] : connections_) {
    if (c.closed) continue;
    if (c.link->is_open()) {
      out_.clear();
      // The reason goes out as an Error before the close, so the client can report why it was
      // disconnected.
      write_error(out_, {static_cast<uint16_t>(ErrorCode::ServerShutdown), str(reason)});
      c.link->send(MessageType::Error, out_.bytes());
    }
    c.link->close(reason);
    Events events(*this, c);
    c.link->drain(events);
  }
  server_active_ = false;
}

// ---------------------------------------------------------------------------------------------
// Frame stages

void NetSession::receive() {
  if (transport_) transport_->poll();
  if (serving() && transport_) {
    // New links are taken in before the drain loop below, so events already waiting on them are
    // handled in this same frame.
    while (auto link = transport_->accept()) {
      // A link that arrives while the server is stopped is closed at once and gets no connection
      // id.
      if (!server_active_) {
        link->close("server stopped");
        continue;
      }
      const ConnectionId id = next_connection_++;
      Connection& c = connections_[id];
      c.id = id;
      c.link = std::move(link);
      c.since = std::chrono::steady_clock::now();
      console::info("net: connection " + std::to_string(id) + " from " + c.link->peer_name());
    }
  }
  for (auto& [id, c] : connections_) {
    if (c.closed) continue;
    Events events(*this, c);
    c.link->drain(events);
  }
  // Erased only after the loop: the handlers run inside it with references to a Connection, and
  // removing the current entry would invalidate both reference and iterator.
  std::erase_if(connections_, [](const auto& entry) { return entry.second.closed; });

  if (local_ready_pending_) {
    // Cleared before the event, so the client is reported once per start. If the server was
    // stopped in the meantime, the event is skipped.
    local_ready_pending_ = false;
    if (local_client()) emit(SessionEventKind::ClientReady, kLocalConnection, {});
  }
  process_local_queues();
  // The two checks follow the drain, so a message that arrived this frame counts before its sender
  // is judged late.
  check_handshake_timeouts();
  check_stalled_messages();
}

void NetSession::flush() {
  if (is_server()) {
    // Dead objects go first, so that clients hear of the Destroy and no entry without an object
    // remains when the deltas are built.
    forget_dead_objects();
    send_state_deltas();
  } else {
    // A session that is not serving has nobody to tell about a dead object, so its entry is simply
    // dropped.
    std::erase_if(objects_, [](const auto& entry) { return !entry.second.identity; });
  }
  if (transport_) transport_->poll();
}

void NetSession::check_handshake_timeouts() {
  const auto now = std::chrono::steady_clock::now();
  const auto limit = std::chrono::duration<double>(options_.handshake_timeout_seconds);
  for (auto& [id, c] : connections_) {
    // Covers open links whose handshake is unfinished: on the server the client's ready is
    // awaited, on the client the server's hello. Links that are still opening are left alone.
    if (c.closed || c.ready || !c.link->is_open()) continue;
    if (role_ == SessionRole::Client && client_ready_) continue;
    // refuse() closes the link but leaves the map as it is, so this loop can go on. The entry is
    // marked closed when a drain reports the close.
    if (now - c.since > limit) refuse(c, ErrorCode::ProtocolViolation, "handshake timed out");
  }
}

void NetSession::check_stalled_messages() {
  const auto now = std::chrono::steady_clock::now();
  const auto limit = std::chrono::duration<double>(options_.message_timeout_seconds);
  for (auto& [id, c] : connections_) {
    // Connections that are not ready yet are the business of the handshake check.
    if (c.closed || !c.ready || !c.link->is_open()) continue;
    if (c.link->buffered_bytes() == 0) {
      c.inside_message = false;
      continue;
    }
    // Part of a message is held back; the clock starts anew whenever a message got through.
    if (!c.inside_message || c.messages != c.messages_at_check) {
      c.inside_message = true;
      c.messages_at_check = c.messages;
      c.message_since = now;
      continue;
    }
    if (now - c.message_since > limit) {
      refuse(c, ErrorCode::BrokenFrame,
             "a message was not finished within " + seconds_text(options_.message_timeout_seconds) + " s (" +
                 std::to_string(c.link->buffered_bytes()) + " bytes of it arrived)");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Link events

void NetSession::on_open(Connection& c) {
  c.since = std::chrono::steady_clock::now();
  // The client speaks first. The server answers with its own hello, and the client's ready then
  // brings the spawns of the existing objects.
  if (role_ == SessionRole::Client) {
    out_.clear();
    write_hello(out_, {kProtocolVersion});
    c.link->send(MessageType::Hello, out_.bytes());
  }
}

void NetSession::on_message(Connection& c, MessageType type, std::span<const uint8_t> body) {
  // Counted before handling, so a malformed message also shows check_stalled_messages() that the
  // stream is moving.
  ++c.messages;
  if (serving()) {
    handle_server_side(c, type, body);
  } else {
    handle_client_side(c, type, body);
  }
}

// Tells the peer why and then closes, in that order, because nothing can be sent after the close.
// The cleanup is left to on_closed(), which runs when a drain reports it.
void NetSession::refuse(Connection& c, ErrorCode code, const std::string& text) {
  console::error("net: closing the connection to " + c.link->peer_name() + ": " + text);
  out_.clear();
  write_error(out_, {static_cast<uint16_t>(code), text});
  c.link->send(MessageType::Error, out_.bytes());
  c.link->close(text);
}

void NetSession::handle_server_side(Connection& c, MessageType type, std::span<const uint8_t> body) {
  try {
    switch (type) {
      case MessageType::Hello: {
        // Returning the void result of refuse() leaves the handler at once, so nothing more of the
        // message is read.
        if (c.hello) return refuse(c, ErrorCode::ProtocolViolation, "a second hello");
        const HelloMessage m = read_hello(body);
        if (m.protocol_version != kProtocolVersion) {
          return refuse(c, ErrorCode::VersionMismatch,
                        "protocol version " + std::to_string(m.protocol_version) +
                            " is not supported; this server speaks version " +
                            std::to_string(kProtocolVersion));
        }
        c.hello = true;
        out_.clear();
        write_hello(out_, {kProtocolVersion});
        c.link->send(MessageType::Hello, out_.bytes());
        return;
      }
      case MessageType::Ready:
        // Ready is accepted once and only after a hello. A second one would otherwise send the
        // spawns of all objects again.
        if (!c.hello || c.ready) return refuse(c, ErrorCode::ProtocolViolation, "ready out of turn");
        read_ready(body);
        return on_client_ready(c);
      case MessageType::RequestCall:
        // An early request costs only the message; the connection stays open.
        if (!c.ready) {
          console::warning("net: request from connection " + std::to_string(c.id) +
                           " before it was ready; dropped");
          return;
        }
        // The sender is the id of the connection the bytes came in on, not something read from the
        // body, so the ownership check in handle_request() can rely on it.
        return handle_request(c.id, body);
      case MessageType::Error: {
        // The peer chose this text, so it is shortened before it reaches the console and the close
        // reason.
        const std::string text = reported_text(read_error(body).text);
        console::info("net: connection " + std::to_string(c.id) + " reports: " + text);
        c.link->close("the client reported: " + text);
        return;
      }
      default:
        return refuse(c, ErrorCode::ProtocolViolation,
                      "a client may not send " + str(message_type_name(type)) + " messages");
    }
  } catch (const CodecError& e) {
    // Without its hello or ready the handshake cannot go on, so a malformed one ends the
    // connection. Other malformed messages are dropped by themselves and the connection stays.
    if (type == MessageType::Hello || type == MessageType::Ready) {
      return refuse(c, ErrorCode::ProtocolViolation,
                    "malformed " + str(message_type_name(type)) + ": " + e.what());
    }
    console::error("net: malformed " + str(message_type_name(type)) + " message from " +
                   c.link->peer_name() + " dropped: " + e.what());
  }
}

void NetSession::handle_client_side(Connection& c, MessageType type, std::span<const uint8_t> body) {
  try {
    switch (type) {
      case MessageType::Hello: {
        if (c.hello) return refuse(c, ErrorCode::ProtocolViolation, "a second hello");
        const HelloMessage m = read_hello(body);
        if (m.protocol_version != kProtocolVersion) {
          return refuse(c, ErrorCode::VersionMismatch,
                        "the server speaks protocol version " + std::to_string(m.protocol_version) +
                            "; this client speaks version " + std::to_string(kProtocolVersion));
        }
        // Both flags are set before the Connected event, so a handler may send requests straight
        // away.
        c.hello = true;
        c.ready = true;
        client_ready_ = true;
        out_.clear();
        // Ready leaves before Connected is emitted: the server drops requests that reach it ahead
        // of the ready. The body is empty because read_ready() rejects any byte in it.
        c.link->send(MessageType::Ready, out_.bytes());
        console::info("net: connected to " + c.link->peer_name());
        emit(SessionEventKind::Connected, c.id, {});
        return;
      }
      case MessageType::Error: {
        const std::string text = reported_text(read_error(body).text);
        console::warning("net: the server reports: " + text);
        // The close reason ends up in the disconnect event, so an empty report is given a text of
        // its own.
        c.link->close(text.empty() ? std::string("the server reported an error") : text);
        return;
      }
      case MessageType::Spawn:
      case MessageType::StateDelta:
      case MessageType::Destroy:
      case MessageType::ServerCall:
        // Objects and calls have no meaning until the versions have been compared, so one that
        // comes too early ends the connection.
        if (!c.hello) {
          return refuse(c, ErrorCode::ProtocolViolation,
                        str(message_type_name(type)) + " message before the hello");
        }
        if (type == MessageType::Spawn) return handle_spawn(body);
        if (type == MessageType::StateDelta) return handle_state(body);
        if (type == MessageType::Destroy) return handle_destroy(body);
        return handle_server_call(body);
      default:
        return refuse(c, ErrorCode::ProtocolViolation,
                      "a server may not send " + str(message_type_name(type)) + " messages");
    }
  } catch (const ProtocolViolation& e) {
    // Thrown by handle_spawn() for a spawn that is well formed but not allowed. Unlike a
    // CodecError, it costs the connection.
    refuse(c, ErrorCode::ProtocolViolation, e.what());
  } catch (const CodecError& e) {
    if (type == MessageType::Hello) {
      return refuse(c, ErrorCode::ProtocolViolation, std::string("malformed hello: ") + e.what());
    }
    console::error("net: malformed " + str(message_type_name(type)) + " message from " +
                   c.link->peer_name() + " dropped: " + e.what());
  }
}

void NetSession::on_closed(Connection& c, std::string_view reason, bool never_opened) {
  c.closed = true;
  if (role_ == SessionRole::Client) {
    // Read before the flag is cleared: it decides whether the event is Disconnected or
    // ConnectFailed. A link that opened but was closed before the server's hello counts as a
    // failed connect.
    const bool was_ready = client_ready_;
    if (server_id_ == c.id) server_id_.reset();
    client_ready_ = false;
    last_reason_ = reason;
    // The objects go before the event, so a handler finds a session without a server and without
    // its objects.
    clear_client_objects();
    if (was_ready) {
      console::warning("net: disconnected from " + c.link->peer_name() + ": " + str(reason));
      emit(SessionEventKind::Disconnected, c.id, str(reason));
    } else {
      console::warning("net: connecting to " + c.link->peer_name() + " failed: " + str(reason));
      emit(SessionEventKind::ConnectFailed, c.id, str(reason));
    }
    (void)never_opened;
    return;
  }
  console::info("net: connection " + std::to_string(c.id) + " closed: " + str(reason));
  // ClientDisconnected is the counterpart of ClientReady. A connection lost during the handshake
  // was not announced and owns nothing, so the console line is enough.
  if (c.ready) {
    c.ready = false;
    // The client's objects are destroyed before the event, so player_of() no longer finds its
    // player in the handler.
    drop_connection_objects(c.id);
    emit(SessionEventKind::ClientDisconnected, c.id, str(reason));
  }
}

// ---------------------------------------------------------------------------------------------
// Server side

void NetSession::on_client_ready(Connection& c) {
  // Must be set first, because send_spawn() skips connections that are not ready.
  c.ready = true;
  forget_dead_objects();
  for (auto& [net_id, o] : objects_) send_spawn(c, net_id, o);
  // The event comes after the loop. An object that a handler spawns now is sent once, by spawn()
  // itself, and follows the objects that existed before.
  emit(SessionEventKind::ClientReady, c.id, {});
}

void NetSession::send_spawn(Connection& c, uint32_t net_id, Object& o) {
  NetworkIdentity* id = o.identity.get();
  if (!id || !c.ready || !c.link->is_open()) return;
  const bool owned = o.owner == c.id;
  // The flags depend on the receiver. For a player object its owner gets 1 + 2 = 3, and other
  // clients get 0; an owned object that is no player gives its owner 1.
  const uint8_t flags = static_cast<uint8_t>((owned ? kSpawnOwned : 0) |
                                             (owned && o.player ? kSpawnLocalPlayer : 0));
  out_.clear();
  try {
    write_spawn_header(out_, net_id, o.scene_id ? SpawnSource::SceneObject : SpawnSource::Template,
                       o.template_name, o.scene_id, flags);
    const auto& behaviours = id->behaviours();
    size_t with_state = 0;
    // The count goes ahead of the blocks, so the components with state are counted in a pass of
    // their own. It must match the skip in the loop below.
    for (NetworkBehaviour* b : behaviours) with_state += b->has_state() ? 1 : 0;
    if (with_state > 255) throw CodecError("more than 255 components with state");
    write_block_count(out_, static_cast<uint8_t>(with_state));
    for (size_t i = 0; i < behaviours.size(); ++i) {
      if (!behaviours[i]->has_state()) continue;
      // The index is the place among all networked components, because the client looks it up with
      // behaviour(). If components 0 and 2 have state, the count is 2 and the indices are 0 and 2.
      const size_t at = begin_block(out_, static_cast<uint8_t>(i));
      behaviours[i]->serialize_state(out_, true);
      end_block(out_, at);
    }
  } catch (const CodecError& e) {
    // The body may be half written here, but nothing of it was sent, and the next user of out_
    // clears it first.
    console::error("net: spawn of " + id->game_object().path() + " not sent: " + e.what());
    return;
  }
  c.link->send(MessageType::Spawn, out_.bytes());
}

void NetSession::send_to_ready(MessageType type, std::span<const uint8_t> body) {
  for (auto& [id, c] : connections_) {
    if (c.ready && !c.closed && c.link->is_open()) c.link->send(type, body);
  }
}

// Makes an object from a template and announces it to the ready clients. The owner is checked
// before anything is created, so those refusals leave the scene untouched. Without an owner the
// object belongs to the server alone.
GameObject* NetSession::spawn(std::string_view template_name, std::optional<ConnectionId> owner,
                              bool player) {
  if (!is_server()) {
    console::error("net: spawn of " + str(template_name) + " refused: no server is active");
    return nullptr;
  }
  if (owner && *owner == kLocalConnection && role_ != SessionRole::Host) {
    console::error("net: spawn of " + str(template_name) + " refused: no local client");
    return nullptr;
  }
  if (owner && *owner != kLocalConnection && !is_connection_ready(*owner)) {
    console::error("net: spawn of " + str(template_name) + " refused: connection " +
                   std::to_string(*owner) + " is not ready");
    return nullptr;
  }
  GameObject* obj = factory_ ? factory_(scene_, template_name) : nullptr;
  if (!obj) {
    console::error("net: template " + str(template_name) + " not found; nothing spawned");
    return nullptr;
  }
  NetworkIdentity* id = obj->get_component<NetworkIdentity>();
  if (!id) {
    console::error("net: template " + str(template_name) + " has no NetworkIdentity; not spawned");
    // The instance exists already at this point and would stay in the scene, unknown to clients.
    scene_.destroy(*obj);
    return nullptr;
  }
  uint32_t net_id = next_net_id_++;
  // When the counter wraps round to 0 that id is skipped, since 0 stands for no object.
  if (net_id == 0) net_id = next_net_id_++;
  // On the serving side, owned means owned by the host's own client. An object of a remote client
  // has false here and is known by its owner id.
  const bool local = owner == kLocalConnection;
  setup_identity(*id, net_id, local, local && player);
  // handle_request() compares this owner with the sender of each request.
  id->set_owner(owner);
  for (NetworkBehaviour* b : id->behaviours()) b->clear_dirty();  // the spawn carries it all
  Object& o = objects_[net_id];
  o.identity = id;
  o.template_name = template_name;
  o.owner = owner;
  o.player = player;
  // send_spawn() passes over connections that are not ready; they receive the object from
  // on_client_ready() later.
  for (auto& [cid, c] : connections_) send_spawn(c, net_id, o);
  return obj;
}

void NetSession::register_scene_objects() {
  if (!is_server()) return;
  std::unordered_set<uint32_t> taken;
  // Ids of scene objects registered by an earlier run count as taken, so this can be called again
  // and picks up only what is new.
  for (const auto& [net_id, o] : objects_) {
    if (o.scene_id && o.identity) taken.insert(o.scene_id);
  }
  for (GameObject* root : scene_.roots()) {
    for (NetworkIdentity* id : root->get_components_in_children<NetworkIdentity>(true)) {
      if (id->scene_id() == 0 || id->net_id() != 0) continue;
      // The first object found with an id keeps it. If two carry scene id 5, the second gets no
      // net id and stays local to this process.
      if (!taken.insert(id->scene_id()).second) {
        console::error("net: scene id " + std::to_string(id->scene_id()) + " of " +
                       id->game_object().path() + " is used twice; not networked");
        continue;
      }
      const uint32_t net_id = next_net_id_++;
      setup_identity(*id, net_id, false, false);
      Object& o = objects_[net_id];
      o.identity = id;
      o.scene_id = id->scene_id();
      for (auto& [cid, c] : connections_) send_spawn(c, net_id, o);
    }
  }
}

void NetSession::destroy(GameObject& object) {
  NetworkIdentity* id = object.get_component<NetworkIdentity>();
  // An object without an identity, or with one that is not registered here, is just removed from
  // the scene.
  if (!id || !destroy(id->net_id())) scene_.destroy(object);
}

bool NetSession::destroy(uint32_t net_id) {
  const auto it = objects_.find(net_id);
  if (it == objects_.end()) return false;
  NetworkIdentity* id = it->second.identity.get();
  // Erased before the object is destroyed, so that forget_dead_objects() does not find a dead
  // entry and send a second Destroy.
  objects_.erase(it);
  // A client comes through here too, from handle_destroy(), and then only removes its own copy.
  if (is_server()) {
    out_.clear();
    write_destroy(out_, net_id);
    send_to_ready(MessageType::Destroy, out_.bytes());
  }
  // The handle is null when the object had died already; the clients were still told above.
  if (id) scene_.destroy(id->game_object());
  return true;
}

// Catches objects that were removed from the scene without going through destroy(), so that the
// clients remove their copies as well.
void NetSession::forget_dead_objects() {
  for (auto it = objects_.begin(); it != objects_.end();) {
    if (it->second.identity) {
      ++it;
      continue;
    }
    out_.clear();
    write_destroy(out_, it->first);
    send_to_ready(MessageType::Destroy, out_.bytes());
    // erase() returns the following entry, so the loop advances without touching the removed one.
    it = objects_.erase(it);
  }
}

void NetSession::drop_connection_objects(ConnectionId cid) {
  // The ids are gathered first because destroy() erases from objects_, which must not happen
  // during a loop over it.
  std::vector<uint32_t> owned;
  for (const auto& [net_id, o] : objects_) {
    if (o.owner == cid) owned.push_back(net_id);
  }
  for (uint32_t net_id : owned) destroy(net_id);
}

void NetSession::send_state_deltas() {
  bool anyone = false;
  // With no ready client nothing is encoded, but the dirty bits below are cleared all the same:
  // whoever joins later gets the full state with the spawn.
  for (const auto& [id, c] : connections_) anyone |= c.ready && !c.closed;
  for (auto& [net_id, o] : objects_) {
    NetworkIdentity* id = o.identity.get();
    if (!id) continue;
    const auto& behaviours = id->behaviours();
    // A lambda because the count is needed again on the second try, when drop_unwritable_fields()
    // may have left fewer dirty components.
    const auto dirty_count = [&behaviours] {
      size_t n = 0;
      for (NetworkBehaviour* b : behaviours) n += (b->has_state() && b->dirty_mask() != 0) ? 1 : 0;
      return n;
    };
    if (dirty_count() == 0) continue;
    // A delta that does not encode loses only the fields that cannot be written; the others
    // keep their dirty bits and go out in the second try.
    for (int attempt = 0; anyone && attempt < 2; ++attempt) {
      const size_t dirty = dirty_count();
      if (dirty == 0) break;
      out_.clear();
      try {
        write_state_delta_header(out_, net_id);
        // The cap agrees with the loop's limit on written, so the count byte matches the number of
        // blocks.
        write_block_count(out_, static_cast<uint8_t>(std::min<size_t>(dirty, 255)));
        size_t written = 0;
        for (size_t i = 0; i < behaviours.size() && written < 255; ++i) {
          NetworkBehaviour* b = behaviours[i];
          if (!b->has_state() || b->dirty_mask() == 0) continue;
          const size_t at = begin_block(out_, static_cast<uint8_t>(i));
          b->serialize_state(out_, false);
          end_block(out_, at);
          ++written;
        }
        // One body serves all ready clients, since a delta has no part that depends on the
        // receiver.
        send_to_ready(MessageType::StateDelta, out_.bytes());
        break;
      } catch (const CodecError& e) {
        if (attempt == 0) {
          // Clears the dirty bits that fail to encode, so that the second try carries what is
          // left. If none are left, the loop ends without sending.
          drop_unwritable_fields(*id);
          continue;
        }
        console::error("net: state of " + id->game_object().path() + " not sent: " + e.what());
      }
    }
    // Also clears fields that could not be sent; they are not tried again until they are set anew.
    for (NetworkBehaviour* b : behaviours) b->clear_dirty();
  }
}

void NetSession::drop_unwritable_fields(NetworkIdentity& id) {
  // A separate buffer for trial writes, whose content is thrown away.
  Writer probe;
  const auto& behaviours = id.behaviours();
  for (size_t i = 0; i < behaviours.size(); ++i) {
    NetworkBehaviour* b = behaviours[i];
    if (!b->has_state()) continue;
    const uint64_t dirty = b->dirty_mask();
    uint64_t keep = dirty;
    // Visits the dirty bits from the lowest up: m & -m picks out the lowest set bit and m & (m -
    // 1) removes it. A mask of binary 1010 gives bit 1 and then bit 3.
    for (uint64_t m = dirty; m; m &= m - 1) {
      const uint64_t bit = m & -m;
      // With a single dirty bit, an error from serialize_state() can be blamed on that field.
      b->set_dirty_mask(bit);
      probe.clear();
      try {
        b->serialize_state(probe, false);
      } catch (const CodecError& e) {
        keep &= ~bit;
        console::error("net: field " + std::to_string(std::countr_zero(bit)) + " of component " +
                       std::to_string(i) + " of " + id.game_object().path() +
                       " not sent: " + e.what());
      }
    }
    // The trials overwrote the mask, so it must be put back. If bit 1 of binary 1010 failed, 1000
    // remains.
    b->set_dirty_mask(keep);
  }
}

void NetSession::handle_request(ConnectionId sender, std::span<const uint8_t> body) {
  const CallMessage m = read_call(body);
  const auto from = [sender] { return "connection " + std::to_string(sender); };
  NetworkIdentity* id = identity_of(m.net_id);
  if (!id) {
    console::warning("net: request " + registry_.name_of(m.call_id) + " from " + from() +
                     " for unknown object " + std::to_string(m.net_id) + " dropped");
    return;
  }
  // An object without an owner holds nullopt, which equals no connection id, so requests on it are
  // refused from everyone.
  if (id->owner() != sender) {
    console::warning("net: request " + registry_.name_of(m.call_id) + " from " + from() +
                     " on object " + std::to_string(m.net_id) + ", which it does not own, dropped");
    return;
  }
  NetworkBehaviour* b = id->behaviour(m.component_index);
  if (!b) {
    console::warning("net: request " + registry_.name_of(m.call_id) + " from " + from() +
                     " for component " + std::to_string(m.component_index) + " of object " +
                     std::to_string(m.net_id) + ", which has none there, dropped");
    return;
  }
  // The kind says which message type brought the call; the registry gets it along with the id, so
  // a broadcast's id sent as a request does not run.
  dispatch({MessageKind::RequestCall, sender, m.net_id, m.component_index, m.call_id, m.payload, b});
}

// ---------------------------------------------------------------------------------------------
// Client side

void NetSession::index_scene_objects() {
  scene_index_.clear();
  for (GameObject* root : scene_.roots()) {
    for (NetworkIdentity* id : root->get_components_in_children<NetworkIdentity>(true)) {
      if (id->scene_id() == 0) continue;
      scene_index_[id->scene_id()] = id;
      // The context is set before any spawn arrives, so components of scene objects can already
      // ask about the session.
      id->set_context(this);
    }
  }
}

NetworkIdentity* NetSession::find_scene_object(uint32_t scene_id) {
  auto it = scene_index_.find(scene_id);
  // The scene may have changed since it was indexed, so a missing or dead entry causes one new
  // scan before giving up.
  if (it == scene_index_.end() || !it->second) {
    index_scene_objects();
    it = scene_index_.find(scene_id);
  }
  return it == scene_index_.end() ? nullptr : it->second.get();
}

// Shared by spawned, registered and received objects. Collecting again here makes the component
// indices agree with what is on the object at this moment.
void NetSession::setup_identity(NetworkIdentity& id, uint32_t net_id, bool owned, bool local_player) {
  id.set_net_id(net_id);
  id.set_owned(owned);
  id.set_local_player(local_player);
  id.set_context(this);
  id.collect_behaviours();
}

void NetSession::handle_spawn(std::span<const uint8_t> body) {
  const SpawnMessage m = read_spawn(body);
  // Checked before anything is created, so a repeated spawn leaves the existing object as it is.
  if (objects_.count(m.net_id)) {
    throw CodecError("object " + std::to_string(m.net_id) + " exists already");
  }
  // This client has one own player object; a server that sends another is not to be trusted
  // (destroying an own player object ends the game).
  if (m.local_player()) {
    for (const auto& [net_id, o] : objects_) {
      // A player entry whose object has died does not count, so the server may send a new one
      // after it.
      if (o.player && o.identity) {
        throw ProtocolViolation("a second own player object (net id " + std::to_string(m.net_id) +
                                "; net id " + std::to_string(net_id) + " is this client's)");
      }
    }
  }
  NetworkIdentity* id = nullptr;
  if (m.source == SpawnSource::Template) {
    GameObject* obj = factory_ ? factory_(scene_, m.template_name) : nullptr;
    if (!obj) throw CodecError("template " + str(m.template_name) + " is unknown");
    id = obj->get_component<NetworkIdentity>();
    if (!id) {
      scene_.destroy(*obj);
      throw CodecError("template " + str(m.template_name) + " has no NetworkIdentity");
    }
  } else {
    id = find_scene_object(m.scene_id);
    if (!id) throw CodecError("no scene object has scene id " + std::to_string(m.scene_id));
    // Without this check two net ids could lead to the same scene object.
    if (id->net_id() != 0) {
      throw CodecError("scene object " + std::to_string(m.scene_id) + " is networked already");
    }
  }
  setup_identity(*id, m.net_id, m.owned(), m.local_player());
  // Registered before the state is read, so the object can already be found by its net id while
  // its components take in their values.
  Object& o = objects_[m.net_id];
  o.identity = id;
  o.template_name = m.template_name;
  o.scene_id = m.scene_id;
  o.player = m.local_player();
  try {
    // next() moves the list on, so the walk needs a copy of the list in the const message.
    BlockList blocks = m.blocks;
    ComponentBlock block;
    while (blocks.next(block)) {
      NetworkBehaviour* b = id->behaviour(block.component_index);
      if (!b) throw CodecError("no networked component at index " + std::to_string(block.component_index));
      Reader r(block.bytes);
      b->deserialize_state(r, true);
    }
  } catch (const CodecError&) {
    // Take the half-made object back out before the message is reported as dropped.
    objects_.erase(m.net_id);
    // A template's instance exists only through this message and is destroyed. A scene object
    // belongs to the scene, so it merely loses its net id and flags, and a later spawn can match
    // it again.
    if (m.source == SpawnSource::Template) {
      scene_.destroy(id->game_object());
    } else {
      id->set_net_id(0);
      id->set_owned(false);
      id->set_local_player(false);
    }
    // handle_client_side() catches it, writes the console line and keeps the connection.
    throw;
  }
}

void NetSession::handle_state(std::span<const uint8_t> body) {
  const StateDeltaMessage m = read_state_delta(body);
  NetworkIdentity* id = identity_of(m.net_id);
  if (!id) {
    console::warning("net: state for unknown object " + std::to_string(m.net_id) + " dropped");
    return;
  }
  // Every block must address a component before any is applied.
  BlockList check = m.blocks;
  ComponentBlock block;
  // A delta for components 0 and 9 on an object with three components is thrown out before
  // component 0 is touched.
  while (check.next(block)) {
    if (!id->behaviour(block.component_index)) {
      throw CodecError("object " + std::to_string(m.net_id) + " has no networked component at index " +
                       std::to_string(block.component_index));
    }
  }
  // A fresh copy, because the check above has used up the first one.
  BlockList blocks = m.blocks;
  while (blocks.next(block)) {
    Reader r(block.bytes);
    id->behaviour(block.component_index)->deserialize_state(r, false);
  }
}

void NetSession::handle_destroy(std::span<const uint8_t> body) {
  const uint32_t net_id = read_destroy(body);
  if (!destroy(net_id)) {
    console::warning("net: destroy of unknown object " + std::to_string(net_id) + " ignored");
  }
}

void NetSession::handle_server_call(std::span<const uint8_t> body) {
  const CallMessage m = read_call(body);
  NetworkIdentity* id = identity_of(m.net_id);
  if (!id) {
    console::warning("net: call " + registry_.name_of(m.call_id) + " for unknown object " +
                     std::to_string(m.net_id) + " dropped");
    return;
  }
  NetworkBehaviour* b = id->behaviour(m.component_index);
  if (!b) {
    console::warning("net: call " + registry_.name_of(m.call_id) + " for component " +
                     std::to_string(m.component_index) + " of object " + std::to_string(m.net_id) +
                     ", which has none there, dropped");
    return;
  }
  // The sender field is 0 because the call comes from the server and not from a numbered client.
  dispatch({MessageKind::ServerCall, 0, m.net_id, m.component_index, m.call_id, m.payload, b});
}

void NetSession::clear_client_objects() {
  for (auto& [net_id, o] : objects_) {
    NetworkIdentity* id = o.identity.get();
    if (!id) continue;
    // Scene objects stay and give up their network role, so that the next connection can match
    // them by scene id. Objects made from templates are removed.
    if (o.scene_id) {
      id->set_net_id(0);
      id->set_owned(false);
      id->set_local_player(false);
    } else {
      scene_.destroy(id->game_object());
    }
  }
  objects_.clear();
}

// ---------------------------------------------------------------------------------------------
// Calls

void NetSession::dispatch(const IncomingCall& call) {
  // An observer that returns true has taken the call, and the registry does not see it.
  if (observer_ && observer_(call)) return;
  Reader args(call.payload);
  registry_.dispatch(call.kind, call.call_id, *call.target, args, call.sender);
}

void NetSession::send(CallKind kind, NetworkBehaviour& from, uint32_t hash,
                      std::span<const uint8_t> payload, std::optional<ConnectionId> target) {
  // The result is dropped because send_call() has already written a refusal to the console.
  send_call(kind, from.net_id(), from.component_index(), hash, payload, target);
}

bool NetSession::send_call(CallKind kind, uint32_t net_id, uint8_t component_index, uint32_t hash,
                           std::span<const uint8_t> payload, std::optional<ConnectionId> target) {
  const uint16_t id = call_id(hash);
  const auto refused = [&](const std::string& why) {
    console::error("net: call " + registry_.name_of(id) + " not sent: " + why);
    return false;
  };
  if (net_id == 0) return refused("the object has no net id");
  // The fields before the payload take 4 + 1 + 2 + 4 = 11 bytes, so taking off 12 leaves room for
  // them.
  if (payload.size() > kMaxMessageBytes - 12) {
    return refused("payload of " + std::to_string(payload.size()) + " bytes is over the message limit");
  }
  out_.clear();
  write_call(out_, CallMessage{net_id, component_index, id, payload});

  switch (kind) {
    case CallKind::Request: {
      // A request may carry the password: its bytes do not stay in the reused buffer.
      struct Wipe {
        Writer& w;
        // Runs at each return of this case, after the link or the local queue has been given the
        // bytes.
        ~Wipe() { w.wipe(); }
      } wipe{out_};
      if (role_ == SessionRole::Host) {
        if (!local_client()) return refused("no client is active");
        // The host's request is queued and runs in the next process_local_queues(), so sending it
        // does not run the handler inside the sender's own call.
        append_frame(local_to_server_, MessageType::RequestCall, out_.bytes());
        return true;
      }
      if (role_ != SessionRole::Client) return refused("no client is active");
      Connection* c = server_id_ ? connection(*server_id_) : nullptr;
      if (!c || !client_ready_ || !c->link->is_open()) return refused("no connection to the server");
      return c->link->send(MessageType::RequestCall, out_.bytes());
    }
    case CallKind::Broadcast:
      if (!is_server()) return refused("no server is active");
      // A broadcast with a target goes to that one client instead of all.
      if (target) return send_to_one(*target, refused);
      send_to_ready(MessageType::ServerCall, out_.bytes());
      // The host's client has no link, so send_to_ready() does not reach it and it gets its copy
      // through the queue.
      if (local_client()) append_frame(local_to_client_, MessageType::ServerCall, out_.bytes());
      return true;
    case CallKind::OwnerCall: {
      if (!is_server()) return refused("no server is active");
      std::optional<ConnectionId> dest = target;
      // Without a target the owner recorded at the spawn receives the call. An object that is
      // unknown or has no owner leaves dest empty, and the call is refused.
      if (!dest) {
        const auto it = objects_.find(net_id);
        if (it != objects_.end()) dest = it->second.owner;
        if (!dest) return refused("object " + std::to_string(net_id) + " has no owner");
      }
      return send_to_one(*dest, refused);
    }
  }
  return false;
}

// The call in out_ to one client: the host's own, or a ready connection.
template <class Refused>
bool NetSession::send_to_one(ConnectionId dest, const Refused& refused) {
  if (dest == kLocalConnection && local_client()) {
    append_frame(local_to_client_, MessageType::ServerCall, out_.bytes());
    return true;
  }
  Connection* c = connection(dest);
  // The local id on a session without a local client ends up here too: it has no entry, so the
  // call is refused.
  if (!c || !c->ready || c->closed || !c->link->is_open()) {
    return refused("connection " + std::to_string(dest) + " is not connected");
  }
  return c->link->send(MessageType::ServerCall, out_.bytes());
}

void NetSession::process_local_queues() {
  if (role_ != SessionRole::Host) return;
  // Requests first, so that answers they send reach the local client in the same frame.
  local_batch_.clear();
  // The swap empties the live queue first. Requests sent by the handlers go there and run next
  // frame, while the batch being walked stays unchanged under the body views.
  std::swap(local_batch_, local_to_server_);
  for_each_local_frame(local_batch_, [this](MessageType, std::span<const uint8_t> body) {
    // The try is inside the callback, so one malformed frame does not stop the ones behind it.
    try {
      handle_request(kLocalConnection, body);
    } catch (const CodecError& e) {
      console::error(std::string("net: malformed local request dropped: ") + e.what());
    }
  });
  local_batch_.clear();
  // Taken only now, after the requests have run, so the batch includes the calls they made. Calls
  // queued from here on wait for the next frame.
  std::swap(local_batch_, local_to_client_);
  for_each_local_frame(local_batch_, [this](MessageType, std::span<const uint8_t> body) {
    try {
      handle_server_call(body);
    } catch (const CodecError& e) {
      console::error(std::string("net: malformed local call dropped: ") + e.what());
    }
  });
}

}  // namespace platform::net
