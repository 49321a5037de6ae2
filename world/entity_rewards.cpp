// The reward lines of the log book: kills of system ships, sea creatures and tentacles (owner
// calls on the sunk entity), sparkle chests, and the boss and event-map kills (owner calls of
// Player). Each writes one line; the counters change only through the server's value pushes.

#include <string>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"
#include "world/world_entities.h"

namespace world {

namespace {

using std::to_string;

// Gives a std::string so that the lines below can be joined with +.
std::string T(std::string_view key) { return shell_text(key); }

void log_line(const std::string& line) {
  // Without a GameManager the line is dropped.
  if (GameManager* gm = GameManager::gm) gm->AddItemsSeyirDefteri(line);
}

// Sets red, green and blue to x at full opacity: 1 is full brightness, 0.35 a dimmed button. A
// missing button or Graphic is skipped.
void tint(const MenuManager::Object& button, float x) {
  platform::GameObject* o = button.get();
  if (auto* g = o ? o->get_component<platform::Graphic>() : nullptr) g->set_color({x, x, x, 1});
}

}  // namespace

// The name comes from the sunk ship, the amounts from the event: 50 and 200 give "50 EXP, 200"
// between the translated texts.
void TargetOdulDonusuAltinVeExp(const on::SistemGemisiKontrol::TargetOdulDonusuAltinVeExp& e) {
  log_line(e.self.geminame + " " + T("SistemGemisiBatirdin") + " " + to_string(e.OdulTp) + " EXP, " +
           to_string(e.OdulAltin) + " " + T("SistemAltinOdulleri"));
}

void TargetIsikTilsimiNpcOldur(const on::SistemGemisiKontrol::TargetIsikTilsimiNpcOldur& e) {
  log_line(e.self.geminame + " " + T("SistemGemisiBatirdin") + " " + to_string(e.OdulTp) + " EXP, " +
           to_string(e.donenOdulEp) + " Elit puan, " + to_string(e.OdulInci) + " " + T("InciKazandin"));
}

void TargetOdulDonusu(const on::SistemYaratikKontrol::TargetOdulDonusu& e) {
  // The kill ends the attack, so the attack button is lit and the cancel button dimmed. Without a
  // menu the line is still written.
  if (MenuManager* mm = MenuManager::menuManager) {
    tint(mm->MobilSaldirButton, 1);
    tint(mm->MobilSaldirIptalButton, 0.35f);
  }
  const std::string head = e.self.geminame + " " + T("SistemGemisiBatirdin");
  // A positive odulElitPuan selects a line with that amount alone; EXP and Inci are then not
  // mentioned.
  if (e.odulElitPuan <= 0)
    log_line(head + " " + to_string(e.OdulTp) + " EXP , " + to_string(e.OdulInci) + " " + T("Inci"));
  else
    log_line(head + to_string(e.odulElitPuan) + " Ep Kazandin");
}

// Chosen over the function above by its parameter type. It leaves the buttons alone and has a
// single form of line.
void TargetOdulDonusu(const on::TentakelKontrol::TargetOdulDonusu& e) {
  log_line(e.self.geminame + T("SistemGemisiBatirdin") + to_string(e.OdulTp) + " EXP " + to_string(e.odulInci) +
           T("InciKazandin"));
}

// Maps a reward code to its text key, for example 13 to "hiztasi". Codes without a case, such as
// 3, 6 and 7, give an empty string rather than nullptr, so callers test for empty before they look
// up a text.
const char* chest_reward_key(int32_t code) {
  switch (code) {
    case 0: return "Altin";
    case 1: return "TecrubePuani";
    case 2: return "ElitPuani";
    case 4: return "AlevGulleBaslik";
    case 5: return "HavaiBaslik";
    case 8: return "GumusZipkinBaslik";
    case 9: return "AltinZipkinBaslik";
    case 10: return "BarutBaslik";
    case 11: return "kalkanBaslik";
    case 12: return "RoketAyarlar";
    case 13: return "hiztasi";
    case 14: return "Inci";
    case 15: return "SubayGanimetiTopla5";
    case 16: return "KristalMarket";
  }
  return "";
}

void TargetSandikDonus(const on::SandikKontrol::TargetSandikDonus& e) {
  // A completed task gets one fixed line; the reward type and amount are not read.
  if (e.gorevYapildimi) {
    log_line(T("SistemNpcOdulleri"));
    return;
  }
  // The view stays valid because the keys are string literals. For an unknown code the amount is
  // still logged, with the reward's name left blank.
  const std::string_view key = chest_reward_key(e.donenVeriOdulTipi);
  log_line(T("PiriltiOdul") + " " + to_string(e.donenVeriOdul) + " " + (key.empty() ? std::string() : T(key)) + " " +
           T("OdulKazan"));
}

void TargetOdulDonusuBaron(const on::Player::TargetOdulDonusuBaron& e) {
  // One event serves two kinds of kill: no Inci means the Baron line with gold, 1 or more the
  // event ship line, which leaves gold out.
  if (e.OdulInci < 1) {
    log_line(T("Baron") + T("SistemGemisiBatirdin") + " " + to_string(e.OdulTp) + " EXP " + to_string(e.OdulAltin) +
             " " + T("SistemAltinOdulleri"));
    return;
  }
  std::string line = T("EtkinlikGemisi") + T("SistemGemisiBatirdin") + " " + to_string(e.OdulTp) + " EXP " +
                     to_string(e.OdulInci) + " " + T("InciKazandin");
  // Added only when there is an amount to show, so the line never reports zero of it.
  if (e.OdulEtkinlikOzu >= 1)
    line += " " + to_string(e.OdulEtkinlikOzu) + " " + T("EtkinlikOzu") + " " + T("OdulKazan");
  log_line(line);
}

// The ship's name is literal text here, as the event belongs to the player and not to the sunk
// ship.
void TargetIsikHaritasiOdulDonusuAdmiral(const on::Player::TargetIsikHaritasiOdulDonusuAdmiral& e) {
  log_line("Katıksız kader " + T("SistemGemisiBatirdin") + " " + to_string(e.OdulTp) + "  EXP, " +
           to_string(e.OdulInci) + " İnci, " + to_string(e.OdulEp) + T("ElitPuanKazan"));
}

void TargetPoseidonHaritasiOdulDonus(const on::Player::TargetPoseidonHaritasiOdulDonus& e) {
  // The gold amount tells the two ships apart: below 1 it is the Maris line without gold,
  // otherwise the Amiral Poseidon line with it.
  if (e.OdulAltin < 1)
    log_line("Maris " + T("SistemGemisiBatirdin") + " " + to_string(e.OdulTp) + " EXP  " + to_string(e.OdulInci) +
             " " + T("Inci") + " kazandin");
  else
    log_line("Amiral Poseidon " + T("SistemGemisiBatirdin") + " " + to_string(e.OdulTp) + " EXP  " +
             to_string(e.OdulInci) + T("Inci") + " " + to_string(e.OdulAltin) + " " + T("SistemAltinOdulleri"));
}

// A single form without branches, so an amount of 0 is written as 0.
void TargetDunyaPatronuOdulDonus(const on::Player::TargetDunyaPatronuOdulDonus& e) {
  log_line(T("DunyaPatronu") + " " + to_string(e.donenOdulEtkinlikOzu) + T("EtkinlikOzu") + " " +
           to_string(e.donenOdulInci) + " " + T("Inci") + " " + to_string(e.donenOdulAltin) + " " +
           T("SistemAltinOdulleri"));
}

void TargetIsikTilsimiSayacGuncelle(const on::Player::TargetIsikTilsimiSayacGuncelle& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  const int32_t n = e.donenIsikTilsimiAdmiralSayac;
  // Stored before the display is looked up, so the count is right even when the counter panel is
  // missing.
  gm->IsikTilsimiAdmiralSayac = n;
  MenuManager* mm = MenuManager::menuManager;
  platform::GameObject* hud = mm ? mm->TilsimSayac.get() : nullptr;
  platform::GameObject* label = hud ? hud->find("AdmiralResmi/KalanAdet") : nullptr;
  // Shows one less than the count: 5 appears as 4, 2 as 1. From 1 downwards the text is empty
  // rather than 0.
  if (auto* l = label ? label->get_component<platform::Label>() : nullptr)
    l->set_text(n >= 2 ? to_string(n - 1) : std::string());
}

// The event's arrival is the whole message; its contents are not used.
void TargetSonVurusEkOdulu(const on::Player::TargetSonVurusEkOdulu& /*e*/) { log_line(T("EtkinlikOzuBildirim")); }

void TargetSonVurusEtkinlikTasarimi(const on::Player::TargetSonVurusEtkinlikTasarimi& e) {
  // Writes the line only where the player object is active as a client.
  if (e.self.is_client()) log_line(T("EtkinlikTasarım"));
}

void TargetSonVurus30KAltinKazandin(const on::Player::TargetSonVurus30KAltinKazandin& e) {
  // The amount is part of the text and does not come from the event.
  if (e.self.is_client()) log_line("Etkinlik admiraline son vuruşu yaparak 30.000 Altın kazandın");
}

}  // namespace world
