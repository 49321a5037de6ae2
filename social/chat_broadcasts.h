#pragma once
// The chat's broadcasts and owner call: each decides whether it concerns this client, builds its
// one rich-text line and hands it to the chat window (global or fleet list), or writes the
// over-ship text into the label above the sender's ship. Every player-chosen part (names, fleet
// tags, chat, private and over-ship texts) is made safe for rich text (ui::rich_text_safe:
// control characters become spaces, mark-up is escaped) before it is joined in; texts the server
// composed are joined as sent. Times are the device's local clock, hour ":" minute without
// leading zeros.
//
// Without my ship, lines meant for me alone (fleet, private, ban) are dropped; global lines are
// kept. A fleet line needs my fleet id above 0 and equal to the line's.

#include <string>

#include "model/game_manager.h"
#include "model/player.h"

class Chat;

namespace social {

// The chat window of the scene (GameManager.Chat), or nullptr.
Chat* chat_window(const GameManager& gm);
// "H:M" of the scene's local clock, without leading zeros (09:05 is "9:5").
std::string chat_clock(const GameManager& gm);

void oyuncularadonensohbetveri(const on::GameManager::oyuncularadonensohbetveri& e);
void Filodandonensohbetveri(const on::GameManager::Filodandonensohbetveri& e);
void OzelMesajYolla(const on::GameManager::OzelMesajYolla& e);
void Bandurumu(const on::GameManager::Bandurumu& e);
void SunucuBildirimleri(const on::GameManager::SunucuBildirimleri& e);
void SistemSohbetUyariYolla(const on::GameManager::SistemSohbetUyariYolla& e);
void SistemSohbetinGenelUyarilari(const on::GameManager::SistemSohbetinGenelUyarilari& e);
void usttenmesajyaz(const on::GameManager::usttenmesajyaz& e);
void SohbetLevelYetersizBildirmi(const on::Player::SohbetLevelYetersizBildirmi& e);
// The entry point every part uses for a global line (GameManager::AddMessageToChat).
void AddMessageToChat(const on::GameManager::AddMessageToChat& e);
// Notes every ship whose name arrives, for the over-ship text.
void note_ship(const on::Player::changed::oyuncuadi& e);

}  // namespace social
