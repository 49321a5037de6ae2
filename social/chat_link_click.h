#pragma once
// SohbetEventleri: the click on the global chat list's label. The link under the pointer names
// the player its line is about; the click puts the whisper prefix "/w " + that id into the chat
// input field (focus unchanged, nothing sent). A click beside every link does nothing.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Canvas;
class Fields;
class InputField;
class Label;
}  // namespace platform

class SohbetEventleri final : public platform::ComponentOf<SohbetEventleri>, public platform::PointerClickHandler {
 public:
  static constexpr std::string_view kWhisperPrefix = "/w ";

  platform::Handle<platform::Label> sohbetText;        // the label it sits on
  platform::Handle<platform::Canvas> _canvasToCheck;   // the canvas its clicks are hit-tested in
  platform::Handle<platform::InputField> chatBox;      // the chat input field

  void on_pointer_click(platform::PointerEventData& e) override;

  // Field "chatBox".
  void describe(platform::Fields& f) override;

 protected:
  void awake() override;
};
