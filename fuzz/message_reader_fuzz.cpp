// The session layer's readers of outside input. Bit 0 of the first byte picks the target:
//   0: a client session after a good handshake reads the server's byte stream (spawns, state,
//      destroys, calls on a networked test ship);
//   1: a server session reads a client's byte stream after hello and ready.
// Bit 1 picks the form of the rest: 1, the bytes as they are (which also go through the frame
// decoder in pieces, each whole message through the body reader of its type); 0, messages that
// the harness frames itself (u8 type, u16 body length, body; repeated), so that most inputs get
// past the framing into the bodies. Nothing may crash or read out of bounds; a broken stream
// must end in a closed connection that takes the objects of the other side along.
//
// The scenes, templates and transports are made once. Every input starts from the same state: a
// connection just after its handshake, with the one ship. An input that leaves anything else
// behind (a closed connection, a message cut off, other objects) is followed by a close, whose
// clean-up is checked, and the next input gets a new connection.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/device/console.h"
#include "platform/net/frame.h"
#include "platform/net/messages.h"
#include "tests/platform/net_session/link_recorder.h"
#include "tests/platform/net_session/session_fixture.h"

using namespace platform;
using namespace platform::net;
using platform::net::testing::LinkRecorder;
using platform::net::testing::Node;
using platform::net::testing::Ship;

namespace {

void read_body(MessageType type, std::span<const uint8_t> body) {
  try {
    switch (type) {
      case MessageType::Hello: (void)read_hello(body); break;
      case MessageType::Ready: read_ready(body); break;
      case MessageType::Spawn: {
        SpawnMessage m = read_spawn(body);
        ComponentBlock b;
        while (m.blocks.next(b)) {
        }
        break;
      }
      case MessageType::StateDelta: {
        StateDeltaMessage m = read_state_delta(body);
        ComponentBlock b;
        while (m.blocks.next(b)) {
        }
        break;
      }
      case MessageType::Destroy: (void)read_destroy(body); break;
      case MessageType::RequestCall:
      case MessageType::ServerCall: (void)read_call(body); break;
      case MessageType::Error: (void)read_error(body); break;
    }
  } catch (const CodecError&) {
  }
}

// Feeds the stream to a frame decoder in growing pieces and reads every whole message. True when
// the stream is whole messages only (not broken, nothing left over).
bool decode_frames(std::span<const uint8_t> data) {
  FrameDecoder d;
  size_t pos = 0;
  size_t piece = 1;
  while (pos < data.size()) {
    const size_t n = std::min(piece, data.size() - pos);
    d.feed(data.subspan(pos, n));
    pos += n;
    piece = piece * 3 + 1;
    Frame f;
    FrameDecoder::Result r;
    while ((r = d.next(f)) == FrameDecoder::Result::Frame) read_body(f.type, f.body);
    if (r == FrameDecoder::Result::Broken) return false;
  }
  return d.pending_bytes() == 0;
}

// Sends the input as framed messages: u8 type (any value names one of the eight types), u16
// body length (cut to what is left), body.
void send_framed(Link& link, std::span<const uint8_t> data) {
  size_t pos = 0;
  while (data.size() - pos >= 3) {
    const auto type = static_cast<MessageType>(kFirstMessageType + data[pos] % kLastMessageType);
    const size_t length = std::min<size_t>(data[pos + 1] | data[pos + 2] << 8, data.size() - pos - 3);
    link.send(type, data.subspan(pos + 3, length));
    pos += 3 + length;
  }
}

// The input's bytes reach the link as they are, or framed by send_framed.
struct Input {
  std::span<const uint8_t> bytes;
  bool raw = false;
  bool whole_messages = true;  // raw bytes that frame whole (nothing broken or cut off)

  void send(Link& link) const {
    if (raw) link.send_raw(bytes);
    else send_framed(link, bytes);
  }
};

CallRegistry& registry() {
  static CallRegistry calls;
  static const bool registered = (Ship::register_calls(calls), true);
  (void)registered;
  return calls;
}

void step(Node& node, const std::shared_ptr<Link>& link, LinkRecorder& seen, int frames) {
  for (int i = 0; i < frames; ++i) {
    node.f.step(1, 0.02f);
    if (link) link->drain(seen);
  }
}

// Sends the input on the link and steps a frame; the ships the node has then.
std::vector<Ship*> feed(Node& node, const std::shared_ptr<Link>& link, LinkRecorder& seen, const Input& in) {
  seen.messages.clear();
  in.send(*link);
  step(node, link, seen, 1);
  return node.ships();
}

// The input reaches a client session as if from its server.
class ClientRig {
 public:
  ClientRig() {
    std::string error;
    port_ = server_.listen("127.0.0.1", 0, error).value_or(0);
  }

  void run(const Input& in) {
    if (!link_) connect();
    const std::vector<Ship*> ships = feed(node_, link_, seen_, in);
    if (in.whole_messages && link_->is_open() && node_.session->is_client() && ships.size() == 1 &&
        node_.session->object_count() == 1 && ships[0]->net_id() == 1 && ships[0]->is_local_player()) {
      // As the handshake left it: the ship's fields and the records back to their start.
      ships[0]->hull = 0;
      ships[0]->name.reset();
      ships[0]->log.clear();
      node_.manager().log.clear();
      node_.events.clear();
      return;
    }
    link_->close("end of input");
    step(node_, link_, seen_, 1);
    if (node_.session->is_client()) std::abort();  // the end of the stream must end the session
    if (!node_.ships().empty()) std::abort();      // and take the server's objects along
    link_.reset();
  }

 private:
  void connect() {
    node_.events.clear();
    node_.manager().hull = 0;
    node_.manager().name.reset();
    node_.manager().log.clear();
    seen_ = {};
    node_.session->connect("127.0.0.1", port_);
    step(node_, nullptr, seen_, 1);
    link_ = server_.accept();
    if (!link_) std::abort();
    Writer w;
    write_hello(w, {kProtocolVersion});
    link_->send(MessageType::Hello, w.bytes());
    // A spawned ship for the stream to address (net id 1, owned, local player).
    w.clear();
    write_spawn_header(w, 1, SpawnSource::Template, "Ship", 0, kSpawnOwned | kSpawnLocalPlayer);
    write_block_count(w, 0);
    link_->send(MessageType::Spawn, w.bytes());
    step(node_, link_, seen_, 1);
    if (node_.ships().size() != 1) std::abort();
  }

  LoopbackHub hub_;
  LoopbackTransport server_{hub_};
  uint16_t port_ = 0;
  Node node_{hub_, SessionRole::Client, registry()};
  std::shared_ptr<Link> link_;
  LinkRecorder seen_;
};

// The input reaches a server session as if from a ready client that owns the ship spawned
// for it (net id 2; the manager scene object is net id 1).
class ServerRig {
 public:
  void run(const Input& in) {
    if (!link_) connect();
    const std::vector<Ship*> ships = feed(node_, link_, seen_, in);
    if (in.whole_messages && link_->is_open() && !seen_.closed && ships.size() == 1) {
      ships[0]->log.clear();
      node_.manager().log.clear();
      return;
    }
    link_->close("end of input");
    step(node_, link_, seen_, 1);
    if (!node_.ships().empty()) std::abort();  // a client that left takes its objects along
    node_.session->stop_server();
    link_.reset();
  }

 private:
  // A new session each time, so that net ids start over.
  void connect() {
    node_.events.clear();
    node_.manager().log.clear();
    seen_ = {};
    node_.session = std::make_unique<NetSession>(node_.f.scene, SessionRole::Server,
                                                 std::make_unique<LoopbackTransport>(hub_), registry());
    node_.session->attach(node_.f.loop);
    NetSession& session = *node_.session;
    session.set_event_handler([&session](const SessionEvent& e) {
      if (e.kind == SessionEventKind::ClientReady) session.spawn("Ship", e.connection, true);
    });
    std::string error;
    const uint16_t port = session.start_server("127.0.0.1", 0, error).value_or(0);
    link_ = client_.connect("127.0.0.1", port);
    Writer w;
    write_hello(w, {kProtocolVersion});
    link_->send(MessageType::Hello, w.bytes());
    w.clear();
    link_->send(MessageType::Ready, w.bytes());
    step(node_, link_, seen_, 1);
    if (node_.ships().size() != 1) std::abort();
  }

  LoopbackHub hub_;
  Node node_{hub_, SessionRole::Server, registry()};
  LoopbackTransport client_{hub_};
  std::shared_ptr<Link> link_;
  LinkRecorder seen_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ConsoleCapture quiet;  // malformed messages are logged; keep stderr readable
  static ClientRig client;
  static ServerRig server;
  if (size == 0) return 0;
  quiet.clear();
  Input in{std::span<const uint8_t>(data + 1, size - 1), (data[0] & 2) != 0};
  if (in.raw) in.whole_messages = decode_frames(in.bytes);
  if (data[0] & 1) {
    server.run(in);
  } else {
    client.run(in);
  }
  return 0;
}
