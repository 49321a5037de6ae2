#include "quests/quests.h"

#include "model/installer.h"

void quests::install(model::Installer& /*in*/) {}
