// Every broadcast and owner call of the game arriving with any payload, on a client, a host or a
// server: the receivers must drop what does not read and never read past the payload, and the
// bodies must take whatever values do read. The first two bytes choose the call, the third the
// process's role; the rest is the payload. One scene lives across inputs, like a long session.

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/call_catalogue.h"
#include "platform/device/console.h"
#include "tests/support/net_fixture.h"

namespace {

platform::net::NetworkBehaviour* receiver_of(core_test::NetFixture& f, std::string_view class_name) {
  if (class_name == "Player") return &f.player;
  if (class_name == "GameManager") return &f.game_manager;
  if (class_name == "BaronKontrol") return &f.boss;
  if (class_name == "EtkinlikSistemGemisiKontrol") return &f.event_ship;
  if (class_name == "SistemGemisiKontrol") return &f.system_ship;
  if (class_name == "SistemYaratikKontrol") return &f.sea_creature;
  if (class_name == "TentakelKontrol") return &f.tentacle;
  if (class_name == "KuleKontrol") return &f.tower;
  if (class_name == "SandikKontrol") return &f.chest;
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::ConsoleCapture quiet;  // malformed payloads are logged; keep stderr readable
  static core_test::NetFixture fixture;
  if (size < 3) return 0;
  quiet.clear();

  const auto calls = model::call_catalogue();
  const model::CallSpec& call = calls[(data[0] | (data[1] << 8)) % calls.size()];
  switch (data[2] % 3) {
    case 0: fixture.session.be_client(); break;
    case 1: fixture.session.be_host(); break;
    default: fixture.session.be_server(); break;
  }
  platform::net::NetworkBehaviour* to = receiver_of(fixture, call.class_name);
  if (!to) return 0;
  const std::span<const uint8_t> payload(data + 3, size - 3);
  size_t consumed = 0;
  fixture.receive(*to, call.id, payload, &consumed);
  if (consumed > payload.size()) __builtin_trap();  // a reader went past the end
  fixture.session.sent.clear();
  return 0;
}
