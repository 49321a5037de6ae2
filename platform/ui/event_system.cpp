/*
 * Keeps the registered canvases in drawing order, turns pointer input into handler calls and draws
 * the graphics. update() refreshes the canvas trees and finds what is under the pointer, then
 * takes each button through press, drag and release, and after that handles hover, scrolling and
 * the focused field's keyboard input. draw() and raycast_all() refresh the trees again first, so
 * they see changes that handlers made. canvases_ runs from back to front: it is drawn forwards and
 * hit-tested backwards. Each button has its own entry in data_, whose targets are read through
 * handles because handlers may destroy objects.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"

namespace platform {

namespace {

// The components of `obj` that implement H and are running.
template <class H>
bool has_handler(const GameObject& obj) {
  for (size_t i = 0; i < obj.component_count(); ++i) {
    Component* c = obj.component(i);
    if (c->is_active_and_enabled() && dynamic_cast<H*>(c)) return true;
  }
  return false;
}

// The first object from `start` upwards with a handler for H.
template <class H>
GameObject* handler_object(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent())
    if (has_handler<H>(*o)) return o;
  return nullptr;
}

// Calls fn on every running H of obj. Handlers may destroy or disable things; each is checked just
// before its call. The targets are gathered first (objects rarely carry more than a few).
template <class H, class F>
void execute(GameObject* obj, F&& fn) {
  if (!obj || obj->destroyed()) return;
  // Up to eight targets need no allocation. Further ones go to the vector, which is called second,
  // so component order is kept.
  constexpr size_t kInline = 8;
  std::array<std::pair<Component*, H*>, kInline> inline_targets;
  std::vector<std::pair<Component*, H*>> more;
  size_t n = 0;
  for (size_t i = 0; i < obj->component_count(); ++i) {
    Component* c = obj->component(i);
    H* h = dynamic_cast<H*>(c);
    if (!h) continue;
    if (n < kInline) inline_targets[n++] = {c, h};
    else more.emplace_back(c, h);
  }
  auto call = [&](Component* c, H* h) {
    // An earlier handler may have destroyed c, and its flag is still read here, so this relies on
    // destroyed components staying in memory until the calls are over.
    if (!c->destroyed() && c->is_active_and_enabled()) fn(*h);
  };
  for (size_t i = 0; i < n; ++i) call(inline_targets[i].first, inline_targets[i].second);
  for (auto& [c, h] : more) call(c, h);
}

template <class H, class F>
GameObject* execute_hierarchy(GameObject* start, F&& fn) {
  // Only the nearest object with a running H is called, not its ancestors. The result may be null,
  // or an object that a handler has just destroyed.
  GameObject* target = handler_object<H>(start);
  execute<H>(target, fn);
  return target;
}

}  // namespace

EventSystem* EventSystem::find(Scene& scene) {
  for (size_t i = 0; i < scene.root_count(); ++i) {
    GameObject* root = scene.root(i);
    if (!root->active_self()) continue;
    if (EventSystem* es = root->get_component<EventSystem>(); es && es->is_active_and_enabled()) return es;
  }
  return nullptr;
}

EventSystem::EventSystem() = default;

// A copy takes the settings only. Canvases, selection and pointer state belong to the original;
// the copy collects its canvases in on_enable.
EventSystem::EventSystem(const EventSystem& o)
    : ComponentOf<EventSystem>(o),
      drag_threshold(o.drag_threshold),
      double_click_time(o.double_click_time),
      screen_(o.screen_) {}

EventSystem::~EventSystem() = default;

void EventSystem::set_screen_size(Vec2 pixels) {
  if (pixels.x < 1) pixels.x = 1;
  if (pixels.y < 1) pixels.y = 1;
  screen_ = pixels;
}

void EventSystem::describe(Fields& f) {
  f.number("dragThreshold", drag_threshold);
  f.number("doubleClickTime", double_click_time);
}

void EventSystem::on_enable() {
  // Canvases enabled before this system (earlier in the same load) register now.
  canvases_.clear();
  for (size_t i = 0; i < scene().root_count(); ++i) {
    GameObject* root = scene().root(i);
    for (Canvas* c : root->get_components_in_children<Canvas>()) {
      if (!c->is_active_and_enabled()) continue;
      // A canvas that another running system holds stays there; any other is taken over.
      if (EventSystem* other = c->system_.get(); other && other != this && other->is_active_and_enabled()) continue;
      c->system_ = this;
      register_canvas(*c);
    }
  }
}

void EventSystem::on_disable() {
  for (Canvas* c : canvases_)
    if (c->system_.get() == this) c->system_ = nullptr;
  canvases_.clear();
  hits_.clear();
  hovered_chain_.clear();
  // Presses, drags, hovering and the selection end here without their up, end-drag, exit or
  // deselect calls.
  for (PointerEventData& d : data_) d = PointerEventData{};
  selected_ = nullptr;
}

// Drawing order: world-space canvases first (drawn below), then by sort order, then hierarchy order.
bool EventSystem::draws_before(const Canvas* a, const Canvas* b) {
  // The mode outranks the sort order: a world-space canvas with order 10 still draws below an
  // overlay canvas with order -5.
  const bool wa = a->render_mode() == Canvas::RenderMode::WorldSpace;
  const bool wb = b->render_mode() == Canvas::RenderMode::WorldSpace;
  if (wa != wb) return wa;
  if (a->sort_order() != b->sort_order()) return a->sort_order() < b->sort_order();
  return a->order_key_ < b->order_key_;
}

void EventSystem::register_canvas(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) != canvases_.end()) return;
  sort_canvases();  // the others' keys are current, so the new one lands in its place
  c.take_order_key();
  canvases_.insert(std::upper_bound(canvases_.begin(), canvases_.end(), &c, draws_before), &c);
}

void EventSystem::unregister_canvas(Canvas& c) {
  auto it = std::find(canvases_.begin(), canvases_.end(), &c);
  if (it != canvases_.end()) canvases_.erase(it);
}

// Runs after a canvas changed its sort order or mode. The canvas is taken out first because
// upper_bound needs the rest to be sorted, and its old spot may no longer fit. Its key is kept,
// since its place in the hierarchy did not change.
void EventSystem::place_canvas(Canvas& c) {
  auto it = std::find(canvases_.begin(), canvases_.end(), &c);
  if (it == canvases_.end()) return;
  canvases_.erase(it);
  canvases_.insert(std::upper_bound(canvases_.begin(), canvases_.end(), &c, draws_before), &c);
}

// Keys change only when siblings are reordered or objects move: take them again then, and restore
// the order by insertion (stable, in place; the list is nearly in order already).
void EventSystem::sort_canvases() {
  const uint64_t version = scene().sibling_order_version();
  if (version == order_version_) return;
  order_version_ = version;
  // Every key is renewed before the first comparison; old and new keys would describe different
  // hierarchies.
  for (Canvas* c : canvases_) c->take_order_key();
  for (size_t i = 1; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i];
    size_t j = i;
    for (; j > 0 && draws_before(c, canvases_[j - 1]); --j) canvases_[j] = canvases_[j - 1];
    canvases_[j] = c;
  }
}

const std::vector<Canvas*>& EventSystem::canvases() {
  sort_canvases();
  return canvases_;
}

void EventSystem::refresh_canvas(Canvas& c, Camera* main_camera) {
  if (!c.is_active_and_enabled() || c.nested()) return;
  CanvasFrame frame;
  if (!c.frame(screen_, frame, main_camera)) {
    c.tree().invalidate();
    return;
  }
  c.tree().refresh(c.game_object(), frame, *measurer_);
}

void EventSystem::refresh_canvases() {
  sort_canvases();
  // World canvases share the main camera: look it up once per pass.
  Camera* main_camera = nullptr;
  bool looked = false;
  for (Canvas* c : canvases_) {
    // The search waits for the first world canvas without a camera of its own, so other canvases
    // cost none. looked also remembers a search that found nothing.
    if (!looked && c->render_mode() == Canvas::RenderMode::WorldSpace && !c->world_camera) {
      if (!render_) render_ = RenderSystem::find(scene());
      main_camera = render_ ? render_->main_camera() : nullptr;
      looked = true;
    }
    refresh_canvas(*c, main_camera);
  }
}

void EventSystem::raycast_all(Vec2 screen, std::vector<RaycastResult>& out) {
  refresh_canvases();  // does nothing where nothing changed
  out.clear();
  // Goes from the last canvas to the first, so the topmost hits come first and update() can take
  // the front one as the object under the pointer. The decrement sits in the condition because k
  // is unsigned: with two canvases the body sees 1, then 0.
  for (size_t k = canvases_.size(); k-- > 0;) {
    Canvas* c = canvases_[k];
    if (!c->raycast() || c->nested() || !c->is_active_and_enabled()) continue;
    scratch_hits_.clear();
    c->tree().raycast(screen, scratch_hits_);
    for (int i : scratch_hits_) {
      const UiNode& n = c->tree().nodes()[static_cast<size_t>(i)];
      // The handle goes along because hits_ is kept between updates, when the plain pointer may be
      // stale.
      out.push_back({n.object, Handle<GameObject>(n.object), c, i, n.screen});
    }
  }
}

std::vector<RaycastResult> EventSystem::raycast_all(Vec2 screen) {
  std::vector<RaycastResult> out;
  raycast_all(screen, out);
  return out;
}

bool EventSystem::is_pointer_over_ui_tagged(std::string_view tag) const {
  for (const RaycastResult& r : hits_)
    if (const GameObject* o = r.handle.get(); o && o->tag() == tag) return true;
  return false;
}

// A press that began on UI stays hidden from these three queries through its hold and release,
// even when the pointer leaves the UI; one that began elsewhere stays visible over it. The flag is
// set in update(), so ask after it.
bool EventSystem::world_button_down(PointerButton b) const {
  return input_.button_down(b) && !press_on_ui_[idx(b)];
}
bool EventSystem::world_button_held(PointerButton b) const {
  return input_.button_held(b) && !press_on_ui_[idx(b)];
}
bool EventSystem::world_button_up(PointerButton b) const {
  return input_.button_up(b) && !press_on_ui_[idx(b)];
}

// Also true away from the UI while a press that began on it lasts. release_pending_ extends that
// to the frame of the release, when the button is no longer held.
bool EventSystem::ui_has_pointer() const {
  if (!hits_.empty()) return true;
  for (size_t i = 0; i < 3; ++i)
    if (press_on_ui_[i] && (input_.button_held(static_cast<PointerButton>(i)) || release_pending_[i])) return true;
  return false;
}

InputField* EventSystem::focused_field() const {
  GameObject* s = selected_.get();
  return s ? s->get_component<InputField>() : nullptr;
}

void EventSystem::set_selected(GameObject* obj) {
  GameObject* old = selected_.get();
  if (old == obj) return;
  // Stored before on_deselect runs, so that a selection made inside that handler is not
  // overwritten afterwards.
  selected_ = obj;
  execute<Selectable>(old, [](Selectable& s) { s.on_deselect(); });
  // The deselect may have selected something else already; only the latest choice gets on_select.
  if (selected_.get() == obj) execute<Selectable>(obj, [](Selectable& s) { s.on_select(); });
}

void EventSystem::update() {
  // An unchanged serial means that no input frame was begun since the last update, so one is begun
  // here; otherwise the frame already begun is used.
  if (input_.frame_serial() == input_serial_) input_.begin_frame();
  input_serial_ = input_.frame_serial();
  refresh_canvases();

  const Vec2 pos = input_.pointer_position();
  raycast_all(pos, hits_);
  GameObject* current = hits_.empty() ? nullptr : hits_.front().object;

  for (size_t i = 0; i < 3; ++i) {
    // Last update's release takes effect only now, so the world and UI queries counted its whole
    // frame as part of the press.
    if (release_pending_[i]) press_on_ui_[i] = release_pending_[i] = false;
    PointerEventData& d = data_[i];
    d.button = static_cast<PointerButton>(i);
    d.position = pos;
    d.delta = input_.pointer_delta();
    d.pointer_current = current;
  }
  for (size_t i = 0; i < 3; ++i) {
    const auto b = static_cast<PointerButton>(i);
    if (input_.button_down(b)) {
      press_on_ui_[i] = current != nullptr;
      press(b, current);
    }
    // Runs in the release frame too, so that a quick move which crosses the threshold in that
    // frame becomes a drag before release() decides about a click.
    if (input_.button_held(b) || input_.button_up(b)) drag(b);
    if (input_.button_up(b)) {
      release(b, current);
      release_pending_[i] = true;
    }
  }
  hover(current);

  const Vec2 wheel = input_.wheel();
  if (wheel.x != 0 || wheel.y != 0) {
    PointerEventData& d = data_[0];
    d.scroll_delta = wheel;
    execute_hierarchy<ScrollHandler>(current, [&](ScrollHandler& h) { h.on_scroll(d); });
    // Hover and scrolling share the first button's data; clearing the delta keeps it out of later
    // events.
    d.scroll_delta = {};
  }

  // Comes before the keyboard step, so a field that was just hidden gets no typing.
  if (GameObject* s = selected_.get(); s && !s->active_in_hierarchy()) set_selected(nullptr);
  if (InputField* field = focused_field(); field && field->is_active_and_enabled())
    field->process_keyboard(input_);
}

void EventSystem::press(PointerButton b, GameObject* current) {
  PointerEventData& d = data_[idx(b)];
  d.eligible_for_click = true;
  d.dragging = false;
  d.used = false;
  d.press_position = d.position;
  d.raw_pointer_press = current;

  // A press on something that is not (inside) the selected object deselects it.
  if (GameObject* sel = selected_.get()) {
    GameObject* target = handler_object<Selectable>(current);
    if (target != sel) set_selected(nullptr);
  }

  GameObject* pressed = execute_hierarchy<PointerDownHandler>(current, [&](PointerDownHandler& h) { h.on_pointer_down(d); });
  // Without a down handler the nearest click handler counts as pressed, because release() clicks
  // only when the pressed object is also the click target.
  if (!pressed) pressed = handler_object<PointerClickHandler>(current);

  const double now = scene().time().unscaled_time;
  // The gap is measured from the previous press on the same object: with a limit of 0.3, presses
  // at 1.0, 1.2 and 1.6 count 1, 2 and 1.
  if (pressed && last_press_[idx(b)].get() == pressed && now - last_click_time_[idx(b)] < double_click_time)
    ++d.click_count;
  else
    d.click_count = 1;
  last_press_[idx(b)] = pressed;
  last_click_time_[idx(b)] = now;

  d.pointer_press = pressed;
  d.press_time = now;
  d.pointer_drag = handler_object<DragHandler>(current);
}

void EventSystem::drag(PointerButton b) {
  PointerEventData& d = data_[idx(b)];
  GameObject* target = d.pointer_drag.get();
  if (!target) {
    d.dragging = false;
    return;
  }
  if (!d.dragging) {
    // Until the threshold is reached the press can still become a click. With a threshold of 10, a
    // move of 6 across and 8 up has length 10 and starts the drag.
    if ((d.position - d.press_position).length() < drag_threshold) return;
    d.dragging = true;
    d.eligible_for_click = false;
    execute<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.on_begin_drag(d); });
    // The press goes to its object's up handler now: no click will follow.
    if (GameObject* pressed = d.pointer_press.get(); pressed && pressed != target) {
      execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.on_pointer_up(d); });
      // Cleared so that release() does not send a second up call. If the drag target is itself the
      // pressed object, its up call waits for release().
      d.pointer_press = nullptr;
    }
  }
  if (d.delta.x != 0 || d.delta.y != 0 || d.dragging) {
    // Looked up again, since on_begin_drag may have destroyed the target.
    if (GameObject* t = d.pointer_drag.get())
      execute<DragHandler>(t, [&](DragHandler& h) { h.on_drag(d); });
  }
}

void EventSystem::release(PointerButton b, GameObject* current) {
  // The order is up, click, drop, end of drag. dragging and pointer_drag stay set until the last
  // call, so drop and end-drag handlers can still read them, and the end-drag handler runs after
  // the drop has taken effect.
  PointerEventData& d = data_[idx(b)];
  d.pointer_current = current;
  GameObject* pressed = d.pointer_press.get();
  execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.on_pointer_up(d); });

  GameObject* click_target = handler_object<PointerClickHandler>(current);
  // A click needs the same object at press and release, no drag in between, and an object that
  // survived its own up handler.
  if (pressed && pressed == click_target && d.eligible_for_click && !pressed->destroyed())
    execute<PointerClickHandler>(click_target, [&](PointerClickHandler& h) { h.on_pointer_click(d); });

  if (d.dragging && d.pointer_drag)
    execute_hierarchy<DropHandler>(current, [&](DropHandler& h) { h.on_drop(d); });

  d.eligible_for_click = false;
  d.pointer_press = nullptr;
  d.raw_pointer_press = nullptr;
  if (d.dragging) {
    if (GameObject* t = d.pointer_drag.get())
      execute<EndDragHandler>(t, [&](EndDragHandler& h) { h.on_end_drag(d); });
  }
  d.dragging = false;
  d.pointer_drag = nullptr;
}

// Exit for the objects the pointer left and enter for those it reached, below their common
// ancestor; children before parents.
void EventSystem::hover(GameObject* current) {
  PointerEventData& d = data_[0];
  GameObject* old = d.pointer_enter.get();
  // A null old with a chain left means that the hovered object was destroyed; its ancestors may
  // still need their exit calls.
  if (old == current && (current || hovered_chain_.empty())) return;

  // Everything hovered that is not an ancestor of (or) the new target gets an exit.
  std::vector<GameObject*> leaving;
  for (Handle<GameObject>& h : hovered_chain_) {
    GameObject* o = h.get();
    if (o && !(current && current->is_child_of(*o))) leaving.push_back(o);
  }
  // Moving between two rows of one list, the old row gets an exit, the list and its ancestors are
  // kept without a call, and the new row gets an enter.
  std::vector<Handle<GameObject>> kept;
  for (Handle<GameObject>& h : hovered_chain_) {
    GameObject* o = h.get();
    if (o && current && current->is_child_of(*o)) kept.push_back(h);
  }
  d.pointer_enter = current;
  for (GameObject* o : leaving)
    execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.on_pointer_exit(d); });

  // Enter for the new chain up to the first object already hovered.
  std::vector<GameObject*> entering;
  for (GameObject* o = current; o; o = o->parent()) {
    bool already = false;
    for (Handle<GameObject>& h : kept)
      if (h.get() == o) already = true;
    if (already) break;
    entering.push_back(o);
  }
  hovered_chain_ = std::move(kept);
  for (GameObject* o : entering) hovered_chain_.push_back(o);
  for (GameObject* o : entering)
    execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.on_pointer_enter(d); });
}

}  // namespace platform

namespace platform {

void EventSystem::draw(DrawList& list) {
  refresh_canvases();  // what changed since the frame's first pass
  if (!render_) render_ = RenderSystem::find(scene());  // kept: no search per frame
  const SpriteLibrary* sprites = render_ ? &render_->sprites() : nullptr;
  const Rect screen{0, 0, screen_.x, screen_.y};
  for (Canvas* c : canvases_) {
    if (!c->is_active_and_enabled() || c->nested()) continue;
    const std::vector<UiNode>& nodes = c->tree().nodes();
    if (nodes.empty()) continue;
    UiDrawContext ctx{list, *measurer_, c->tree().frame().map, 1, sprites};
    mask_ends_.clear();
    for (size_t i = 0; i < nodes.size(); ++i) {
      // A node's end is the index just past its subtree, where its clip stops: a mask at node 2
      // with end 5 clips nodes 3 and 4. Nested masks can end at the same node, hence the loop.
      while (!mask_ends_.empty() && static_cast<int>(i) >= mask_ends_.back()) {
        list.pop_clip();
        mask_ends_.pop_back();
      }
      const UiNode& n = nodes[i];
      Graphic* g = n.graphic;
      // Only the graphic of an off-screen node is skipped; its children are still visited, as they
      // may lie on the screen.
      const bool visible = n.screen.right() > screen.x && n.screen.x < screen.right() &&
                           n.screen.top() > screen.y && n.screen.y < screen.top();
      if (g && g->is_active_and_enabled() && n.alpha > 0 && visible) {
        ctx.alpha = n.alpha;
        g->draw(ctx, n);
      }
      // Pushed after the node's own graphic was drawn, so a mask clips what is below it and not
      // itself.
      if (n.mask && n.mask->is_active_and_enabled()) {
        list.push_clip(n.screen);
        mask_ends_.push_back(n.end);
      }
    }
    // Masks whose subtree reaches the end of the list are still open here; without this their
    // clips would carry over to the next canvas.
    while (!mask_ends_.empty()) {
      list.pop_clip();
      mask_ends_.pop_back();
    }
  }
}

}  // namespace platform
