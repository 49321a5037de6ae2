#pragma once
// The scripted local server: a NetSession in server role with its own scene and frame loop, over
// TLS on loopback (or any transport a test gives it). It makes its own key and self-signed
// certificate on first start, spawns one owned player object per ready client from a template
// the game names, and lets a world script answer requests, send owner calls and broadcasts, spawn
// and destroy objects and change replicated state. It records the latest requests (bounded, with
// passwords masked). A request whose arguments do not read runs nothing. Slow work (hashing a
// password) runs off the frame loop, and its answer goes out as soon as it is ready. It knows no
// game rules: everything it does beyond that comes from the script.
//
//   localserver::LocalServer server({.port = 0, .player_template = "Player"});
//   server.on_request(kHash, [](LocalServer& s, const Request& r) { ... s.send_owner_call(...); });
//   std::string error;
//   if (!server.start(error)) ...;
//   while (...) server.step();

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/loop/wall_clock.h"
#include "platform/net/session.h"
#include "platform/net/tls_transport.h"
#include "platform/net/value.h"
#include "platform/scene/scene.h"

namespace localserver {

using platform::GameObject;
using platform::net::ConnectionId;

struct Options {
  std::string address = "127.0.0.1";
  uint16_t port = 7777;  // 0 picks a free port
  // Holds server.key and server.crt (the CA file clients load). Empty: default_data_folder().
  std::string data_folder;
  // Spawned for every ready client as its own player object; empty spawns nothing.
  std::string player_template;
};

// $XDG_DATA_HOME/naval-localserver, else ~/.local/share/naval-localserver.
std::string default_data_folder();

// A request as it arrived, with its arguments when a decoder knows the call. Handlers get it
// whole; once they return, its payload and secret arguments are wiped. The record (requests())
// keeps a short copy: no payload, secret arguments as "***", texts cut to kRecordTextBytes bytes
// and lists to kRecordListItems entries.
struct Request {
  ConnectionId connection = 0;
  uint32_t net_id = 0;
  uint8_t component_index = 0;
  uint16_t call_id = 0;
  std::vector<uint8_t> payload;
  std::string name;  // from the call registry or the decoder; "" when neither knows it
  std::optional<std::vector<platform::net::NetValue>> args;  // decoded, when possible
  // A reader over the payload, for scripts that read the arguments themselves.
  platform::net::Reader reader() const { return platform::net::Reader(payload); }
  // Who asked, on what, and which call: the request without its payload and arguments.
  Request heading() const { return Request{connection, net_id, component_index, call_id, {}, name, std::nullopt}; }
};

struct DecodedCall {
  std::string name;  // "" when the decoder does not know the call
  std::vector<platform::net::NetValue> args;
  std::string error;  // why the payload does not read; "" when it does
  uint64_t secret_args = 0;  // bit i: argument i is a secret (a password)
};
// Names a request and decodes its arguments; the game's call table plugs in here.
using RequestDecoder = std::function<DecodedCall(uint16_t call_id, std::span<const uint8_t> payload)>;

// A decoder from a table of call shapes (name and argument type words by call id).
struct CallShape {
  std::string name;
  std::vector<platform::net::TypeWord> args;
};
RequestDecoder decoder_from_table(std::map<uint16_t, CallShape> shapes);

// Bounds of the request record.
inline constexpr size_t kRecordRequests = 1024;
inline constexpr size_t kRecordTextBytes = 256;
inline constexpr size_t kRecordListItems = 32;

class LocalServer {
 public:
  using RequestHandler = std::function<void(LocalServer&, const Request&)>;
  using ClientHandler = std::function<void(LocalServer&, ConnectionId, GameObject* player)>;

  // TLS on options.address, with the certificate in the data folder.
  explicit LocalServer(Options options);
  // Over the given transport (no certificate is made), e.g. loopback for tests.
  LocalServer(Options options, std::unique_ptr<platform::net::Transport> transport);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Makes or loads the certificate (TLS) and starts listening. false with error set on failure.
  bool start(std::string& error);
  uint16_t port() const { return port_; }
  // The certificate clients load as their CA file ("" without TLS), and whether start() made it.
  const std::string& ca_file() const { return ca_file_; }
  bool certificate_created() const { return certificate_created_; }

  // One frame of dt seconds. Work handed off the frame loop before it is waited for first, so
  // that a caller stepping frames by hand (tests, tools) gets its answer in the next frame.
  // run() steps in real time until stop is set (a signal flag), never waits for such work, and
  // between frames sends its answers as soon as they are ready.
  void step(float dt = 1.0f / 60.0f);
  void run(const volatile std::sig_atomic_t& stop, float fps = 60.0f);
  // Tells every client that the server stops, closes their connections and gives the goodbyes
  // a moment to go out.
  void shut_down(std::string_view reason = "the server stopped");

  platform::Scene& scene() { return scene_; }
  platform::FrameLoop& loop() { return loop_; }
  platform::net::NetSession& session() { return *session_; }

  // ---- the script's hooks ----
  // Templates for spawn(); the default takes the scene's template store.
  void set_spawn_factory(platform::net::SpawnFactory factory) { session_->set_spawn_factory(std::move(factory)); }
  // The template spawned for every ready client as its player (Options::player_template).
  void set_player_template(std::string name) { options_.player_template = std::move(name); }
  // Runs for requests with this call id, or with this call name (as the registry or the decoder
  // names it). A request without a handler is recorded and runs nothing here; the call registry
  // still runs it when the game registered a body for it. A request whose payload the decoder
  // cannot read, or whose call id nothing knows, runs nothing at all (one console line).
  void on_request(uint16_t call_id, RequestHandler handler);
  void on_request(std::string name, RequestHandler handler);
  // Runs the handler of a request's name as if the request had come in (a world repeating a
  // player's request by itself, such as automatic rockets). False when no handler has that name.
  bool run_request(const Request& r);
  // After a client is ready and its player (if any) was spawned; and after a client left.
  void on_client_ready(ClientHandler handler) { on_ready_ = std::move(handler); }
  void on_client_left(std::function<void(LocalServer&, ConnectionId)> handler) { on_left_ = std::move(handler); }
  void set_request_decoder(RequestDecoder decoder) { decoder_ = std::move(decoder); }

  // ---- what a script may do ----
  // Calls are named by their 32-bit signature hash or by the 16-bit call id itself (only the low
  // 16 bits travel). Refusals are console lines and return false.
  bool send_owner_call(ConnectionId to, uint32_t net_id, uint8_t component_index, uint32_t hash,
                       const platform::net::Writer& args);
  bool broadcast(uint32_t net_id, uint8_t component_index, uint32_t hash, const platform::net::Writer& args);
  GameObject* spawn(std::string_view template_name, std::optional<ConnectionId> owner = std::nullopt,
                    bool player = false);
  bool destroy(uint32_t net_id) { return session_->destroy(net_id); }
  GameObject* player_of(ConnectionId connection) { return session_->player_of(connection); }
  // Replicated state changes through the components' setters; the changes go out at the end of
  // the frame.

  // ---- work off the frame loop ----
  // What a piece of work leaves for the frame thread to do (send the answer, store the result).
  using Completion = std::function<void(LocalServer&)>;
  // Runs work on the server's worker thread (one thread, in the order given). Its completion runs
  // on the frame thread: in the next frame's network-receive stage, or at once while run() waits
  // between frames (then followed by a network send). Work must not touch the scene, the session
  // or the script's state; it gets copies of what it needs.
  void run_off_frame(std::function<Completion()> work);

  // ---- records ----
  // The latest kRecordRequests requests, oldest first, in their short form (see Request).
  const std::deque<Request>& requests() const { return requests_; }
  void clear_requests() { requests_.clear(); }

 private:
  void init();
  bool on_call(const platform::net::IncomingCall& call);
  void on_event(const platform::net::SessionEvent& event);
  void record(const Request& r, uint64_t secret_args);
  // Runs the completions that are ready; false when there were none.
  bool run_completions();
  // Waits until a completion is ready (true) or the deadline passes (false).
  bool wait_for_completion(std::chrono::steady_clock::time_point deadline);
  // Waits until the worker has nothing left to do.
  void wait_for_work();
  void work_loop();

  Options options_;
  platform::SystemClock clock_;
  platform::Scene scene_;
  platform::FrameLoop loop_{scene_, clock_};
  std::unique_ptr<platform::net::NetSession> session_;
  platform::net::TlsTransport* tls_ = nullptr;  // the session's transport when it is TLS
  uint16_t port_ = 0;
  std::string ca_file_;
  bool certificate_created_ = false;

  std::map<uint16_t, RequestHandler> by_id_;
  std::map<std::string, RequestHandler, std::less<>> by_name_;
  ClientHandler on_ready_;
  std::function<void(LocalServer&, ConnectionId)> on_left_;
  RequestDecoder decoder_;
  std::deque<Request> requests_;

  // The worker thread and what passes between it and the frame thread.
  std::mutex work_mutex_;
  std::condition_variable work_ready_;  // for the worker: a job, or the end
  std::condition_variable done_ready_;  // for run(): a completion
  std::deque<std::function<Completion()>> jobs_;
  std::vector<Completion> done_;
  bool working_ = false;  // the worker runs a job
  bool stopping_ = false;
  std::thread worker_;  // started by the first run_off_frame()
};

}  // namespace localserver
