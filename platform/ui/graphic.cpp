/*
 * Ties the saved colour and raycast flag to named fields, leaving out the tint.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/fields.h"

namespace platform {

void Graphic::describe(Fields& f) {
  f.color("color", color_);
  f.boolean("raycastTarget", raycast_target_);
}

}  // namespace platform
