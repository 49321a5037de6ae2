// GameManager's shell: the start sequence, the game clock with the auction label, the per-frame
// tick and the shell's handlers on GameManager.

#include "ui/game_manager_shell.h"

#include <string>

#include "model/game_manager.h"
#include "platform/device/console.h"
#include "platform/device/device.h"
#include "platform/render/audio.h"
#include "platform/render/render_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/fleet_gates.h"
#include "ui/menu_manager.h"
#include "ui/shell_text.h"

namespace {

// The site's start page in the browser.
void OpenWebsite(GameManager& gm) {
  if (gm.services && gm.services->device && !gm.services->site_url.empty())
    gm.services->device->open_url(gm.services->site_url);
}

// The server board shows while its toggle is on.
void SetSuncuTahtasi(GameManager& gm) {
  platform::GameObject* board = gm.SunucuTahtasiObje.get();
  if (board && gm.SunucuTahtasi) board->set_active(gm.SunucuTahtasi->is_on());
}

// The hourly hook: does nothing.
void OnHourChanged(GameManager&, int32_t /*currentHour*/) {}

}  // namespace

namespace game_manager_shell {

void OnMinuteChanged(GameManager& gm, int32_t currentMinute) {
  if (gm.is_server_only()) return;
  if (platform::Label* label = gm.zamanText.get())
    label->set_text(shell_text("Ihalekalanzaman") + std::to_string(59 - currentMinute));
}

void describe(const model::Describe<GameManager>& d) {
  d.f.handler("OpenWebsite", &OpenWebsite);
  d.f.handler("SetSuncuTahtasi", &SetSuncuTahtasi);
}

void start(const on::GameManager::Start& e) {
  GameManager& g = e.self;
  MenuManager* mm = MenuManager::menuManager;
  if (!mm) {
    // The scene's start order puts the menu manager first; without it nothing below can run.
    platform::console::error("GameManager started before MenuManager; start sequence skipped");
    return;
  }
  if (platform::Label* version = mm->GirisYapVersionText.get()) version->set_text("Version : " + g.Version);
  g.FiloAdalariSahibiKisaAdlari.assign(ui::fleet::kFleetIslands, platform::net::NetString());
  if (platform::GameObject* phone = g.AndroidSurumUi.get()) phone->set_active(true);
  platform::RenderSystem::of(g.scene()).audio().set_paused(true);

  g.turkeyTime = g.GetTurkeyTime();
  const platform::CivilTime now = platform::to_civil(g.turkeyTime);
  g.lastCheckedHour = now.hour;
  g.lastCheckedMinute = now.minute;
  OnMinuteChanged(g, g.lastCheckedMinute);
}

void update(const on::GameManager::Update& e) {
  GameManager& g = e.self;
  g.turkeyTime = g.GetTurkeyTime();
  const platform::CivilTime now = platform::to_civil(g.turkeyTime);
  if (now.hour != g.lastCheckedHour) {
    g.lastCheckedHour = now.hour;
    OnHourChanged(g, g.lastCheckedHour);
  }
  if (now.minute != g.lastCheckedMinute) {
    g.lastCheckedMinute = now.minute;
    OnMinuteChanged(g, g.lastCheckedMinute);
  }
  if (g.OyunaGirisYapildimi) {
    g.SoldakiSaldiriBilgiMenusu();
    g.BanasaldiranBilgiMenusu();
  }
}

}  // namespace game_manager_shell
