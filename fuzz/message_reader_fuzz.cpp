// The session layer's readers of outside input. The first byte picks the target:
//   even: a client session after a good handshake reads the rest as the server's byte stream
//         (spawns, state, destroys, calls on a networked test ship);
//   odd:  a server session reads the rest as a client's byte stream after hello and ready.
// Before that, the bytes go through the frame decoder in pieces and each whole message through
// the body reader of its type. Nothing may crash or read out of bounds; a broken stream must end
// in a closed connection.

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

void decode_frames(std::span<const uint8_t> data) {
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
    if (r == FrameDecoder::Result::Broken) return;
  }
}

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

// The raw stream reaches a client session as if from its server.
void run_client(std::span<const uint8_t> stream) {
  LoopbackHub hub;
  LoopbackTransport server(hub);
  std::string error;
  const uint16_t port = server.listen("127.0.0.1", 0, error).value_or(0);
  Node node(hub, SessionRole::Client, registry());
  node.session->connect("127.0.0.1", port);
  LinkRecorder seen;
  step(node, nullptr, seen, 1);
  std::shared_ptr<Link> link = server.accept();
  if (!link) std::abort();
  Writer w;
  write_hello(w, {kProtocolVersion});
  link->send(MessageType::Hello, w.bytes());
  // A spawned ship for the stream to address (net id 1, owned, local player).
  w.clear();
  write_spawn_header(w, 1, SpawnSource::Template, "Ship", 0, kSpawnOwned | kSpawnLocalPlayer);
  write_block_count(w, 0);
  link->send(MessageType::Spawn, w.bytes());
  step(node, link, seen, 2);
  link->send_raw(stream);
  step(node, link, seen, 2);
  link->close("end of input");
  step(node, link, seen, 2);
  if (node.session->is_client()) std::abort();  // the end of the stream must end the session
}

// The raw stream reaches a server session as if from a ready client that owns net id 1.
void run_server(std::span<const uint8_t> stream) {
  LoopbackHub hub;
  Node node(hub, SessionRole::Server, registry());
  node.session->set_event_handler([&](const SessionEvent& e) {
    if (e.kind == SessionEventKind::ClientReady) node.session->spawn("Ship", e.connection, true);
  });
  std::string error;
  const uint16_t port = node.session->start_server("127.0.0.1", 0, error).value_or(0);
  LoopbackTransport client(hub);
  std::shared_ptr<Link> link = client.connect("127.0.0.1", port);
  LinkRecorder seen;
  Writer w;
  write_hello(w, {kProtocolVersion});
  link->send(MessageType::Hello, w.bytes());
  step(node, link, seen, 1);
  w.clear();
  link->send(MessageType::Ready, w.bytes());
  step(node, link, seen, 1);
  link->send_raw(stream);
  step(node, link, seen, 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ConsoleCapture quiet;
  const std::span<const uint8_t> stream(data + 1, size - 1);
  decode_frames(stream);
  if (data[0] % 2 == 0) {
    run_client(stream);
  } else {
    run_server(stream);
  }
  return 0;
}
