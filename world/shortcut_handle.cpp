/*
 * Saves the element's parent, position and sibling index when a drag begins, and puts all three
 * back when it ends. The parent is restored first, because the sibling index and the anchored
 * position count relative to it.
 */
#include "world/shortcut_handle.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace world {

void KisayolYuvasi::describe(platform::Fields& f) { f.ref("image", image, platform::Optional); }

void KisayolYuvasi::on_begin_drag(platform::PointerEventData& /*e*/) {
  platform::GameObject& self = game_object();
  parentAfterDrag = self.parent();
  place_ = self.rect().anchored_position;
  sibling_ = self.sibling_index();
  if (platform::Canvas* root = platform::root_canvas_of(self)) {
    self.set_parent(&root->game_object());
    self.set_as_last_sibling();
  }
  // While raycasts are off, the pointer reaches whatever lies beneath the dragged element;
  // on_end_drag turns them on again.
  if (platform::Image* i = image.get()) i->set_raycast_target(false);
}

void KisayolYuvasi::on_drag(platform::PointerEventData& e) { platform::set_screen_position(game_object(), e.position); }

void KisayolYuvasi::on_end_drag(platform::PointerEventData& /*e*/) {
  platform::GameObject& self = game_object();
  if (platform::GameObject* parent = parentAfterDrag.get()) {
    self.set_parent(parent, false);
    self.set_sibling_index(sibling_);
  }
  self.rect().anchored_position = place_;
  if (platform::Image* i = image.get()) i->set_raycast_target(true);
}

}  // namespace world
