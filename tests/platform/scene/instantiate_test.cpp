// Instantiating templates, destroying objects, handles, and scene changes.

#include <gtest/gtest.h>

#include "platform/loop/scene_fixture.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_event.h"
#include "tests/platform/scene/recorder.h"

namespace platform {
namespace {

// Headers read handles to types they only declare.
struct DeclaredOnly;
// Compiled while DeclaredOnly is still incomplete, so get() and operator-> must not need the full
// type. Moving the definition above this function would leave the test passing but prove nothing.
bool holds(const Handle<DeclaredOnly>& h) { return h.get() != nullptr && h.operator->() == h.get(); }
struct DeclaredOnly : ComponentOf<DeclaredOnly> {};

struct Label : ComponentOf<Label> {
  std::string text;
};

// A row of a list: references its own label (inside) and a manager (outside).
struct Row : ComponentOf<Row> {
  // label, icon and labels point into the row's own subtree, so a copy must point at its own
  // children. manager lies outside it and must stay shared.
  Handle<Label> label;
  Handle<GameObject> icon;
  Handle<GameObject> manager;
  std::vector<Handle<Label>> labels;
  SceneEvent on_click;
  int clicks = 0;
  void Click() { ++clicks; }
  // Lists the references, the event and the handler under their names. clicks is left out because
  // it only counts calls during a test.
  void describe(Fields& f) override {
    f.ref("label", label);
    f.ref("icon", icon);
    f.ref("manager", manager);
    f.refs("labels", labels);
    f.event("onClick", on_click);
    f.handler("Click", &Row::Click);
  }
};

class InstantiateTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the fixture must stay above the references
  // created from its scene.
  SceneFixture f;
  GameObject& manager = f.scene.create_object("Manager");
  GameObject& list = f.scene.create_object("List");
  GameObject& row_template = f.scene.create_template("Row");

  void SetUp() override {
    GameObject& text = f.scene.create_object("Text", &row_template);
    GameObject& icon = f.scene.create_object("Icon", &row_template);
    auto& label = text.add_component<Label>();
    auto& row = row_template.add_component<Row>();
    row.label = &label;
    row.icon = &icon;
    row.manager = &manager;
    row.labels = {&label};
    PersistentCall call;
    // The target is the template's own row, so a copy that kept this pointer would count its
    // clicks on the template.
    call.target = &row;
    call.handler = "Click";
    // The cast is unchecked, so the target set above has to be a Row.
    call.fn = [](Component& c, const HandlerArg&) { static_cast<Row&>(c).Click(); };
    row.on_click.add_call(call);
  }

  // Destroys every row and makes n new ones, the way list views are rebuilt.
  void rebuild(int n) {
    while (list.child_count() > 0) f.scene.destroy(*list.child(0));
    // The clearing loop before this ends only because destroy takes the child out of the list at
    // once. If removal waited for the end of the frame, child(0) would never change and the loop
    // would not finish.
    for (int i = 0; i < n; ++i) f.scene.instantiate(row_template, &list).set_name("Row" + std::to_string(i));
  }
};

TEST_F(InstantiateTest, TemplateCopiesKeepReferencesInsideEachCopy) {
  GameObject& a = f.scene.instantiate(row_template, &list);
  GameObject& b = f.scene.instantiate(row_template, &list);
  Row* ra = a.get_component<Row>();
  Row* rb = b.get_component<Row>();
  ASSERT_TRUE(ra && rb);
  EXPECT_EQ(ra->label.get(), a.find("Text")->get_component<Label>());
  EXPECT_EQ(rb->label.get(), b.find("Text")->get_component<Label>());
  EXPECT_EQ(ra->icon.get(), a.find("Icon"));
  EXPECT_EQ(rb->icon.get(), b.find("Icon"));
  ASSERT_EQ(rb->labels.size(), 1u);
  // The list entry and the single handle named the same label in the template, and must still
  // agree in the copy.
  EXPECT_EQ(rb->labels[0].get(), rb->label.get());
  // Outside references stay.
  EXPECT_EQ(ra->manager.get(), &manager);
  EXPECT_EQ(rb->manager.get(), &manager);
  // The template is untouched and not in the live scene.
  EXPECT_EQ(row_template.get_component<Row>()->label.get(), row_template.find("Text")->get_component<Label>());
  // A bare name is looked up among the scene's roots, and a template is not one of them.
  EXPECT_EQ(f.scene.find("Row"), nullptr);
  EXPECT_FALSE(row_template.in_scene());
  EXPECT_TRUE(a.in_scene());
  // Bound calls go to the copy's own component.
  rb->on_click.invoke();
  // Only the copy whose event was invoked counts a click, which shows that the call's target moved
  // with the copy.
  EXPECT_EQ(rb->clicks, 1);
  EXPECT_EQ(ra->clicks, 0);
  EXPECT_EQ(row_template.get_component<Row>()->clicks, 0);
}

TEST_F(InstantiateTest, CopyIsPlacedAtTheWorldPositionUnderItsParent) {
  list.set_local_position({100, 0, 0});
  GameObject& a = f.scene.instantiate(row_template, &list, Vec3{5, 6, 0});
  EXPECT_EQ(a.position(), (Vec3{5, 6, 0}));
  // The parent sits at x = 100, so world x = 5 becomes local x = 5 - 100 = -95.
  EXPECT_EQ(a.local_position(), (Vec3{-95, 6, 0}));
  EXPECT_EQ(a.parent(), &list);
  GameObject& root = f.scene.instantiate(row_template);
  EXPECT_EQ(root.parent(), nullptr);
  // Without a parent the copy becomes the last root.
  EXPECT_EQ(f.scene.root(f.scene.root_count() - 1), &root);
}

TEST_F(InstantiateTest, RebuildInTheSameFrameSeesNoOldRows) {
  rebuild(3);
  f.step();
  // Handles are taken to the row and to a component one level below it, to see both go empty when
  // just the row is destroyed.
  Handle<GameObject> old_row = list.child(0);
  Handle<Label> old_label = list.child(0)->find("Text")->get_component<Label>();
  rebuild(2);
  EXPECT_EQ(list.child_count(), 2u);
  EXPECT_EQ(list.child(0)->name(), "Row0");
  EXPECT_EQ(list.child(1)->name(), "Row1");
  EXPECT_FALSE(old_row);
  EXPECT_FALSE(old_label);  // a handle into a destroyed subtree reads none too
  EXPECT_TRUE(old_row == nullptr);
  // Three old rows still wait to be freed. Each counts once for its subtree, although it also
  // holds a Text and an Icon object.
  EXPECT_EQ(f.scene.pending_destroy_count(), 3u);
  f.step();
  EXPECT_EQ(f.scene.pending_destroy_count(), 0u);
  EXPECT_EQ(list.child_count(), 2u);
}

TEST_F(InstantiateTest, HandlesCompareByTargetAndReadNoneAfterDestroy) {
  GameObject& a = f.scene.create_object("A");
  Handle<GameObject> h1 = &a;
  Handle<GameObject> h2 = a.handle();
  EXPECT_TRUE(h1 == h2);
  EXPECT_TRUE(h1 == &a);
  EXPECT_EQ(h1->name(), "A");
  auto& label = a.add_component<Label>();
  ComponentHandle any = &label;
  // The cast checks the real type: a Label comes back as the same pointer, while asking for a Row
  // below gives an empty handle.
  Handle<Label> typed = handle_cast<Label>(any);
  EXPECT_EQ(typed.get(), &label);
  EXPECT_FALSE(handle_cast<Row>(any));
  Handle<DeclaredOnly> declared = &a.add_component<DeclaredOnly>();
  EXPECT_TRUE(holds(declared));
  // Destroying a component empties the handles to it but leaves its object alive, as h1 shows.
  f.scene.destroy(label);
  EXPECT_FALSE(typed);
  EXPECT_FALSE(any);
  EXPECT_TRUE(h1);
  f.scene.destroy(a);
  f.scene.destroy(a);  // twice is harmless
  EXPECT_FALSE(h1);
  EXPECT_EQ(h2.get(), nullptr);
  EXPECT_EQ(f.scene.find("A"), nullptr);
  f.step();
  EXPECT_FALSE(h1);  // still none once the memory is gone
}

TEST_F(InstantiateTest, UnloadKeepsMarkedRootsOnly) {
  GameObject& keep = f.scene.create_object("Languages");
  GameObject& nested = f.scene.create_object("Audio", &manager);
  nested.set_local_position({3, 0, 0});
  // The parent moves after the child was placed, so the child's world x is 1 + 3 = 4, and it must
  // keep that when it becomes a root.
  manager.set_local_position({1, 0, 0});
  f.scene.dont_destroy_on_load(keep);
  f.scene.dont_destroy_on_load(nested);  // made a root first
  EXPECT_EQ(nested.parent(), nullptr);
  EXPECT_EQ(nested.position(), (Vec3{4, 0, 0}));
  Handle<GameObject> h_manager = &manager;
  f.scene.unload_scene();
  // Marking the child did not save its former parent.
  EXPECT_FALSE(h_manager);
  EXPECT_EQ(f.scene.root_count(), 2u);
  EXPECT_EQ(f.scene.find("Languages"), &keep);
  EXPECT_EQ(f.scene.find("Audio"), &nested);
  // The marks outlast one unload, so a second one removes nothing more.
  f.scene.unload_scene();
  EXPECT_EQ(f.scene.root_count(), 2u);
}

TEST_F(InstantiateTest, CopiesRunHooksOnlyWhenLiveAndActive) {
  test::Log log;
  row_template.add_component<test::Recorder>(&log, "row");
  GameObject& hidden = f.scene.create_object("Hidden");
  hidden.set_active(false);
  GameObject& a = f.scene.instantiate(row_template, &hidden);
  // The copy is in the live scene, but its parent is inactive, so awake and enable are held back
  // until the parent is switched on.
  EXPECT_TRUE(log.empty());
  hidden.set_active(true);
  EXPECT_EQ(log, (test::Log{"row.awake", "row.enable"}));
  EXPECT_TRUE(a.active_in_hierarchy());
  log.clear();
  f.scene.instantiate(row_template, &row_template);  // into the template store: no hooks
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace platform
