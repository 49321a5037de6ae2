/*
 * Shows the agreement panel until the player has accepted once, and opens the terms page on
 * request. The stored flag read at start decides whether the panel is visible; accepting writes
 * that flag and hides the panel.
 */
#include "signin/user_agreement.h"

#include "model/game_manager.h"
#include "platform/device/device.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

using model::services;

}  // namespace

void KullaniciSozlesmesi::describe(platform::Fields& f) {
  f.ref("Panel", Panel);
  f.ref("KullaniciSozlesmesiText", KullaniciSozlesmesiText);
  f.ref("KabulEtButton", KabulEtButton);
  f.ref("YonlendirmeLinkButton", YonlendirmeLinkButton);
}

void KullaniciSozlesmesi::start() {
  const GameServices* s = services();
  // A missing settings store counts as not accepted, and so does every stored value other than 1.
  const bool accepted = s && s->prefs && s->prefs->get_int(kKey, 0) == 1;
  if (platform::GameObject* panel = Panel.get()) panel->set_active(!accepted);
  if (platform::Button* accept = KabulEtButton.get())
    accept->on_click.add_listener([this] { OnAcceptButtonClicked(); });
  if (platform::Button* link = YonlendirmeLinkButton.get())
    link->on_click.add_listener([this] { OnLinkButtonClicked(); });
}

void KullaniciSozlesmesi::OnAcceptButtonClicked() {
  if (GameServices* s = services(); s && s->prefs) {
    s->prefs->set_int(kKey, 1);
    s->prefs->save();
  }
  if (platform::GameObject* panel = Panel.get()) panel->set_active(false);
}

std::string KullaniciSozlesmesi::terms_url(std::string_view site_url) {
  std::string url(site_url);
  // Adds the slash only where it is missing: "site" and "site/" both give
  // "site/genelislemvekosullar.php". An empty address would give the bare page name, which the
  // click handler prevents by testing for it first.
  if (!url.empty() && url.back() != '/') url += '/';
  return url + std::string(kTermsPage);
}

void KullaniciSozlesmesi::OnLinkButtonClicked() {
  GameServices* s = services();
  if (s && s->device && !s->site_url.empty()) s->device->open_url(terms_url(s->site_url));
}
