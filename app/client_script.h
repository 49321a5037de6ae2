#pragma once
// Scripted input for the client (--script FILE): drives the real program through the same road as
// a player, SDL events into the front end's input mapping, so tests and demos can sign in, open
// panels and take screenshots without a person at the keyboard. One command a line; '#' starts a
// comment line; paths are scene paths from a root ("/LoginCanvas/GirisYapPanel/GirisYapButton")
// and, except in `type`, may hold spaces.
//
//   click PATH                  mouse press and release on the middle of the object's rect (an
//                               object of the world: where the main camera shows its position)
//   type PATH TEXT              click the text field, clear it, type TEXT (the rest of the line)
//   append PATH TEXT            click the text field and type TEXT after what it holds (TEXT is
//                               all after the one space that ends PATH, leading spaces too)
//   wait SECONDS                let the game run that long (real time, also headless)
//   wait-active PATH [SECONDS]  run until the object is there and shown (default time-out 10 s)
//   wait-inactive PATH [SECONDS] run until the object is hidden or gone
//   wait-at X Y SECONDS PATH    run until the object stands within half a unit of the world
//                               point (X, Y), at most SECONDS
//   wait-file FILE [SECONDS]    run until the file exists (a cue from a test that drives
//                               several clients; default time-out 10 s)
//   wait-text PATH TEXT [SECONDS] run until the label or text field at PATH (no spaces in it)
//                               shows a text that holds TEXT, so one client can wait for what
//                               another did (default time-out 10 s; a TEXT that ends in a number
//                               needs the time-out after it)
//   drag FROM TO                press on the middle of FROM, move the pointer to the middle of TO
//                               over a few frames, release there (both paths without spaces)
//   key K                       press and release the key K: a digit 0 to 9 of the main keyboard
//                               row or a letter a to z
//   click-link PATH ID          click the last link with the id ID (the rest of the line) that
//                               the rich-text label at PATH (no spaces in it) shows
//   screenshot FILE             write the current frame to a PNG file
//   report PATH                 print "report PATH active=0|1 rect=X Y W H world=X Y Z text=TEXT"
//                               to stdout (rect: screen pixels, origin bottom left; world: the
//                               object's world position; a password field shows '*'; an object
//                               without a label or field shows the sprite of its sprite
//                               renderer, or its image's sprite and "#rrggbbaa" colour), or
//                               "report PATH missing"
//   report-labels PATH          a report line for every label shown at or under PATH, in
//                               hierarchy order (nothing when none is shown)
//   run SECONDS                 let the game run that long on the client's own frame pacing (as
//                               without a script), then print "run: frames=N seconds=S
//                               cpu_seconds=C" (C: the process's processor time in that span)
//   quit                        end the run (the end of the script ends it too)
//
// A step that cannot be done (no such object, not shown, time-out) ends the run with a message
// naming the line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace platform {
class GameObject;
class Scene;
class SdlFrontEnd;
class SdlSceneRunner;
}  // namespace platform

namespace app {

struct ScriptStep {
  enum class Kind {
    Click, Drag, Key, ClickLink, Type, Append, Wait, WaitActive, WaitInactive, WaitAt, WaitFile, WaitText, Screenshot, Report, ReportLabels,
    Run, Quit
  };
  Kind kind = Kind::Quit;
  std::string path;  // object path, or the file of a screenshot or a cue
  std::string text;  // what `type` types, the text `wait-text` waits for, the link `click-link` clicks,
                     // where `drag` ends, the key `key` presses
  double seconds = 0;
  float x = 0, y = 0;  // wait-at's point
  int line = 0;
};

// Reads a script; on a mistake returns nothing and sets `error` to "line N: reason".
std::optional<std::vector<ScriptStep>> parse_script(std::string_view text, std::string* error);

// Plays steps against a running client, stepping its frames.
class ScriptPlayer {
 public:
  ScriptPlayer(platform::SdlFrontEnd& front_end, platform::Scene& scene, platform::SdlSceneRunner& runner)
      : fe_(front_end), scene_(scene), runner_(runner) {}

  // Plays every step in order. False, with `error` set to "line N: reason", at the first step
  // that fails. A run that ends early (the window closed, the game quit) stops the script
  // without an error.
  bool play(const std::vector<ScriptStep>& steps, std::string* error);

 private:
  bool run_step(const ScriptStep& step, std::string& why);
  // Where a click on the object lands: the middle of its rect, or for an object of the world the
  // point where the main camera shows it; nothing when that is not on screen.
  std::optional<platform::Vec2> click_point(const platform::GameObject& obj);
  // The object at `path`, shown, with its rect (or its place in the world) on screen.
  platform::GameObject* shown_object(const std::string& path, std::string& why);
  bool click(platform::GameObject& target, std::string& why);
  void click_at(platform::Vec2 screen);
  bool drag(const ScriptStep& step, std::string& why);
  void pointer_event(uint32_t type, platform::Vec2 screen);
  void press_key(char key);
  bool click_link(const ScriptStep& step, std::string& why);
  bool type(const ScriptStep& step, std::string& why);
  // Steps frames, paced to real time, until `seconds` passed or `until` holds.
  template <class Until>
  bool run_for(double seconds, Until until);
  void frame();
  void report(const std::string& path);
  void report(const platform::GameObject& obj, const std::string& path);
  // The object at `path`, or nullptr after printing "report PATH missing".
  const platform::GameObject* found_for_report(const std::string& path);
  void report_labels(const std::string& path);
  void run_paced(double seconds);

  platform::SdlFrontEnd& fe_;
  platform::Scene& scene_;
  platform::SdlSceneRunner& runner_;
};

}  // namespace app
