#pragma once
// Drag: a window the player moves with the pointer. Its anchored position stays inside a
// 1400 x 900 area centred on its anchor; while pressed it turns translucent and lets pointer hits
// through to what lies beneath (so drops land there); under the pointer it grows by a tenth.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Canvas;
class CanvasGroup;
}  // namespace platform

class Drag final : public platform::ComponentOf<Drag>,
                   public platform::DragHandler,
                   public platform::PointerDownHandler,
                   public platform::PointerUpHandler,
                   public platform::PointerEnterHandler,
                   public platform::PointerExitHandler {
 public:
  // Half the width and height of the area the window's anchored position may cover.
  static constexpr float kAreaHalfWidth = 700;
  static constexpr float kAreaHalfHeight = 450;

  // Fetched when created: the nearest canvas above, the object's own canvas group (added when it
  // has none) and its scale at that moment.
  platform::Handle<platform::Canvas> canvas;
  platform::Handle<platform::CanvasGroup> canvasGroup;
  platform::Vec3 originalScale{1, 1, 1};
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  // The bounds from the rect's size: the window's edges stay inside the area.
  void CalculateBounds();

  void on_drag(platform::PointerEventData& e) override;
  void on_pointer_down(platform::PointerEventData& e) override;
  void on_pointer_up(platform::PointerEventData& e) override;
  void on_pointer_enter(platform::PointerEventData& e) override;
  void on_pointer_exit(platform::PointerEventData& e) override;

 protected:
  void awake() override;
};
