/*
 * Each chat handler is one call to announce, which colours the text and hands it to the
 * GameManager that raised the event (e.self), not to the global instance. Most lines are looked up
 * by key through shell_text, while the two sparkle lines are literal text. The sparkle pair
 * switches the event button before it announces, and the sync handler only passes a value on.
 */
#include "quests/event_broadcasts.h"

#include <string>
#include <string_view>

#include "model/game_manager.h"
#include "ui/menu_manager.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace quests {

namespace {

// A server announcement: yellow, with no sender to link to.
void announce(GameManager& gm, std::string_view text) {
  // The text "abc" goes out as "<color=yellow>abc </color>", with a space before the closing tag.
  gm.AddMessageToChat("", "<color=yellow>" + std::string(text) + " </color>");
}

// With no menu manager this does nothing, and the caller's chat line still goes out.
void show_event_button(bool on) {
  if (MenuManager* mm = MenuManager::menuManager) ui::show(mm->OyunIciEtkinlikButtonu, on);
}

}  // namespace

void EtkinlikSonaErdiBildirimiSohbet(const on::GameManager::EtkinlikSonaErdiBildirimiSohbet& e) {
  announce(e.self, shell_text("EtkinlikOdulbitis"));
}

void PoseidonHaritasinaGirislerAcildiBildirimi(const on::GameManager::PoseidonHaritasinaGirislerAcildiBildirimi& e) {
  announce(e.self, shell_text("PoseidonSohbetAcildi"));
}

void PoseidonHaritasinaGirislerKapandiBildirimi(const on::GameManager::PoseidonHaritasinaGirislerKapandiBildirimi& e) {
  announce(e.self, shell_text("PoseidonSohbetCikti"));
}

void DunyaBossHaritasinaGirislerAcildiBildirimi(const on::GameManager::DunyaBossHaritasinaGirislerAcildiBildirimi& e) {
  announce(e.self, shell_text("DunyaPatronuAcildiSohbet"));
}

void DunyaPatronuHaritasinaGirislerKapandiBildirimi(
    const on::GameManager::DunyaPatronuHaritasinaGirislerKapandiBildirimi& e) {
  announce(e.self, shell_text("DunyaPatronuKapatildiSohbet"));
}

void PiriltiEtkinligiAcildiBildirimi(const on::GameManager::PiriltiEtkinligiAcildiBildirimi& e) {
  show_event_button(true);
  announce(e.self, "3x Pirilti etkinliği açıldı, etkinlik 1 saat sürecek.");
}

void PiriltiEtkinligiKapandiBildirimi(const on::GameManager::PiriltiEtkinligiKapandiBildirimi& e) {
  show_event_button(false);
  announce(e.self, "3x Pirilti etkinliği kapandı");
}

void ClientRpcEtkinlikSync(const on::GameManager::ClientRpcEtkinlikSync& e) { e.self.set_Etkinlik(e.donenEtkinlik); }

}  // namespace quests
