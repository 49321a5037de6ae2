#include "social/social.h"

#include "model/installer.h"

void social::install(model::Installer& /*in*/) {}
