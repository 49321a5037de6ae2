/*
 * Sends a member row's role choice to the server, then renews the drop-down's option texts.
 * Nothing here waits for an answer, so the texts shown afterwards do not confirm that the server
 * accepted the role.
 */
#include "social/fleet_role_dropdown.h"

#include <string_view>

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/scene/fields.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace {

// The option texts after a role change, by option index.
constexpr std::string_view kRoleOptionKeys[] = {"Lider", "LiderYardimci", "Subay", "Korsan"};

}  // namespace

void FiloUYelerYetki::start() { ui::set_text(FilodanAt, shell_text("Filodanat")); }

void FiloUYelerYetki::UyelerYetkiDegistirme() {
  platform::Dropdown* dropdown = yetkiDorpdown.get();
  if (!dropdown) return;
  const platform::Label* name = SlotName.get();
  if (Player* ship = model::my_ship()) ship->YetkiVer(dropdown->value(), name ? name->text() : std::string());
  // The loop writes options 0 to 3, so a drop-down with fewer than four is left alone. The request
  // has already gone out by then.
  if (dropdown->option_count() < static_cast<int>(std::size(kRoleOptionKeys))) return;
  for (size_t i = 0; i < std::size(kRoleOptionKeys); ++i)
    dropdown->set_option_text(static_cast<int>(i), shell_text(kRoleOptionKeys[i]));
  dropdown->refresh_shown_value();
}

void FiloUYelerYetki::describe(platform::Fields& f) {
  f.ref("yetkiDorpdown", yetkiDorpdown, platform::Optional);
  f.ref("SlotName", SlotName, platform::Optional);
  f.ref("FilodanAt", FilodanAt, platform::Optional);
  f.handler("UyelerYetkiDegistirme", &FiloUYelerYetki::UyelerYetkiDegistirme);
}
