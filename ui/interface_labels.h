#pragma once
// The label references that the refresh after every language load rewrites: one per row of
// ui::kInterfaceLabels, plus the two price labels that only the premium texts set. The scene may
// bind each by its member name; a member left unbound is bound, at each load, to the first live
// object of the same name that carries a label (labels are named after their member).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "ui/interface_labels_table.h"

namespace platform {
class Dropdown;
class Fields;
class Label;
class Scene;
}  // namespace platform

class LanguagesManager;

class InterfaceLabels {
 public:
  // Rows of kInterfaceLabels first, then the premium-only price labels.
  static constexpr size_t kPremiumOnlyCount = 2;
  static constexpr size_t kSlotCount = ui::kInterfaceLabelCount + kPremiumOnlyCount;

  // The slot of a member name, or kSlotCount when there is none.
  static size_t slot_of(std::string_view member);
  static std::string_view member_of(size_t slot);

  platform::Handle<platform::Label>& slot(size_t i) { return labels_[i]; }
  // The label bound to a member, or nullptr.
  platform::Label* find(std::string_view member) const;

  // One optional reference per member.
  void describe(platform::Fields& f);
  // Binds every unbound member to the first live object of that name with a label (inactive
  // objects included); the dropdowns likewise by their own names.
  void bind_by_name(platform::Scene& scene, platform::Handle<platform::Dropdown>& siralama,
                    platform::Handle<platform::Dropdown>& sinif_gemileri);
  // Sets every bound label of kInterfaceLabels to the text of its key.
  void set_texts(const LanguagesManager& lang) const;
  // The 17 premium price labels with their premium texts, or the 15 of them that also have an
  // ordinary text with that one.
  void set_premium_prices(const LanguagesManager& lang) const;
  void set_ordinary_prices(const LanguagesManager& lang) const;

  // The twelve black-market lot names in the current language, by lot index.
  static std::vector<std::string> black_market_names(const LanguagesManager& lang);

 private:
  std::array<platform::Handle<platform::Label>, kSlotCount> labels_;
};
