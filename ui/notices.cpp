// Notices: the common popup of the menu manager, the older plain panel of the game manager, and
// the throttled notice of the player object (at most one every 5 seconds per caller).

#include "core/game_manager.h"
#include "core/player.h"
#include "platform/render/animator.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "ui/menu_manager.h"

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

void GameManager::BildirimOlustur(const std::string& baslik, const std::string& mesaj) {
  set_text(BildirimPaneliBaslikText, baslik);
  set_text(BildirimPaneliMesajText, mesaj);
  if (platform::GameObject* panel = BildirimPaneli.get()) panel->set_active(true);
}

platform::Routine Player::GosterBildirim(std::string baslik, std::string icerik) {
  bildirimGosteriliyor = true;
  if (MenuManager* mm = MenuManager::menuManager) mm->BildirimOlustur(baslik, icerik);
  co_await platform::wait_seconds(kThrottleSeconds);
  bildirimGosteriliyor = false;
}
