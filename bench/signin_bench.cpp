// Sign-in against naval-localserver (its demo world, over TLS on loopback), in one run:
//   request_to_reply_ms  from sending the login request to its reply (the server hashes the
//                        password, PBKDF2, off its frame loop and answers as soon as it is done)
//   tcp_echo_ms          the same round trip for a request the server answers with no work
//                        (password recovery), over the same connection
// each the median of kRounds, taken in turns. Goal: request_to_reply_ms under tcp_echo_ms plus
// one frame of the server (16.7 ms at 60 Hz).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/net/tls_transport.h"
#include "tests/e2e/demo_server/demo_client.h"
#include "tests/e2e/server_process.h"
#include "tests/support/temp_folder.h"

namespace {

using demo_server_test::DemoClient;
using Clock = std::chrono::steady_clock;
namespace net = platform::net;

constexpr int kRounds = 34;

net::NetValue text(std::string s) { return net::NetValue(net::NetString(std::move(s))); }

// Sends the request and steps the client until the reply arrives; its round trip in ms, or -1.
double round_trip(DemoClient& c, std::string_view request, const std::vector<uint8_t>& payload,
                  std::string_view reply, e2e::ServerProcess& server) {
  const int before = c.count(reply);
  const auto sent = Clock::now();
  if (!c.send(request, payload)) return -1;
  while (c.count(reply) == before) {
    if (Clock::now() - sent > std::chrono::seconds(10)) return -1;
    c.step();
    server.process->drop_output();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const auto at = std::find_if(c.calls.rbegin(), c.calls.rend(), [&](const auto& call) {
                    return call.call_id == model::find_call("Player", reply)->id;
                  })->at;
  return std::chrono::duration<double, std::milli>(at - sent).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  test_support::TempFolder folder("naval-bench-signin");
  e2e::ServerProcess server(folder.path());
  if (!server.ok()) {
    std::fprintf(stderr, "signin: naval-localserver did not start\n");
    return 1;
  }
  auto transport = std::make_unique<net::TlsTransport>();
  std::string error;
  if (!transport->set_client_options({server.ca_file, 5.0}, error)) {
    std::fprintf(stderr, "signin: %s\n", error.c_str());
    return 1;
  }
  DemoClient client(std::move(transport), "127.0.0.1", static_cast<uint16_t>(server.port));
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (!client.player() && Clock::now() < until) client.step();
  if (!client.player()) {
    std::fprintf(stderr, "signin: no player object from the server\n");
    return 1;
  }
  const auto login = DemoClient::payload("KullaniciGiris", {text("kaptan"), text("denizci42"), text("0.1v")});
  const auto recovery = DemoClient::payload("MailYollaSunucu", {text("kaptan@ornek.org")});
  std::vector<double> signin, echo;
  // Each request leaves at another point of the server's frame (a pause of 0 to 16 ms first), so
  // that neither measure always waits the same part of a frame for the server to read it.
  const auto pause = [&](int i) {
    const auto until = Clock::now() + std::chrono::milliseconds(i * 7 % 17);
    while (Clock::now() < until) {
      client.step();
      server.process->drop_output();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  };
  for (int i = 0; i < kRounds; ++i) {
    pause(i);
    signin.push_back(round_trip(client, "KullaniciGiris", login, "GirisYapildiVeriDonusu", server));
    pause(i + 5);
    echo.push_back(round_trip(client, "MailYollaSunucu", recovery, "TargetSifremiUnuttumSunucu", server));
    if (signin.back() < 0 || echo.back() < 0) {
      std::fprintf(stderr, "signin: the server did not answer\n");
      return 1;
    }
  }
  std::printf("signin: request_to_reply_ms=%.1f tcp_echo_ms=%.1f\n", median(signin), median(echo));
  return 0;
}
