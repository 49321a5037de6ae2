#pragma once
// FiloUYelerYetki: the role control of a member row. When the row starts, its kick caption takes
// its text. The row's role drop-down, whose value-changed event the row template binds to
// UyelerYetkiDegistirme, asks the server to give the member the chosen role (the option index,
// role minus one). The list builder fills the drop-down without raising that event, so only a
// player's choice sends a role change: one choice, one request.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Dropdown;
class Fields;
class Label;
}  // namespace platform

class FiloUYelerYetki final : public platform::ComponentOf<FiloUYelerYetki> {
 public:
  platform::Handle<platform::Dropdown> yetkiDorpdown;  // the row's role drop-down
  platform::Handle<platform::Label> SlotName;          // the member's name
  platform::Handle<platform::Label> FilodanAt;         // the kick button's caption

  void UyelerYetkiDegistirme();

  // Fields: "yetkiDorpdown", "SlotName", "FilodanAt"; handler "UyelerYetkiDegistirme".
  void describe(platform::Fields& f) override;

 protected:
  void start() override;
};
