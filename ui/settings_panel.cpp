#include "ui/settings_panel.h"

#include "core/game_manager.h"
#include "core/game_services.h"
#include "platform/device/device.h"
#include "platform/render/audio_source.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/slider.h"

namespace {

using Page = GameManager::Object GameManager::*;

// The six tab pages, in the order every tab handler sets them.
constexpr Page kPages[] = {&GameManager::AyarlarGrafik, &GameManager::AyarlarDil,     &GameManager::AyarlarSes,
                           &GameManager::AyarlarKontrol, &GameManager::AyarlarDestek, &GameManager::AyarlarHesapAyarlari};

void show_only(GameManager& gm, Page visible) {
  for (Page page : kPages)
    if (platform::GameObject* obj = (gm.*page).get()) obj->set_active(page == visible);
}

void set_volume(const platform::Handle<platform::AudioSource>& source, float v) {
  if (platform::AudioSource* s = source.get()) s->set_volume(v);
}

void describe_settings(GameManager&, platform::Fields& f) {
  f.handler("AyarlarGrafikAc", &GameManager::AyarlarGrafikAc);
  f.handler("AyarlarDilAc", &GameManager::AyarlarDilAc);
  f.handler("AyarlarSesAc", &GameManager::AyarlarSesAc);
  f.handler("AyarlarKontrolAc", &GameManager::AyarlarKontrolAc);
  f.handler("AyarlarDestekAc", &GameManager::AyarlarDestekAc);
  f.handler("SesDegistirmeKontrol", &GameManager::SesDegistirmeKontrol);
}

}  // namespace

void settings_panel::add_game_manager_feature() { GameManager::add_feature({&describe_settings, nullptr, nullptr}); }

void GameManager::AyarlarGrafikAc() { show_only(*this, &GameManager::AyarlarGrafik); }
void GameManager::AyarlarDilAc() { show_only(*this, &GameManager::AyarlarDil); }
void GameManager::AyarlarSesAc() { show_only(*this, &GameManager::AyarlarSes); }
void GameManager::AyarlarKontrolAc() { show_only(*this, &GameManager::AyarlarKontrol); }
void GameManager::AyarlarDestekAc() { show_only(*this, &GameManager::AyarlarDestek); }

void GameManager::SesDegistirmeKontrol() {
  const platform::Slider* slider = SesSlider.get();
  if (!slider) return;
  const float v = slider->value();
  if (v == 0) {
    // Muted until the next login, which restores the stored volume.
    set_volume(GemiGulleAtmaSesi, 0);
    set_volume(GemiZipkinAtmaSesi, 0);
    return;
  }
  if (!(v > 0)) return;
  set_volume(GemiGulleAtmaSesi, v);
  set_volume(GemiZipkinAtmaSesi, v);
  const float stored = GemiGulleAtmaSesi ? GemiGulleAtmaSesi->volume() : v;
  if (services && services->prefs) services->prefs->set_float(settings_panel::kVolumeKey, stored);
}

void GrapichSettings::SetFullScreen(bool isFullscreen) {
  requested_ = isFullscreen;
  GameManager* gm = GameManager::gm;
  if (gm && gm->services && gm->services->device) gm->services->device->set_fullscreen(isFullscreen);
}

void GrapichSettings::describe(platform::Fields& f) { f.handler("SetFullScreen", &GrapichSettings::SetFullScreen); }

void ShowHide::Show(platform::GameObject* target) {
  if (target) target->set_active(true);
}

void ShowHide::Hide(platform::GameObject* target) {
  if (target) target->set_active(false);
}

void ShowHide::describe(platform::Fields& f) {
  f.handler("Show", &ShowHide::Show);
  f.handler("Hide", &ShowHide::Hide);
}
