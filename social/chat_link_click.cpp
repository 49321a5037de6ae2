/*
 * Starts a whisper from a tap on a chat line: awake finds the label and its canvas once, and each
 * click asks the label for the link under the pointer.
 */
#include "social/chat_link_click.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

void SohbetEventleri::awake() {
  sohbetText = game_object().get_component<platform::Label>();
  _canvasToCheck = platform::root_canvas_of(game_object());
}

void SohbetEventleri::on_pointer_click(platform::PointerEventData& e) {
  platform::Label* label = sohbetText.get();
  platform::InputField* box = chatBox.get();
  if (!label || !box || !_canvasToCheck) return;
  // Replaces whatever was typed in the field: a link id of Ali leaves "/w Ali".
  if (std::optional<std::string> id = label->link_at_screen(e.position))
    box->set_text(std::string(kWhisperPrefix) + *id);
}

void SohbetEventleri::describe(platform::Fields& f) { f.ref("chatBox", chatBox, platform::Optional); }
