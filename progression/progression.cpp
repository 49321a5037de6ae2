#include "progression/progression.h"

#include "model/installer.h"

void progression::install(model::Installer& /*in*/) {}
