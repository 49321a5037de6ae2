#pragma once
// KullaniciSozlesmesi: the user-agreement gate of the login screen. Its panel shows when the
// scene starts until the agreement has been accepted once (settings key "KullaniciSozlesmesi" = 1,
// written to disk at once). Its link button opens the terms page of the site.

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class Fields;
class GameObject;
class Label;
}  // namespace platform

class KullaniciSozlesmesi final : public platform::ComponentOf<KullaniciSozlesmesi> {
 public:
  static constexpr std::string_view kKey = "KullaniciSozlesmesi";
  static constexpr std::string_view kTermsPage = "genelislemvekosullar.php";

  platform::Handle<platform::GameObject> Panel;
  platform::Handle<platform::Label> KullaniciSozlesmesiText;
  platform::Handle<platform::Button> KabulEtButton;
  platform::Handle<platform::Button> YonlendirmeLinkButton;

  void OnAcceptButtonClicked();
  void OnLinkButtonClicked();
  // The terms page: the site's start page (GameServices::site_url) followed by kTermsPage.
  static std::string terms_url(std::string_view site_url);

  void describe(platform::Fields& f) override;

 protected:
  void start() override;
};
