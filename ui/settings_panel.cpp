/*
 * Carries out the settings panel's actions on tab pages, sound volume and full-screen mode. The
 * tab handlers all go through show_only, which walks the one page list, so a page missing from
 * that list would never be hidden. The volume handler sets two sound sources from the slider and
 * then writes the stored setting. describe_game_manager binds these functions to GameManager by
 * name, while GrapichSettings and ShowHide are components that bind their own handlers.
 */
#include "ui/settings_panel.h"

#include "model/game_manager.h"
#include "model/game_services.h"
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

// Pages are compared by the GameManager field they name, not by the object in it. With AyarlarSes,
// that page goes on and the other five go off; an unset page is skipped.
void show_only(GameManager& gm, Page visible) {
  for (Page page : kPages)
    if (platform::GameObject* obj = (gm.*page).get()) obj->set_active(page == visible);
}

void set_volume(const platform::Handle<platform::AudioSource>& source, float v) {
  if (platform::AudioSource* s = source.get()) s->set_volume(v);
}

void AyarlarGrafikAc(GameManager& gm) { show_only(gm, &GameManager::AyarlarGrafik); }
void AyarlarDilAc(GameManager& gm) { show_only(gm, &GameManager::AyarlarDil); }
void AyarlarSesAc(GameManager& gm) { show_only(gm, &GameManager::AyarlarSes); }
void AyarlarKontrolAc(GameManager& gm) { show_only(gm, &GameManager::AyarlarKontrol); }
void AyarlarDestekAc(GameManager& gm) { show_only(gm, &GameManager::AyarlarDestek); }

// A slider at 0 silences both sources but leaves the store alone: after 0.6 and then 0, the store
// still holds 0.6.
void SesDegistirmeKontrol(GameManager& gm) {
  const platform::Slider* slider = gm.SesSlider.get();
  if (!slider) return;
  const float v = slider->value();
  if (v == 0) {
    // Muted until the next login, which restores the stored volume.
    set_volume(gm.GemiGulleAtmaSesi, 0);
    set_volume(gm.GemiZipkinAtmaSesi, 0);
    return;
  }
  // Negative values stop here, and so does NaN, which fails both comparisons with 0.
  if (!(v > 0)) return;
  set_volume(gm.GemiGulleAtmaSesi, v);
  set_volume(gm.GemiZipkinAtmaSesi, v);
  // Read back after the set, so the store gets the volume the source reports; without that source
  // it gets the slider's value.
  const float stored = gm.GemiGulleAtmaSesi ? gm.GemiGulleAtmaSesi->volume() : v;
  if (gm.services && gm.services->prefs) gm.services->prefs->set_float(settings_panel::kVolumeKey, stored);
}

}  // namespace

void settings_panel::describe_game_manager(const model::Describe<GameManager>& d) {
  d.f.handler("AyarlarGrafikAc", &AyarlarGrafikAc);
  d.f.handler("AyarlarDilAc", &AyarlarDilAc);
  d.f.handler("AyarlarSesAc", &AyarlarSesAc);
  d.f.handler("AyarlarKontrolAc", &AyarlarKontrolAc);
  d.f.handler("AyarlarDestekAc", &AyarlarDestekAc);
  d.f.handler("SesDegistirmeKontrol", &SesDegistirmeKontrol);
}

void GrapichSettings::SetFullScreen(bool isFullscreen) {
  // Recorded before the services are tested, so requested_full_screen() reports the request even
  // when there is no device to pass it to.
  requested_ = isFullscreen;
  GameServices* services = model::services();
  if (services && services->device) services->device->set_fullscreen(isFullscreen);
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
