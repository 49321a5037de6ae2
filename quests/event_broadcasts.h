#pragma once
// The event broadcasts of GameManager: the announcements of the map entries, of the sparkle event
// and of an event's end become yellow lines of the global chat (through the chat's one entry
// point, GameManager::AddMessageToChat); the sparkle broadcasts also show and hide the in-game
// event button, and ClientRpcEtkinlikSync sets GameManager.Etkinlik. None of them touches the
// event maps' open flags, which only the entry panel's reply refreshes.

#include "model/call_events.h"

namespace quests {

void EtkinlikSonaErdiBildirimiSohbet(const on::GameManager::EtkinlikSonaErdiBildirimiSohbet& e);
void PoseidonHaritasinaGirislerAcildiBildirimi(const on::GameManager::PoseidonHaritasinaGirislerAcildiBildirimi& e);
void PoseidonHaritasinaGirislerKapandiBildirimi(const on::GameManager::PoseidonHaritasinaGirislerKapandiBildirimi& e);
void DunyaBossHaritasinaGirislerAcildiBildirimi(const on::GameManager::DunyaBossHaritasinaGirislerAcildiBildirimi& e);
void DunyaPatronuHaritasinaGirislerKapandiBildirimi(
    const on::GameManager::DunyaPatronuHaritasinaGirislerKapandiBildirimi& e);
void PiriltiEtkinligiAcildiBildirimi(const on::GameManager::PiriltiEtkinligiAcildiBildirimi& e);
void PiriltiEtkinligiKapandiBildirimi(const on::GameManager::PiriltiEtkinligiKapandiBildirimi& e);
void ClientRpcEtkinlikSync(const on::GameManager::ClientRpcEtkinlikSync& e);

}  // namespace quests
