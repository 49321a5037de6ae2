/*
 * Turns a widget's stat number into its tooltip text once, at start, and afterwards only plays
 * animator states as the pointer comes and goes. The text comes from a key table, so a later
 * change of language does not reach the label.
 */
#include "progression/stat_tooltip.h"

#include <array>
#include <string_view>

#include "platform/render/animator.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "ui/shell_text.h"

namespace {

// The keys by stat number 1 to 14; the empty entry (3) is the fixed "VIP".
constexpr std::array<std::string_view, 14> kTooltipKeys = {
    "Hasarinizi10artirir", "Savunmanizi10Artirir", "",        "Isabetihtimali",       "KacinmaIhtimaliPvp",
    "GulleDoldurmaSuresi", "Hasar",                "HasarOnleme", "KritikHasar",       "KritikHasarOnleme",
    "Kritikisabetihtimali", "ZipkinHasar",         "Hiz",     "Can"};

}  // namespace

std::optional<std::string> TooltipManager::text_for(int32_t tooltip_id) {
  // Checked before the index is formed; the default tooltipId of -1 ends here, and start then
  // leaves the label alone.
  if (tooltip_id < 1 || tooltip_id > static_cast<int32_t>(kTooltipKeys.size())) return std::nullopt;
  const std::string_view key = kTooltipKeys[static_cast<size_t>(tooltip_id - 1)];
  return key.empty() ? std::string("VIP") : shell_text(key);
}

void TooltipManager::start() {
  // Taken before any hover can animate; play does nothing while the handle is empty.
  tooltipAnimator = game_object().get_component<platform::Animator>();
  if (const std::optional<std::string> text = text_for(tooltipId))
    if (platform::Label* label = tooltipTxtObj.get()) label->set_text(*text);
}

void TooltipManager::play(const char* state) {
  if (platform::Animator* animator = tooltipAnimator.get()) animator->play(state);
}

void TooltipManager::on_pointer_enter(platform::PointerEventData&) { play("Tooltip In"); }

void TooltipManager::on_pointer_exit(platform::PointerEventData&) { play("Tooltip Out"); }

void TooltipManager::describe(platform::Fields& f) {
  // Optional, so a widget without a label still loads and animates.
  f.ref("tooltipTxtObj", tooltipTxtObj, platform::Optional);
  f.string("tooltipText", tooltipText);
  f.integer("tooltipId", tooltipId);
}
