#include "tools/localserver/demo/demo_world.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/call_catalogue.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/loop/wall_clock.h"
#include "platform/net/network_identity.h"
#include "platform/scene/game_object.h"
#include "platform/store/credential_store.h"
#include "platform/text/utf.h"
#include "tools/localserver/calls/game_calls.h"
#include "tools/localserver/demo/account_store.h"

namespace localserver::demo {

namespace net = platform::net;
using net::NetValue;

namespace {

constexpr const char* kPlayerTemplate = "Player";
constexpr const char* kVersion = "0.1v";
constexpr int kFleetIslands = 10;

// The world's state: the accounts and which account each connection signed in to.
struct World {
  AccountStore accounts;
  std::map<ConnectionId, int32_t> signed_in;  // connection -> oyuncuId

  Account* account_of(ConnectionId c) {
    auto it = signed_in.find(c);
    return it == signed_in.end() ? nullptr : accounts.find_by_id(it->second);
  }
};

std::string arg_text(const Request& r, size_t i) {
  if (!r.args || i >= r.args->size()) return {};
  const auto* s = std::get_if<net::NetString>(&(*r.args)[i]);
  return s && *s ? **s : std::string();
}

int32_t arg_int(const Request& r, size_t i) {
  if (!r.args || i >= r.args->size()) return 0;
  const auto* v = std::get_if<int32_t>(&(*r.args)[i]);
  return v ? *v : 0;
}

// "request <name> <args>", with every argument whose name mentions a password masked.
void print_request(const Request& r) {
  std::string line = "request " + r.name;
  const model::CallSpec* call = model::find_call(r.call_id);
  if (r.args && call) {
    for (size_t i = 0; i < r.args->size() && i < call->args.size(); ++i) {
      const bool secret = platform::ascii_lower(call->args[i].name).find("sifre") != std::string::npos;
      line += " " + (secret ? std::string("***") : net::value_to_text((*r.args)[i]));
    }
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

Player* player_of(LocalServer& s, ConnectionId c) {
  platform::GameObject* o = s.player_of(c);
  return o ? o->get_component<Player>() : nullptr;
}

// Sends an owner call of Player to the connection's own player object.
void reply(LocalServer& s, const Request& r, std::string_view name, std::vector<NetValue> args) {
  std::string error;
  if (!send_game_call(s, r.net_id, r.component_index, "Player", name, args, r.connection, error))
    platform::console::error("demo: " + error);
}

NetValue text(std::string s) { return NetValue(net::NetString(std::move(s))); }

std::string today() {
  const platform::CivilTime t = platform::to_civil(std::chrono::system_clock::now());
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", t.day, t.month, t.year);
  return buf;
}

void on_login(World& w, LocalServer& s, const Request& r) {
  const std::string name = arg_text(r, 0);
  std::string password = arg_text(r, 1);
  if (arg_text(r, 2) != kVersion) {
    reply(s, r, "VersionHatamesajiDon", {});
    return;
  }
  Account* a = w.accounts.verify(name, password);
  platform::wipe_secret(password);
  if (!a) {
    reply(s, r, "GirisYapildiVeriDonusu",
          {false, platform::Vec2{}, int32_t{0}, NetValue(net::NetArray<net::NetString>(std::vector<net::NetString>{})), false, false});
    return;
  }
  w.signed_in[r.connection] = a->oyuncuId;
  if (Player* p = player_of(s, r.connection)) {
    p->set_oyuncuadi(a->kullaniciAdi);
    p->set_oyuncuId(a->oyuncuId);
    p->set_OyunaGirisYapildimi(true);
    p->set_MaksCan(1000);
    p->set_Can(1000);
    p->harita = a->harita;
    p->game_object().set_position({a->konum.x, a->konum.y, 0});
  }
  // The counters first, so that the login reply sets the level locks for the right level.
  reply(s, r, "TargetSetOyuncuSeviye", {a->seviye});
  reply(s, r, "TargetSetOyuncuAltin", {a->altin});
  reply(s, r, "TargetSetOyuncuInci", {a->inci});
  reply(s, r, "TargetSetHBKitabi", {a->hbKitabi});
  reply(s, r, "TargetSetReferansId", {a->referansId});
  reply(s, r, "TargetSetOyuncuKayitTarihi", {text(a->kayitTarihi)});
  std::vector<net::NetString> owners(kFleetIslands, net::NetString(std::string()));
  owners[0] = "DEMO";
  reply(s, r, "GirisYapildiVeriDonusu",
        {true, a->konum, a->harita, NetValue(net::NetArray<net::NetString>(std::move(owners))), false, false});
  reply(s, r, "TargetSetOyuncuId", {a->oyuncuId});
}

void on_register(World& w, LocalServer& s, const Request& r) {
  std::string name = arg_text(r, 0);
  std::string password = arg_text(r, 1);
  std::string mail = arg_text(r, 2);
  int32_t code = 1;
  if (w.accounts.find_by_name(name)) code = 0;
  else if (mail.find('@') == std::string::npos || mail.find('.') == std::string::npos) code = 2;
  else if (platform::utf16_length(name) < 4 || platform::utf16_length(name) > 16) code = 3;
  else if (platform::utf16_length(password) < 5 || platform::utf16_length(password) > 20) code = 4;
  else if (w.accounts.find_by_mail(mail)) code = 5;
  if (code == 1) w.accounts.add(name, password, mail, today());
  platform::wipe_secret(password);
  reply(s, r, "TargetKayitOl", {code, text(code == 1 ? name : std::string())});
}

void on_nick(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  const std::string nick = arg_text(r, 0);
  int32_t code = 1;
  if (!a || platform::ascii_lower(arg_text(r, 1)) != platform::ascii_lower(a->eposta)) code = 0;
  else if (platform::utf16_length(nick) < 4 || platform::utf16_length(nick) > 16 || w.accounts.find_by_name(nick)) code = 3;
  if (code == 1) {
    a->kullaniciAdi = nick;
    if (Player* p = player_of(s, r.connection)) p->set_oyuncuadi(nick);
  }
  reply(s, r, "TargetAyarlarNickDegistirmeOnayla", {code});
}

void on_mail(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  if (!a) return;
  const std::string old_mail = arg_text(r, 0), new_mail = arg_text(r, 1);
  std::string answer = "mailDegistirmeBasarili";
  if (a->hbKitabi <= 0) answer = "hbKitabiYok";
  else if (new_mail.empty()) answer = "mailGiriniz";
  else if (platform::ascii_lower(old_mail) != platform::ascii_lower(a->eposta)) answer = "mailinizHesabinizlaEslesmiyor";
  else if (w.accounts.find_by_mail(new_mail)) answer = "buMailKullaniliyor";
  if (answer == "mailDegistirmeBasarili") {
    a->eposta = new_mail;
    --a->hbKitabi;
    reply(s, r, "TargetSetHBKitabi", {a->hbKitabi});
  }
  reply(s, r, "TargetAyarlarMailDegistirmeOnayla", {text(answer)});
}

void on_password(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  std::string password = arg_text(r, 0);
  int32_t code = 1;
  if (!a || platform::ascii_lower(arg_text(r, 1)) != platform::ascii_lower(a->eposta)) code = 0;
  else if (platform::utf16_length(password) < 5 || platform::utf16_length(password) > 20) code = 2;
  if (code == 1) w.accounts.set_password(*a, password);
  platform::wipe_secret(password);
  reply(s, r, "TargetAyarlarSifreDegistirme", {code});
}

void on_referral(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  const int32_t id = arg_int(r, 0);
  const Account* referrer = w.accounts.find_by_id(id);
  const bool ok = a && referrer && referrer != a && a->referansId == 0;
  reply(s, r, "TargetReferansBagla", {int32_t{ok ? 1 : 0}});
  if (ok) {
    a->referansId = id;
    reply(s, r, "TargetSetReferansId", {id});
  }
}

// Accepted only for a signed-in player: the answer, then the player object goes, which ends the
// client.
void on_exit(World& w, LocalServer& s, const Request& r) {
  if (!w.account_of(r.connection)) {
    reply(s, r, "TargetOyuncuOyunuKapatmaDonusSunucuya", {int32_t{0}});
    return;
  }
  reply(s, r, "TargetOyuncuOyunuKapatmaDonusSunucuya", {int32_t{1}});
  w.signed_in.erase(r.connection);
  s.destroy(r.net_id);
}

}  // namespace

std::filesystem::path default_accounts_file() { return NAVAL_DEMO_WORLD_DIR "/accounts.json"; }

bool install(LocalServer& server, const std::filesystem::path& accounts_file, std::string& error) {
  auto world = std::make_shared<World>();
  if (!world->accounts.load(accounts_file, error)) return false;

  platform::Scene& scene = server.scene();
  if (!scene.find_template(kPlayerTemplate)) {
    platform::GameObject& t = scene.create_template(kPlayerTemplate);
    t.add_component<net::NetworkIdentity>();
    t.add_component<Player>();
  }
  server.set_player_template(kPlayerTemplate);
  install_game_calls(server);

  using Handler = void (*)(World&, LocalServer&, const Request&);
  const std::pair<const char*, Handler> handlers[] = {
      {"KullaniciGiris", &on_login},
      {"KayitOl", &on_register},
      {"MailYollaSunucu", [](World&, LocalServer& s, const Request& r) { reply(s, r, "TargetSifremiUnuttumSunucu", {}); }},
      {"AyarlarNickDegistirmeOnayla", &on_nick},
      {"AyarlarMailDegistirmeOnayla", &on_mail},
      {"SifreDegistirmeIstegiSunucuyaYolla", &on_password},
      {"ReferansBagla", &on_referral},
      {"OyuncuOyunuKapatmaDonusSunucuya", &on_exit},
      {"GetMACAddress", [](World&, LocalServer&, const Request&) {}},
      {"CmdIhaleEnyuksekTeklifVereniGoster", [](World&, LocalServer&, const Request&) {}},
  };
  for (const auto& [name, fn] : handlers) {
    server.on_request(name, [world, fn = fn](LocalServer& s, const Request& r) {
      print_request(r);
      fn(*world, s, r);
    });
  }
  server.on_client_left([world](LocalServer&, ConnectionId c) { world->signed_in.erase(c); });
  return true;
}

}  // namespace localserver::demo
