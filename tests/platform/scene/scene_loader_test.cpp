// Scene files: building, references, bindings, templates, and every kind of error.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "platform/loop/scene_fixture.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/scene_loader.h"

namespace platform {
namespace {

struct Label : ComponentOf<Label> {
  std::string text;
  int font_size = 14;
  Color color;
  Vec2 offset;
  std::vector<std::string> lines;
  // Not listed in describe, so a scene file cannot set it. It shows whether awake has run.
  bool woke = false;
  void awake() override { woke = true; }
  // The names given here are the keys a scene file may use for this component. A key that is not
  // listed, such as "fontsize", is an error and is not ignored.
  void describe(Fields& f) override {
    f.string("text", text);
    f.integer("fontSize", font_size);
    f.color("color", color);
    f.vec2("offset", offset);
    f.strings("lines", lines);
  }
};

struct Button : ComponentOf<Button> {
  SceneEvent on_click;
  void describe(Fields& f) override { f.event("onClick", on_click); }
};

struct Toggle : ComponentOf<Toggle> {
  // This event carries a bool, which a binding can hand on to its handler by setting "dynamic" to
  // true. Button's event carries nothing.
  SceneEvent on_value_changed{HandlerArg::Kind::Bool};
  void describe(Fields& f) override { f.event("onValueChanged", on_value_changed); }
};

// Offers one handler for each kind of argument and logs the calls as text, so a test can check
// values and order in a single comparison.
struct Manager : ComponentOf<Manager> {
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void SetCount(int n) { calls.push_back("SetCount " + std::to_string(n)); }
  // to_string prints a float with six decimals, so 2 is logged as "SetSpeed 2.000000".
  void SetSpeed(float v) { calls.push_back("SetSpeed " + std::to_string(v)); }
  void Show(bool on) { calls.push_back(std::string("Show ") + (on ? "on" : "off")); }
  void Rename(const std::string& s) { calls.push_back("Rename " + s); }
  // A binding may pass null for an object, which is logged as "none".
  void Open(GameObject* o) { calls.push_back("Open " + (o ? o->name() : std::string("none"))); }
  void describe(Fields& f) override {
    // Ties the name used under "call" to a method. The method's parameter decides which "arg"
    // fits: Ping takes none, SetCount an int, Open a path to an object.
    f.handler("Ping", &Manager::Ping);
    f.handler("SetCount", &Manager::SetCount);
    f.handler("SetSpeed", &Manager::SetSpeed);
    f.handler("Show", &Manager::Show);
    f.handler("Rename", &Manager::Rename);
    f.handler("Open", &Manager::Open);
  }
};

// Covers the reference kinds: one required object, an optional component, an optional template and
// two lists.
struct Panel : ComponentOf<Panel> {
  Handle<GameObject> content;                     // required
  Handle<Label> title;                            // optional
  Handle<GameObject> row_template;                // optional
  std::vector<Handle<GameObject>> pages;
  std::vector<Handle<Label>> labels;
  std::string icon;
  void describe(Fields& f) override {
    // Without Optional a reference is required, so both leaving out the key and writing null are
    // errors.
    f.ref("content", content);
    f.ref("title", title, Optional);
    // Takes the path of a template file, where ref takes a path to an object.
    f.template_ref("rowTemplate", row_template, Optional);
    // Entries of a list may be null, and they keep their place.
    f.refs("pages", pages);
    f.refs("labels", labels);
    // Stored as the text from the file, after a check that the path stays under the assets folder.
    f.asset("icon", icon);
  }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  static std::filesystem::path fresh_dir() {
    // The process id and the test name keep tests that run at the same time out of each other's
    // files. Process ids are reused, so leftovers are removed before the folder is created.
    auto dir = std::filesystem::temp_directory_path() /
               ("scene_loader_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }
  // The loader below is built from this folder, the registry and the scene, so those three must be
  // declared before it.
  std::filesystem::path assets = fresh_dir();
  ComponentRegistry registry;
  SceneFixture f;
  SceneLoader loader{f.scene, registry, assets};

  void SetUp() override {
    // The string is what a scene file writes under "type". A type that is not registered is
    // reported as unknown.
    registry.add<Label>("Label");
    registry.add<Button>("Button");
    registry.add<Toggle>("Toggle");
    registry.add<Manager>("Manager");
    registry.add<Panel>("Panel");
  }
  void TearDown() override { std::filesystem::remove_all(assets); }

  void write(const std::string& rel, const std::string& text) {
    const auto p = assets / rel;
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // loader opens it.
    std::ofstream(p) << text;
  }
};

TEST_F(SceneLoaderTest, MainSceneWithIncludesBuildsResolvesAndBinds) {
  // "Text" is looked up from the object that owns the component. The same path gives the child
  // object for content and that child's Label for title, according to the type of the field.
  write("templates/row.json", R"({ "name": "Row", "components": [
      { "type": "Panel", "content": "Text", "title": "Text" } ],
    "children": [ { "name": "Text", "components": [ { "type": "Label", "text": "row" } ] } ] })");
  write("scenes/managers.json", R"({ "objects": [
      { "name": "Managers", "components": [ { "type": "Manager" } ] } ] })");
  // Paths with a leading slash start at the scene's roots and here reach an object from the other
  // included file. Others start at the owning object: "../List" goes from LoginButton up to
  // LoginPanel and down to List.
  write("scenes/login.json", R"({ "objects": [
      { "name": "Canvas", "rect": { "size": [1920, 1080] }, "children": [
        { "name": "LoginPanel", "components": [
            { "type": "Panel", "content": "List", "title": "VersionText", "rowTemplate": "templates/row.json",
              "pages": ["List", null, "/Managers", "templates/row.json"], "labels": ["VersionText"], "icon": "sprites/login.png" } ],
          "children": [
            { "name": "VersionText", "tag": "UI", "position": [0, -400],
              "components": [ { "type": "Label", "fontSize": 22, "color": "#ff000080", "offset": [1, 2],
                                "lines": ["a", "b"] } ] },
            { "name": "List", "active": false },
            { "template": "templates/row.json", "name": "FirstRow", "position": [0, 40] },
            { "name": "LoginButton", "components": [ { "type": "Button", "onClick": [
                { "target": "/Managers", "call": "Ping" },
                { "target": "/Managers", "call": "SetCount", "arg": 3 },
                { "target": "/Managers", "call": "SetSpeed", "arg": 2 },
                { "target": "/Managers", "call": "Rename", "arg": "x" },
                { "target": "/Managers", "component": "Manager", "call": "Open", "arg": "../List" },
                { "target": "/Managers", "call": "Open", "arg": null } ] } ] },
            { "name": "Sound", "components": [ { "type": "Toggle", "onValueChanged": [
                { "target": "/Managers", "call": "Show", "dynamic": true },
                { "target": "/Managers", "call": "Show", "arg": true } ] } ] } ] } ] } ] })");
  // Included names are relative to the folder of the including file, while template paths start at
  // the assets folder. The roots come out in the order of the list, so Managers is first.
  write("scenes/main.json", R"({ "include": ["managers.json", "login.json"] })");

  LoadResult r = loader.load_scene("scenes/main.json");
  ASSERT_TRUE(r.ok()) << r.error_text();
  ASSERT_EQ(r.roots.size(), 2u);
  EXPECT_EQ(r.roots[0]->name(), "Managers");

  GameObject* login = f.scene.find("Canvas/LoginPanel");
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(f.scene.find("Canvas")->rect().size, (Vec2{1920, 1080}));
  auto* panel = login->get_component<Panel>();
  auto* version = f.scene.find("Canvas/LoginPanel/VersionText");
  auto* label = version->get_component<Label>();
  EXPECT_EQ(panel->content.get(), login->find("List"));
  EXPECT_EQ(panel->title.get(), label);
  ASSERT_EQ(panel->pages.size(), 4u);
  EXPECT_EQ(panel->pages[0].get(), login->find("List"));
  // The null entry still takes up a place, so the list has four entries and the later ones are not
  // shifted.
  EXPECT_FALSE(panel->pages[1]);
  EXPECT_EQ(panel->pages[2].get(), f.scene.find("Managers"));
  EXPECT_EQ(panel->pages[3].get(), f.scene.find_template("templates/row.json"));  // a list names templates too
  ASSERT_EQ(panel->labels.size(), 1u);
  EXPECT_EQ(panel->labels[0].get(), label);
  EXPECT_EQ(panel->icon, "sprites/login.png");
  EXPECT_EQ(panel->row_template.get(), f.scene.find_template("templates/row.json"));
  EXPECT_EQ(label->font_size, 22);
  EXPECT_EQ(label->text, "");  // not in the file: the default stays
  EXPECT_NEAR(label->color.r, 1, 1e-6);
  // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(label->color.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(label->offset, (Vec2{1, 2}));
  EXPECT_EQ(label->lines, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(label->woke);  // attached: hooks ran
  EXPECT_EQ(version->tag(), "UI");
  // A position with two numbers leaves z at 0.
  EXPECT_EQ(version->local_position(), (Vec3{0, -400, 0}));
  EXPECT_FALSE(login->find("List")->active_self());

  // The object made from the template keeps its references inside itself.
  GameObject* first_row = login->find("FirstRow");
  ASSERT_NE(first_row, nullptr);
  // The name and position written beside "template" apply to this copy.
  EXPECT_EQ(first_row->local_position(), (Vec3{0, 40, 0}));
  EXPECT_EQ(first_row->get_component<Panel>()->content.get(), first_row->find("Text"));

  auto* manager = f.scene.find("Managers")->get_component<Manager>();
  login->find("LoginButton")->get_component<Button>()->on_click.invoke();
  // The first binding is dynamic and passes on the event's false. The second has a fixed argument
  // and shows "on" whatever the event carries.
  login->find("Sound")->get_component<Toggle>()->on_value_changed.invoke(false);
  // The calls run in the order in which they are written in the file, and 2 without a decimal
  // point is accepted for a float.
  EXPECT_EQ(manager->calls, (std::vector<std::string>{"Ping", "SetCount 3", "SetSpeed 2.000000", "Rename x",
                                                      "Open List", "Open none", "Show off", "Show on"}));
  // The optional references left empty inside the template and its copy do not count as unbound.
  EXPECT_TRUE(find_unbound_references(f.scene, registry).empty());
}

TEST_F(SceneLoaderTest, TemplateFileInstantiatedTwiceKeepsReferencesAndBindingsInEachCopy) {
  // Three kinds of path that must follow the copy: "." is the owning object, "Icon" a child, and
  // "/Slot/Icon" starts at the template's own root and not at the scene's. The binding names no
  // component, and Manager is the one on this object with a Ping handler.
  write("templates/slot.json", R"({ "name": "Slot", "components": [
      { "type": "Manager" },
      { "type": "Button", "onClick": [ { "target": ".", "call": "Ping" } ] },
      { "type": "Panel", "content": "Icon", "title": "/Slot/Icon" } ],
    "children": [ { "name": "Icon", "components": [ { "type": "Label" } ] } ] })");
  LoadResult t = loader.load_template("templates/slot.json");
  ASSERT_TRUE(t.ok()) << t.error_text();
  // The second load returns the same root pointers, so objects that name this file share one
  // template.
  EXPECT_EQ(loader.load_template("templates/slot.json").roots, t.roots);  // loaded once
  GameObject& list = f.scene.create_object("List");
  GameObject& a = f.scene.instantiate(*t.roots[0], &list);
  GameObject& b = f.scene.instantiate(*t.roots[0], &list);
  for (GameObject* copy : {&a, &b}) {
    auto* panel = copy->get_component<Panel>();
    EXPECT_EQ(panel->content.get(), copy->find("Icon"));
    EXPECT_EQ(panel->title.get(), copy->find("Icon")->get_component<Label>());
  }
  b.get_component<Button>()->on_click.invoke();
  // Neither the other copy nor the template is called, so the target "." was moved to the second
  // copy's own Manager.
  EXPECT_TRUE(a.get_component<Manager>()->calls.empty());
  EXPECT_EQ(b.get_component<Manager>()->calls, (std::vector<std::string>{"Ping"}));
  EXPECT_TRUE(t.roots[0]->get_component<Manager>()->calls.empty());
}

TEST_F(SceneLoaderTest, ErrorsNameFileAndPathAndNothingIsLoaded) {
  // These files hold faults that are reached through an include or a template. The error must name
  // the file that contains the fault, not the one that was loaded.
  write("templates/broken.json", R"({ "name": "B", "components": [ { "type": "Nope" } ] })");
  write("scenes/part.json", R"({ "objects": [ { "name": "P", "components": [ { "type": "Label", "size": 3 } ] } ] })");
  write("templates/self.json", R"({ "name": "S", "children": [ { "template": "templates/self.json" } ] })");
  // Loading goes from test.json to loop_a, to loop_b and back to loop_a. The cycle is reported in
  // loop_b, whose include closes it.
  write("scenes/loop_a.json", R"({ "include": ["loop_b.json"] })");
  write("scenes/loop_b.json", R"({ "include": ["loop_a.json"] })");
  // Spliced in as the first object, so in the cases that use it the button or toggle is at
  // /objects/1.
  const std::string m = R"({ "name": "M", "components": [ { "type": "Manager" } ] })";
  struct Case {
    std::string json;  // of scenes/test.json, with a Manager object "M" at hand
    // The path points into the JSON by key and index. It is empty when the fault concerns the file
    // as a whole, such as text that does not parse. For a required key left out, it names the
    // place where the key belongs.
    std::string file, path, message;
  };
  // Some values are wrong by range or shape and not by type: 3000000000 is above 2147483647, the
  // largest 32-bit int, and "#12345" has five digits. A quoted "3" is still a string and is not
  // converted for SetCount.
  const Case cases[] = {
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Sprite" } ] } ] })", "scenes/test.json",
       "/objects/0/components/0/type", "unknown component type \"Sprite\""},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Label", "fontsize": 3 } ] } ] })",
       "scenes/test.json", "/objects/0/components/0/fontsize", "unknown field \"fontsize\" for Label"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Label", "fontSize": "big" } ] } ] })",
       "scenes/test.json", "/objects/0/components/0/fontSize", "expected an integer, found a string"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Label", "fontSize": 3000000000 } ] } ] })",
       "scenes/test.json", "/objects/0/components/0/fontSize", "expected an integer"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Label", "color": "#12345" } ] } ] })",
       "scenes/test.json", "/objects/0/components/0/color", "expected a colour"},
      {R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "components": [
           { "type": "Panel", "content": "../Missing" } ] } ] } ] })",
       "scenes/test.json", "/objects/0/children/0/components/0/content", "no object at path \"../Missing\""},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Panel" } ] } ] })", "scenes/test.json",
       "/objects/0/components/0/content", "missing required reference \"content\" of Panel"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Panel", "content": null } ] } ] })",
       "scenes/test.json", "/objects/0/components/0/content", "missing required reference"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Panel", "content": ".", "title": "." } ] } ] })",
       "scenes/test.json", "/objects/0/components/0/title", "no Label on \".\""},
      {R"({ "objects": [ )" + m + R"(, { "name": "A", "components": [ { "type": "Button", "onClick": [
           { "target": "/M", "call": "Pong" } ] } ] } ] })",
       "scenes/test.json", "/objects/1/components/0/onClick/0/call", "unknown handler \"Pong\" on \"/M\""},
      {R"({ "objects": [ )" + m + R"(, { "name": "A", "components": [ { "type": "Button", "onClick": [
           { "target": "/N", "call": "Ping" } ] } ] } ] })",
       "scenes/test.json", "/objects/1/components/0/onClick/0/target", "no object at path \"/N\""},
      {R"({ "objects": [ )" + m + R"(, { "name": "A", "components": [ { "type": "Button", "onClick": [
           { "target": "/M", "call": "SetCount", "arg": "3" } ] } ] } ] })",
       "scenes/test.json", "/objects/1/components/0/onClick/0/arg", "\"SetCount\" takes int, found a string"},
      {R"({ "objects": [ )" + m + R"(, { "name": "A", "components": [ { "type": "Button", "onClick": [
           { "target": "/M", "call": "SetCount" } ] } ] } ] })",
       "scenes/test.json", "/objects/1/components/0/onClick/0/arg", "\"SetCount\" takes int argument"},
      {R"({ "objects": [ )" + m + R"(, { "name": "A", "components": [ { "type": "Button", "onClick": [
           { "target": "/M", "call": "Ping", "arg": 1 } ] } ] } ] })",
       "scenes/test.json", "/objects/1/components/0/onClick/0/arg", "\"Ping\" takes no argument"},
      {R"({ "objects": [ )" + m + R"(, { "name": "A", "components": [ { "type": "Toggle", "onValueChanged": [
           { "target": "/M", "call": "SetCount", "dynamic": true } ] } ] } ] })",
       "scenes/test.json", "/objects/1/components/0/onValueChanged/0/dynamic",
       "this event passes bool but \"SetCount\" takes int"},
      {R"({ "objects": [ )" + m + R"(, { "name": "A", "components": [ { "type": "Button", "onClick": [
           { "target": "/M", "cal": "Ping" } ] } ] } ] })",
       "scenes/test.json", "/objects/1/components/0/onClick/0/cal", "unknown key \"cal\""},
      {R"({ "objects": [ { "name": "A", "colour": 1 } ] })", "scenes/test.json", "/objects/0/colour",
       "unknown key \"colour\""},
      {R"({ "objects": [ { "name": "A", "position": [1] } ] })", "scenes/test.json", "/objects/0/position",
       "expected [x, y] or [x, y, z]"},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Panel", "content": ".", "icon": "../x.png" } ] } ] })",
       "scenes/test.json", "/objects/0/components/0/icon", "expected an asset path under the assets folder"},
      {R"({ "include": ["missing.json"] })", "scenes/missing.json", "", "cannot read file"},
      {R"({ "include": ["../../outside.json"] })", "scenes/test.json", "/include/0", "leaves the assets folder"},
      {R"({ "include": ["loop_a.json"] })", "scenes/loop_b.json", "/include/0", "include cycle: scenes/loop_a.json"},
      {R"({ "include": ["part.json"] })", "scenes/part.json", "/objects/0/components/0/size",
       "unknown field \"size\" for Label"},
      {R"({ "objects": [ { "template": "templates/broken.json" } ] })", "templates/broken.json",
       "/components/0/type", "unknown component type \"Nope\""},
      {R"({ "objects": [ { "name": "A", "components": [ { "type": "Panel", "content": ".",
           "rowTemplate": "templates/none.json" } ] } ] })",
       "scenes/test.json", "/objects/0/components/0/rowTemplate", "template \"templates/none.json\" did not load"},
      {R"({ "objects": [ { "template": "templates/self.json" } ] })", "templates/self.json", "",
       "template refers to itself"},
      {R"({ "objects": [ { "name": "A", )", "scenes/test.json", "", "not valid JSON"},
      {R"([1, 2])", "scenes/test.json", "", "a scene file holds an object"},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file, so the loader has to read a scene afresh on each load.
    write("scenes/test.json", c.json);
    // Compared again after the load, because a failed load must not leave part of its objects
    // among the roots.
    const size_t roots_before = f.scene.root_count();
    LoadResult r = loader.load_scene("scenes/test.json");
    EXPECT_FALSE(r.ok()) << c.json;
    EXPECT_TRUE(r.roots.empty());
    EXPECT_EQ(f.scene.root_count(), roots_before) << c.json;  // nothing half-loaded
    bool found = false;
    // File and path must match exactly, the message only in part. Further errors are tolerated,
    // since one fault can lead to another.
    for (const LoadError& e : r.errors)
      found = found || (e.file == c.file && e.json_path == c.path && e.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(found) << "expected " << c.file << ":" << c.path << ": " << c.message << "\ngot:\n"
                       << r.error_text();
  }
  f.step();  // the discarded subtrees are freed without hooks
  // Nothing from the failed loads is left running in the scene.
  EXPECT_EQ(f.scene.active_component_count(), 0u);
}

TEST_F(SceneLoaderTest, EveryErrorOfAFileIsReportedAtOnce) {
  // The text is passed in directly, and the name is used to label the errors. No such file is
  // written.
  LoadResult r = loader.load_scene_text("scenes/inline.json", R"({ "objects": [
      { "name": "A", "components": [ { "type": "Label", "fontSize": 1.5, "txt": "" }, { "type": "Panel" } ] },
      { "name": "B", "components": [ { "type": "Nope" } ] } ] })");
  // The four are the fractional fontSize, the unknown key "txt", Panel's missing content and the
  // unknown type "Nope". Loading therefore goes on past a fault to the next component and the next
  // object.
  ASSERT_EQ(r.errors.size(), 4u) << r.error_text();
  // An error reads as file, JSON path and message, joined by colons. They are listed in document
  // order, so the font size comes first.
  EXPECT_EQ(r.errors[0].text(),
            "scenes/inline.json:/objects/0/components/0/fontSize: wrong type for field \"fontSize\": expected an "
            "integer, found a number");
  EXPECT_EQ(f.scene.root_count(), 0u);
}

TEST_F(SceneLoaderTest, AbsolutePathsReachObjectsAlreadyInTheScene) {
  // Created in code before the load, so "/Languages" cannot be found among the objects of the file
  // itself.
  GameObject& kept = f.scene.create_object("Languages");
  kept.add_component<Manager>();
  LoadResult r = loader.load_scene_text("scenes/x.json", R"({ "objects": [ { "name": "A", "components": [
      { "type": "Button", "onClick": [ { "target": "/Languages", "call": "Ping" } ] } ] } ] })");
  ASSERT_TRUE(r.ok()) << r.error_text();
  // The call arriving at the older object shows that the binding holds the real component and not
  // a copy.
  r.roots[0]->get_component<Button>()->on_click.invoke();
  EXPECT_EQ(kept.get_component<Manager>()->calls.size(), 1u);
}

TEST_F(SceneLoaderTest, CheckerListsRequiredReferencesLeftUnbound) {
  LoadResult r = loader.load_scene_text("scenes/x.json", R"({ "objects": [ { "name": "A", "children": [
      { "name": "Content" } ], "components": [ { "type": "Panel", "content": "Content" } ] } ] })");
  ASSERT_TRUE(r.ok()) << r.error_text();
  EXPECT_TRUE(find_unbound_references(f.scene, registry).empty());
  // The handle was bound at load and reads none once its target is destroyed, so the checker sees
  // the present state and not what the file said.
  f.scene.destroy(*f.scene.find("A/Content"));
  f.scene.create_object("B").add_component<Panel>();  // made in code, never bound
  auto unbound = find_unbound_references(f.scene, registry);
  // One entry for each panel's content. Their title and rowTemplate are empty too, but optional,
  // so they are not listed.
  ASSERT_EQ(unbound.size(), 2u);
  // Reads as the object's path from the roots, then the component type and the field.
  EXPECT_EQ(unbound[0].text(), "/A Panel.content: required reference not bound");
  EXPECT_EQ(unbound[1].text(), "/B Panel.content: required reference not bound");
}

}  // namespace
}  // namespace platform
