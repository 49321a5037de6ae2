/*
 * Exposes the panel's chosen level-skill id as a scene field.
 */
#include "progression/level_skill_choice.h"

#include "platform/scene/fields.h"

void SeciliSeviyeYetenegi::describe(platform::Fields& f) { f.integer("SeciliSeviyeYetenegiId", SeciliSeviyeYetenegiId); }
