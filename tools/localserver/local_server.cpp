#include "tools/localserver/local_server.h"

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "platform/net/tls_cert.h"

namespace localserver {

namespace net = platform::net;

std::string default_data_folder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return (std::filesystem::path(xdg) / "naval-localserver").string();
  }
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "naval-localserver")
      .string();
}

RequestDecoder decoder_from_table(std::map<uint16_t, CallShape> shapes) {
  return [shapes = std::move(shapes)](uint16_t id, std::span<const uint8_t> payload) -> std::optional<DecodedCall> {
    const auto it = shapes.find(id);
    if (it == shapes.end()) return std::nullopt;
    DecodedCall out{it->second.name, {}};
    net::Reader r(payload);
    try {
      for (net::TypeWord word : it->second.args) out.args.push_back(net::read_value(r, word));
    } catch (const net::CodecError& e) {
      platform::console::warning("localserver: arguments of " + it->second.name + " do not read: " + e.what());
      return std::nullopt;
    }
    return out;
  };
}

LocalServer::LocalServer(Options options) : options_(std::move(options)) {
  auto transport = std::make_unique<net::TlsTransport>();
  tls_ = transport.get();
  session_ = std::make_unique<net::NetSession>(scene_, net::SessionRole::Server, std::move(transport));
  init();
}

LocalServer::LocalServer(Options options, std::unique_ptr<net::Transport> transport)
    : options_(std::move(options)) {
  session_ = std::make_unique<net::NetSession>(scene_, net::SessionRole::Server, std::move(transport));
  init();
}

LocalServer::~LocalServer() = default;

void LocalServer::init() {
  session_->attach(loop_);
  session_->set_call_observer([this](const net::IncomingCall& call) { return on_call(call); });
  session_->set_event_handler([this](const net::SessionEvent& e) { on_event(e); });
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
  port_ = *port;
  return true;
}

void LocalServer::step(float dt) { loop_.step(dt); }

void LocalServer::run(const volatile std::sig_atomic_t& stop, float fps) {
  const auto hook = loop_.add_stage(platform::Stage::Input, [this, &stop] {
    if (stop) loop_.request_quit();
  });
  loop_.run(fps);
  loop_.remove_stage(hook);
}

void LocalServer::shut_down(std::string_view reason) {
  session_->stop_server(reason);
  for (int i = 0; i < 20; ++i) {
    loop_.step(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void LocalServer::on_request(uint16_t call_id, RequestHandler handler) { by_id_[call_id] = std::move(handler); }

void LocalServer::on_request(std::string name, RequestHandler handler) {
  by_name_[std::move(name)] = std::move(handler);
}

bool LocalServer::on_call(const net::IncomingCall& call) {
  if (call.kind != net::MessageKind::RequestCall) return false;
  Request r;
  r.connection = call.sender;
  r.net_id = call.net_id;
  r.component_index = call.component_index;
  r.call_id = call.call_id;
  r.payload.assign(call.payload.begin(), call.payload.end());
  const net::CallInfo* info = net::CallRegistry::instance().find(call.call_id);
  if (info) r.name = info->name;
  if (decoder_) {
    if (auto decoded = decoder_(call.call_id, call.payload)) {
      if (r.name.empty()) r.name = decoded->name;
      r.args = std::move(decoded->args);
    }
  }
  requests_.push_back(r);

  RequestHandler* handler = nullptr;
  if (auto it = by_id_.find(call.call_id); it != by_id_.end()) {
    handler = &it->second;
  } else if (auto named = by_name_.find(r.name); !r.name.empty() && named != by_name_.end()) {
    handler = &named->second;
  }
  if (handler) {
    // A copy: the handler may add handlers or record more requests.
    RequestHandler run = *handler;
    try {
      run(*this, r);
    } catch (const net::CodecError& e) {
      platform::console::error("localserver: request " + (r.name.empty() ? std::to_string(r.call_id) : r.name) +
                               " does not read: " + e.what());
    }
    return true;
  }
  // Let the call registry run a body the game registered; unknown calls are only recorded.
  return info == nullptr;
}

void LocalServer::on_event(const net::SessionEvent& e) {
  using Kind = net::SessionEventKind;
  if (e.kind == Kind::ClientReady) {
    GameObject* player = nullptr;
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
