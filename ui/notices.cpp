// Notices: the common popup of the menu manager, the older plain panel of the game manager, and
// the throttled notice of the player object (at most one every 5 seconds per caller).

#include "ui/notices.h"

#include "model/game_manager.h"
#include "model/player.h"
#include "platform/render/animator.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace {
constexpr float kThrottleSeconds = 5;
constexpr const char* kEntryState = "Notification In";

void set_text(const platform::Handle<platform::Label>& label, const std::string& text) {
  if (platform::Label* l = label.get()) l->set_text(text);
}
}  // namespace

void MenuManager::BildirimOlustur(const std::string& baslik, const std::string& mesaj) {
  // No queue: a notice that arrives while another is shown overwrites it at once.
  set_text(MobilBildirimPaneliBaslikText, baslik);
  set_text(MobilBildirimPaneliMesajText, mesaj);
  platform::GameObject* popup = MobilBildirimPaneli.get();
  if (!popup) return;
  popup->set_active(true);
  BildirimPaneliAnimator = popup->get_component<platform::Animator>();
  if (platform::Animator* a = BildirimPaneliAnimator.get()) a->play(kEntryState);
}

namespace notices {

void BildirimOlustur(const on::GameManager::BildirimOlustur& e) {
  set_text(e.self.BildirimPaneliBaslikText, e.baslik);
  set_text(e.self.BildirimPaneliMesajText, e.mesaj);
  if (platform::GameObject* panel = e.self.BildirimPaneli.get()) panel->set_active(true);
}

platform::Routine GosterBildirim(Player& ship, std::string baslik, std::string icerik) {
  ship.bildirimGosteriliyor = true;
  if (MenuManager* mm = MenuManager::menuManager) mm->BildirimOlustur(baslik, icerik);
  co_await platform::wait_seconds(kThrottleSeconds);
  ship.bildirimGosteriliyor = false;
}

void notice(std::string_view title_key, std::string_view text_key) {
  if (MenuManager* mm = MenuManager::menuManager) mm->BildirimOlustur(shell_text(title_key), shell_text(text_key));
}

}  // namespace notices
