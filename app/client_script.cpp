/*
 * Turns script text into steps and plays them against a running client. The whole text is parsed
 * before a step runs, so a mistake on the last line stops the script before the first click. Each
 * step then finds its objects by scene path, pushes SDL events into the queue and steps frames in
 * which the client handles them. Input and waits share one frame function that keeps real time,
 * while the run command uses the runner's own pacing. The player only holds references, so the
 * front end, scene and runner must outlive it.
 */
#include "app/client_script.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <time.h>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/sdl/scene_runner.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_rect.h"

namespace app {
namespace {

using Kind = ScriptStep::Kind;
using SteadyClock = std::chrono::steady_clock;

constexpr double kDefaultTimeout = 10;
// The limit also keeps the conversion to microseconds far inside a long long: 3600 s is 3.6e9.
constexpr double kMaxSeconds = 3600;
// One sixtieth of a second, rounded to whole microseconds.
constexpr auto kFrameTime = std::chrono::microseconds(16667);

// Carriage returns count as blanks, so a script with CRLF line ends parses the same. The result is
// a view into the caller's text and lives no longer than it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word of `rest`.
std::string_view next_word(std::string_view& rest) {
  rest = trim(rest);
  size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  // What remains is trimmed at both ends and empty when nothing follows, so callers can test
  // rest.empty() to refuse extra words.
  rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
  return word;
}

// How near wait-at's object must come to its point, in world units.
constexpr float kNearEnough = 0.5f;

// The whole text must be a number: "5s" is refused because parsing stops at the s. `out` is
// written on success only, so a caller can put a default there first.
bool parse_seconds(std::string_view text, double& out) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Written as !(v >= 0) so that NaN, which fails every comparison, is refused along with negative
  // numbers.
  if (ec != std::errc() || end != text.data() + text.size() || !(v >= 0) || v > kMaxSeconds) return false;
  out = v;
  return true;
}

// Code points of UTF-8 text (continuation bytes are not counted).
int code_points(std::string_view utf8) {
  int n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// "#rrggbbaa", each channel rounded to 0..255.
std::string colour_text(const platform::Color& c) {
  char buf[16];
  // Clamped first, so a channel outside 0..1 still gives two hex digits; 0.5 becomes 127.5, rounds
  // to 128 and prints as 80.
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

// Keeps a report or message on a single output line: a line feed becomes a backslash and an n, a
// carriage return is dropped.
std::string one_line(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

// Stops at the first bad line. A script of blank lines and comments gives an empty list, which is
// not an error. Blank and comment lines are counted too, so the number in a message matches the
// line in the file.
std::optional<std::vector<ScriptStep>> parse_script(std::string_view text, std::string* error) {
  std::vector<ScriptStep> steps;
  int line_no = 0;
  for (size_t pos = 0; pos < text.size();) {
    ++line_no;
    // Without a further newline the line ends at the end of the text; pos then goes one past it
    // and the loop stops.
    const size_t nl = std::min(text.find('\n', pos), text.size());
    const std::string_view line = trim(text.substr(pos, nl - pos));
    pos = nl + 1;
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& why) -> std::optional<std::vector<ScriptStep>> {
      if (error) *error = "line " + std::to_string(line_no) + ": " + why;
      return std::nullopt;
    };
    std::string_view rest = line;
    const std::string_view command = next_word(rest);
    ScriptStep s;
    s.line = line_no;
    if (command == "click" || command == "report" || command == "report-labels" || command == "screenshot") {
      s.kind = command == "click"           ? Kind::Click
               : command == "report"        ? Kind::Report
               : command == "report-labels" ? Kind::ReportLabels
                                            : Kind::Screenshot;
      s.path = std::string(rest);  // names may hold spaces
      if (s.path.empty()) return fail(std::string(command) + " needs " + (s.kind == Kind::Screenshot ? "a file" : "a path"));
    } else if (command == "type" || command == "append" || command == "click-link") {
      s.kind = command == "type" ? Kind::Type : command == "append" ? Kind::Append : Kind::ClickLink;
      if (s.kind == Kind::Append) {
        // The text as it stands after the one space that ends the path (leading spaces count).
        rest = trim(rest);
        // Only one separator is skipped: with two spaces between /A and hi, the path is "/A" and
        // the text " hi". Blanks at the end are already gone, trimmed with the line.
        const size_t end = rest.find_first_of(" \t");
        s.path = std::string(rest.substr(0, end));
        s.text = end == std::string_view::npos ? std::string() : std::string(rest.substr(end + 1));
      } else {
        s.path = std::string(next_word(rest));
        s.text = std::string(rest);
      }
      if (s.path.empty()) return fail(std::string(command) + " needs a path and a text");
    } else if (command == "drag") {
      s.kind = Kind::Drag;
      s.path = std::string(next_word(rest));
      s.text = std::string(next_word(rest));
      if (s.path.empty() || s.text.empty() || !rest.empty()) return fail("drag needs two paths");
    } else if (command == "key") {
      s.kind = Kind::Key;
      s.text = std::string(next_word(rest));
      // Just the characters that press_key can hand to SDL as key codes; a capital letter is
      // refused.
      const bool ok = s.text.size() == 1 && ((s.text[0] >= '0' && s.text[0] <= '9') || (s.text[0] >= 'a' && s.text[0] <= 'z'));
      if (!ok || !rest.empty()) return fail("key needs one digit or letter a to z");
    } else if (command == "wait-text") {
      s.kind = Kind::WaitText;
      s.seconds = kDefaultTimeout;
      s.path = std::string(next_word(rest));
      // The text, and a time-out when the last word is a number after it.
      const size_t cut = rest.find_last_of(" \t");
      // "Score 5 20" waits 20 s for "Score 5", while "Score 5" alone waits 5 s for "Score". A lone
      // "5" has no blank before it and stays the text. When the last word is no number, the
      // default time-out is left as set above.
      if (cut != std::string_view::npos && parse_seconds(rest.substr(cut + 1), s.seconds)) rest = trim(rest.substr(0, cut));
      s.text = std::string(rest);
      if (s.path.empty() || s.path.front() != '/' || s.text.empty()) return fail("wait-text needs a path from a root and a text");
    } else if (command == "wait" || command == "run") {
      s.kind = command == "wait" ? Kind::Wait : Kind::Run;
      // The order of the two tests matters: next_word must take the number off before rest is
      // checked for extra words.
      if (!parse_seconds(next_word(rest), s.seconds) || !rest.empty())
        return fail(std::string(command) + " needs a number of seconds from 0 to 3600");
    } else if (command == "wait-active" || command == "wait-inactive" || command == "wait-file") {
      s.kind = command == "wait-active" ? Kind::WaitActive : command == "wait-inactive" ? Kind::WaitInactive : Kind::WaitFile;
      s.seconds = kDefaultTimeout;
      // The path, and a time-out when the last word is a number.
      const size_t cut = rest.find_last_of(" \t");
      // "/Bag/Slot 2" means /Bag/Slot with a time-out of 2 s; a path that itself ends in a number
      // needs the time-out written after it, as in "/Bag/Slot 2 10".
      if (cut != std::string_view::npos && parse_seconds(rest.substr(cut + 1), s.seconds)) {
        rest = trim(rest.substr(0, cut));
      }
      s.path = std::string(rest);
      if (s.kind == Kind::WaitFile && s.path.empty()) return fail("wait-file needs a file");
      // Scene paths must start at a root, but a file may be given by a relative path.
      if (s.kind != Kind::WaitFile && (s.path.empty() || s.path.front() != '/'))
        return fail(std::string(command) + " needs a path from a root (/...)");
    } else if (command == "wait-at") {
      s.kind = Kind::WaitAt;
      double x = 0, y = 0;
      const std::string_view wx = next_word(rest), wy = next_word(rest);
      auto [ex, ecx] = std::from_chars(wx.data(), wx.data() + wx.size(), x);
      auto [ey, ecy] = std::from_chars(wy.data(), wy.data() + wy.size(), y);
      // from_chars also reads "inf" and "nan", which no object could ever come near, so the point
      // must be finite. A missing word is empty and fails as a number.
      if (ecx != std::errc() || ex != wx.data() + wx.size() || ecy != std::errc() || ey != wy.data() + wy.size() ||
          !std::isfinite(x) || !std::isfinite(y) || !parse_seconds(next_word(rest), s.seconds))
        return fail("wait-at needs X Y SECONDS PATH");
      s.x = static_cast<float>(x), s.y = static_cast<float>(y);
      s.path = std::string(rest);
      if (s.path.empty() || s.path.front() != '/') return fail("wait-at needs a path from a root (/...)");
    } else if (command == "quit") {
      s.kind = Kind::Quit;
      if (!rest.empty()) return fail("quit takes nothing");
    } else {
      return fail("unknown command " + std::string(command));
    }
    steps.push_back(std::move(s));
  }
  return steps;
}

// Returns true when the steps run out, at a quit step, or when the game ends by itself; only a
// failed step in a game still running gives false.
bool ScriptPlayer::play(const std::vector<ScriptStep>& steps, std::string* error) {
  // The game starts, and lays its screens out, in the first frame.
  if (runner_.frames() == 0) frame();
  for (const ScriptStep& s : steps) {
    if (runner_.done() || s.kind == Kind::Quit) return true;
    std::string why;
    if (!run_step(s, why)) {
      if (runner_.done()) return true;  // the game ended while the step waited
      if (error) *error = "line " + std::to_string(s.line) + ": " + why;
      return false;
    }
  }
  return true;
}

// Sets `why` when it returns false; play puts the line number in front.
bool ScriptPlayer::run_step(const ScriptStep& s, std::string& why) {
  switch (s.kind) {
    case Kind::Click: {
      platform::GameObject* target = shown_object(s.path, why);
      return target && click(*target, why);
    }
    case Kind::Drag: return drag(s, why);
    case Kind::Key:
      press_key(s.text[0]);
      return true;
    case Kind::ClickLink: return click_link(s, why);
    case Kind::Type:
    case Kind::Append: return type(s, why);
    case Kind::Wait:
      // The condition never holds, so this runs until the time is up or the game ends. The result
      // can be ignored because play checks for an ended game before the next step.
      run_for(s.seconds, [] { return false; });
      return true;
    case Kind::WaitActive:
    case Kind::WaitInactive: {
      const bool want = s.kind == Kind::WaitActive;
      // Looked up each frame: the object may come (spawned by the server) or go (destroyed, which
      // counts as hidden).
      bool seen = false;
      // A missing object counts as not active, so wait-inactive is met at once by a path that
      // never existed. The "no object" message can therefore come only from wait-active.
      if (run_for(s.seconds, [&] {
            const platform::GameObject* o = scene_.find(s.path);
            seen |= o != nullptr;
            return (o && o->active_in_hierarchy()) == want;
          }))
        return true;
      why = !seen ? "no object " + s.path + " within the time-out"
                  : s.path + (want ? " was not shown" : " was not hidden") + " within the time-out";
      return false;
    }
    case Kind::WaitAt: {
      // Distance is measured in x and y alone; z is ignored. For the point (10, 5), an object at
      // (10.3, 5.3) is about 0.42 away and passes, one at (10.4, 5.4) is about 0.57 away and does
      // not.
      if (run_for(s.seconds, [&] {
            const platform::GameObject* o = scene_.find(s.path);
            if (!o) return false;
            const platform::Vec3 p = o->position();
            return std::hypot(p.x - s.x, p.y - s.y) <= kNearEnough;
          }))
        return true;
      why = s.path + " did not reach (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ") within the time-out";
      return false;
    }
    case Kind::WaitFile: {
      std::error_code ec;
      // With an error code, a failed look-up does not throw; it reads as "not there yet" and is
      // tried again next frame.
      if (run_for(s.seconds, [&] { return std::filesystem::exists(s.path, ec); })) return true;
      why = "no file " + s.path + " within the time-out";
      return false;
    }
    case Kind::WaitText: {
      // Keeps the text read most recently, so that the time-out message can show what was there
      // instead.
      std::string last = "(no object)";
      if (run_for(s.seconds, [&] {
            const platform::GameObject* o = scene_.find(s.path);
            if (!o) return false;
            if (const auto* field = o->get_component<platform::InputField>()) last = field->text();
            else if (const auto* label = o->get_component<platform::Label>()) last = label->text();
            return last.find(s.text) != std::string::npos;
          }))
        return true;
      why = s.path + " did not show \"" + s.text + "\" within the time-out; it shows \"" + one_line(last) + "\"";
      return false;
    }
    case Kind::Screenshot:
      // The capture must be asked for before the frame is stepped, and saved after it.
      fe_.capture_next_frame();  // a window's frame is kept before it is shown
      frame();
      if (fe_.save_screenshot(s.path)) return true;
      why = "cannot write " + s.path;
      return false;
    // Reports do not fail the script: for a missing object they print a "missing" line and the
    // next step runs.
    case Kind::Report: report(s.path); return true;
    case Kind::ReportLabels: report_labels(s.path); return true;
    case Kind::Run: run_paced(s.seconds); return true;
    case Kind::Quit: return true;
  }
  return true;
}

std::optional<platform::Vec2> ScriptPlayer::click_point(const platform::GameObject& obj) {
  platform::Rect r;
  if (platform::screen_rect(obj, r)) {
    // A rect without area has no middle to hit.
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    return r.center();
  }
  // An object of the world: where the main camera shows its position, when that is on screen.
  const platform::Camera* camera = platform::Camera::main(scene_);
  // An object under a canvas that gave no rect must not be taken for a world object, whose
  // position would be sent through the camera.
  if (!camera || platform::root_canvas_of(obj)) return std::nullopt;
  const platform::Vec3 p = camera->world_to_screen(obj.position());
  const platform::Vec2 out = fe_.screen_size();
  // The far edges are exclusive: on a screen 1600 pixels wide, x may run from 0 to just below
  // 1600.
  if (p.x < 0 || p.y < 0 || p.x >= out.x || p.y >= out.y) return std::nullopt;
  return platform::Vec2{p.x, p.y};
}

// Tests run from missing to hidden to no place on screen, so `why` names the first obstacle. A
// result that is not null also means click_point had an answer just now, which drag relies on.
platform::GameObject* ScriptPlayer::shown_object(const std::string& path, std::string& why) {
  platform::GameObject* obj = scene_.find(path);
  if (!obj) why = "no object " + path;
  else if (!obj->active_in_hierarchy()) why = path + " is not shown";
  else if (!click_point(*obj)) why = path + " has no rect on screen";
  else return obj;
  return nullptr;
}

bool ScriptPlayer::click(platform::GameObject& target, std::string& why) {
  const std::optional<platform::Vec2> at = click_point(target);
  if (!at) {
    why = "no rect on screen";
    return false;
  }
  click_at(*at);
  return true;
}

bool ScriptPlayer::click_link(const ScriptStep& s, std::string& why) {
  platform::GameObject* obj = shown_object(s.path, why);
  if (!obj) return false;
  auto* label = obj->get_component<platform::Label>();
  const platform::UiNode* node = platform::ui_node(*obj);
  // The node's size is a divisor further down, so a zero width or height has to stop here.
  if (!label || !node || node->size.x <= 0 || node->size.y <= 0) {
    why = s.path + " is not a label on screen";
    return false;
  }
  // The last piece of the link, from the label's own box (origin bottom left) to the screen.
  const platform::TextLayout& layout = label->layout();
  const platform::LayoutPiece* found = nullptr;
  // No break at a match: a link wrapped over several lines has several pieces, and the last one is
  // to win. Pieces without a link id are passed over.
  for (const platform::LayoutPiece& piece : layout.pieces)
    if (const std::string* id = layout.link_id(piece.link); id && *id == s.text) found = &piece;
  if (!found) {
    why = s.path + " shows no link " + s.text;
    return false;
  }
  const platform::Vec2 local = found->box.center();
  // Scales from the label's units to screen pixels. A label 200 units wide, drawn 400 pixels wide
  // from x = 100, puts local x = 50 at 100 + 50 * 400 / 200 = 200.
  click_at({node->screen.x + local.x * node->screen.w / node->size.x, node->screen.y + local.y * node->screen.h / node->size.y});
  return true;
}

// Only queues the event; nothing reacts until the caller steps a frame.
void ScriptPlayer::pointer_event(uint32_t type, platform::Vec2 c) {
  // Screen pixels (y up) to window coordinates (y down), as the input mapping reads them back.
  const platform::Vec2 out = fe_.screen_size();
  int ww = static_cast<int>(out.x), wh = static_cast<int>(out.y);
  // Window coordinates can differ from pixels on a high-density display. Without a window the
  // sizes stay those of the screen, so the scale is 1.
  if (SDL_Window* w = fe_.window()) SDL_GetWindowSize(w, &ww, &wh);
  const int x = static_cast<int>(std::floor(c.x * static_cast<float>(ww) / out.x));
  // With 900 pixels shown in a window 900 high, a point at y = 850 from the bottom becomes 50 from
  // the top.
  const int y = static_cast<int>(std::floor((out.y - c.y) * static_cast<float>(wh) / out.y));
  const Uint32 window_id = fe_.window() ? SDL_GetWindowID(fe_.window()) : 0;
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = window_id;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.windowID = window_id;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// The motion is queued with the press, so in the first frame the pointer already stands on the
// target when the button goes down. The whole click takes two frames.
void ScriptPlayer::click_at(platform::Vec2 c) {
  pointer_event(SDL_MOUSEMOTION, c);
  for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
    pointer_event(type, c);
    frame();  // press and release in frames of their own, as a hand does
  }
}

bool ScriptPlayer::drag(const ScriptStep& s, std::string& why) {
  platform::GameObject* from = shown_object(s.path, why);
  // The second look-up is skipped when the first failed, so that `why` keeps the first reason.
  // Both ends are checked before the press, so a bad path never leaves the button held down.
  platform::GameObject* to = from ? shown_object(s.text, why) : nullptr;
  if (!from || !to) return false;
  // Both points are fixed before the press; if the target moves during the drag, the release still
  // lands where it stood at the start.
  const platform::Vec2 a = *click_point(*from), b = *click_point(*to);
  pointer_event(SDL_MOUSEMOTION, a);
  pointer_event(SDL_MOUSEBUTTONDOWN, a);
  frame();
  // A hand's pace: the pointer passes the drag threshold in the first step.
  constexpr int kSteps = 6;
  // From x = 100 to x = 700 the pointer stops at 200, 300 and so on; the sixth step has t = 1 and
  // reaches the end point before the release.
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    pointer_event(SDL_MOUSEMOTION, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    frame();
  }
  pointer_event(SDL_MOUSEBUTTONUP, b);
  frame();
  return true;
}

// Press and release fall in separate frames, so the key is down for one whole frame. Only the key
// code is filled in; the scancode stays zero.
void ScriptPlayer::press_key(char key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = static_cast<SDL_Keycode>(key);  // SDL's key codes of digits and letters are their characters
  e.key.state = SDL_PRESSED;
  e.key.windowID = fe_.window() ? SDL_GetWindowID(fe_.window()) : 0;
  SDL_PushEvent(&e);
  frame();
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  frame();
}

bool ScriptPlayer::type(const ScriptStep& s, std::string& why) {
  platform::GameObject* obj = shown_object(s.path, why);
  if (!obj) return false;
  auto* field = obj->get_component<platform::InputField>();
  if (!field) {
    why = s.path + " is not a text field";
    return false;
  }
  if (!click(*obj, why)) return false;
  // Focus can be checked now because the click has already run its two frames. Without focus the
  // keys below would not reach this field.
  if (!field->is_focused()) {
    why = s.path + " did not take the keyboard";
    return false;
  }
  // Clear what the field holds (remembered names, for one), unless appending, then type in chunks
  // that fit SDL's text event, cut at character boundaries.
  const std::string expected = (s.kind == Kind::Append ? field->text() : std::string()) + s.text;
  // One backspace for each code point, not each byte: an é is two bytes but one character to
  // delete. An empty field needs none.
  for (int i = s.kind == Kind::Append ? 0 : code_points(field->text()); i > 0; --i) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  std::string_view rest = s.text;
  while (!rest.empty()) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // One byte is left for the terminating zero. SDL2's buffer has 32 bytes, so 40 ASCII
    // characters go out as 31 and 9; when the cut would fall inside a longer character, the loop
    // below moves it back to that character's first byte.
    size_t n = std::min(rest.size(), sizeof(e.text.text) - 1);
    while (n < rest.size() && n > 0 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) --n;
    rest.copy(e.text.text, n);
    e.text.text[n] = '\0';
    e.text.windowID = fe_.window() ? SDL_GetWindowID(fe_.window()) : 0;
    SDL_PushEvent(&e);
    rest.remove_prefix(n);
  }
  // A single frame takes in all the queued keys and text, after which the field must hold exactly
  // the expected text.
  frame();
  if (field->text() != expected) {
    // Gives counts, not contents, so a typed password does not end up in the message.
    why = s.path + " holds " + std::to_string(code_points(field->text())) + " of " +
          std::to_string(code_points(expected)) + " characters";
    return false;
  }
  return true;
}

void ScriptPlayer::frame() {
  // Taken before the step, so the step's own time counts: after 5 ms of work the sleep is about
  // 11.7 ms. A step longer than the frame time gets no sleep, and the delay is not made up later.
  const auto start = SteadyClock::now();
  runner_.step();
  // Paced to about 60 frames a second also headless, so that waits are real time for the
  // network while game time moves in fixed steps.
  std::this_thread::sleep_until(start + kFrameTime);
}

// The condition is tested before the first frame and again after the last one, ahead of the clock.
// One that already holds costs no frame, and zero seconds still gives it one test. Returns false
// on time-out and also when the game ends, which play tells apart through the runner.
template <class Until>
bool ScriptPlayer::run_for(double seconds, Until until) {
  const auto end = SteadyClock::now() + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
  for (;;) {
    if (until()) return true;
    if (runner_.done() || SteadyClock::now() >= end) return false;
    frame();
  }
}

void ScriptPlayer::report(const std::string& path) {
  if (const platform::GameObject* obj = found_for_report(path)) report(*obj, path);
}

const platform::GameObject* ScriptPlayer::found_for_report(const std::string& path) {
  const platform::GameObject* obj = scene_.find(path);
  if (!obj) {
    std::printf("report %s missing\n", path.c_str());
    // Standard output to a pipe is buffered in blocks; flushing lets a test that reads along see
    // the line at once.
    std::fflush(stdout);
  }
  return obj;
}

void ScriptPlayer::report(const platform::GameObject& obj, const std::string& path) {
  platform::Rect r;
  const bool active = obj.active_in_hierarchy();
  // An object without a rect, such as one of the world, is reported with four zeros.
  if (!platform::screen_rect(obj, r)) r = {};
  std::string text;
  // The first component found in this order supplies the text. A password is replaced by one star
  // per code point, so its length can still be checked.
  if (const auto* field = obj.get_component<platform::InputField>()) {
    text = field->content_type() == platform::InputField::ContentType::Password
               ? std::string(static_cast<size_t>(code_points(field->text())), '*')
               : field->text();
  } else if (const auto* label = obj.get_component<platform::Label>()) {
    text = label->text();
  } else if (const auto* sprite = obj.get_component<platform::SpriteRenderer>()) {
    text = sprite->sprite();
  } else if (const auto* picture = obj.get_component<platform::Image>()) {
    text = picture->sprite() + " " + colour_text(picture->color());
  }
  const platform::Vec3 at = obj.position();
  std::printf("report %s active=%d rect=%.0f %.0f %.0f %.0f world=%.2f %.2f %.2f text=%s\n", path.c_str(),
              active ? 1 : 0, r.x, r.y, r.w, r.h, at.x, at.y, at.z, one_line(text).c_str());
  std::fflush(stdout);
}

void ScriptPlayer::report_labels(const std::string& path) {
  const platform::GameObject* root = found_for_report(path);
  if (!root) return;
  // A label shows when it is enabled on a shown object (an input field's text and placeholder
  // labels included: they are what the field shows).
  for (const platform::Label* label : root->get_components_in_children<platform::Label>())
    if (label->is_active_and_enabled()) report(label->game_object(), label->game_object().path());
}

void ScriptPlayer::run_paced(double seconds) {
  // The client's own pacing, one frame at a time until the time is up; the processor time of
  // the whole process (every thread) over the same span.
  timespec cpu0{}, cpu1{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
  const auto start = SteadyClock::now();
  const auto end = start + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
  int frames = 0;
  while (!runner_.done() && SteadyClock::now() < end) frames += runner_.run(1);
  // Measured again instead of using `seconds`, because the last frame may run past the end.
  const double wall = std::chrono::duration<double>(SteadyClock::now() - start).count();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
  // The nanosecond part may be negative and the sum corrects it: from 1 s 900 ms to 3 s 100 ms is
  // 2 - 0.8 = 1.2 s. With several busy threads the result can exceed the wall time.
  const double cpu = double(cpu1.tv_sec - cpu0.tv_sec) + double(cpu1.tv_nsec - cpu0.tv_nsec) / 1e9;
  std::printf("run: frames=%d seconds=%.3f cpu_seconds=%.3f\n", frames, wall, cpu);
  std::fflush(stdout);
}

}  // namespace app
