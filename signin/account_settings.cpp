/*
 * Backs the pages of the account tab. Button handlers read the input fields and pass their text to
 * a call on the player's own ship, and the server's reply comes back later as an event whose code
 * is turned into localisation keys for a notice. The answer tables are plain functions without UI
 * access, and a code they don't know gives no notice. Three further events refresh labels and
 * controls from values already held on the ship, and they act only for the local player.
 * Singletons and widget handles are tested before use, so a push that arrives without a menu or
 * game manager is dropped.
 */
#include "signin/account_settings.h"

#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/device.h"
#include "platform/scene/game_object.h"
#include "platform/text/parse.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace account_settings {

// Only 1 is a success; 0, 2 and 3 share the error title and differ in the text key. Any other
// value gives nullopt, which the caller treats as nothing to show.
std::optional<NoticeKeys> nick_answer(int32_t donen) {
  switch (donen) {
    case 0: return NoticeKeys{"Hata", "SistemHataBilgi"};
    case 1: return NoticeKeys{"SistemMesajBasarili", "SistemNickDegisti"};
    case 2: return NoticeKeys{"Hata", "SistemInciYetersiz"};
    case 3: return NoticeKeys{"Hata", "SistemKullaniciAdi"};
    default: return std::nullopt;
  }
}

// This answer is a word rather than a number, and the match is exact and case-sensitive:
// "mailGiriniz" gives the key "MailGiriniz". The returned views refer to string literals, so they
// stay valid after the argument is gone.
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

// An empty handle reads as an empty string, so callers can't tell a missing field from a blank
// one.
std::string text_of(const platform::Handle<platform::InputField>& field) {
  const platform::InputField* f = field.get();
  return f ? f->text() : std::string();
}

void clear(const platform::Handle<platform::InputField>& field) {
  if (platform::InputField* f = field.get()) f->set_text("");
}

using notices::notice;
using ui::set_text;
using ui::show;

void quit_now() {
  GameServices* services = model::services();
  if (services && services->device) services->device->quit();
}

// Shows one account page, hides the other three, and marks its tab label green.
void open_page(MenuManager& mm, int page) {
  // The three arrays run in parallel: index 0 is name, 1 password, 2 mail, 3 deletion. A new page
  // needs an entry at the same position in each, a higher bound in both loops, and a handler that
  // passes its index.
  const MenuManager::Object* pages[] = {&mm.AyarlarIsimDegistermePaneli, &mm.AyarlarSifreDegistirmePaneli,
                                        &mm.AyarlarMailDegistirmePaneli, &mm.AyarlarHesapSilmePaneli};
  const MenuManager::Text* tabs[] = {&mm.AyarlarIsimDegistermePaneliAcButtonText,
                                     &mm.AyarlarSifreDegistirmePaneliAcButtonText,
                                     &mm.AyarlarMailDegistirmePaneliAcButtonText,
                                     &mm.AyarlarHesapSilmePaneliAcButtonText};
  static constexpr std::string_view kKeys[] = {"KullaniciAdiAyarlar", "SifreDegistir", "MailDegistir", "HesapSil"};
  // There is no range check, so page must be 0 to 3; the four tab handlers pass constants.
  show(*pages[page], true);
  for (int i = 0; i < 4; ++i)
    if (i != page) show(*pages[i], false);
  for (int i = 0; i < 4; ++i) {
    const std::string text = shell_text(kKeys[i]);
    // Each label is rebuilt from its localised text and not from what it shows now, so the colour
    // tags never pile up. With page 2 the mail tab gets the green markup, and the other three go
    // back to plain text.
    set_text(*tabs[i], i == page ? "<color=green>" + text + "</color>" : text);
  }
}

}  // namespace

// ---- the page tabs ----

namespace signin {

void AyarlarIsimDegistirmePaneliAc(MenuManager& mm) { open_page(mm, 0); }
void AyarlarSifreDegistirmePaneliAc(MenuManager& mm) { open_page(mm, 1); }
void AyarlarMailDegistirmePaneliAc(MenuManager& mm) { open_page(mm, 2); }
void AyarlarHesapSilmePaneliAc(MenuManager& mm) { open_page(mm, 3); }

// ---- name ----

void AyarlarNickDegistirOnaylaButton(GameManager& gm) {
  // Without a ship there is nothing to send the request through, and the press ends with no
  // notice. The new name goes first, then the mail address.
  if (Player* ship = gm.my_player())
    ship->AyarlarNickDegistirmeOnayla(text_of(gm.AyarlarIsimDegistirYeniNickTXT), text_of(gm.AyarlarIsimDegistirMailText));
}

void TargetAyarlarNickDegistirmeOnayla(const on::Player::TargetAyarlarNickDegistirmeOnayla& e) {
  if (auto keys = account_settings::nick_answer(e.donen)) notice(keys->title, keys->text);
}

// ---- mail ----

void AyarlarMailDegistirOnaylaButton(GameManager& gm) {
  if (Player* ship = gm.my_player())
    ship->AyarlarMailDegistirmeOnayla(text_of(gm.AyarlarMailDegistirmeEskiMail), text_of(gm.AyarlarMailDegistirmeYeniMail));
}

void TargetAyarlarMailDegistirmeOnayla(const on::Player::TargetAyarlarMailDegistirmeOnayla& e) {
  // The table gives only the text key here, so successes and failures share one title.
  if (auto text = account_settings::mail_answer(e.donen)) notice("sistembildirimbaslik", *text);
}

// ---- password ----

void AyarlarSifreDegistirButton(GameManager& gm) {
  const std::string password = text_of(gm.SifreDegistirSifre);
  // The repeat field is compared before anything is sent: "abc12" against "abc13" shows the
  // mismatch notice, and no request leaves the client.
  if (password != text_of(gm.SifreDegistirTekrarSifre)) {
    notice("sistembildirimbaslik", "SifreUyusmuyor");
    return;
  }
  if (Player* ship = gm.my_player()) ship->SifreDegistirmeIstegiSunucuyaYolla(password, text_of(gm.AyarlarSifreDegistirMail));
}

void TargetAyarlarSifreDegistirme(const on::Player::TargetAyarlarSifreDegistirme& e) {
  const auto keys = account_settings::password_answer(e.donen);
  if (!keys) return;
  notice(keys->title, keys->text);
  // Only answer 1 empties the form. After 0 or 2 the entries stay, so the player can correct them
  // and try again.
  if (e.donen != 1) return;
  if (GameManager* gm = GameManager::gm) {
    clear(gm->SifreDegistirSifre);
    clear(gm->SifreDegistirTekrarSifre);
    clear(gm->AyarlarSifreDegistirMail);
  }
}

// ---- deletion ----

void AyarlarHesapSilButton(GameManager& gm) {
  if (Player* ship = gm.my_player()) AyarlarHesapSil(*ship, text_of(gm.AyarlarHesapSilMailText));
}

void AyarlarHesapSil(Player& /*ship*/, const std::string& /*email*/) {
  notice("sistembildirimbaslik", account_settings::kHesapSilmeDestekAciklama);
}

void TargetAyarlarHesapSil(const on::Player::TargetAyarlarHesapSil& e) {
  // Answer 0 leaves the player on the page with an error, 1 closes the application, and other
  // values do nothing.
  if (e.donen == 0) notice("Hata", "Epostayanlis");
  else if (e.donen == 1) quit_now();
}

// ---- account-information books, referrer, registration date ----

void TargetSetHBKitabi(const on::Player::TargetSetHBKitabi& e) {
  const Player& ship = e.self;
  // The event can concern another player's ship, whose count must not overwrite the local player's
  // note.
  if (!ship.is_local_player()) return;
  if (MenuManager* mm = MenuManager::menuManager)
    set_text(mm->HesabBilgisiDegistirmeNotu, shell_text("MailDegistirmeBilgisi") + "  " +
                                                  std::to_string(ship.hbKitabi) + "  " + shell_text("Adetvar"));
}

void TargetSetReferansId(const on::Player::TargetSetReferansId& e) {
  if (!e.self.is_local_player()) return;
  // The id is read from the ship, so it must have been stored there before this body runs.
  const int32_t deger = e.self.referansId;
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) return;
  // The panel closes on every push, whether or not an id is bound.
  show(mm->ReferansPanel, false);
  const bool bound = deger != 0;
  // The bind button and the id label exclude each other. An id of 0 shows the button and hides the
  // label; 52 hides the button and shows "Referans ID: 52".
  show(mm->ReferansBaglaButonu, !bound);
  if (platform::Label* label = mm->KayitliReferansIdText.get()) {
    label->game_object().set_active(bound);
    if (bound) label->set_text("Referans ID: " + std::to_string(deger));
  }
}

void TargetSetOyuncuKayitTarihi(const on::Player::TargetSetOyuncuKayitTarihi& e) {
  if (!e.self.is_local_player()) return;
  if (GameManager* gm = GameManager::gm) set_text(gm->KayitTarihi, e.self.oyuncuKayitTarihi);
}

void ReferansBaglaButton(MenuManager&, platform::GameObject* ArkadasIdInputField) {
  // A null object and an object without an input field both end up as a null field, which the next
  // test handles together with empty text.
  const platform::InputField* field = ArkadasIdInputField ? ArkadasIdInputField->get_component<platform::InputField>() : nullptr;
  if (!field || field->text().empty()) return;
  // Text that does not parse as a 32-bit integer ends the press silently, with no notice and no
  // request.
  const std::optional<int32_t> id = platform::parse_int32(field->text());
  if (!id) return;
  if (Player* ship = model::my_ship()) ship->ReferansBagla(*id);
}

}  // namespace signin
