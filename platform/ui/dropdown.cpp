/*
 * Holds option texts and the index of the chosen one, and builds the open list on demand. show()
 * creates two objects under the canvas root: a transparent blocker and, above it, a list with a
 * clickable row for each option. A click on a row goes through choose() and one on the blocker
 * through hide(), so both end by destroying the two objects. The handle list_ doubles as the flag
 * that the list is open.
 */
#include "platform/ui/dropdown.h"

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace platform {

namespace {

// A row of the open list.
class DropdownItem : public ComponentOf<DropdownItem>, public PointerClickHandler {
 public:
  // Resolved at the click, since the row lives under the canvas root and not under the drop-down,
  // which may be gone first.
  Handle<Dropdown> owner;
  int index = 0;
  void on_pointer_click(PointerEventData& e) override {
    if (e.button != PointerButton::Left) return;
    if (Dropdown* d = owner.get()) d->choose(index);
  }
};

// Covers the screen behind the open list; a click on it closes the list.
class DropdownBlocker : public ComponentOf<DropdownBlocker>, public PointerClickHandler {
 public:
  Handle<Dropdown> owner;
  void on_pointer_click(PointerEventData& e) override {
    (void)e;
    if (Dropdown* d = owner.get()) d->hide();
  }
};

// selected_text returns a reference, so its empty result needs an object that outlives the call.
const std::string kEmpty;

}  // namespace

void Dropdown::add_options(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
}

void Dropdown::set_option_text(int index, std::string text) {
  if (index < 0 || index >= option_count()) return;
  options_[static_cast<size_t>(index)] = std::move(text);
}

const std::string& Dropdown::selected_text() const {
  if (value_ < 0 || value_ >= option_count()) return kEmpty;
  return options_[static_cast<size_t>(value_)];
}

void Dropdown::refresh_shown_value() {
  if (Label* l = caption_text.get()) l->set_text(selected_text());
}

void Dropdown::set(int v, bool notify) {
  if (options_.empty()) return;
  const int last = option_count() - 1;
  v = v < 0 ? 0 : (v > last ? last : v);
  // Compared after clamping: with three options and value 2, setting 9 becomes 2 and raises
  // nothing.
  if (v == value_) return;
  value_ = v;
  // Value and caption are both new before the listeners run.
  refresh_shown_value();
  if (notify) on_value_changed.invoke(value_);
}

void Dropdown::choose(int index) {
  set_value(index);
  hide();
}

void Dropdown::on_pointer_click(PointerEventData& e) {
  if (e.button != PointerButton::Left || !is_active_and_enabled() || !is_interactable()) return;
  if (is_expanded()) hide();
  else show();
}

void Dropdown::show() {
  if (is_expanded() || options_.empty()) return;
  Canvas* canvas = nullptr;
  const UiNode* n = ui_node(game_object(), &canvas);
  if (!n || !canvas) return;
  GameObject& root = canvas->game_object();
  // The first node is the canvas root. Sizes and offsets below are divided by its scale to get
  // root units, so with a zero scale no list is opened.
  const UiNode& rn = canvas->tree().nodes()[0];
  if (rn.scale.x == 0 || rn.scale.y == 0) return;
  Scene& s = scene();
  const std::string& tag = game_object().tag();

  // Created before the list, so that the list, as the later sibling, lies above it and its rows
  // get their clicks.
  GameObject& blocker = s.create_object("Blocker", &root);
  // Blocker, list and rows carry the drop-down's tag, so is_pointer_over_ui_tagged treats them
  // like the drop-down itself.
  blocker.set_tag(tag);
  blocker.rect() = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  blocker.add_component<Image>().set_color({0, 0, 0, 0});
  blocker.add_component<DropdownBlocker>().owner = this;

  const float w = n->rect.w / rn.scale.x;
  const float h = item_height > 0 ? item_height : n->rect.h / rn.scale.y;
  GameObject& list = s.create_object("Dropdown List", &root);
  list.set_tag(tag);
  // The position is the drop-down's corner relative to the root's, in root units: with the
  // drop-down at x 300, the root at x 100 and scale 2, x is 100. The list's height is one row
  // height for each option.
  list.rect() = UiRect{{0, 0}, {0, 0}, {0, 1}, {(n->rect.x - rn.rect.x) / rn.scale.x, (n->rect.y - rn.rect.y) / rn.scale.y},
                       {w, h * static_cast<float>(options_.size())}};
  list.add_component<Image>().set_color({0.12f, 0.12f, 0.14f, 0.96f});

  const float font = caption_text ? caption_text->font_size() : h * 0.6f;
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject& item = s.create_object("Item " + std::to_string(i), &list);
    item.set_tag(tag);
    // Rows stack downwards from the top: with h 30, row 2 sits at -60.
    item.rect() = UiRect{{0, 1}, {0, 1}, {0, 1}, {0, -h * static_cast<float>(i)}, {w, h}};
    const bool selected = static_cast<int>(i) == value_;
    item.add_component<Image>().set_color(selected ? Color{0.3f, 0.4f, 0.6f, 1} : Color{0.18f, 0.18f, 0.2f, 1});
    DropdownItem& di = item.add_component<DropdownItem>();
    di.owner = this;
    di.index = static_cast<int>(i);
    GameObject& text = s.create_object("Label", &item);
    text.rect() = UiRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}};
    Label& l = text.add_component<Label>();
    l.set_text(options_[i]);
    l.set_font_size(font);
    l.set_alignment(TextAnchor::MiddleLeft);
    l.set_raycast_target(false);
  }
  blocker_.value = &blocker;
  list_.value = &list;
}

// Does nothing when closed, so on_disable can call it freely. Clearing the handles here makes
// is_expanded() false at once.
void Dropdown::hide() {
  if (GameObject* l = list_.value.get()) scene().destroy(*l);
  if (GameObject* b = blocker_.value.get()) scene().destroy(*b);
  list_.value = nullptr;
  blocker_.value = nullptr;
}

void Dropdown::awake() {
  // Brings a loaded value into range without raising on_value_changed. With no options yet it is
  // kept, so that options set later can still match it.
  if (!options_.empty()) {
    const int last = option_count() - 1;
    value_ = value_ < 0 ? 0 : (value_ > last ? last : value_);
  }
  refresh_shown_value();
}

void Dropdown::describe(Fields& f) {
  Selectable::describe(f);
  f.strings("options", options_);
  f.integer("value", value_);
  f.ref("captionText", caption_text, Optional);
  f.number("itemHeight", item_height);
  f.event("onValueChanged", on_value_changed);
}

}  // namespace platform
