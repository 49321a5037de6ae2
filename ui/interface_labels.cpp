// The static interface texts rewritten after each language load, and the premium price texts.

#include "ui/interface_labels.h"

#include <algorithm>
#include <utility>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "ui/keyed_text.h"
#include "ui/languages_manager.h"
#include "ui/menu_manager.h"

namespace {

using ui::kInterfaceLabelCount;
using ui::kInterfaceLabels;
using ui::kPremiumPriceLabels;
constexpr size_t kPremiumRows = std::size(kPremiumPriceLabels);

// Returns kInterfaceLabelCount, one past the last row, when the table has no such member; callers
// test for that value.
constexpr size_t table_row_of(std::string_view member) {
  for (size_t i = 0; i < kInterfaceLabelCount; ++i)
    if (kInterfaceLabels[i].member == member) return i;
  return kInterfaceLabelCount;
}

// The slot of each premium price row: its row in kInterfaceLabels, or one of the premium-only
// slots after the table.
constexpr std::array<size_t, kPremiumRows> make_premium_slots() {
  std::array<size_t, kPremiumRows> slots{};
  size_t extra = 0;
  for (size_t r = 0; r < kPremiumRows; ++r) {
    const size_t row = table_row_of(kPremiumPriceLabels[r].member);
    // With a table of 100 labels, a price row whose member is table row 7 gets slot 7, while the
    // first two members the table lacks get slots 100 and 101. Sharing slot 7 lets both price sets
    // write the same label.
    slots[r] = row < kInterfaceLabelCount ? row : kInterfaceLabelCount + extra++;
  }
  return slots;
}
constexpr std::array<size_t, kPremiumRows> kPremiumSlots = make_premium_slots();

constexpr size_t premium_only_count() {
  size_t n = 0;
  for (size_t s : kPremiumSlots) n += s >= kInterfaceLabelCount ? 1 : 0;
  return n;
}
// A table edit that changes how many premium members lie outside kInterfaceLabels stops the build
// here until the declared constant agrees.
static_assert(premium_only_count() == InterfaceLabels::kPremiumOnlyCount);

constexpr std::string_view kSiralamaDropDown = "SiralamaDropDown";
constexpr std::string_view kSinifGemileriDropDown = "SinifGemileriDropDown";

// Member names in name order, with their slots, for binding by name.
struct NamedSlot {
  std::string_view name;
  size_t slot;
};
const std::vector<NamedSlot>& slots_by_name() {
  // Built on the first call and kept for the life of the program. The name order is what the
  // binary search in slot_of depends on.
  static const std::vector<NamedSlot> sorted = [] {
    std::vector<NamedSlot> v;
    v.reserve(InterfaceLabels::kSlotCount);
    for (size_t i = 0; i < InterfaceLabels::kSlotCount; ++i) v.push_back({InterfaceLabels::member_of(i), i});
    std::sort(v.begin(), v.end(), [](const NamedSlot& a, const NamedSlot& b) { return a.name < b.name; });
    return v;
  }();
  return sorted;
}

void set_label(const platform::Handle<platform::Label>& label, const LanguagesManager& lang, std::string_view key) {
  if (platform::Label* l = label.get()) l->set_text(lang.GetText(key));
}

void relabel(platform::Dropdown* dropdown, const LanguagesManager& lang, const std::string_view* keys, size_t count) {
  if (!dropdown) return;
  // Texts are matched to options by position, so the keys must stand in the same order as the
  // dropdown's options. The shown value is refreshed after all of them are replaced.
  for (size_t i = 0; i < count; ++i) dropdown->set_option_text(static_cast<int>(i), lang.GetText(keys[i]));
  dropdown->refresh_shown_value();
}

}  // namespace

// ---- InterfaceLabels ----------------------------------------------------------------------------

size_t InterfaceLabels::slot_of(std::string_view member) {
  const auto& v = slots_by_name();
  auto it = std::lower_bound(v.begin(), v.end(), member,
                             [](const NamedSlot& a, std::string_view name) { return a.name < name; });
  // lower_bound gives the first name not less than the member, which may be a different name, so
  // equality is checked as well. kSlotCount means not found.
  return it != v.end() && it->name == member ? it->slot : kSlotCount;
}

std::string_view InterfaceLabels::member_of(size_t slot) {
  if (slot < kInterfaceLabelCount) return kInterfaceLabels[slot].member;
  // Slots past the table belong to premium-only members, found by searching the price rows; a slot
  // nobody owns gives an empty name.
  for (size_t r = 0; r < kPremiumRows; ++r)
    if (kPremiumSlots[r] == slot) return kPremiumPriceLabels[r].member;
  return {};
}

platform::Label* InterfaceLabels::find(std::string_view member) const {
  const size_t s = slot_of(member);
  return s < kSlotCount ? labels_[s].get() : nullptr;
}

void InterfaceLabels::describe(platform::Fields& f) {
  for (size_t i = 0; i < kSlotCount; ++i) f.ref(member_of(i), labels_[i], platform::Optional);
}

void InterfaceLabels::bind_by_name(platform::Scene& scene, platform::Handle<platform::Dropdown>& siralama,
                                   platform::Handle<platform::Dropdown>& sinif_gemileri) {
  // The walk over the scene is skipped once everything is bound. A single label that stays unbound
  // makes each language refresh walk the whole scene again.
  const bool all_bound = siralama && sinif_gemileri &&
                         std::all_of(labels_.begin(), labels_.end(), [](const auto& h) { return bool(h); });
  if (all_bound) return;
  std::vector<platform::GameObject*> stack;
  // Roots and children are pushed last to first so that they pop in scene order, parents before
  // their children. When several objects share a name, the earliest usable one is therefore bound.
  for (size_t i = scene.root_count(); i-- > 0;) stack.push_back(scene.root(i));
  while (!stack.empty()) {
    platform::GameObject* obj = stack.back();
    stack.pop_back();
    // Children are pushed before the name is looked at, so the continues below skip only this
    // object and not what lies under it.
    for (size_t i = obj->child_count(); i-- > 0;) stack.push_back(obj->child(i));
    const std::string& name = obj->name();
    if (name == kSiralamaDropDown || name == kSinifGemileriDropDown) {
      auto& dropdown = name == kSiralamaDropDown ? siralama : sinif_gemileri;
      // An existing binding is kept. An object without a Dropdown leaves the handle empty, and a
      // later object of that name can still fill it.
      if (!dropdown) dropdown = obj->get_component<platform::Dropdown>();
      continue;
    }
    const size_t s = slot_of(name);
    // Skips names that are no label member and slots already bound, so a binding made earlier is
    // never replaced.
    if (s == kSlotCount || labels_[s]) continue;
    if (platform::Label* label = obj->get_component<platform::Label>()) labels_[s] = label;
  }
}

void InterfaceLabels::set_texts(const LanguagesManager& lang) const {
  for (size_t i = 0; i < kInterfaceLabelCount; ++i) set_label(labels_[i], lang, kInterfaceLabels[i].key);
}

void InterfaceLabels::set_premium_prices(const LanguagesManager& lang) const {
  for (size_t r = 0; r < kPremiumRows; ++r) set_label(labels_[kPremiumSlots[r]], lang, kPremiumPriceLabels[r].key);
}

void InterfaceLabels::set_ordinary_prices(const LanguagesManager& lang) const {
  // Premium-only slots have no ordinary text in the table, so they are passed over and keep
  // whatever they last showed.
  for (size_t s : kPremiumSlots)
    if (s < kInterfaceLabelCount) set_label(labels_[s], lang, kInterfaceLabels[s].key);
}

std::vector<std::string> InterfaceLabels::black_market_names(const LanguagesManager& lang) {
  const std::string quantity_word = lang.GetText(ui::kBlackMarketQuantityKey);
  std::vector<std::string> names;
  names.reserve(std::size(ui::kBlackMarketLotNames));
  for (const ui::BlackMarketLotName& lot : ui::kBlackMarketLotNames) {
    // A lot without a title key uses its fixed title, which is the same in all languages. A title
    // "Rope" with the quantity word "Qty" and quantity 50 becomes "Rope(Qty 50)".
    std::string name = lot.titleKey.empty() ? std::string(lot.fixedTitle) : lang.GetText(lot.titleKey);
    name += "(";
    name += quantity_word;
    name += " ";
    name += std::to_string(lot.quantity);
    name += ")";
    names.push_back(std::move(name));
  }
  return names;
}

// ---- LanguagesManager: the refresh and the premium prices ----------------------------------------

void LanguagesManager::refresh_interface_texts() {
  // Binding comes first because set_texts silently skips labels that are not bound yet.
  labels.bind_by_name(scene(), SiralamaDropDown, SinifGemileriDropDown);
  labels.set_texts(*this);
  KeyedText::refresh_all(scene(), *this);
  relabel(SiralamaDropDown.get(), *this, ui::kSiralamaDropDownKeys, std::size(ui::kSiralamaDropDownKeys));
  relabel(SinifGemileriDropDown.get(), *this, ui::kSinifGemileriDropDownKeys,
          std::size(ui::kSinifGemileriDropDownKeys));
  if (MenuManager* menu = MenuManager::menuManager) menu->KaraborsaEsyalarAdi = InterfaceLabels::black_market_names(*this);
  // The load wrote the ordinary prices; a premium player gets the premium ones back at once.
  premium_prices_shown_ = false;
  // This works only because the flag was just cleared: if it were still true for a premium player,
  // the call would return early and leave the ordinary prices on screen.
  follow_premium_state();
}

void LanguagesManager::VIPLoadLanguage() {
  labels.set_premium_prices(*this);
  premium_prices_shown_ = true;
}

void LanguagesManager::ordinary_prices() {
  labels.set_ordinary_prices(*this);
  premium_prices_shown_ = false;
}

void LanguagesManager::follow_premium_state() {
  const Player* ship = model::my_ship();
  // Having no ship counts as not premium, and so does any status other than 1.
  const bool premium = ship && ship->OyuncuPremiumDurumu == 1;
  // Labels are rewritten only when the state differs from what is shown, so repeated calls without
  // a change cost little.
  if (premium == premium_prices_shown_) return;
  if (premium)
    VIPLoadLanguage();
  else
    ordinary_prices();
}
