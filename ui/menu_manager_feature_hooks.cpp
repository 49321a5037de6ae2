// MenuManager's calls into features that are not built yet: empty hooks until each feature fills
// its own (and moves it into the feature's file).

#include "ui/menu_manager.h"

// Skills (progression): fills the skill-description area for the skill and selects it.
void MenuManager::BeceriBilgileriniGenislet(int /*BeceriId*/) {}

// Quests: the quest manager fills the daily-quest panel from my ship's quest flags and level.
void MenuManager::GorevPaneliniYukle() {}
