/*
 * Fills the fleet panel's lists from events that carry parallel lists. Member and application
 * replies pass through the AddItems functions to a PlacedList made for the call from GameManager's
 * fields, while the search reply filters its records and uses ui::rebuild_rows. The older
 * application reply only writes into slots that already exist. For member rows, member_row_rights
 * decides what is offered without touching the scene, and fill_role_dropdown applies that
 * decision.
 */
#include "social/fleet_lists.h"

#include <algorithm>
#include <initializer_list>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/game_object.h"
#include "platform/text/number_format.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "social/fleet_join_button.h"
#include "social/placed_list.h"
#include "ui/feature_support.h"
#include "ui/fleet_gates.h"

namespace social {

namespace {

constexpr platform::Color kActive{88 / 255.0f, 181 / 255.0f, 49 / 255.0f, 1};    // #58B531
constexpr platform::Color kInactive{173 / 255.0f, 43 / 255.0f, 42 / 255.0f, 1};  // #AD2B2A

// The number of rows a reply builds: the shortest of its parallel lists.
size_t rows_of(std::initializer_list<size_t> sizes) { return std::min(sizes); }

void set_label(platform::GameObject& row, std::string_view child, std::string_view text) {
  if (auto* label = ui::child<platform::Label>(row, child)) label->set_text(text);
}

// The braces pass GameManager's fields by position, so their order must follow PlacedList's own;
// the same holds for application_list.
PlacedList member_list(GameManager& gm) {
  return {gm.FiloiciUyelercontent, gm.FiloiciUyeleritemPrefab, gm.FiloiciUyeleritemList, gm.FiloiciUyelercontentHeight,
          gm.FiloiciUyeleritemHeight, gm.FiloiciUyelerspacing, gm.FiloiciUyelercontentPadding};
}

PlacedList application_list(GameManager& gm) {
  return {gm.FiloiciBasvurularcontent,   gm.FiloiciBasvurulartemPrefab, gm.FiloiciBasvurularitemList,
          gm.FiloiciBasvurularcontentHeight, gm.FiloiciBasvurularitemHeight, gm.FiloiciBasvurularspacing,
          gm.FiloiciBasvurularcontentPadding};
}

void fill_role_dropdown(platform::GameObject& row, const MemberRowRights& rights) {
  if (auto* dropdown = ui::child<platform::Dropdown>(row, "Yetki")) {
    // The options go in before the value, because the value is an index into them. An unknown role
    // has no options, and the row then keeps those of its template.
    if (!rights.options.empty()) dropdown->set_options(rights.options);
    if (rights.shown) {
      // Without notifying: building a row is not a player's choice and sends nothing.
      dropdown->set_value_without_notify(*rights.shown);
      dropdown->refresh_shown_value();
    }
  }
  // Returning before the lookup means a row without the button is reported only when its state has
  // to change.
  if (rights.kick == MemberRowRights::Kick::AsTemplate) return;
  if (platform::GameObject* kick = row.find("FilodanAtButton")) kick->set_active(rights.kick == MemberRowRights::Kick::Shown);
  else ui::report_missing_child(row, "FilodanAtButton");
}

}  // namespace

std::string_view role_option_text(int32_t role) {
  switch (role) {
    case ui::fleet::kLider: return "Lider";
    case ui::fleet::kLiderYardimci: return "Yardımcı lider";
    case ui::fleet::kSubay: return "Subay";
    case ui::fleet::kKorsan: return "Korsan";
    // The empty text is also how member_row_rights recognises an unknown role.
    default: return {};
  }
}

// Only a leader gets the full choice of roles, and only on rows of members who are not leaders.
// Other viewers see the member's present role as the single option, so the drop-down offers them
// nothing to change to.
MemberRowRights member_row_rights(int32_t my_role, int32_t member_role) {
  using Kick = MemberRowRights::Kick;
  MemberRowRights rights;
  const bool known = !role_option_text(member_role).empty();
  // This case must come before the next one, which would offer a leader's row the role choice and
  // the kick button.
  if (my_role == ui::fleet::kLider && member_role == ui::fleet::kLider) {
    rights = {{std::string(role_option_text(member_role))}, 0, Kick::Hidden};
  } else if (my_role == ui::fleet::kLider && known) {
    // The options are added in role order from 1, so the option index is the role minus 1: a
    // member with role 3 shows index 2, the third option.
    for (int32_t r = ui::fleet::kLider; r <= ui::fleet::kKorsan; ++r) rights.options.emplace_back(role_option_text(r));
    rights.shown = member_role - 1;
    rights.kick = Kick::Shown;
  } else if (known) {
    // A single option has index 0 whatever the role number. The braces replace rights as a whole,
    // so the assistant's kick right has to be set after this branch.
    rights = {{std::string(role_option_text(member_role))}, 0, Kick::AsTemplate};
  }
  // An assistant may remove officers and members.
  if (member_role >= ui::fleet::kSubay && my_role == ui::fleet::kLiderYardimci) rights.kick = Kick::Shown;
  return rights;
}

void AddItems(GameManager& gm, const std::vector<std::string>& gelenVeriler, const std::vector<int32_t>& gelenSeviye,
              const std::vector<int32_t>& gelenYetkiId, const std::vector<int32_t>& gelenAktiflik) {
  const Player* ship = gm.my_player();
  // Without a ship the role is -1, which matches neither the leader nor the assistant, so no row
  // has its kick button switched on here.
  const int32_t my_role = ship ? ship->OyuncuYetkiID : -1;
  // List sizes of 5, 5, 4 and 5 give 4 rows.
  const size_t count = rows_of({gelenVeriler.size(), gelenSeviye.size(), gelenYetkiId.size(), gelenAktiflik.size()});
  member_list(gm).rebuild(count, [&](platform::GameObject& row, size_t i) {
    set_label(row, "OyuncuAdi", gelenVeriler[i]);
    set_label(row, "Seviye", platform::format_number(gelenSeviye[i], "N0"));
    if (auto* active = ui::child<platform::Image>(row, "Aktiflik"))
      active->set_color(gelenAktiflik[i] == 1 ? kActive : kInactive);
    fill_role_dropdown(row, member_row_rights(my_role, gelenYetkiId[i]));
  });
}

void AddItemsFiloBasvurular(GameManager& gm, const std::vector<std::string>& gelenVeriler,
                            const std::vector<int32_t>& gelenSeviye) {
  const size_t count = rows_of({gelenVeriler.size(), gelenSeviye.size()});
  application_list(gm).rebuild(count, [&](platform::GameObject& row, size_t i) {
    set_label(row, "OyuncuAdi", gelenVeriler[i]);
    set_label(row, "Seviye", std::to_string(gelenSeviye[i]));
  });
}

void TargetFiloUyeleriniGoster(const on::Player::TargetFiloUyeleriniGoster& e) {
  if (GameManager* gm = GameManager::gm)
    AddItems(*gm, e.donenFiloUyeleri, e.donenFiloSeviye, e.donenyetkiID, e.donenFiloAktiflik);
}

void TargetFiloBasvurulariniGoster(const on::Player::TargetFiloBasvurulariniGoster& e) {
  if (GameManager* gm = GameManager::gm) AddItemsFiloBasvurular(*gm, e.donenFiloBasvuralariOyuncuAdi, e.donenFiloBasvuruSeviye);
}

void TargetArananFilolar(const on::Player::TargetArananFilolar& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  // Cleared before the check of the content, so handles from an earlier search do not remain when
  // this reply cannot build rows.
  gm->FiloAramaitemList.clear();
  platform::GameObject* box = gm->FiloArananFilolar.get();
  if (!box) return;
  // Only the records that every list holds, and at most the count the server gave.
  const size_t count = std::min(static_cast<size_t>(std::max<int32_t>(e.gelenVeriSayisi, 0)),
                                rows_of({e.donenFiloId.size(), e.donenFiloAd.size(), e.donenFiloKisaltma.size(),
                                         e.filoUyeSayisi.size()}));
  // Maps each row to its record, and is gathered beforehand because rebuild_rows takes the number
  // of rows. Ids 12, 0 and 30 give {0, 2}: two rows, the second reading record 2.
  std::vector<size_t> found;
  for (size_t i = 0; i < count; ++i)
    if (e.donenFiloId[i] > 0) found.push_back(i);
  ui::rebuild_rows(*box, gm->FiloAramaitemPrefab, found.size(), [&](platform::GameObject& row, size_t n) {
    const size_t i = found[n];
    // The number follows n, the place among the rows built, while the data below comes from record
    // i. The two differ as soon as an id has been skipped.
    number_row(row, n);
    if (auto* join = row.get_component_in_children<FiloBasvuruAt>(true)) join->filoId = e.donenFiloId[i];
    set_label(row, "KlanUzunIsmi", e.donenFiloAd[i]);
    set_label(row, "FiloKisaAd", e.donenFiloKisaltma[i]);
    set_label(row, "KisiSayisi", e.filoUyeSayisi[i]);
    if (platform::GameObject* button = row.find("Katilbutton")) button->set_active(true);
    gm->FiloAramaitemList.push_back(row.handle());
  });
}

void TargetFiloBasvurulariGoster(const on::Player::TargetFiloBasvurulariGoster& e) {
  GameManager* gm = GameManager::gm;
  if (!gm) return;
  // Slots are neither made nor cleared: two names for six slots leave the last four with the text
  // they had.
  const size_t count = rows_of({e.donenBasvuranOyuncuAdlari.size(), gm->FiloBasvurular.size()});
  for (size_t i = 0; i < count; ++i) {
    platform::GameObject* slot = gm->FiloBasvurular[i].get();
    // An entry without a name is passed over and its slot keeps its text; later names still go to
    // the slot of their own index.
    if (slot && e.donenBasvuranOyuncuAdlari[i]) set_label(*slot, "OyuncuAdi", *e.donenBasvuranOyuncuAdlari[i]);
  }
}

}  // namespace social
