#pragma once
// Layout containers: stack the active children of an object vertically or horizontally.
//
// Layout runs on every canvas pass (input and render stages). A group places each child with its
// top-left corner at a running offset (the child's anchors are set to the parent's top-left
// corner), inside the padding, with `spacing` between children. With control_child_width/height
// the group also sets the child's size from its preferred size (a label's text, a nested group's
// content, a LayoutElement's preferred size); expand_child_* makes controlled children fill the
// free space. child_alignment places the block when it is smaller than the inner area.
// ContentSizeFitter sizes its own object to its preferred size (a list content that grows with its
// rows, a label that grows with its text).
//
// Code that rebuilds a list and needs the new positions or sizes in the same frame calls
// LayoutRebuilder::force_rebuild(obj).

#include <array>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {

class GameObject;

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
inline constexpr std::array<std::string_view, 9> kTextAnchorNames = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  TextAnchor child_alignment = TextAnchor::UpperLeft;
  bool control_child_width = false;
  bool control_child_height = false;
  bool expand_child_width = false;
  bool expand_child_height = false;

  virtual bool vertical() const = 0;

  // Fields: "padding" [left, right, top, bottom], "spacing", "childAlignment" (UpperLeft ...
  // LowerRight), "controlChildWidth", "controlChildHeight", "expandChildWidth", "expandChildHeight".
  void describe(Fields& f) override;
};

class VerticalLayout : public ComponentOf<VerticalLayout, LayoutGroup> {
 public:
  bool vertical() const override { return true; }
};

class HorizontalLayout : public ComponentOf<HorizontalLayout, LayoutGroup> {
 public:
  bool vertical() const override { return false; }
};

class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
 public:
  bool fit_width = false;
  bool fit_height = false;
  // Fields: "fitWidth", "fitHeight".
  void describe(Fields& f) override;
};

// Overrides what layouts see of one object.
class LayoutElement : public ComponentOf<LayoutElement> {
 public:
  bool ignore_layout = false;    // the parent's group leaves this child where it is
  float preferred_width = -1;    // below 0: not set
  float preferred_height = -1;
  // Fields: "ignoreLayout", "preferredWidth", "preferredHeight".
  void describe(Fields& f) override;
};

class LayoutRebuilder {
 public:
  // Runs layout and recomputes the rects of the canvas that holds `obj` at once.
  static void force_rebuild(const GameObject& obj);
};

}  // namespace platform
