/*
 * Places the object from the event's absolute position, not its movement.
 */
#include "ui/widgets/pointer_follower.h"

#include "platform/ui/ui_rect.h"

void MenuKaydirici::on_drag(platform::PointerEventData& e) { platform::set_screen_position(game_object(), e.position); }
