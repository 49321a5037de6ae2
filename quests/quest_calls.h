#pragma once
// The bodies of the quest calls: the held-quest and progress pushes redraw the pane and tracker,
// the finished-quest line is logged and redraws the list, the daily renewal asks the server for
// new offers, and the menu's quest hook draws the list. Each reaches the panel through
// QuestManager::questManager and does nothing there before it has registered.

#include "model/call_events.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "ui/menu_manager.h"

namespace quests {

void TargetSetAlinanGorevId(const on::Player::TargetSetAlinanGorevId& e);
void TargetSetGorevIlerlemeSayisi(const on::Player::TargetSetGorevIlerlemeSayisi& e);
void GorevOdulMesaji(const on::Player::GorevOdulMesaji& e);
// The GameManager broadcast of the daily renewal.
void GunlukGorevleriYenile(const on::GameManager::GunlukGorevleriYenile& e);
void GorevPaneliniYukle(const on::MenuManager::GorevPaneliniYukle& e);

}  // namespace quests
