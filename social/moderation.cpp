/*
 * Runs the administrator panel and shows the results of moderation on this client. The panel's
 * requests first obtain my ship through one authority check, then read the drop-downs and number
 * fields, and send nothing when a required number is missing. Pushes from the server work the
 * other way: they reveal or close the panel, write ban and kick lines to the chat and switch the
 * marker over a ship. The player search is open to any authority.
 */
#include "social/moderation.h"

#include <optional>
#include <string>

#include "model/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "social/chat_broadcasts.h"
#include "social/chat_window.h"
#include "ui/feature_support.h"
#include "ui/menu_manager.h"
#include "ui/notices.h"
#include "ui/rich_text_safety.h"
#include "ui/scene_helpers.h"
#include "ui/shell_text.h"

namespace social {

namespace {

// These values are both positions in the action drop-down and the codes sent to the server, so the
// option order in relabel_options must match them.
enum PlayerAction : int32_t { kBan = 1, kSecondAction = 2, kThirdAction = 3 };
// A numbering of its own, used by the chat announcement and not by the drop-down.
enum Announcement : int32_t { kBanned = 1, kKicked = 2 };

// My ship, while its authority is the administrator's.
Player* administrator() {
  Player* p = model::my_ship();
  return p && p->oyunYetkisiDurum == kAdministrator ? p : nullptr;
}

// A missing drop-down reads as -1, which matches no currency and no action.
int dropdown_value(const platform::Handle<platform::Dropdown>& d) { return d ? d->value() : -1; }

// The option texts of the panel's drop-downs in the language shown: the lot names by item type,
// the currencies by KaraborsaParaBirimi and the actions by OyuncuIslemKodu (index 0 chooses none).
void relabel_options(MenuManager& mm) {
  // While the lot names are not loaded, the drop-down keeps the options it has.
  if (platform::Dropdown* items = mm.EklenecekItemDropDown.get(); items && !mm.KaraborsaEsyalarAdi.empty())
    items->set_options(mm.KaraborsaEsyalarAdi);
  if (platform::Dropdown* currency = mm.EklenecekItemParaBirimi.get())
    currency->set_options({"-", shell_text("Altin"), shell_text("Inci")});
  if (platform::Dropdown* action = mm.YapilacakIslemDropDown.get())
    action->set_options({"-", shell_text("AdminBanla"), shell_text("AdminAt"), shell_text("AdminBotTakibi")});
  for (const auto* d : {&mm.EklenecekItemDropDown, &mm.EklenecekItemParaBirimi, &mm.YapilacakIslemDropDown})
    if (platform::Dropdown* dropdown = d->get()) dropdown->refresh_shown_value();
}

}  // namespace

void AdminPanelAcKapat(MenuManager& mm) {
  platform::GameObject* panel = mm.AdminPanel.get();
  if (!panel) return;
  const bool opening = !panel->active_self();
  // The texts are renewed on opening only, before the panel becomes visible.
  if (opening) relabel_options(mm);
  panel->set_active(opening);
}

// All three pages are hidden first, so the one passed in ends up alone; a null page leaves them
// all closed.
void AdminPanelMenuAc(MenuManager& mm, platform::GameObject* acilacakPanel) {
  ui::show(mm.KaraborsaYonetimPaneli, false);
  ui::show(mm.OyuncuYonetimPaneli, false);
  ui::show(mm.EtkinlikYonetimiPaneli, false);
  if (acilacakPanel) acilacakPanel->set_active(true);
}

void KaraborsayaItemiEkle(MenuManager& mm) {
  Player* admin = administrator();
  if (!admin) return;
  const int currency = dropdown_value(mm.EklenecekItemParaBirimi);
  // Only positions 1 and 2 are currencies; the "-" at position 0 stops the offer here.
  if (currency != 1 && currency != 2) return;
  const std::optional<int32_t> count = ui::whole_number(mm.EklenecekItemAdetInputField.get());
  const std::optional<int32_t> price = ui::whole_number(mm.EklenecekItemFiyatInputField.get());
  if (!count || !price) return;
  admin->CommandKaraborsayaItemEkle(dropdown_value(mm.EklenecekItemDropDown), *count, *price, currency);
}

// A ban usually takes two presses. The first shows the empty days field and stops; after 7 is
// typed, the second sends action 1 with 7 days for the player id entered. The other two actions go
// out on the first press with the default of 1 in the days argument.
void OyuncuIslemYap(MenuManager& mm) {
  Player* admin = administrator();
  if (!admin) return;
  const int action = dropdown_value(mm.YapilacakIslemDropDown);
  platform::InputField* days = mm.BanlanacakGunSayisiInptField.get();
  int32_t banzamn = 1;
  if (action == kBan) {
    // The days field shows; the administrator types the days and presses again.
    if (days) days->game_object().set_active(true);
    const std::optional<int32_t> typed = ui::whole_number(days);
    if (!typed) return;
    banzamn = *typed;
  } else if (action == kSecondAction || action == kThirdAction) {
    if (days) {
      // Clearing matters for the next ban: a number left in the hidden field would be sent on the
      // first press, before the administrator had typed new days.
      days->set_text("");
      days->game_object().set_active(false);
    }
  } else {
    return;
  }
  // The id is read last, so choosing an action shows or hides the days field even while no valid
  // id is entered.
  const std::optional<int32_t> id = ui::whole_number(mm.IslemYapilacakOyuncuId.get());
  if (id) admin->CommandOyuncuyaIslemYap(*id, action, banzamn);
}

void IhaleSifirla(MenuManager&) {
  if (Player* admin = administrator()) admin->CmdIhaleyiKapat();
}

void EtkinligiKapatButton(MenuManager&) {
  if (Player* admin = administrator()) admin->EtkinligiKapat();
}

void PiriltiEtkinligiTest(MenuManager&) {
  if (Player* admin = administrator()) admin->PiriltiEtkinligiBaslatTest();
}

void OyuncuyuAra(GameManager& gm) {
  platform::InputField* field = gm.casusInputFields.get();
  Player* me = model::my_ship();
  if (!field || !me || field->text().empty()) return;
  // A text that is no whole number sends nothing and stays for the player to correct.
  const std::optional<int32_t> id = ui::whole_number(field);
  if (!id) return;
  // My own name goes along with the id searched for; a ship without a name sends an empty one.
  me->OyuncuyuAra(*id, me->oyuncuadi.value_or(""));
  field->set_text("");
}

void TargetCommandKaraborsayaItemEkle(const on::Player::TargetCommandKaraborsayaItemEkle&) {
  notices::notice("sistembildirimbaslik", "sistembildirimkaraborsaitem");
}

void TargetCommandOyuncuyaIslemYap(const on::Player::TargetCommandOyuncuyaIslemYap&) {
  if (MenuManager* mm = MenuManager::menuManager) mm->BildirimOlustur(shell_text("sistembildirimbaslik"), "Oyuncuya işlem yapıldı");
}

void TargetSetOyunYetkisiDurum(const on::Player::TargetSetOyunYetkisiDurum& e) {
  MenuManager* mm = MenuManager::menuManager;
  if (!ui::for_my_ship(e) || !mm) return;
  // The open button follows the authority both ways; a demoted account's panel closes.
  const bool admin = e.self.oyunYetkisiDurum == kAdministrator;
  ui::show(mm->AdminPanelAcButton, admin);
  if (!admin) ui::show(mm->AdminPanel, false);
}

void SunucuBildirimleriAdminPanelOyuncuYonetimi(const on::GameManager::SunucuBildirimleriAdminPanelOyuncuYonetimi& e) {
  Chat* chat = chat_window(e.self);
  if (!chat) return;
  // Any other announcement id leaves the text null and writes nothing to the chat.
  const char* what = e.bildirimId == kBanned ? " Banned </color>" : e.bildirimId == kKicked ? " Kicked </color>" : nullptr;
  // Only the name passes through rich_text_safe; the colour tags around it have to keep working as
  // markup.
  if (what) chat->AddMessageToChat("", "<color=red> " + ui::rich_text_safe(e.oyuncuAdi) + what);
}

void BotTabibiFonk(const on::Player::BotTabibiFonk& e) {
  // A process that is only a server has no player to show the marker to.
  if (e.self.is_server_only()) return;
  // The marker follows the flag both ways: shown exactly while it is 1.
  if (platform::GameObject* marker = e.self.game_object().find("OyuncuCanvas/BotTakip"))
    marker->set_active(e.newvalue == 1);
}

}  // namespace social
