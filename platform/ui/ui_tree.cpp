/*
 * Keeps a canvas's active objects as a flat pre-order array and derives their sizes, layout,
 * screen rects, clips and group state from it. A refresh first decides whether the structure must
 * be built again, then picks one of three amounts of work: full layout, all rects, or only marked
 * subtrees. Because a parent's index is lower than its children's, a forward loop carries values
 * down and a backward loop carries them up. A node's `end` lets a loop jump over a whole subtree.
 * Clearing the marks and storing the watched settings come last, as the baseline for the next
 * refresh.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace platform {

namespace {

// Lets the layout code run once per axis with the same formulas: axis 0 is x, and 1 is y.
float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

bool active(const Component* c) { return c && c->is_active_and_enabled(); }

// Rects that do not overlap give an empty rect, not a negative one: spans 0..10 and 20..30 give x0
// = 20, x1 = 10 and a width of 0.
Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.right(), b.right()), y1 = std::min(a.top(), b.top());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void UiTree::refresh(GameObject& root, const CanvasFrame& frame, const TextMeasurer& measurer) {
  // A different measurer counts as a resize, since the preferred sizes of graphics are computed
  // with it. Both comparisons must come before frame_ and measurer_ are overwritten below.
  const bool resized = nodes_.empty() || !(frame.root_size == frame_.root_size) || &measurer != measurer_;
  const bool moved = !(frame == frame_);
  frame_ = frame;
  measurer_ = &measurer;
  const bool settings = watched_changed();
  if (!resized && !moved && !settings && root.ui_marks() == 0) return;  // nothing changed

  const bool rebuild = nodes_.empty() || nodes_.front().alive.get() != &root || !structure_holds();
  if (rebuild) {
    nodes_.clear();
    comps_.clear();
    build(root, -1);
    finish_build();
    ++rebuilds_;
  }
  // Layout again when a marked object is laid out by a layout or holds one below it.
  bool layout = has_layout_ && (rebuild || resized || settings);
  for (size_t i = 0; has_layout_ && !layout && i < nodes_.size();) {
    const UiNode& n = nodes_[i];
    const uint8_t marks = n.object->ui_marks();
    // Skipping the subtree relies on a change further down leaving a mark on the objects above it
    // as well.
    if (marks == 0) {
      i = static_cast<size_t>(n.end);
      continue;
    }
    if ((marks & GameObject::kUiSelf) && (n.in_layout || holds_layout_[i])) layout = true;
    ++i;
  }

  if (layout) {
    // Widths must be settled before heights, because a graphic's preferred height is asked for at
    // the node's current width. With the axes swapped, wrapped text would be measured at a stale
    // width.
    layout_axis(0, measurer);
    layout_axis(1, measurer);
    ++layouts_;
    compute_rects(0, static_cast<int>(nodes_.size()));
  } else if (rebuild || resized || moved || settings) {
    size_all();
    compute_rects(0, static_cast<int>(nodes_.size()));
  } else {
    // Only the subtrees below marked objects.
    for (size_t i = 0; i < nodes_.size();) {
      const UiNode& n = nodes_[i];
      const uint8_t marks = n.object->ui_marks();
      if (marks & GameObject::kUiSelf) {
        // The parent of this node is not marked itself, or its whole subtree would already have
        // been handled, so its size and rect from an earlier pass still hold. Within the subtree,
        // the ascending order sizes each parent before its children.
        for (int k = static_cast<int>(i); k < n.end; ++k) {
          size_axis(k, 0);
          size_axis(k, 1);
        }
        compute_rects(static_cast<int>(i), n.end);
        i = static_cast<size_t>(n.end);
      } else {
        i = marks ? i + 1 : static_cast<size_t>(n.end);
      }
    }
  }
  // The marks can go only now, as the structure check, the layout decision and the partial pass
  // all read them. The settings are then stored again, so the next refresh compares against what
  // this one used.
  for (UiNode& n : nodes_) n.object->clear_ui_marks();
  for (Watched& w : watched_) w = watch(w.node);
}

// Packs a node's settings into a value that can be compared whole. Flag bits are handed out in
// sequence for the components present, so a bit has no fixed meaning: the layout group's first
// flag is bit 8 after a canvas group, but bit 1 without one. Two snapshots are comparable only for
// the same node of the same build.
UiTree::Watched UiTree::watch(int node) const {
  const UiNode& n = nodes_[static_cast<size_t>(node)];
  Watched w;
  w.node = node;
  uint32_t bit = 1;
  auto flag = [&](bool on) {
    if (on) w.flags |= bit;
    bit <<= 1;
  };
  if (n.group) {
    w.values[0] = n.group->alpha;
    flag(n.group->interactable), flag(n.group->blocks_raycasts), flag(n.group->ignore_parent_groups);
  }
  if (n.layout) {
    const LayoutGroup& g = *n.layout;
    w.values[1] = g.padding.left, w.values[2] = g.padding.right, w.values[3] = g.padding.top;
    w.values[4] = g.padding.bottom, w.values[5] = g.spacing;
    w.values[6] = static_cast<float>(g.child_alignment);
    flag(g.control_child_width), flag(g.control_child_height), flag(g.expand_child_width), flag(g.expand_child_height);
  }
  if (n.fitter) flag(n.fitter->fit_width), flag(n.fitter->fit_height);
  if (n.element) {
    w.values[7] = n.element->preferred_width, w.values[8] = n.element->preferred_height;
    flag(n.element->ignore_layout);
  }
  return w;
}

bool UiTree::watched_changed() const {
  for (const Watched& w : watched_)
    if (!(watch(w.node) == w)) return true;
  return false;
}

// The structure below every marked object still matches the nodes.
bool UiTree::structure_holds() const {
  // Follows kUiBelow marks down and jumps over every subtree without one. A node marked kUiSelf is
  // compared with its object first, so by the time the walk enters its children they are known to
  // be the same objects.
  for (size_t i = 0; i < nodes_.size();) {
    const UiNode& n = nodes_[i];
    const GameObject* obj = n.alive.get();
    if (!obj) return false;
    const uint8_t marks = obj->ui_marks();
    if ((marks & GameObject::kUiSelf) && !node_matches(i)) return false;
    i = marks & GameObject::kUiBelow ? i + 1 : static_cast<size_t>(n.end);
  }
  return true;
}

// The node's object has the same components and the same shown children as when it was built.
bool UiTree::node_matches(size_t i) const {
  const UiNode& n = nodes_[i];
  const GameObject& obj = *n.object;
  if (n.comp_count != obj.component_count()) return false;
  for (uint32_t k = 0; k < n.comp_count; ++k)
    if (comps_[n.comp_first + k].get() != obj.component(k)) return false;
  // Walks the node's direct children by jumping from one subtree end to the next. With i = 4, end
  // = 9 and children at 5 (end 7) and 7 (end 9), c goes 5, 7, 9 and matches. If the last child was
  // hidden, c stops at 7 and the node no longer matches.
  size_t c = i + 1;
  for (size_t k = 0; k < obj.child_count(); ++k) {
    const GameObject* child = obj.child(k);
    if (!child->active_self()) continue;
    if (c >= static_cast<size_t>(n.end) || nodes_[c].alive.get() != child) return false;
    c = static_cast<size_t>(nodes_[c].end);
  }
  return c == static_cast<size_t>(n.end);
}

// Adds the object and then its active children recursively; an inactive child is left out with
// everything below it. When an object has several components of one kind, the first is used,
// although all of them enter the snapshot.
void UiTree::build(GameObject& obj, int parent) {
  const int index = static_cast<int>(nodes_.size());
  UiNode n;
  n.object = &obj;
  n.alive = &obj;
  n.parent = parent;
  n.comp_first = static_cast<uint32_t>(comps_.size());
  n.comp_count = static_cast<uint32_t>(obj.component_count());
  for (size_t k = 0; k < obj.component_count(); ++k) {
    Component* c = obj.component(k);
    comps_.emplace_back(c);
    if (!n.graphic) n.graphic = dynamic_cast<Graphic*>(c);
    if (!n.group) n.group = dynamic_cast<CanvasGroup*>(c);
    if (!n.layout) n.layout = dynamic_cast<LayoutGroup*>(c);
    if (!n.fitter) n.fitter = dynamic_cast<ContentSizeFitter*>(c);
    if (!n.element) n.element = dynamic_cast<LayoutElement*>(c);
    if (!n.mask) n.mask = dynamic_cast<RectMask*>(c);
  }
  // The hint lets find() go straight to this node instead of searching the array.
  obj.set_ui_node_hint(index);
  nodes_.push_back(n);
  for (size_t c = 0; c < obj.child_count(); ++c) {
    GameObject* child = obj.child(c);
    if (child->active_self()) build(*child, index);
  }
  // Written through the index because the recursive calls may have reallocated nodes_, which would
  // leave a reference to the element dangling.
  nodes_[static_cast<size_t>(index)].end = static_cast<int>(nodes_.size());
}

// Layout roles, the subtrees that hold layouts, and the nodes whose settings are compared.
void UiTree::finish_build() {
  has_layout_ = false;
  watched_.clear();
  holds_layout_.assign(nodes_.size(), 0);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    UiNode& n = nodes_[i];
    // Roles depend on which components exist, not on whether they are enabled; layout_axis and
    // preferred test that when they run.
    const bool child_of_group = n.parent >= 0 && nodes_[static_cast<size_t>(n.parent)].layout &&
                                !(n.element && n.element->ignore_layout);
    n.in_layout = n.layout || n.fitter || child_of_group;
    has_layout_ = has_layout_ || n.layout || n.fitter;
    if (n.group || n.layout || n.fitter || n.element) watched_.push_back(watch(static_cast<int>(i)));
  }
  // Going backwards reaches children before their parent, so one pass carries the flag from a
  // nested layout up to the root.
  for (size_t i = nodes_.size(); i-- > 0;) {
    const UiNode& n = nodes_[i];
    if (n.layout || n.fitter) holds_layout_[i] = 1;
    if (holds_layout_[i] && n.parent >= 0) holds_layout_[static_cast<size_t>(n.parent)] = 1;
  }
}

void UiTree::size_all() {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    size_axis(static_cast<int>(i), 0);
    size_axis(static_cast<int>(i), 1);
  }
}

// The anchors take a share of the parent's size, and the object's own size is added to it. Anchors
// 0 to 1 in an 800 wide parent with a size of -20 give 780; equal anchors give the size alone. The
// parent's size must already be computed for this axis.
void UiTree::size_axis(int i, int axis) {
  UiNode& n = nodes_[static_cast<size_t>(i)];
  if (n.parent < 0) {
    at(n.size, axis) = at(frame_.root_size, axis);
    return;
  }
  const UiRect& r = std::as_const(*n.object).rect();
  const float parent = at(nodes_[static_cast<size_t>(n.parent)].size, axis);
  at(n.size, axis) = (at(r.anchor_max, axis) - at(r.anchor_min, axis)) * parent + at(r.size, axis);
}

// One axis of layout: sizes top-down, preferred sizes bottom-up (fitters apply theirs), then each
// group places its children top-down so nested groups see their final size.
void UiTree::layout_axis(int axis, const TextMeasurer& m) {
  const int count = static_cast<int>(nodes_.size());
  for (int i = 0; i < count; ++i) size_axis(i, axis);
  // Backwards, so that a group finds its children's preferred and fitted sizes ready when it adds
  // them up.
  for (int i = count - 1; i >= 0; --i) {
    UiNode& n = nodes_[static_cast<size_t>(i)];
    if (!n.in_layout) continue;
    const float p = preferred(i, axis, m);
    at(n.preferred, axis) = p;
    if (active(n.fitter) && (axis == 0 ? n.fitter->fit_width : n.fitter->fit_height) && n.parent >= 0) {
      // Inverts the formula of size_axis so that it yields p again for the same parent size. With
      // anchors 0 to 1, a parent of 800 and p = 300, the stored size is -500, and 800 - 500 = 300.
      // The root is excluded because its size comes from the frame.
      UiRect& r = n.object->layout_rect();
      const float parent = at(nodes_[static_cast<size_t>(n.parent)].size, axis);
      at(r.size, axis) = p - (at(r.anchor_max, axis) - at(r.anchor_min, axis)) * parent;
      at(n.size, axis) = p;
    }
  }
  for (int i = 0; i < count; ++i) {
    // Sized again because placing the parent, or fitting it, may have changed what this node's
    // anchors resolve to.
    size_axis(i, axis);
    if (active(nodes_[static_cast<size_t>(i)].layout)) place_children(i, axis);
  }
}

// The first source that applies wins: a layout element, the layout group's content, the graphic,
// and last the current size. A negative value in the layout element means unset and falls through
// to the next source.
float UiTree::preferred(int i, int axis, const TextMeasurer& m) {
  UiNode& n = nodes_[static_cast<size_t>(i)];
  if (active(n.element)) {
    const float p = axis == 0 ? n.element->preferred_width : n.element->preferred_height;
    if (p >= 0) return p;
  }
  if (active(n.layout)) {
    const LayoutGroup& g = *n.layout;
    // True along the direction in which the group stacks its children: y for a vertical group, x
    // for a horizontal one. Sizes add up there, while across it the largest child counts. Widths
    // 100 and 60 with spacing 10 and padding 5 on both sides give 180 when stacked horizontally,
    // and 110 in a vertical group.
    const bool main = (axis == 1) == g.vertical();
    const bool control = axis == 0 ? g.control_child_width : g.control_child_height;
    float total = 0;
    int k = 0;
    for (int c = i + 1; c < n.end; c = nodes_[static_cast<size_t>(c)].end) {
      const UiNode& child = nodes_[static_cast<size_t>(c)];
      if (child.element && child.element->ignore_layout) continue;
      const float s = control ? at(child.preferred, axis) : at(child.size, axis);
      total = main ? total + s : std::max(total, s);
      ++k;
    }
    if (main && k > 1) total += g.spacing * static_cast<float>(k - 1);
    const float pad = axis == 0 ? g.padding.left + g.padding.right : g.padding.top + g.padding.bottom;
    return pad + total;
  }
  if (active(n.graphic) && n.graphic->has_preferred_size())
    return axis == 0 ? n.graphic->preferred_width(m) : n.graphic->preferred_height(m, n.size.x);
  return at(n.size, axis);
}

void UiTree::place_children(int i, int axis) {
  const UiNode& n = nodes_[static_cast<size_t>(i)];
  const LayoutGroup& g = *n.layout;
  const bool main = (axis == 1) == g.vertical();
  const bool control = axis == 0 ? g.control_child_width : g.control_child_height;
  const bool expand = axis == 0 ? g.expand_child_width : g.expand_child_height;
  const float lead = axis == 0 ? g.padding.left : g.padding.top;
  const float inner = at(n.size, axis) - (axis == 0 ? g.padding.left + g.padding.right
                                                    : g.padding.top + g.padding.bottom);
  const int a = static_cast<int>(g.child_alignment);
  // The alignment value is read as a 3 by 3 grid in rows: the remainder picks the column and the
  // quotient the row, each giving 0, 0.5 or 1. A value of 5 is column 2, row 1, so 1 across and
  // 0.5 down.
  const float align = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;

  scratch_.clear();
  for (int c = i + 1; c < n.end; c = nodes_[static_cast<size_t>(c)].end) {
    const UiNode& child = nodes_[static_cast<size_t>(c)];
    if (child.element && child.element->ignore_layout) continue;
    scratch_.push_back(c);
  }
  // Also keeps the child count minus one below from wrapping around, as it is unsigned.
  if (scratch_.empty()) return;

  auto size_of = [&](int c) {
    const UiNode& child = nodes_[static_cast<size_t>(c)];
    return control ? at(child.preferred, axis) : at(child.size, axis);
  };
  if (!main) {
    for (int c : scratch_) {
      // Across the stacking direction each child is placed on its own, and it fills the inner size
      // only when the group both controls and expands that axis.
      const float s = control && expand ? inner : size_of(c);
      set_axis(c, axis, lead + (inner - s) * align, s);
    }
    return;
  }
  float total = g.spacing * static_cast<float>(scratch_.size() - 1);
  for (int c : scratch_) total += size_of(c);
  float extra = 0;
  // Free space is shared equally, on top of each child's preferred size. With inner = 300,
  // preferred sizes 50 and 100 and spacing 10, total is 160 and extra is 70, giving 120 and 170.
  // Setting total to inner then leaves nothing for the alignment to shift.
  if (control && expand && total < inner) {
    extra = (inner - total) / static_cast<float>(scratch_.size());
    total = inner;
  }
  // When the children need more than the inner size, this difference is negative, so centred
  // content sticks out equally on both sides.
  float pos = lead + (inner - total) * align;
  for (int c : scratch_) {
    const float s = size_of(c) + extra;
    set_axis(c, axis, pos, s);
    pos += s + g.spacing;
  }
}

// Puts a child at `offset` from the parent's left (x) or top (y) edge with `size` along the axis.
void UiTree::set_axis(int i, int axis, float offset, float size) {
  UiNode& n = nodes_[static_cast<size_t>(i)];
  UiRect& r = n.object->layout_rect();
  if (axis == 0) {
    r.anchor_min.x = r.anchor_max.x = 0;
    r.size.x = size;
    r.anchored_position.x = offset + r.pivot.x * size;
  } else {
    // The y axis points up while offsets count down from the top edge, so the anchor sits at the
    // top and the position is negated. An offset of 10, a size of 40 and a pivot of 0.5 put the
    // pivot at -30.
    r.anchor_min.y = r.anchor_max.y = 1;
    r.size.y = size;
    r.anchored_position.y = -(offset + (1 - r.pivot.y) * size);
  }
  at(n.size, axis) = size;
}

// Expects the sizes of the range to be final and, unless it starts at the root, the parent of its
// first node to be up to date.
void UiTree::compute_rects(int first, int end) {
  rects_computed_ += end - first;
  for (size_t i = static_cast<size_t>(first); i < static_cast<size_t>(end); ++i) {
    UiNode& n = nodes_[i];
    const UiRect& r = std::as_const(*n.object).rect();
    if (n.parent < 0) {
      n.pivot_pos = frame_.root_pivot_pos;
      n.scale = frame_.root_scale;
      n.alpha = 1;
      n.raycast = true;
      n.interactable = true;
      n.has_clip = false;
    } else {
      const UiNode& p = nodes_[static_cast<size_t>(n.parent)];
      const UiRect& pr = std::as_const(*p.object).rect();
      // The anchor reference point in the parent's local space (origin at the parent's pivot).
      const Vec2 ref{-pr.pivot.x * p.size.x + (r.anchor_min.x + (r.anchor_max.x - r.anchor_min.x) * r.pivot.x) * p.size.x,
                     -pr.pivot.y * p.size.y + (r.anchor_min.y + (r.anchor_max.y - r.anchor_min.y) * r.pivot.y) * p.size.y};
      const Vec2 local = ref + r.anchored_position;
      // The offset is scaled by the parent's scale only. The object's own scale therefore resizes
      // it around its pivot without moving the pivot.
      n.pivot_pos = {p.pivot_pos.x + local.x * p.scale.x, p.pivot_pos.y + local.y * p.scale.y};
      const Vec3 ls = n.object->local_scale();
      n.scale = {p.scale.x * ls.x, p.scale.y * ls.y};
      n.alpha = p.alpha;
      n.raycast = p.raycast;
      n.interactable = p.interactable;
      // The parent's mask is tested here, not the node's own, so a mask clips what lies below it
      // but not its own graphic. Nested masks narrow the clip to their overlap.
      if (active(p.mask)) {
        n.clip = p.has_clip ? intersect(p.clip, p.screen) : p.screen;
        n.has_clip = true;
      } else {
        n.clip = p.clip;
        n.has_clip = p.has_clip;
      }
    }
    const Vec2 scaled{n.size.x * n.scale.x, n.size.y * n.scale.y};
    const Vec2 a{n.pivot_pos.x - r.pivot.x * scaled.x, n.pivot_pos.y - r.pivot.y * scaled.y};
    // A negative scale puts a + scaled to the left of or below a; normalizing keeps width and
    // height from going negative.
    n.rect = CanvasToScreen::normalized(a, a + scaled);
    n.screen = frame_.map.map(n.rect);
    if (active(n.group)) {
      const CanvasGroup& g = *n.group;
      // Replaces the inherited values instead of combining them. Under a parent alpha of 0.5, a
      // group with alpha 0.5 ends at 0.25, or at 0.5 when it ignores its parents.
      if (g.ignore_parent_groups) {
        n.alpha = g.alpha;
        n.raycast = g.blocks_raycasts;
        n.interactable = g.interactable;
      } else {
        n.alpha *= g.alpha;
        n.raycast = n.raycast && g.blocks_raycasts;
        n.interactable = n.interactable && g.interactable;
      }
    }
  }
}

int UiTree::find(const GameObject& obj) const {
  const int hint = obj.ui_node_hint();
  // A hint may be left over from another build, so it counts only if the node there still refers
  // to this object. Otherwise the array is searched.
  if (hint >= 0 && static_cast<size_t>(hint) < nodes_.size() && nodes_[static_cast<size_t>(hint)].alive.get() == &obj)
    return hint;
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].object == &obj) return static_cast<int>(i);
  return -1;
}

void UiTree::raycast(Vec2 screen, std::vector<int>& out) const {
  // Backwards through pre-order, so later siblings come before earlier ones and children before
  // their parents.
  for (size_t k = nodes_.size(); k-- > 0;) {
    const UiNode& n = nodes_[k];
    if (!n.raycast || !n.graphic) continue;
    if (!n.graphic->raycast_target() || !n.graphic->is_active_and_enabled()) continue;
    if (!n.screen.contains(screen)) continue;
    if (n.has_clip && !n.clip.contains(screen)) continue;
    out.push_back(static_cast<int>(k));
  }
}

}  // namespace platform
