#pragma once
// The settings panel: its tab pages (exactly one visible), the sound volume and the full-screen
// switch. The tab and volume handlers are bound on GameManager; the full-screen switch has its own
// component.
//
// Stored setting: "audioVolumeGulle" (float), the last volume above 0 chosen with the slider; the
// login puts it back into the slider and both sound sources.

#include <string_view>

#include "model/hooks.h"
#include "platform/scene/component.h"

class GameManager;

namespace settings_panel {

inline constexpr std::string_view kVolumeKey = "audioVolumeGulle";

// The settings handlers in GameManager's scene description ("AyarlarGrafikAc", "AyarlarDilAc",
// "AyarlarSesAc", "AyarlarKontrolAc", "AyarlarDestekAc", "SesDegistirmeKontrol").
void describe_game_manager(const model::Describe<GameManager>& d);

}  // namespace settings_panel

// ShowHide: shows or hides the object a button names (the account tab, which has no handler of
// its own, and the panel's close button).
class ShowHide final : public platform::ComponentOf<ShowHide> {
 public:
  void Show(platform::GameObject* target);
  void Hide(platform::GameObject* target);

  // Handlers "Show" and "Hide" (an object argument).
  void describe(platform::Fields& f) override;
};

// GrapichSettings: the full-screen switch's handler.
class GrapichSettings final : public platform::ComponentOf<GrapichSettings> {
 public:
  // Asks the device's screen for full-screen mode on or off; nothing is stored.
  void SetFullScreen(bool isFullscreen);
  // The last mode asked for (false until asked).
  bool requested_full_screen() const { return requested_; }

  // Handler "SetFullScreen" (a toggle's value).
  void describe(platform::Fields& f) override;

 private:
  bool requested_ = false;
};
