#pragma once
// CooldownUI: the cooldown widget of a shortcut or inventory item (its child "Cooldown"). Its own
// image is the radial fill, its child "saniye" the seconds label. It counts down by itself from
// startTime on the frame clock: the seconds are the remaining time rounded half to even, and it
// ends on the first frame whose remaining time is 0 or less.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class CooldownUI final : public platform::ComponentOf<CooldownUI> {
 public:
  bool isCooldown = false;
  float coolDownTime = 10;
  float startTime = 0;

  // Starts it unless it runs.
  void Kullan();

  // Fields: "coolDownTime".
  void describe(platform::Fields& f) override;

 protected:
  void start() override;
  void update() override;

 private:
  void show(float remaining);
  platform::Handle<platform::Image> fill_;
  platform::Handle<platform::Label> saniye_;
};

// The cooldown widget of a shortcut or inventory item: the CooldownUI of the child "Cooldown" of
// the item's first child, or nullptr when the item or the widget is missing.
CooldownUI* item_cooldown(const platform::Handle<platform::GameObject>& item);
