/*
 * Drives a network session from a frame loop and routes incoming requests to handlers. The session
 * hands each request to on_call(), which decodes, names and records it, then runs a handler or
 * leaves it to the call registry. Slow jobs take a second path: run_off_frame() queues them for
 * one worker thread, and the completions they return run on the frame thread through
 * run_completions(). One mutex guards both queues and the worker's flags; the handler maps, the
 * record and the session are used without a lock, so they belong to the frame thread.
 */
#include "tools/localserver/local_server.h"

#include <string.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <type_traits>
#include <variant>

#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "platform/net/tls_cert.h"
#include "platform/text/utf.h"

namespace localserver {

namespace net = platform::net;

std::string default_data_folder() {
  // An empty variable counts as unset. With neither variable set, the folder lies under the
  // current directory: ./.local/share/naval-localserver.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return (std::filesystem::path(xdg) / "naval-localserver").string();
  }
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "naval-localserver")
      .string();
}

RequestDecoder decoder_from_table(std::map<uint16_t, CallShape> shapes) {
  return [shapes = std::move(shapes)](uint16_t id, std::span<const uint8_t> payload) {
    DecodedCall out;
    const auto it = shapes.find(id);
    if (it == shapes.end()) return out;
    // Set before the arguments are read, so a payload that fails to decode can still be reported
    // by name. An unknown id returned above with an empty name.
    out.name = it->second.name;
    net::Reader r(payload);
    try {
      for (net::TypeWord word : it->second.args) out.args.push_back(net::read_value(r, word));
    } catch (const net::CodecError& e) {
      // Arguments read before the failure are dropped, so a caller never sees a partial list.
      out.args.clear();
      out.error = e.what();
    }
    return out;
  };
}

namespace {

std::string hex_id(uint16_t id) {
  // "0x" and four digits take 6 characters plus the terminator, so 8 bytes hold every 16-bit id;
  // 42 becomes "0x002a".
  char b[8];
  std::snprintf(b, sizeof b, "0x%04x", id);
  return b;
}

// The record's short form of an argument: texts and lists cut to the record's bounds.
net::NetValue short_value(const net::NetValue& v) {
  return std::visit(
      [](const auto& x) -> net::NetValue {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, net::NetString>) {
          return x ? net::NetString(platform::shortened(*x, kRecordTextBytes)) : x;
        } else if constexpr (std::is_same_v<T, net::NetArray<net::NetString>>) {
          if (!x) return x;
          std::vector<net::NetString> out;
          for (size_t i = 0; i < x->size() && i < kRecordListItems; ++i)
            out.push_back((*x)[i] ? net::NetString(platform::shortened(*(*x)[i], kRecordTextBytes)) : (*x)[i]);
          return net::NetArray<net::NetString>(std::move(out));
        } else if constexpr (requires { x->size(); }) {
          // Null stays null and a short list is returned whole; a list of 40 entries keeps its
          // first 32.
          if (!x || x->size() <= kRecordListItems) return x;
          return T(std::vector(x->begin(), x->begin() + kRecordListItems));
        } else {
          return x;
        }
      },
      v);
}

void wipe_value(net::NetValue& v) {
  if (auto* s = std::get_if<net::NetString>(&v); s && *s) {
    (*s)->resize((*s)->capacity());
    // The text was first grown to its full capacity, which does not reallocate, so bytes left
    // behind by a longer earlier value are cleared too.
    explicit_bzero((*s)->data(), (*s)->size());
    (*s)->clear();
  }
}

}  // namespace

LocalServer::LocalServer(Options options) : options_(std::move(options)) {
  auto transport = std::make_unique<net::TlsTransport>();
  // Taken before the transport moves into the session, which owns it from then on. The other
  // constructor leaves this pointer null, and start() then skips the certificate.
  tls_ = transport.get();
  session_ = std::make_unique<net::NetSession>(scene_, net::SessionRole::Server, std::move(transport));
  init();
}

LocalServer::LocalServer(Options options, std::unique_ptr<net::Transport> transport)
    : options_(std::move(options)) {
  session_ = std::make_unique<net::NetSession>(scene_, net::SessionRole::Server, std::move(transport));
  init();
}

// A job already running is finished and joined, but jobs still queued are discarded and waiting
// completions never run. The flag is set under the mutex so the worker cannot miss it between
// testing its condition and going to sleep.
LocalServer::~LocalServer() {
  {
    std::lock_guard lock(work_mutex_);
    stopping_ = true;
  }
  work_ready_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void LocalServer::init() {
  session_->attach(loop_);
  session_->set_call_observer([this](const net::IncomingCall& call) { return on_call(call); });
  session_->set_event_handler([this](const net::SessionEvent& e) { on_event(e); });
  // Answers of work done off the frame loop, right after what arrived from the network.
  loop_.add_stage(platform::Stage::NetworkReceive, [this] { run_completions(); });
}

bool LocalServer::start(std::string& error) {
  if (tls_) {
    const std::string folder = options_.data_folder.empty() ? default_data_folder() : options_.data_folder;
    net::CertificateFiles files;
    if (!net::ensure_self_signed_certificate(folder, {}, files, certificate_created_, error)) return false;
    if (!tls_->set_server_options({files.certificate_file, files.private_key_file}, error)) return false;
    ca_file_ = files.certificate_file;
  }
  const auto port = session_->start_server(options_.address, options_.port, error);
  if (!port) return false;
  // The port actually bound, which differs from the option when that is 0.
  port_ = *port;
  return true;
}

void LocalServer::step(float dt) {
  wait_for_work();
  loop_.step(dt);
}

void LocalServer::run(const volatile std::sig_atomic_t& stop, float fps) {
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / std::max(fps, 1.0f)));
  while (!stop) {
    // Measured before the frame runs, so the frame's own time counts toward the interval: at 60
    // fps, a 10 ms frame leaves about 6.7 ms of waiting. Rates below 1 are raised to 1, which also
    // rules out a division by zero.
    const auto next = std::chrono::steady_clock::now() + frame;
    loop_.step_realtime();
    // Until the next frame, answers that work off the frame loop finishes go out at once.
    while (!stop && wait_for_completion(next)) {
      run_completions();
      // No loop stage runs between frames, so the answers just produced are sent here.
      session_->flush();
    }
  }
}

void LocalServer::run_off_frame(std::function<Completion()> work) {
  {
    std::lock_guard lock(work_mutex_);
    jobs_.push_back(std::move(work));
    // Started under the lock, so the new thread blocks in work_loop() until this job is queued and
    // the lock is released.
    if (!worker_.joinable()) worker_ = std::thread([this] { work_loop(); });
  }
  work_ready_.notify_one();
}

void LocalServer::work_loop() {
  std::unique_lock lock(work_mutex_);
  for (;;) {
    work_ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    std::function<Completion()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Marks the time when the job has left the queue but its completion is not stored yet. Without
    // it, wait_for_work() would see an empty queue and return too early.
    working_ = true;
    lock.unlock();
    Completion done = job();
    job = nullptr;  // what the job held goes here, off the frame thread
    lock.lock();
    working_ = false;
    if (done) done_.push_back(std::move(done));
    // Signalled even when the job left no completion, because wait_for_work() sleeps on the same
    // condition and needs to see the worker idle.
    done_ready_.notify_all();
  }
}

void LocalServer::wait_for_work() {
  std::unique_lock lock(work_mutex_);
  done_ready_.wait(lock, [this] { return jobs_.empty() && !working_; });
}

bool LocalServer::wait_for_completion(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(work_mutex_);
  return done_ready_.wait_until(lock, deadline, [this] { return !done_.empty(); });
}

bool LocalServer::run_completions() {
  std::vector<Completion> ready;
  {
    std::lock_guard lock(work_mutex_);
    // Swapped out so that completions run without the lock: one that calls run_off_frame() would
    // otherwise deadlock. Completions finished meanwhile wait for the next call.
    ready.swap(done_);
  }
  for (Completion& c : ready) c(*this);
  return !ready.empty();
}

void LocalServer::shut_down(std::string_view reason) {
  session_->stop_server(reason);
  // Twenty short frames with 5 ms pauses give at least 100 ms of real time. The loop is stepped
  // directly, so this does not wait for the worker as step() would.
  for (int i = 0; i < 20; ++i) {
    loop_.step(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void LocalServer::on_request(uint16_t call_id, RequestHandler handler) { by_id_[call_id] = std::move(handler); }

void LocalServer::on_request(std::string name, RequestHandler handler) {
  by_name_[std::move(name)] = std::move(handler);
}

// Looks only among handlers registered by name, and neither decodes nor records: the handler sees
// the payload and arguments just as the caller filled them in.
bool LocalServer::run_request(const Request& r) {
  const auto named = by_name_.find(r.name);
  if (named == by_name_.end()) return false;
  RequestHandler run = named->second;  // a copy: the handler may add handlers
  run(*this, r);
  return true;
}

// Returning true ends the handling of the call here; false leaves it to the session, which is how
// calls other than requests and bodies in the registry get their turn.
bool LocalServer::on_call(const net::IncomingCall& call) {
  if (call.kind != net::MessageKind::RequestCall) return false;
  Request r;
  r.connection = call.sender;
  r.net_id = call.net_id;
  r.component_index = call.component_index;
  r.call_id = call.call_id;
  const net::CallInfo* info = net::CallRegistry::instance().find(call.call_id);
  if (info) r.name = info->name;
  DecodedCall decoded = decoder_ ? decoder_(call.call_id, call.payload) : DecodedCall{};
  // The registry's name wins; the decoder's is used only when the registry has none.
  if (r.name.empty()) r.name = decoded.name;
  const auto by_id = by_id_.find(call.call_id);
  const auto about = [&] {
    return "request " + (r.name.empty() ? hex_id(call.call_id) : r.name) + " from connection " +
           std::to_string(call.sender);
  };
  if (!decoded.error.empty()) {
    platform::console::warning("localserver: " + about() + " does not read (" + decoded.error + "); dropped");
    record(r, 0);
    return true;
  }
  if (r.name.empty() && by_id == by_id_.end()) {
    platform::console::warning("localserver: " + about() + " has an unknown call id; dropped");
    record(r, 0);
    return true;
  }
  // Arguments stay unset when the decoder does not know the call, which keeps that case apart from
  // a known call with no arguments.
  if (!decoded.name.empty()) r.args = std::move(decoded.args);
  record(r, decoded.secret_args);

  // The request's secrets do not outlive its handling.
  const auto wipe_secrets = [&r, secret = decoded.secret_args] {
    if (!r.payload.empty()) explicit_bzero(r.payload.data(), r.payload.size());
    if (!r.args) return;
    // The mask has 64 bits, and shifting by 64 or more is undefined, hence the bound. With a mask
    // of 2 (binary 10), only argument 1 is wiped.
    for (size_t i = 0; i < r.args->size() && i < 64; ++i)
      if (secret >> i & 1) wipe_value((*r.args)[i]);
  };
  RequestHandler* handler = nullptr;
  // A handler for the exact id takes precedence over one for the name.
  if (by_id != by_id_.end()) {
    handler = &by_id->second;
  } else if (auto named = by_name_.find(r.name); !r.name.empty() && named != by_name_.end()) {
    handler = &named->second;
  }
  if (!handler) {
    wipe_secrets();
    // Let the call registry run a body the game registered.
    return info == nullptr;
  }
  // Copied only once a handler is found, since nothing else reads it from the request.
  r.payload.assign(call.payload.begin(), call.payload.end());
  // A copy: the handler may add handlers or record more requests.
  RequestHandler run = *handler;
  try {
    run(*this, r);
  } catch (const net::CodecError& e) {
    platform::console::error("localserver: " + about() + " does not read: " + e.what());
  }
  // Also reached after a handler stopped on unreadable arguments, because that error is caught
  // above.
  wipe_secrets();
  return true;
}

void LocalServer::record(const Request& r, uint64_t secret_args) {
  Request kept = r.heading();
  if (r.args) {
    kept.args.emplace();
    kept.args->reserve(r.args->size());
    for (size_t i = 0; i < r.args->size(); ++i) {
      const bool secret = i < 64 && (secret_args >> i & 1);
      kept.args->push_back(secret ? net::NetValue(net::NetString("***")) : short_value((*r.args)[i]));
    }
  }
  // The oldest entry goes first, so the record never exceeds its bound.
  if (requests_.size() >= kRecordRequests) requests_.pop_front();
  requests_.push_back(std::move(kept));
}

void LocalServer::on_event(const net::SessionEvent& e) {
  using Kind = net::SessionEventKind;
  if (e.kind == Kind::ClientReady) {
    GameObject* player = nullptr;
    // Spawned before the ready handler runs, so the script receives the player object; with no
    // template set it gets null.
    if (!options_.player_template.empty()) player = session_->spawn(options_.player_template, e.connection, true);
    if (on_ready_) on_ready_(*this, e.connection, player);
  } else if (e.kind == Kind::ClientDisconnected) {
    if (on_left_) on_left_(*this, e.connection);
  }
}

bool LocalServer::send_owner_call(ConnectionId to, uint32_t net_id, uint8_t component_index, uint32_t hash,
                                  const net::Writer& args) {
  return session_->send_call(net::CallKind::OwnerCall, net_id, component_index, hash, args.bytes(), to);
}

bool LocalServer::broadcast(uint32_t net_id, uint8_t component_index, uint32_t hash, const net::Writer& args) {
  return session_->send_call(net::CallKind::Broadcast, net_id, component_index, hash, args.bytes());
}

GameObject* LocalServer::spawn(std::string_view template_name, std::optional<ConnectionId> owner, bool player) {
  return session_->spawn(template_name, owner, player);
}

}  // namespace localserver
