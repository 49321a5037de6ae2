// The demo world's sign-in: login (version "0.1v"), registration, password recovery, the name,
// mail and password pages, the referrer binding and the exit request.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "model/player.h"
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
    w.reply(s, r, "VersionHatamesajiDon", {});
    return;
  }
  Account* a = w.accounts.verify(name, password);
  platform::wipe_secret(password);
  if (!a) {
    w.reply(s, r, "GirisYapildiVeriDonusu",
          {false, platform::Vec2{}, int32_t{0}, NetValue(net::NetArray<net::NetString>(std::vector<net::NetString>{})), false, false});
    return;
  }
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
  owners[0] = "DEMO";
  w.reply(s, r, "GirisYapildiVeriDonusu",
        {true, a->konum, a->harita, NetValue(net::NetArray<net::NetString>(std::move(owners))), false, false});
  w.reply(s, r, "TargetSetOyuncuId", {a->oyuncuId});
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
  w.reply(s, r, "TargetKayitOl", {code, text(code == 1 ? name : std::string())});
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

void on_password(World& w, LocalServer& s, const Request& r) {
  Account* a = w.account_of(r.connection);
  std::string password = arg_text(r, 0);
  int32_t code = 1;
  if (!a || platform::ascii_lower(arg_text(r, 1)) != platform::ascii_lower(a->eposta)) code = 0;
  else if (platform::utf16_length(password) < 5 || platform::utf16_length(password) > 20) code = 2;
  if (code == 1) w.accounts.set_password(*a, password);
  platform::wipe_secret(password);
  w.reply(s, r, "TargetAyarlarSifreDegistirme", {code});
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
  w.handle(s, "KullaniciGiris", &on_login);
  w.handle(s, "KayitOl", &on_register);
  w.handle(s, "MailYollaSunucu", [](World& w, LocalServer& s, const Request& r) {
    w.reply(s, r, "TargetSifremiUnuttumSunucu", {});
  });
  w.handle(s, "AyarlarNickDegistirmeOnayla", &on_nick);
  w.handle(s, "AyarlarMailDegistirmeOnayla", &on_mail);
  w.handle(s, "SifreDegistirmeIstegiSunucuyaYolla", &on_password);
  w.handle(s, "ReferansBagla", &on_referral);
  w.handle(s, "OyuncuOyunuKapatmaDonusSunucuya", &on_exit);
  w.handle(s, "GetMACAddress", [](World&, LocalServer&, const Request&) {});
  // Sent at sign-in; the auction's part of the world answers it once it is built.
  w.handle(s, "CmdIhaleEnyuksekTeklifVereniGoster", [](World&, LocalServer&, const Request&) {});
}

}  // namespace localserver::demo
