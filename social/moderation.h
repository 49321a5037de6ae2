#pragma once
// The administrator's side of the game: the panel and its pages (black-market offers, actions on
// players, event and auction controls), the authority push that reveals the panel, the ban and
// kick announcements, the bot-watch marker over ships and the search for a player's map.
//
// Every request here that only an administrator may make is sent only while my authority is 99;
// the server checks each one itself from the sender's account.

#include <cstdint>

#include "model/player.h"

class GameManager;
class MenuManager;

namespace platform {
class GameObject;
}

namespace social {

inline constexpr int32_t kAdministrator = 99;

void AdminPanelAcKapat(MenuManager& mm);
void AdminPanelMenuAc(MenuManager& mm, platform::GameObject* acilacakPanel);
void KaraborsayaItemiEkle(MenuManager& mm);
void OyuncuIslemYap(MenuManager& mm);
void IhaleSifirla(MenuManager& mm);
void EtkinligiKapatButton(MenuManager& mm);
void PiriltiEtkinligiTest(MenuManager& mm);
void OyuncuyuAra(GameManager& gm);

void TargetCommandKaraborsayaItemEkle(const on::Player::TargetCommandKaraborsayaItemEkle& e);
void TargetCommandOyuncuyaIslemYap(const on::Player::TargetCommandOyuncuyaIslemYap& e);
void TargetSetOyunYetkisiDurum(const on::Player::TargetSetOyunYetkisiDurum& e);
void SunucuBildirimleriAdminPanelOyuncuYonetimi(const on::GameManager::SunucuBildirimleriAdminPanelOyuncuYonetimi& e);
void BotTabibiFonk(const on::Player::BotTabibiFonk& e);

}  // namespace social
