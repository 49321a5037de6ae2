// Widget behaviour: sliders, drop-downs, input fields, toggles, canvas groups, value bars.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_harness.h"
#include "platform/ui/value_bar.h"

namespace platform {
namespace {

// A 400 x 40 slider with the given state, and a list of every value it reports from then on.
struct SliderFixture {
  UiHarness ui;
  Slider* slider;
  std::vector<float> events;
  SliderFixture(float min, float max, float value, bool whole) {
    GameObject& c = ui.canvas();
    slider = &ui.image(c, "Slider", {0, 0}, {400, 40}).game_object().add_component<Slider>();
    slider->set_min_value(min);
    slider->set_max_value(max);
    slider->set_whole_numbers(whole);
    slider->set_value_without_notify(value);
    // Added after the state is set, so setup leaves no events behind. The listener holds this
    // fixture's address, so the fixture must not be copied or moved.
    slider->on_value_changed.add_listener([this](const HandlerArg& a) { events.push_back(a.f); });
    ui.step();
  }
};

// Each case starts from a known state, runs one operation and checks limits, value and the exact
// list of events. An event carries the value after clamping or rounding, and there is none when
// the value ends where it began.
TEST(Slider, ClampsAndNotifiesOnlyOnChange) {
  struct Case {
    const char* name;
    float min, max, value;
    bool whole;
    std::function<void(Slider&)> op;
    float min_after, max_after, value_after;
    std::vector<float> events;
  };
  // Setting 12 on a range of 0 to 10 reports 10, not 12. A half rounds to the even neighbour, so
  // 2.5 gives 2, while 3.7 gives 4. The limits may never cross: a maximum of -2 stops at the
  // minimum 0, but a minimum of 15 takes the maximum up with it. A normalised 0.25 on 0 to 200 is
  // 50.
  const Case cases[] = {
      {"inside the range", 0, 10, 5, false, [](Slider& s) { s.set_value(7.5f); }, 0, 10, 7.5f, {7.5f}},
      {"same value is silent", 0, 10, 5, false, [](Slider& s) { s.set_value(5); }, 0, 10, 5, {}},
      {"above the maximum", 0, 10, 5, false, [](Slider& s) { s.set_value(12); }, 0, 10, 10, {10}},
      {"below the minimum", 0, 10, 5, false, [](Slider& s) { s.set_value(-3); }, 0, 10, 0, {0}},
      {"whole numbers round half to even", 0, 10, 5, true, [](Slider& s) { s.set_value(2.5f); }, 0, 10, 2, {2}},
      {"without notify", 0, 10, 5, false, [](Slider& s) { s.set_value_without_notify(8); }, 0, 10, 8, {}},
      {"lowering the maximum clamps and notifies", 0, 10, 8, false, [](Slider& s) { s.set_max_value(2); }, 0, 2, 2, {2}},
      {"raising the maximum keeps the value", 0, 10, 8, false, [](Slider& s) { s.set_max_value(20); }, 0, 20, 8, {}},
      {"raising the minimum clamps", 0, 10, 3, false, [](Slider& s) { s.set_min_value(4); }, 4, 10, 4, {4}},
      {"a maximum below the minimum becomes the minimum", 0, 10, 5, false, [](Slider& s) { s.set_max_value(-2); },
       0, 0, 0, {0}},
      {"a minimum above the maximum lifts the maximum", 0, 10, 5, false, [](Slider& s) { s.set_min_value(15); },
       15, 15, 15, {15}},
      {"switching to whole numbers rounds", 0, 10, 3.7f, false, [](Slider& s) { s.set_whole_numbers(true); }, 0, 10, 4, {4}},
      {"normalised value", 0, 200, 0, false, [](Slider& s) { s.set_normalized_value(0.25f); }, 0, 200, 50, {50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SliderFixture f(c.min, c.max, c.value, c.whole);
    c.op(*f.slider);
    EXPECT_EQ(f.slider->min_value(), c.min_after);
    EXPECT_EQ(f.slider->max_value(), c.max_after);
    EXPECT_FLOAT_EQ(f.slider->value(), c.value_after);
    EXPECT_EQ(f.events, c.events);
  }
}

// The pointer's x within the slider's rect is turned into a fraction of the range, both on the
// press and on each move while it is held.
TEST(Slider, PressAndDragSetTheValueAlongItsRectAndMoveTheFill) {
  SliderFixture f(0, 100, 0, true);
  GameObject& fill = f.ui.object(f.slider->game_object(), "Fill");
  f.slider->fill_rect = &fill;
  const Rect r = f.ui.rect("Canvas/Slider");  // 600..1000
  // x is 600 + 400 * 0.25 = 700, a quarter of the way along, so the value is 25 on a range of 0 to
  // 100.
  f.ui.press({r.x + r.w * 0.25f, r.center().y});
  EXPECT_EQ(f.slider->value(), 25);
  f.ui.move_to({r.x + r.w * 0.5f, r.center().y});
  // x 1300 is off the slider, but the drag still belongs to it and the value stops at the maximum.
  f.ui.move_to({r.right() + 300, r.center().y});  // past the end
  f.ui.release({r.right() + 300, r.center().y});
  EXPECT_EQ(f.slider->value(), 100);
  // The release at the same point reports nothing more, as the value is already 100.
  EXPECT_EQ(f.events, (std::vector<float>{25, 50, 100}));
  // The fill is sized by its anchor: its right edge sits at the value's fraction of the range.
  EXPECT_EQ(fill.rect().anchor_max.x, 1);
}

TEST(Dropdown, NotifiesOnlyWhenTheValueChanges) {
  struct Case {
    const char* name;
    int start;
    std::function<void(Dropdown&)> op;
    int value;
    std::vector<int> events;
    const char* caption;
  };
  // The four options have the indexes 0 to 3, so 9 becomes 3 and -4 becomes 0. Clamping comes
  // before the comparison: 7 becomes 3, which is already chosen, so no event follows. With the
  // options cleared, both the value and the old caption stay as they were.
  const Case cases[] = {
      {"a new value", 0, [](Dropdown& d) { d.set_value(2); }, 2, {2}, "Elite"},
      {"the same value", 1, [](Dropdown& d) { d.set_value(1); }, 1, {}, "War"},
      {"past the end is clamped", 1, [](Dropdown& d) { d.set_value(9); }, 3, {3}, "Fleet"},
      {"clamped onto the current value", 3, [](Dropdown& d) { d.set_value(7); }, 3, {}, "Fleet"},
      {"negative is clamped to 0", 2, [](Dropdown& d) { d.set_value(-4); }, 0, {0}, "Experience"},
      {"silent set", 0, [](Dropdown& d) { d.set_value_without_notify(2); }, 2, {}, "Elite"},
      {"relabelled options show after refresh", 1,
       [](Dropdown& d) {
         // Index 1 is the chosen option, so its new text reaches the caption, and no event is sent
         // because the value is still 1.
         d.set_option_text(1, "Savas");
         d.refresh_shown_value();
       },
       1, {}, "Savas"},
      {"no options: nothing changes", 1, [](Dropdown& d) { d.clear_options(); d.set_value(0); }, 1, {}, "War"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiHarness ui;
    GameObject& canvas = ui.canvas();
    Image& box = ui.image(canvas, "Ranking", {0, 0}, {300, 50});
    Label& caption = ui.label(box.game_object(), "Label", {0, 0}, {280, 40}, "");
    Dropdown& d = box.game_object().add_component<Dropdown>();
    d.caption_text = &caption;
    // The options go in before the start value, which is clamped to the options there are.
    d.set_options({"Experience", "War", "Elite", "Fleet"});
    d.set_value_without_notify(c.start);
    std::vector<int> events;
    // Added after the silent start value, so the list holds only what the case itself causes.
    d.on_value_changed.add_listener([&](const HandlerArg& a) { events.push_back(a.i); });
    c.op(d);
    EXPECT_EQ(d.value(), c.value);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(caption.text(), c.caption);
  }
}

TEST(Dropdown, ClickOpensTheListAndAClickOnAnOptionChoosesIt) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  Image& box = ui.image(canvas, "Language", {0, 200}, {300, 50});
  box.game_object().set_tag("UI");
  Dropdown& d = box.game_object().add_component<Dropdown>();
  d.set_options({"English", "Turkce", "Deutsch"});
  std::vector<int> events;
  d.on_value_changed.add_listener([&](const HandlerArg& a) { events.push_back(a.i); });
  ui.step();

  // The open list is a separate object beside the drop-down, directly under the canvas, with one
  // child per option named by its index.
  ui.click("Canvas/Language");
  ASSERT_TRUE(d.is_expanded());
  EXPECT_EQ(ui.text("Canvas/Dropdown List/Item 2"), "Deutsch");
  EXPECT_TRUE(ui.events().is_pointer_over_ui_tagged("UI")) << "the open list carries the drop-down's tag";
  // A choice sets the value, reports it and closes the list in one click.
  ui.click("Canvas/Dropdown List/Item 2");
  EXPECT_FALSE(d.is_expanded());
  EXPECT_EQ(d.value(), 2);
  EXPECT_EQ(events, (std::vector<int>{2}));

  // Takes the option's index, so 1 is "Turkce".
  ui.choose_option("Canvas/Language", 1);
  EXPECT_EQ(d.selected_text(), "Turkce");

  ui.click("Canvas/Language");
  ui.click(Vec2{50, 50});  // elsewhere: closes without a choice
  EXPECT_FALSE(d.is_expanded());
  // Holds the two choices only; opening the list and closing it by a click elsewhere report
  // nothing.
  EXPECT_EQ(events, (std::vector<int>{2, 1}));
  // The closed list is no longer found by its path, so a closed drop-down leaves nothing in the
  // hierarchy to take rays.
  EXPECT_EQ(ui.find("Canvas/Dropdown List"), nullptr);
}

// An input field, a button to click when the focus should go elsewhere, and a log for each of the
// two callbacks.
struct FieldFixture {
  UiHarness ui;
  InputField* field;
  std::vector<std::string> changes, ends;
  // A limit of 0 means no limit, as the cases that type freely with it show.
  explicit FieldFixture(InputField::ContentType type = InputField::ContentType::Standard, int limit = 0) {
    GameObject& c = ui.canvas();
    field = &ui.input_field(c, "Field", {0, 0}, {400, 50}, "Type here");
    ui.button(c, "Other", {0, -200}, {200, 50});
    field->set_content_type(type);
    field->set_character_limit(limit);
    field->on_value_changed.add_listener([this](const HandlerArg& a) { changes.push_back(a.s); });
    field->on_end_edit.add_listener([this](const HandlerArg& a) { ends.push_back(a.s); });
    ui.step();
  }
};

// The text passes the content filter first and the length limit after it, and characters that are
// refused vanish without stopping the ones behind them.
TEST(InputField, ContentTypeAndLimitFilterWhatIsTyped) {
  using CT = InputField::ContentType;
  struct Case {
    const char* name;
    CT type;
    int limit;
    std::vector<const char*> typed;  // one entry per frame; "\b" is one Backspace
    const char* text;
  };
  // Worked through: in "-4-2" the first minus opens the text and the second is dropped, giving
  // -42. For the UTF-16 case the two letters take one unit each and the emoji two, which fills the
  // limit of 4 and shuts out the x. In the last case Backspace turns 123 into 12, then 4 fits and
  // 5 does not. A Backspace also removes both bytes of a two-byte letter.
  const Case cases[] = {
      {"standard takes everything on one line", CT::Standard, 0, {"Ali ", "Veli\n!"}, "Ali Veli!"},
      {"integer keeps digits", CT::IntegerNumber, 0, {"12a3", " 4.5"}, "12345"},
      {"integer takes one leading minus", CT::IntegerNumber, 0, {"-4-2", "-"}, "-42"},
      {"minus later in the text is refused", CT::IntegerNumber, 0, {"7", "-1"}, "71"},
      {"limit cuts what is typed", CT::Standard, 5, {"abc", "defgh"}, "abcde"},
      {"limit counts UTF-16 units", CT::Standard, 4, {"\xC4\x9F\xC3\xBC", "\xF0\x9F\x98\x80", "x"}, "\xC4\x9F\xC3\xBC\xF0\x9F\x98\x80"},
      {"backspace deletes whole characters", CT::Standard, 0, {"a\xC4\x9F", "\b", "b"}, "ab"},
      {"backspace then retype within the limit", CT::IntegerNumber, 3, {"123", "\b", "45"}, "124"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldFixture f(c.type, c.limit);
    // Typing reaches only a focused field, so without this click every case would end with an
    // empty text.
    f.ui.click("Canvas/Field");
    ASSERT_TRUE(f.field->is_focused());
    for (const char* t : c.typed) {
      // Wrapped in a string_view so that the characters are compared and not the two pointers.
      if (std::string_view(t) == "\b") f.ui.backspace();
      else f.ui.type(t);
    }
    EXPECT_EQ(f.field->text(), c.text);
  }
}

// Follows one field through losing the focus by a click elsewhere and then by Return. Each ending
// sends one end-edit event with the text at that moment.
TEST(InputField, FocusEndsOnReturnOrAPressElsewhere) {
  FieldFixture f;
  f.ui.type("ignored");  // not focused
  EXPECT_EQ(f.field->text(), "");
  EXPECT_TRUE(f.ui.component<Label>("Canvas/Field/Placeholder").enabled());

  f.ui.type_into("Canvas/Field", "Ali");
  // The whole word arrives in one frame and makes one change event, not one per letter.
  EXPECT_EQ(f.changes, (std::vector<std::string>{"Ali"}));
  EXPECT_EQ(f.ui.text("Canvas/Field/Text"), "Ali");
  // The placeholder gives way as soon as the field holds text.
  EXPECT_FALSE(f.ui.component<Label>("Canvas/Field/Placeholder").enabled());
  f.ui.click("Canvas/Other");
  EXPECT_FALSE(f.field->is_focused());
  EXPECT_EQ(f.ends, (std::vector<std::string>{"Ali"}));

  f.ui.click("Canvas/Field");
  // If the second click ended the edit, the list of endings checked below would have an extra
  // "Ali".
  f.ui.click("Canvas/Field");  // a press on the focused field keeps it
  EXPECT_TRUE(f.field->is_focused());
  f.ui.type("!");
  f.ui.key(Key::Return);
  EXPECT_FALSE(f.field->is_focused());
  EXPECT_EQ(f.ends, (std::vector<std::string>{"Ali", "Ali!"}));
  // The focus went with Return, so this character is lost and the text stays as it was.
  f.ui.type("?");
  EXPECT_EQ(f.field->text(), "Ali!");
}

// Tab goes through the fields of one canvas in hierarchy order, descending into plain objects,
// skipping inactive and non-interactable fields and wrapping at either end. Of the four fields
// under Form only Name and Password can take part.
TEST(InputField, TabWalksTheFormAndReturnSubmits) {
  UiHarness ui;
  GameObject& form = ui.canvas("Form");
  InputField& name = ui.input_field(form, "Name", {0, 200}, {400, 50});
  InputField& hidden = ui.input_field(form, "Hidden", {0, 130}, {400, 50});
  InputField& locked = ui.input_field(form, "Locked", {0, 60}, {400, 50});
  // A plain object between the canvas and the last field, so the walk cannot stop at the canvas's
  // direct children.
  GameObject& page = ui.object(form, "Page", {0, -100}, {400, 200});
  InputField& password = ui.input_field(page, "Password", {0, 0}, {400, 50});
  GameObject& other = ui.canvas("Other", 5);
  InputField& chat = ui.input_field(other, "Chat", {0, -350}, {400, 50});
  hidden.game_object().set_active(false);
  locked.set_interactable(false);
  password.set_content_type(InputField::ContentType::Password);
  std::vector<std::string> submitted, ended;
  // Both fields write to the same two lists, so the order of events across the form can be
  // checked.
  for (InputField* f : {&name, &password}) {
    f->on_submit.add_listener([&](const HandlerArg& a) { submitted.push_back(a.s); });
    f->on_end_edit.add_listener([&](const HandlerArg& a) { ended.push_back(a.s); });
  }
  ui.step();

  ui.type_into("Form/Name", "kaptan");
  ui.key(Key::Tab);  // past the hidden and the locked field, into the page below
  EXPECT_FALSE(name.is_focused());
  EXPECT_TRUE(password.is_focused());
  ui.type("gizli");
  EXPECT_EQ(name.text(), "kaptan") << "what is typed after Tab goes to the next field";
  EXPECT_EQ(password.text(), "gizli");
  // Leaving by Tab ends the edit of Name; the submitted list checked further down shows that it
  // does not count as a submit.
  EXPECT_EQ(ended, (std::vector<std::string>{"kaptan"}));

  ui.key(Key::Tab);  // from the last field back to the first; the other canvas is not the form
  EXPECT_TRUE(name.is_focused());
  // Pressed on the input itself, because Shift has to stay down while key() handles Tab. It is
  // released afterwards so that the later keys arrive without it.
  ui.input().press_key(Key::Shift);
  ui.key(Key::Tab);
  ui.input().release_key(Key::Shift);
  EXPECT_TRUE(password.is_focused()) << "Shift+Tab goes back";
  EXPECT_FALSE(chat.is_focused());

  EXPECT_TRUE(submitted.empty());
  ui.key(Key::Return);
  EXPECT_FALSE(password.is_focused());
  // Only Password was focused, so Return submits that field and not the whole form.
  EXPECT_EQ(submitted, (std::vector<std::string>{"gizli"}));
  ui.click("Form/Name");
  ui.key(Key::Escape);  // ends the edit without submitting
  EXPECT_FALSE(name.is_focused());
  // Unchanged after Escape, which takes the focus away as Return does but sends no submit.
  EXPECT_EQ(submitted, (std::vector<std::string>{"gizli"}));

  // A field alone in its form keeps the focus on Tab.
  ui.click("Other/Chat");
  ui.key(Key::Tab);
  EXPECT_TRUE(chat.is_focused());
}

TEST(InputField, PasswordIsMaskedAndCodeSetTextIsFiltered) {
  FieldFixture f(InputField::ContentType::Password);
  f.field->set_text("g\xC3\xBC" "zel");
  EXPECT_EQ(f.field->text(), "g\xC3\xBCzel");
  // One star for each character: the text has five characters but six bytes, so counting bytes
  // would show six.
  EXPECT_EQ(f.ui.text("Canvas/Field/Text"), "*****");

  FieldFixture n(InputField::ContentType::IntegerNumber, 4);
  n.field->set_text("-12345x");
  // The x is refused by the content type, and the minus counts towards the limit of 4, which
  // leaves room for three digits.
  EXPECT_EQ(n.field->text(), "-123");
  // Unlike typing, a text set from code needs no focus, and it reports the filtered text, not the
  // one passed in.
  EXPECT_EQ(n.changes, (std::vector<std::string>{"-123"}));
}

// First without a group, then with one. A group lets at most one of its toggles be on after a
// click, and refuses to turn off the last one unless allow_switch_off is set.
TEST(Toggle, ClickFlipsAndGroupsKeepOneOn) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  ToggleGroup& group = canvas.add_component<ToggleGroup>();
  Toggle* t[3];
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    Image& img = ui.image(canvas, "T" + std::to_string(i), {-300.0f + 300.0f * static_cast<float>(i), 0}, {100, 100});
    t[i] = &img.game_object().add_component<Toggle>();
    // The index is captured by value because i changes with the loop; the log by reference because
    // all three toggles write to it.
    t[i]->on_value_changed.add_listener([&log, i](const HandlerArg& a) {
      log.push_back(std::to_string(i) + (a.b ? "+" : "-"));
    });
  }
  ui.step();
  ui.click("Canvas/T0");
  EXPECT_TRUE(t[0]->is_on());
  ui.click("Canvas/T0");
  EXPECT_FALSE(t[0]->is_on()) << "no group: a click turns it off again";

  // All three are off when they join, so the group starts with nothing chosen.
  for (Toggle* x : t) x->set_group(&group);
  log.clear();
  ui.click("Canvas/T1");
  ui.click("Canvas/T2");
  // The old toggle is turned off, and says so, before the new one reports that it is on.
  EXPECT_EQ(log, (std::vector<std::string>{"1+", "1-", "2+"}));
  ui.click("Canvas/T2");
  EXPECT_TRUE(t[2]->is_on()) << "the last one on stays on";
  group.allow_switch_off = true;
  ui.click("Canvas/T2");
  EXPECT_FALSE(t[2]->is_on());
  t[0]->set_is_on_without_notify(true);
  // The last entry is still from the click on T2, so the silent set added nothing.
  EXPECT_EQ(log.back(), "2-");
}

// Window lies over the middle of Under, and both counters show where a click at their common
// centre ends up. The two flags are independent: interactable decides whether the button acts,
// blocks_raycasts whether the ray stops there at all.
TEST(CanvasGroup, BlocksRaycastsAndInteraction) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  int under = 0, over = 0;
  ui.button(canvas, "Under", {0, 0}, {300, 300}).on_click.add_listener([&] { ++under; });
  Button& top = ui.button(canvas, "Window", {0, 0}, {200, 200});
  top.on_click.add_listener([&] { ++over; });
  CanvasGroup& g = top.game_object().add_component<CanvasGroup>();
  ui.step();

  ui.click("Canvas/Window");
  EXPECT_EQ(over, 1);
  g.interactable = false;
  ui.click("Canvas/Window");
  EXPECT_EQ(over, 1) << "not interactable: the window still takes the press but does nothing";
  EXPECT_EQ(under, 0);
  // interactable is still false here, but that no longer matters, since the ray does not see
  // Window.
  g.blocks_raycasts = false;
  ui.click("Canvas/Window");
  EXPECT_EQ(under, 1) << "not blocking: the press goes through to what is beneath";

  g.blocks_raycasts = true;
  g.interactable = true;
  g.alpha = 0.5f;
  // A half-transparent window takes clicks like an opaque one.
  ui.click("Canvas/Window");
  EXPECT_EQ(over, 2);
  const DrawList& list = ui.draw();
  // One command per button, with Under first because it is the earlier sibling and lies outside
  // the group.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FLOAT_EQ(list.commands()[0].color.a, 1);
  EXPECT_FLOAT_EQ(list.commands()[1].color.a, 0.5f) << "the group's alpha multiplies its subtree";
}

TEST(ValueBar, ShowsTheClampedFractionAndItsNumberView) {
  UiHarness ui;
  GameObject& canvas = ui.canvas();
  Image& bar_image = ui.image(canvas, "Can", {0, 0}, {300, 30});
  GameObject& holder = ui.object(bar_image.game_object(), "BarHolder");
  Label& pct = ui.label(holder, "Percentage", {0, 0}, {300, 30}, "scene text");
  // The bar is never handed this view. It follows the bar through its place in the hierarchy, two
  // levels below the bar's object.
  ValueBarText& view = pct.game_object().add_component<ValueBarText>();
  // The view multiplies the bar's fraction by this maximum of its own and does not see the numbers
  // passed to set_value().
  view.max_value = 5000;
  view.show_max_value = true;
  Image& fill = ui.image(bar_image.game_object(), "Fill", {0, 0}, {300, 30});
  fill.set_fill_method(FillMethod::Horizontal);
  ValueBar& bar = bar_image.game_object().add_component<ValueBar>();
  bar.fill_image = &fill;
  ui.step();
  // The text is rewritten only when the shown number changes, and it starts out as 0, so the first
  // frame leaves the label alone.
  EXPECT_EQ(pct.text(), "scene text") << "a fraction of 0 equals the last shown value 0";

  struct Case {
    float value, max, fraction;
    const char* text;
  };
  // The fraction is kept within 0 to 1, so 7000 of 5000 shows as full and -10 as empty. A maximum
  // of 0 counts as empty and does not divide. The text is that fraction of 5000 with grouped
  // digits: 0.25 gives 1,250.
  const Case cases[] = {
      {1250, 5000, 0.25f, "1,250 / 5,000"},
      {7000, 5000, 1, "5,000 / 5,000"},
      {-10, 5000, 0, "0 / 5,000"},
      {10, 0, 0, "0 / 5,000"},
      {2500, 5000, 0.5f, "2,500 / 5,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    bar.set_value(c.value, c.max);
    // Checked with no frame in between: until speed is set, the bar jumps straight to its new
    // value.
    EXPECT_FLOAT_EQ(bar.shown_fraction(), c.fraction);
    EXPECT_FLOAT_EQ(fill.fill_amount(), c.fraction);
    EXPECT_EQ(pct.text(), c.text);
  }

  pct.set_text("changed by hand");
  // Almost the same value as the last case, and the shown number is 2,500 for both.
  bar.set_value(2500.001f, 5000);
  EXPECT_EQ(pct.text(), "changed by hand") << "the same shown number does not rebuild the text";

  bar.speed = 1;  // a full bar per second
  bar.set_value(5000, 5000);
  // Starting from 0.5 at one bar per second, a quarter of a second brings it to about 0.75. The
  // tolerance allows for the time being cut into whole frames.
  ui.run_for(0.25f);
  EXPECT_NEAR(bar.shown_fraction(), 0.75f, 0.02f);
  // Another half second would lead to 1.25, but the bar stops at its target of 1.
  ui.run_for(0.5f);
  EXPECT_FLOAT_EQ(bar.shown_fraction(), 1);
  EXPECT_EQ(pct.text(), "5,000 / 5,000");
}

}  // namespace
}  // namespace platform
