/*
 * Carries the account pages from a button press to the notice of the answer. A button copies the
 * text of its input fields and passes it to a method of my ship; the answer arrives later as a
 * code or a word, is mapped to text keys and goes to signin::notice. Ship, menu and UI handles are
 * looked up at each use and tested for null, so a missing one means no action or empty text.
 */
#include "core/account_settings.h"

#include <string>

#include "core/game_manager.h"
#include "core/my_ship.h"
#include "core/player.h"
#include "platform/device/device.h"
#include "platform/scene/game_object.h"
#include "platform/text/parse.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace account_settings {

// Only code 1 is a success; 0, 2 and 3 share the error title. Any other code gives nullopt, and
// the caller then shows no notice.
std::optional<NoticeKeys> nick_answer(int32_t donen) {
  switch (donen) {
    case 0: return NoticeKeys{"Hata", "SistemHataBilgi"};
    case 1: return NoticeKeys{"SistemMesajBasarili", "SistemNickDegisti"};
    case 2: return NoticeKeys{"Hata", "SistemInciYetersiz"};
    case 3: return NoticeKeys{"Hata", "SistemKullaniciAdi"};
    default: return std::nullopt;
  }
}

// The match is exact, case included, and yields only the body key because the caller supplies one
// fixed title. The returned views point at literals, so they outlive donen.
std::optional<std::string_view> mail_answer(std::string_view donen) {
  if (donen == "hbKitabiYok") return "YeterliHBkitabYok";
  if (donen == "mailGiriniz") return "MailGiriniz";
  if (donen == "buMailKullaniliyor") return "KayitliMail";
  if (donen == "mailinizHesabinizlaEslesmiyor") return "AyniMailDegil";
  if (donen == "mailDegistirmeBasarili") return "MailDegistirmeBasarili";
  return std::nullopt;
}

std::optional<NoticeKeys> password_answer(int32_t donen) {
  switch (donen) {
    case 0: return NoticeKeys{"Hata", "SifreDegistirmedi"};
    case 1: return NoticeKeys{"SistemMesajBasarili", "SifreDegistir"};
    case 2: return NoticeKeys{"Hata", "SifreDegistirKisit"};
    default: return std::nullopt;
  }
}

}  // namespace account_settings

namespace {

// A missing field reads as an empty string, so callers cannot tell it from a field left blank.
std::string text_of(const platform::Handle<platform::InputField>& field) {
  const platform::InputField* f = field.get();
  return f ? f->text() : std::string();
}

void clear(const platform::Handle<platform::InputField>& field) {
  if (platform::InputField* f = field.get()) f->set_text("");
}

void set_label(const platform::Handle<platform::Label>& label, std::string_view text) {
  if (platform::Label* l = label.get()) l->set_text(text);
}

void quit_now() {
  GameManager* gm = GameManager::gm;
  if (gm && gm->services && gm->services->device) gm->services->device->quit();
}

// Shows one account page, hides the other three, and marks its tab label green.
void open_page(MenuManager& mm, int page) {
  // The three arrays run in parallel: index 1 is the password page, its tab label and its text
  // key. Keep their order in step with the numbers passed by the tab methods; page must be 0 to 3,
  // as it is not checked here.
  const MenuManager::Object* pages[] = {&mm.AyarlarIsimDegistermePaneli, &mm.AyarlarSifreDegistirmePaneli,
                                        &mm.AyarlarMailDegistirmePaneli, &mm.AyarlarHesapSilmePaneli};
  const MenuManager::Text* tabs[] = {&mm.AyarlarIsimDegistermePaneliAcButtonText,
                                     &mm.AyarlarSifreDegistirmePaneliAcButtonText,
                                     &mm.AyarlarMailDegistirmePaneliAcButtonText,
                                     &mm.AyarlarHesapSilmePaneliAcButtonText};
  static constexpr std::string_view kKeys[] = {"KullaniciAdiAyarlar", "SifreDegistir", "MailDegistir", "HesapSil"};
  signin::show(*pages[page], true);
  for (int i = 0; i < 4; ++i)
    if (i != page) signin::show(*pages[i], false);
  // Every label is rewritten, not just the chosen one, so the tab that was green before gets its
  // plain text back.
  for (int i = 0; i < 4; ++i) {
    const std::string text = shell_text(kKeys[i]);
    set_label(*tabs[i], i == page ? "<color=green>" + text + "</color>" : text);
  }
}

}  // namespace

// ---- the page tabs ----

void MenuManager::AyarlarIsimDegistirmePaneliAc() { open_page(*this, 0); }
void MenuManager::AyarlarSifreDegistirmePaneliAc() { open_page(*this, 1); }
void MenuManager::AyarlarMailDegistirmePaneliAc() { open_page(*this, 2); }
void MenuManager::AyarlarHesapSilmePaneliAc() { open_page(*this, 3); }

// ---- name ----

void GameManager::AyarlarNickDegistirOnaylaButton() {
  if (Player* ship = signin::my_ship())
    ship->AyarlarNickDegistirmeOnayla(text_of(AyarlarIsimDegistirYeniNickTXT), text_of(AyarlarIsimDegistirMailText));
}

// The inner call needs its namespace: both functions share a name, and this one only turns the
// returned keys into a notice.
void signin::nick_answer(Player& /*ship*/, int32_t donen) {
  if (auto keys = account_settings::nick_answer(donen)) signin::notice(keys->title, keys->text);
}

// ---- mail ----

void GameManager::AyarlarMailDegistirOnaylaButton() {
  if (Player* ship = signin::my_ship())
    ship->AyarlarMailDegistirmeOnayla(text_of(AyarlarMailDegistirmeEskiMail), text_of(AyarlarMailDegistirmeYeniMail));
}

void signin::mail_answer(Player& /*ship*/, const std::string& donen) {
  if (auto text = account_settings::mail_answer(donen)) signin::notice("sistembildirimbaslik", *text);
}

// ---- password ----

void GameManager::AyarlarSifreDegistirButton() {
  const std::string password = text_of(SifreDegistirSifre);
  // The comparison comes before the ship lookup, so a mismatch is reported even without a ship,
  // sends nothing and leaves the typed text in place.
  if (password != text_of(SifreDegistirTekrarSifre)) {
    signin::notice("sistembildirimbaslik", "SifreUyusmuyor");
    return;
  }
  if (Player* ship = signin::my_ship()) ship->SifreDegistirmeIstegiSunucuyaYolla(password, text_of(AyarlarSifreDegistirMail));
}

void signin::password_answer(Player& /*ship*/, int32_t donen) {
  const auto keys = account_settings::password_answer(donen);
  if (!keys) return;
  signin::notice(keys->title, keys->text);
  // Only a successful change empties the three inputs; after code 0 or 2 the player keeps what was
  // typed and can try again.
  if (donen != 1) return;
  if (GameManager* gm = GameManager::gm) {
    clear(gm->SifreDegistirSifre);
    clear(gm->SifreDegistirTekrarSifre);
    clear(gm->AyarlarSifreDegistirMail);
  }
}

// ---- deletion ----

void GameManager::AyarlarHesapSilButton() {
  if (Player* ship = signin::my_ship()) ship->AyarlarHesapSil(text_of(AyarlarHesapSilMailText));
}

void Player::AyarlarHesapSil(const std::string& /*email*/) {
  signin::notice("sistembildirimbaslik", account_settings::kHesapSilmeDestekAciklama);
}

// Code 0 keeps the game running with a notice, code 1 quits the application, and other codes are
// ignored.
void signin::deletion_answer(Player& /*ship*/, int32_t donen) {
  if (donen == 0) signin::notice("Hata", "Epostayanlis");
  else if (donen == 1) quit_now();
}

// ---- account-information books, referrer, registration date ----

void signin::show_hb_kitabi(Player& ship) {
  // With hbKitabi at 3 the note reads as the first text, two spaces, 3, two spaces and the closing
  // text.
  if (MenuManager* mm = MenuManager::menuManager)
    set_label(mm->HesabBilgisiDegistirmeNotu, shell_text("MailDegistirmeBilgisi") + "  " +
                                                  std::to_string(ship.hbKitabi) + "  " + shell_text("Adetvar"));
}

void signin::show_referans_id(Player& ship) {
  const int32_t deger = ship.referansId;
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  signin::show(mm->ReferansPanel, false);
  // Zero stands for no referrer. With 42 the bind button is hidden and the label shows "Referans
  // ID: 42"; with 0 the button is shown and the label's object is switched off, its old text
  // untouched.
  const bool bound = deger != 0;
  signin::show(mm->ReferansBaglaButonu, !bound);
  if (platform::Label* label = mm->KayitliReferansIdText.get()) {
    label->game_object().set_active(bound);
    if (bound) label->set_text("Referans ID: " + std::to_string(deger));
  }
}

void MenuManager::ReferansBaglaButton(platform::GameObject* ArkadasIdInputField) {
  const platform::InputField* field = ArkadasIdInputField ? ArkadasIdInputField->get_component<platform::InputField>() : nullptr;
  if (!field || field->text().empty()) return;
  // Text that does not parse as a 32-bit integer ends here without a notice, just like an empty
  // field.
  const std::optional<int32_t> id = platform::parse_int32(field->text());
  if (!id) return;
  if (Player* ship = signin::my_ship()) ship->ReferansBagla(*id);
}
