// The demo world's sign-in: login (version "0.1v"), registration, password recovery, the name,
// mail and password pages, the referrer binding and the exit request.
//
// Passwords are hashed off the frame loop (LocalServer::run_off_frame), one at a time per
// connection, so a slow hash holds up no one else; the answer goes out when the hash is done.
// Sign-in attempts are limited per connection: after kFreeFailures wrong ones in a row, each
// further attempt is checked kRetryDelay after the last answer. A request that needs a hash while
// one of its connection's is being made (or waits) is dropped with a console line: the client
// sends one per press of a button.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/loop/wall_clock.h"
#include "platform/store/credential_store.h"
#include "platform/text/utf.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace net = platform::net;
using net::NetValue;

namespace {

constexpr const char* kVersion = "0.1v";
constexpr int kFleetIslands = 10;
constexpr int kFreeFailures = 3;
constexpr auto kRetryDelay = std::chrono::seconds(1);

using Clock = std::chrono::steady_clock;

// One connection's hashing: whether one of its passwords is being hashed (or waits for its
// turn), and its wrong sign-ins in a row.
struct Gate {
  bool busy = false;
  int failures = 0;
  Clock::time_point next_check{};
  int dropped = 0;  // requests dropped during this turn
};

// A sign-in that waits for its connection's retry delay.
struct Attempt {
  Request request;  // no payload, no password
  std::string password;
  Clock::time_point at;
};

struct SigninState {
  std::map<ConnectionId, Gate> gates;
  std::map<ConnectionId, Attempt> waiting;
};
using State = std::shared_ptr<SigninState>;

std::string today() {
  const platform::CivilTime t = platform::to_civil(std::chrono::system_clock::now());
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", t.day, t.month, t.year);
  return buf;
}

// A copy of a secret for work off the frame loop; the original is wiped.
std::string take_secret(std::string& secret) {
  std::string out = secret;
  platform::wipe_secret(secret);
  return out;
}

// What a later answer needs of a request: who asked, on which object, and its arguments but the
// password (argument 1).
Request answer_to(const Request& r) {
  Request a = r.heading();
  if (r.args) {
    a.args.emplace();
    for (size_t i = 0; i < r.args->size(); ++i) a.args->push_back(i == 1 ? text("") : (*r.args)[i]);
  }
  return a;
}

// Takes the connection's turn to hash a password; false (and a console line) while it has one.
bool take_turn(SigninState& state, LocalServer& s, const Request& r) {
  std::erase_if(state.gates, [&s](const auto& g) { return !g.second.busy && !s.session().is_connection_ready(g.first); });
  Gate& gate = state.gates[r.connection];
  if (gate.busy) {
    if (gate.dropped++ == 0) {
      platform::console::warning("demo: " + r.name + " from connection " + std::to_string(r.connection) +
                                 " dropped: a password of that connection is being checked (more are counted)");
    }
    return false;
  }
  gate.busy = true;
  return true;
}

// The turn is over; false when the connection has gone meanwhile.
bool end_turn(SigninState& state, LocalServer& s, ConnectionId c) {
  if (!s.session().is_connection_ready(c)) {
    state.gates.erase(c);
    return false;
  }
  Gate& gate = state.gates[c];
  if (gate.dropped > 1) {
    platform::console::warning("demo: " + std::to_string(gate.dropped) + " requests from connection " +
                               std::to_string(c) + " dropped while a password of it was checked");
  }
  gate.busy = false;
  gate.dropped = 0;
  return true;
}

void finish_login(SigninState& state, World& w, LocalServer& s, const Request& r, int32_t id,
                  const std::string& checked_hash) {
  if (!end_turn(state, s, r.connection)) return;
  Gate& gate = state.gates[r.connection];
  Account* a = id ? w.accounts.find_by_id(id) : nullptr;
  if (a && a->hash != checked_hash) a = nullptr;  // the password changed while it was checked
  if (a && is_banned(*a)) a = nullptr;  // refused while a ban lasts
  if (!a) {
    if (++gate.failures >= kFreeFailures) gate.next_check = Clock::now() + kRetryDelay;
    w.reply(s, r, "GirisYapildiVeriDonusu",
          {false, platform::Vec2{}, int32_t{0}, NetValue(net::NetArray<net::NetString>(std::vector<net::NetString>{})), false, false});
    return;
  }
  gate.failures = 0;
  w.signed_in[r.connection] = a->oyuncuId;
  if (Player* p = w.player_of(s, r.connection)) {
    p->set_oyuncuadi(a->kullaniciAdi);
    p->set_oyuncuId(a->oyuncuId);
    p->set_OyunaGirisYapildimi(true);
    p->set_MaksCan(1000);
    p->set_Can(1000);
    p->harita = a->harita;
    p->game_object().set_position({a->konum.x, a->konum.y, 0});
  }
  // The counters first, so that the login reply sets the level locks for the right level.
  w.reply(s, r, "TargetSetOyuncuSeviye", {a->seviye});
  w.reply(s, r, "TargetSetOyuncuAltin", {a->altin});
  w.reply(s, r, "TargetSetOyuncuInci", {a->inci});
  w.reply(s, r, "TargetSetHBKitabi", {a->hbKitabi});
  w.reply(s, r, "TargetSetReferansId", {a->referansId});
  w.reply(s, r, "TargetSetOyuncuKayitTarihi", {text(a->kayitTarihi)});
  // The other parts of the world push their values.
  for (const World::AfterLogin& after : w.after_login) after(w, s, r, *a);
  std::vector<net::NetString> owners(kFleetIslands, net::NetString(std::string()));
  if (w.island_owners) {
    const std::vector<std::string> held = w.island_owners();
    for (size_t i = 0; i < owners.size() && i < held.size(); ++i) owners[i] = held[i];
  }
  // The running events are the server's game manager's (the events part sets them).
  const GameManager* gm = w.game_manager();
  const bool event = gm && gm->Etkinlik, sparkle = gm && gm->PiriltiEtkinligi;
  w.reply(s, r, "GirisYapildiVeriDonusu",
        {true, a->konum, a->harita, NetValue(net::NetArray<net::NetString>(std::move(owners))), event, sparkle});
  w.reply(s, r, "TargetSetOyuncuId", {a->oyuncuId});
}

// Hashes the attempt's password with its account's salt off the frame loop; the answer follows.
void check_login(const State& state, World& w, LocalServer& s, Attempt attempt) {
  if (!s.session().is_connection_ready(attempt.request.connection)) {
    state->gates.erase(attempt.request.connection);
    return;
  }
  struct Stored {
    int32_t id = 0;
    std::string salt, hash;
  } stored;
  if (const Account* a = w.accounts.find_by_name(arg_text(attempt.request, 0))) stored = {a->oyuncuId, a->salt, a->hash};
  s.run_off_frame([state, world = w.shared_from_this(), request = std::move(attempt.request),
                   password = take_secret(attempt.password), stored,
                   iterations = w.accounts.iterations()]() mutable -> LocalServer::Completion {
    const bool ok = stored.id != 0 &&
                    AccountStore::same_hash(AccountStore::hash_password(password, stored.salt, iterations), stored.hash);
    platform::wipe_secret(password);
    return [state, world, request = std::move(request), id = ok ? stored.id : 0, hash = stored.hash](LocalServer& s) {
      finish_login(*state, *world, s, request, id, hash);
    };
  });
}

void on_login(const State& state, World& w, LocalServer& s, const Request& r) {
  if (arg_text(r, 2) != kVersion) {
    w.reply(s, r, "VersionHatamesajiDon", {});
    return;
  }
  if (!take_turn(*state, s, r)) return;
  std::string password = arg_text(r, 1);
  Attempt attempt{answer_to(r), take_secret(password), std::max(Clock::now(), state->gates[r.connection].next_check)};
  if (attempt.at <= Clock::now()) {
    check_login(state, w, s, std::move(attempt));
  } else {
    state->waiting[r.connection] = std::move(attempt);
  }
}

// Sign-ins whose retry delay is over go to be checked.
void check_waiting(const State& state, World& w, LocalServer& s) {
  const auto now = Clock::now();
  for (auto it = state->waiting.begin(); it != state->waiting.end();) {
    if (it->second.at > now) {
      ++it;
      continue;
    }
    Attempt attempt = std::move(it->second);
    it = state->waiting.erase(it);
    check_login(state, w, s, std::move(attempt));
  }
}

void on_register(const State& state, World& w, LocalServer& s, const Request& r) {
  std::string name = arg_text(r, 0);
  std::string password = arg_text(r, 1);
  std::string mail = arg_text(r, 2);
  int32_t code = 1;
  if (w.accounts.find_by_name(name)) code = 0;
  else if (mail.find('@') == std::string::npos || mail.find('.') == std::string::npos) code = 2;
  else if (platform::utf16_length(name) < 4 || platform::utf16_length(name) > 16) code = 3;
  else if (platform::utf16_length(password) < 5 || platform::utf16_length(password) > 20) code = 4;
  else if (w.accounts.find_by_mail(mail)) code = 5;
  if (code != 1) {
    platform::wipe_secret(password);
    w.reply(s, r, "TargetKayitOl", {code, text(std::string())});
    return;
  }
  if (!take_turn(*state, s, r)) {
    platform::wipe_secret(password);
    return;
  }
  s.run_off_frame([state, world = w.shared_from_this(), request = answer_to(r), name, mail,
                   password = take_secret(password), iterations = w.accounts.iterations()]() mutable {
    PasswordHash hash = AccountStore::hash_new_password(password, iterations);
    platform::wipe_secret(password);
    return LocalServer::Completion([state, world, request, name, mail, hash](LocalServer& s) {
      if (!end_turn(*state, s, request.connection)) return;
      // Another registration may have taken the name or the mail meanwhile.
      int32_t code = 1;
      if (world->accounts.find_by_name(name)) code = 0;
      else if (world->accounts.find_by_mail(mail)) code = 5;
      if (code == 1) world->accounts.add(name, hash, mail, today());
      world->reply(s, request, "TargetKayitOl", {code, text(code == 1 ? name : std::string())});
    });
  });
}

void on_nick(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  const std::string nick = arg_text(r, 0);
  int32_t code = 1;
  if (!a || platform::ascii_lower(arg_text(r, 1)) != platform::ascii_lower(a->eposta)) code = 0;
  else if (platform::utf16_length(nick) < 4 || platform::utf16_length(nick) > 16 || w.accounts.find_by_name(nick)) code = 3;
  if (code == 1) {
    a->kullaniciAdi = nick;
    if (Player* p = w.player_of(s, r.connection)) p->set_oyuncuadi(nick);
  }
  w.reply(s, r, "TargetAyarlarNickDegistirmeOnayla", {code});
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
    w.reply(s, r, "TargetSetHBKitabi", {a->hbKitabi});
  }
  w.reply(s, r, "TargetAyarlarMailDegistirmeOnayla", {text(answer)});
}

void on_password(const State& state, World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  std::string password = arg_text(r, 0);
  int32_t code = 1;
  if (!a || platform::ascii_lower(arg_text(r, 1)) != platform::ascii_lower(a->eposta)) code = 0;
  else if (platform::utf16_length(password) < 5 || platform::utf16_length(password) > 20) code = 2;
  if (code != 1) {
    platform::wipe_secret(password);
    w.reply(s, r, "TargetAyarlarSifreDegistirme", {code});
    return;
  }
  if (!take_turn(*state, s, r)) {
    platform::wipe_secret(password);
    return;
  }
  s.run_off_frame([state, world = w.shared_from_this(), request = answer_to(r), password = take_secret(password),
                   iterations = w.accounts.iterations()]() mutable {
    PasswordHash hash = AccountStore::hash_new_password(password, iterations);
    platform::wipe_secret(password);
    return LocalServer::Completion([state, world, request, hash](LocalServer& s) {
      if (!end_turn(*state, s, request.connection)) return;
      Account* a = world->account_of(request.connection);  // still signed in
      if (a) world->accounts.set_password(*a, hash);
      world->reply(s, request, "TargetAyarlarSifreDegistirme", {int32_t{a ? 1 : 0}});
    });
  });
}

void on_referral(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  const int32_t id = arg_int(r, 0);
  const Account* referrer = w.accounts.find_by_id(id);
  const bool ok = a && referrer && referrer != a && a->referansId == 0;
  w.reply(s, r, "TargetReferansBagla", {int32_t{ok ? 1 : 0}});
  if (ok) {
    a->referansId = id;
    w.reply(s, r, "TargetSetReferansId", {id});
  }
}

// Accepted only for a signed-in player: the answer, then the player object goes, which ends the
// client.
void on_exit(World& w, LocalServer& s, const Request& r) {
  if (!w.account_of(r.connection)) {
    w.reply(s, r, "TargetOyuncuOyunuKapatmaDonusSunucuya", {int32_t{0}});
    return;
  }
  w.reply(s, r, "TargetOyuncuOyunuKapatmaDonusSunucuya", {int32_t{1}});
  w.signed_in.erase(r.connection);
  s.destroy(r.net_id);
}

}  // namespace

void install_signin(World& w, LocalServer& s) {
  const State state = std::make_shared<SigninState>();
  const auto with_state = [state](void (*rule)(const State&, World&, LocalServer&, const Request&)) {
    return [state, rule](World& w, LocalServer& s, const Request& r) { rule(state, w, s, r); };
  };
  w.handle(s, "KullaniciGiris", with_state(&on_login));
  w.handle(s, "KayitOl", with_state(&on_register));
  w.handle(s, "MailYollaSunucu", [](World& w, LocalServer& s, const Request& r) {
    w.reply(s, r, "TargetSifremiUnuttumSunucu", {});
  });
  w.handle(s, "AyarlarNickDegistirmeOnayla", &on_nick);
  w.handle(s, "AyarlarMailDegistirmeOnayla", &on_mail);
  w.handle(s, "SifreDegistirmeIstegiSunucuyaYolla", with_state(&on_password));
  w.handle(s, "ReferansBagla", &on_referral);
  w.handle(s, "OyuncuOyunuKapatmaDonusSunucuya", &on_exit);
  w.handle(s, "GetMACAddress", [](World&, LocalServer&, const Request&) {});
  s.loop().add_stage(platform::Stage::Update, [state, world = w.shared_from_this(), &s] { check_waiting(state, *world, s); });
}

}  // namespace localserver::demo
