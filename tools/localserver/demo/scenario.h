#pragma once
// Scenario files for the demo world (naval-localserver --scenario FILE): a short list of lines
// that the server plays in order from its frame loop, for end-to-end tests and demos. One command
// a line; '#' starts a comment; words are separated by blanks, and a word in double quotes may
// hold blanks (\" and \\ inside). The README beside this file documents the format:
//
//   spawn NAME TEMPLATE X Y          a server object from a template at (X, Y), called NAME by
//                                    later lines ("Player" is a ship that every client sees)
//   set TARGET FIELD VALUE           a replicated field of TARGET's Player through its setter
//   owner TARGET CALL VALUE...       an owner call of Player to TARGET's client
//   broadcast TARGET CALL VALUE...   a broadcast of Player on TARGET; TARGET "GameManager" sends
//                                    one of the game manager's broadcasts
//   do ACTION WORD...                an action a part of the world offers (World::scenario_actions)
//   wait SECONDS                     the next line runs SECONDS later
//   wait-signin [COUNT] [SECONDS]    until COUNT players (1) are signed in, at most SECONDS (60)
//
// TARGET is a NAME of this file, a bot of the sea part, or a signed-in player's user name. Values
// follow the call's or field's types: whole numbers, numbers, true/false, text, vectors "X,Y" and
// "X,Y,Z", lists "[A,B,C]", an object as a TARGET (or "none"), and null for a null text.
//
// Limits: at most kMaxLines lines of at most kMaxLineLength bytes, a wait of at most kMaxWait
// seconds, and kMaxRunSeconds in all; a file over a limit does not load. A line that cannot run
// (an unknown target, a value that does not fit) is a console line, and the scenario goes on.
// Each line prints "scenario N: LINE" when it runs, and the end prints "scenario done".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/local_server.h"

namespace localserver::demo {

struct World;

inline constexpr size_t kMaxLines = 500;
inline constexpr size_t kMaxLineLength = 1000;
inline constexpr double kMaxWait = 600;
inline constexpr double kMaxRunSeconds = 3600;

struct ScenarioLine {
  int number = 0;                  // in the file, from 1
  std::string text;                // as written, for the printed line
  std::vector<std::string> words;  // the command first
};

// Reads a scenario; on a mistake returns nothing and sets error to "line N: reason".
std::optional<std::vector<ScenarioLine>> parse_scenario(std::string_view text, std::string& error);

// Plays a parsed scenario on the server's frame loop, from the next frame on.
class ScenarioRunner {
 public:
  // The world owns its runner (World::scenario) and outlives it.
  ScenarioRunner(World& world, LocalServer& server, std::vector<ScenarioLine> lines);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  bool done() const { return next_ >= lines_.size(); }

  // One frame of dt seconds: runs lines until one waits.
  void step(float dt);

 private:
  // Runs one line; false while it waits (the same line runs again next frame).
  bool run(const ScenarioLine& line, float dt);
  bool run_command(const ScenarioLine& line, std::string& error);

  World& world_;
  LocalServer& server_;
  std::vector<ScenarioLine> lines_;
  size_t next_ = 0;
  double waited_ = 0;   // seconds spent on the current waiting line
  double elapsed_ = 0;  // seconds since the scenario began
  bool announced_ = false;
  platform::StageHookId hook_ = 0;
};

// Loads FILE and starts it on the server (the world keeps the runner). False with the reason.
bool start_scenario(World& world, LocalServer& server, const std::string& file, std::string& error);

}  // namespace localserver::demo
