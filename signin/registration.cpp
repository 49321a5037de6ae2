/*
 * Handles the login screen's forms for registration and password recovery, and the switching
 * between its pages. A form is checked locally first, then sent through the player's ship, which
 * exists only once the server has given one; without it the player is told the server can't be
 * reached. The answers arrive later as events and become notices, and a successful registration
 * also leads back to the login page.
 */
#include "signin/registration.h"

#include "signin/account_manager.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/store/credential_store.h"
#include "platform/text/utf.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/scene_helpers.h"

// Checks run in a fixed order and the first failure wins, so the player sees one problem at a
// time. Lengths count UTF-16 units, not bytes: "Çağ" takes 5 bytes in UTF-8 but counts as 3, so it
// is too short for a name. Both ends of the ranges are allowed.
std::optional<std::string_view> registration::first_failed_check(bool agreement, std::string_view kullaniciAdi,
                                                                 std::string_view sifre, std::string_view eposta) {
  if (!agreement) return "Kullanicisozlesmesinikabuletmelisiniz.";
  const size_t name = platform::utf16_length(kullaniciAdi);
  if (name < 4 || name > 16) return "Kullaniciadi416karakterarasindaolmalidir";
  const size_t password = platform::utf16_length(sifre);
  if (password < 5 || password > 20) return "sifre520karakterarasindaolmalidir";
  // The limit itself is refused, so the shortest accepted address has 5 units.
  if (platform::utf16_length(eposta) <= 4) return "Eposta4karakterdenuzunolmalidir";
  return std::nullopt;
}

// 1 is the only success, and TargetKayitOl relies on that same value to change the page.
std::optional<std::string_view> registration::answer_text(int32_t donusKayitOlma) {
  switch (donusKayitOlma) {
    case 0: return "sistembildirimkayitkekullaniliyoraciklama";
    case 1: return "sistembildirimbasarilikayitaciklama";
    case 2: return "sistembildirimkayitgecersizepostaaciklama";
    case 3: return "sistembildirimkayitkekullaniciadikisaaciklama";
    case 4: return "sistembildirimkayitkekullanicisifreaciklama";
    case 5: return "sistembildirimkayitkekullanicisifreveyaepostaaciklama";
    default: return std::nullopt;
  }
}

namespace {

std::string text_of(const platform::Handle<platform::InputField>& field) {
  const platform::InputField* f = field.get();
  return f ? f->text() : std::string();
}

using notices::notice;
using ui::show;

}  // namespace

// ---- the login screen's pages ----

void signin::KayitOlmaSayfasiniAc(MenuManager& mm) {
  show(mm.GirisYapPanel, false);
  show(mm.KayitOlPanel, true);
}

// Hides both other pages, so it serves as the way back from registration and from recovery alike.
void signin::GirisYapmaSayfasiniAc(MenuManager& mm) {
  show(mm.SifremiUnuttumPanel, false);
  show(mm.KayitOlPanel, false);
  show(mm.GirisYapPanel, true);
}

void signin::SifremiUnuttumSayfasiniAc(MenuManager& mm) {
  show(mm.GirisYapPanel, false);
  show(mm.SifremiUnuttumPanel, true);
}

// ---- registration ----

void AccountManager::KayitOl() {
  GameManager* gm = GameManager::gm;
  MenuManager* mm = MenuManager::menuManager;
  if (!gm || !mm) return;
  const platform::Toggle* agreement = mm->KayitOlKullaniciSozlesmesi.get();
  std::string name = text_of(mm->KayitOlKullaniciAdi);
  std::string password = text_of(mm->KayitOlSifre);
  std::string mail = text_of(mm->KayitOlEposta);
  // A missing toggle counts as not agreed. The form is checked before the ship is looked up, so
  // input errors are reported even while there is no connection.
  if (auto failed = registration::first_failed_check(agreement && agreement->is_on(), name, password, mail)) {
    notice("Hata", *failed);
  } else if (Player* ship = model::my_ship()) {
    ship->KayitOl(name, password, mail, gm->Version);
  } else {
    notice("sistembildirimbaslik", "SunucuyaBaglanilamiyor");
  }
  // Every branch above runs on to this line, so the local copy of the password is wiped whether or
  // not it was sent. A return added inside the chain would skip it.
  platform::wipe_secret(password);
}

void signin::TargetKayitOl(const on::Player::TargetKayitOl& e) {
  const auto text = registration::answer_text(e.donusKayitOlma);
  if (!text) return;
  notice("sistembildirimbaslik", *text);
  // After a refusal the registration page stays open with its entries; only success goes on to the
  // login page.
  if (e.donusKayitOlma != 1) return;
  if (MenuManager* mm = MenuManager::menuManager) {
    show(mm->GirisYapPanel, true);
    show(mm->KayitOlPanel, false);
    // The login name is filled in from the server's answer, not from the form.
    if (platform::InputField* name = mm->GirisYapKullaniciAdiInputField.get()) name->set_text(e.donenkullaniciadi);
  }
}

// ---- password recovery ----

void AccountManager::SifremiUnuttumButton() {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  const std::string mail = text_of(mm->SifremiUnuttumEposta);
  // Only an empty address is stopped here; its format is not checked on this side.
  if (mail.empty()) {
    notice("Hata", "Epostagiriniz.");
    return;
  }
  Player* ship = model::my_ship();
  if (!ship) {
    notice("sistembildirimbaslik", "SunucuyaBaglanilamiyor");
    return;
  }
  ship->MailYollaSunucu(mail);
  // The page changes as soon as the request is sent, without waiting for the answer, which only
  // adds a notice.
  show(mm->GirisYapPanel, true);
  show(mm->SifremiUnuttumPanel, false);
}

// Nothing is read from the event, so every answer shows the same text.
void signin::TargetSifremiUnuttumSunucu(const on::Player::TargetSifremiUnuttumSunucu&) {
  notice("sistembildirimbaslik", "sistembildirimsifremiunuttumaciklaam");
}
