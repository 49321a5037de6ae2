/*
 * Carries registration and password recovery from the button press to the server's answer, and
 * switches the login screen's pages. A button handler reads the fields through MenuManager, checks
 * them and sends the call through my ship. The answer arrives later, separately, in the signin
 * functions, which show a notice and, after a successful registration, return to the login page.
 */
#include "core/registration.h"

#include "core/account_manager.h"
#include "core/game_manager.h"
#include "core/my_ship.h"
#include "core/player.h"
#include "platform/store/credential_store.h"
#include "platform/text/utf.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "ui/menu_manager.h"

// Returns the first failure in a fixed order: agreement, name, password, mail. Lengths are UTF-16
// units, not bytes, so "şişe" counts as 4 and passes although it takes 6 bytes in UTF-8. The
// returned views point at literals and stay valid.
std::optional<std::string_view> registration::first_failed_check(bool agreement, std::string_view kullaniciAdi,
                                                                 std::string_view sifre, std::string_view eposta) {
  if (!agreement) return "Kullanicisozlesmesinikabuletmelisiniz.";
  const size_t name = platform::utf16_length(kullaniciAdi);
  // Both bounds are allowed: 4 and 16 pass, 3 and 17 fail.
  if (name < 4 || name > 16) return "Kullaniciadi416karakterarasindaolmalidir";
  const size_t password = platform::utf16_length(sifre);
  if (password < 5 || password > 20) return "sifre520karakterarasindaolmalidir";
  if (platform::utf16_length(eposta) <= 4) return "Eposta4karakterdenuzunolmalidir";
  return std::nullopt;
}

// Code 1 is the success; an unknown code gives nullopt, which registration_answer ignores
// silently.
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

// A field that is not set reads as empty text, so it fails the checks like a blank one.
std::string text_of(const platform::Handle<platform::InputField>& field) {
  const platform::InputField* f = field.get();
  return f ? f->text() : std::string();
}

}  // namespace

// ---- the login screen's pages ----

void MenuManager::KayitOlmaSayfasiniAc() {
  signin::show(GirisYapPanel, false);
  signin::show(KayitOlPanel, true);
}

// Hides both other pages, so it works from either; the other two openers hide only the login page.
void MenuManager::GirisYapmaSayfasiniAc() {
  signin::show(SifremiUnuttumPanel, false);
  signin::show(KayitOlPanel, false);
  signin::show(GirisYapPanel, true);
}

void MenuManager::SifremiUnuttumSayfasiniAc() {
  signin::show(GirisYapPanel, false);
  signin::show(SifremiUnuttumPanel, true);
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
  // A missing toggle counts as not agreed. The ship is looked up only after the checks pass, so
  // input errors show even without a connection.
  if (auto failed = registration::first_failed_check(agreement && agreement->is_on(), name, password, mail)) {
    signin::notice("Hata", *failed);
  } else if (Player* ship = signin::my_ship()) {
    ship->KayitOl(name, password, mail, gm->Version);
  } else {
    signin::notice("sistembildirimbaslik", "SunucuyaBaglanilamiyor");
  }
  // Each branch above ends here; a return added after the password is read would skip the wipe.
  platform::wipe_secret(password);
}

void signin::registration_answer(Player& /*ship*/, int32_t donusKayitOlma, const std::string& donenkullaniciadi) {
  const auto text = registration::answer_text(donusKayitOlma);
  if (!text) return;
  signin::notice("sistembildirimbaslik", *text);
  // Other known codes leave the registration page open with its input.
  if (donusKayitOlma != 1) return;
  if (MenuManager* mm = MenuManager::menuManager) {
    signin::show(mm->GirisYapPanel, true);
    signin::show(mm->KayitOlPanel, false);
    if (platform::InputField* name = mm->GirisYapKullaniciAdiInputField.get()) name->set_text(donenkullaniciadi);
  }
}

// ---- password recovery ----

void AccountManager::SifremiUnuttumButton() {
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  const std::string mail = text_of(mm->SifremiUnuttumEposta);
  if (mail.empty()) {
    signin::notice("Hata", "Epostagiriniz.");
    return;
  }
  Player* ship = signin::my_ship();
  if (!ship) {
    signin::notice("sistembildirimbaslik", "SunucuyaBaglanilamiyor");
    return;
  }
  ship->MailYollaSunucu(mail);
  // The page changes as soon as the call is sent, without waiting for recovery_answer; the
  // failures above leave it open.
  signin::show(mm->GirisYapPanel, true);
  signin::show(mm->SifremiUnuttumPanel, false);
}

void signin::recovery_answer(Player& /*ship*/) {
  signin::notice("sistembildirimbaslik", "sistembildirimsifremiunuttumaciklaam");
}
