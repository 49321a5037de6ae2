/*
 * Plays a text script against the running server: it spawns ships, sets replicated fields, sends
 * calls to clients and waits for time or sign-ins. start_scenario reads the file, parse_scenario
 * checks the form of each line, and a ScenarioRunner stored in the world then runs the lines from
 * the loop's Update stage. Names, fields, calls and values are resolved only when their line runs,
 * because they depend on the ships and players present then. A malformed file is refused as a
 * whole, while a command that fails during the run is reported and the next line follows.
 */
#include "tools/localserver/demo/scenario.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <span>

#include "model/call_catalogue.h"
#include "model/field_macros.h"
#include "model/game_manager.h"
#include "model/player.h"
#include "platform/device/console.h"
#include "platform/nav/path_follower.h"
#include "platform/net/network_identity.h"
#include "platform/net/network_transform.h"
#include "platform/scene/game_object.h"
#include "platform/text/parse.h"
#include "tools/localserver/calls/game_calls.h"
#include "tools/localserver/demo/demo_world_state.h"

namespace localserver::demo {

namespace net = platform::net;
using net::NetValue;
using net::TypeWord;

namespace {

// ---- words ----

// Splits a line into words; a word in double quotes may hold blanks, \" and \\. False on an
// unclosed quote.
bool split_words(std::string_view line, std::vector<std::string>& out, std::string& error) {
  // Blanks separate words only outside quotes. A closing quote ends its word at once, so "a"b
  // gives two words, and a quote in the middle of an unquoted word is an ordinary character.
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash escapes only a quote or another backslash; before other characters it stays
        // in the word. "a\"b" gives a"b, while "a\n" keeps both the backslash and the n.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) word.push_back(line[i++]);
        else word.push_back(c);
      }
      if (!closed) {
        error = "a quote is not closed";
        return false;
      }
      // A quoted word is marked so that "null" in quotes stays text.
      out.push_back("\"" + word);
      continue;
    }
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') word.push_back(line[i++]);
    out.push_back(word);
  }
  return true;
}

// The mark is one leading quote, put there by split_words. An unquoted word cannot start with a
// quote, so the mark is unambiguous. Code that reads a word's text must go through bare, or the
// mark becomes part of the value.
bool quoted(std::string_view w) { return !w.empty() && w.front() == '"'; }
std::string_view bare(std::string_view w) { return quoted(w) ? w.substr(1) : w; }

// The whole text must be a finite number: "1.5x", an empty text, "inf" and "nan" are refused.
// from_chars ignores the locale, so the decimal sign is always a point, and it accepts no leading
// blank or plus sign.
std::optional<float> parse_float(std::string_view t) {
  float v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<bool> parse_bool(std::string_view t) {
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  return std::nullopt;
}

// "A,B,C" into its parts (a vector or a list without its brackets).
std::vector<std::string_view> parts(std::string_view t) {
  std::vector<std::string_view> out;
  if (t.empty()) return out;
  size_t start = 0;
  // Runs one step past the end so that the last part is emitted too: "1,2" gives "1" at the comma
  // and "2" at the end, and "1," gives "1" and an empty part. The parts are views into t, so its
  // text must outlive them.
  for (size_t i = 0; i <= t.size(); ++i)
    if (i == t.size() || t[i] == ',') {
      out.push_back(t.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

// Needs exactly N numbers; "1,2" is no Vec3 and "1,2,3" is no Vec2.
template <size_t N>
std::optional<std::array<float, N>> parse_vector(std::string_view t) {
  const auto p = parts(t);
  if (p.size() != N) return std::nullopt;
  std::array<float, N> v{};
  for (size_t i = 0; i < N; ++i) {
    const auto f = parse_float(p[i]);
    if (!f) return std::nullopt;
    v[i] = *f;
  }
  return v;
}

// "[A,B,C]" (or a bare "A,B,C") into its elements.
std::optional<std::vector<std::string_view>> parse_list(std::string_view t) {
  // The brackets come off only as a pair. "[]" leaves an empty text and so an empty list, not a
  // list with one empty element.
  if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
  return parts(t);
}

// One element that does not parse refuses the whole list. The cast to T checks nothing, so parse
// must already have kept the value within T's range, as the Int8Array case does.
template <class T, class Parse>
std::optional<NetValue> list_of(std::string_view t, Parse parse) {
  const auto items = parse_list(t);
  if (!items) return std::nullopt;
  std::vector<T> v;
  for (std::string_view item : *items) {
    const auto x = parse(item);
    if (!x) return std::nullopt;
    v.push_back(static_cast<T>(*x));
  }
  return NetValue(net::NetArray<T>(std::move(v)));
}

}  // namespace

// ---- parsing ----

std::optional<std::vector<ScenarioLine>> parse_scenario(std::string_view text, std::string& error) {
  // Fewest and most words after the command. run and run_command index into the words without
  // testing their number, so a lower minimum here needs a test there.
  static const std::map<std::string, std::pair<size_t, size_t>, std::less<>> kArity = {
      {"spawn", {4, 4}}, {"set", {3, 3}},     {"owner", {2, 200}}, {"broadcast", {2, 200}},
      {"do", {1, 200}},  {"wait", {1, 1}},   {"wait-signin", {0, 2}}};
  std::vector<ScenarioLine> out;
  int number = 0;
  size_t start = 0;
  // Also handles a last line without a newline. Empty text is one empty line and gives an empty
  // scenario, not an error.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines are counted too, so the numbers in messages match the file. They do
    // not count against kMaxLines.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (line.size() > kMaxLineLength) return fail("longer than " + std::to_string(kMaxLineLength) + " bytes");
    ScenarioLine l;
    l.number = number;
    l.text = std::string(line);
    std::string why;
    if (!split_words(line, l.words, why)) return fail(why);
    // Only a # at the start of the first word makes a comment; later in a line it is an ordinary
    // character.
    if (l.words.empty() || l.words.front().rfind('#', 0) == 0) {
      if (end == text.size()) break;
      continue;
    }
    const auto arity = kArity.find(l.words.front());
    if (arity == kArity.end()) return fail("unknown command " + l.words.front());
    const size_t n = l.words.size() - 1;
    if (n < arity->second.first || n > arity->second.second)
      return fail(l.words.front() + " takes " + std::to_string(arity->second.first) +
                  (arity->second.second > arity->second.first ? " or more" : "") + " words");
    // The numbers are checked here because run dereferences the same parses without a test. With
    // two words, wait-signin has its time limit last; with one, that word is the count.
    if (l.words.front() == "wait" || (l.words.front() == "wait-signin" && n == 2)) {
      const auto s = parse_float(bare(l.words.back()));
      if (!s || *s < 0 || *s > kMaxWait) return fail("a wait is 0 to " + std::to_string(int(kMaxWait)) + " seconds");
    }
    if (l.words.front() == "wait-signin" && n >= 1) {
      const auto c = platform::parse_int32(l.words[1], false);
      if (!c || *c < 1 || *c > 1000) return fail("wait-signin counts 1 to 1000 players");
    }
    if (out.size() >= kMaxLines) return fail("more than " + std::to_string(kMaxLines) + " lines");
    out.push_back(std::move(l));
    if (end == text.size()) break;
  }
  return out;
}

// ---- values ----

Player* find_target(World& w, LocalServer& s, std::string_view name) {
  // Scenario names come before account names. A name whose object is gone falls through to the
  // accounts, but an object without a Player component gives nullptr at once.
  if (auto it = w.named.find(name); it != w.named.end())
    if (platform::GameObject* o = it->second.get()) return o->get_component<Player>();
  for (ConnectionId c : w.signed_in_connections())
    if (const Account* a = w.account_of(c); a && a->kullaniciAdi == name) return w.player_of(s, c);
  return nullptr;
}

namespace {

// raw still carries the quote mark, which matters only for String: null becomes the null string
// and "null" in quotes the text. The other types ignore the mark. An empty result means the word
// does not fit the type.
std::optional<NetValue> parse_value(World& w, LocalServer& s, TypeWord word, std::string_view raw) {
  const std::string_view t = bare(raw);
  switch (word) {
    case TypeWord::Int32:
      if (auto v = platform::parse_int32(t)) return NetValue(*v);
      return std::nullopt;
    case TypeWord::Int8:
      if (auto v = platform::parse_int32(t); v && *v >= -128 && *v <= 127) return NetValue(static_cast<int8_t>(*v));
      return std::nullopt;
    case TypeWord::Float:
      if (auto v = parse_float(t)) return NetValue(*v);
      return std::nullopt;
    case TypeWord::Bool:
      if (auto v = parse_bool(t)) return NetValue(*v);
      return std::nullopt;
    case TypeWord::String:
      if (!quoted(raw) && t == "null") return NetValue(net::NetString());
      return NetValue(net::NetString(std::string(t)));
    case TypeWord::Vec2:
      if (auto v = parse_vector<2>(t)) return NetValue(platform::Vec2{(*v)[0], (*v)[1]});
      return std::nullopt;
    case TypeWord::Vec3:
      if (auto v = parse_vector<3>(t)) return NetValue(platform::Vec3{(*v)[0], (*v)[1], (*v)[2]});
      return std::nullopt;
    case TypeWord::ObjectRef: {
      // "none" is the empty reference. Other words must name a ship or a signed-in player with a
      // network identity, and its net id is what gets sent.
      if (t == "none") return NetValue(net::ObjectRef{});
      Player* p = find_target(w, s, t);
      const auto* id = p ? p->game_object().get_component<net::NetworkIdentity>() : nullptr;
      if (!id) return std::nullopt;
      return NetValue(net::ObjectRef{id->net_id()});
    }
    case TypeWord::Int32Array:
    case TypeWord::Int32List:
      return list_of<int32_t>(t, [](std::string_view x) { return platform::parse_int32(x); });
    case TypeWord::Int8Array:
      return list_of<int8_t>(t, [](std::string_view x) -> std::optional<int32_t> {
        auto v = platform::parse_int32(x);
        return v && *v >= -128 && *v <= 127 ? v : std::nullopt;
      });
    case TypeWord::BoolArray: return list_of<bool>(t, parse_bool);
    case TypeWord::FloatArray:
    case TypeWord::FloatList: return list_of<float>(t, parse_float);
    case TypeWord::StringArray:
    case TypeWord::StringList: {
      const auto items = parse_list(t);
      if (!items) return std::nullopt;
      // The elements are plain text: null is not special here, blanks are kept and a comma cannot
      // be part of one. "[a, b]" in quotes gives "a" and " b".
      std::vector<net::NetString> v(items->begin(), items->end());
      return NetValue(net::NetArray<net::NetString>(std::move(v)));
    }
    case TypeWord::Connection: return NetValue(std::monostate{});
  }
  return std::nullopt;
}

// The values of a call's arguments from the words after its name.
bool call_values(World& w, LocalServer& s, const model::CallSpec& call, std::span<const std::string> words,
                 std::vector<NetValue>& out, std::string& error) {
  // next counts the words used and moves apart from the arguments, because a Connection argument
  // takes no word. A call with a Connection, an Int32 and a String needs two words; a leftover
  // word is an error.
  size_t next = 0;
  for (const model::CallArgSpec& a : call.args) {
    if (a.word == TypeWord::Connection) continue;
    if (next >= words.size()) {
      error = std::string(call.name) + " needs a value for " + std::string(a.name);
      return false;
    }
    auto v = parse_value(w, s, a.word, words[next]);
    if (!v) {
      error = "\"" + std::string(bare(words[next])) + "\" is no " + std::string(net::type_word_text(a.word)) +
              " for " + std::string(a.name);
      return false;
    }
    out.push_back(std::move(*v));
    ++next;
  }
  if (next != words.size()) {
    error = std::string(call.name) + " takes " + std::to_string(next) + " values";
    return false;
  }
  return true;
}

// The replicated fields of Player, set from a word through their setters.
using FieldSetter = bool (*)(Player&, std::string_view);

// One overload for each kind of field; the type of the variable in SCENARIO_SETTER_R picks it. A
// new field type in player_fields.def needs its own overload. On failure v stays as it was and the
// caller does not call the setter.
bool read_word(std::string_view t, int32_t& v) {
  auto x = platform::parse_int32(bare(t));
  return x && ((v = *x), true);
}
bool read_word(std::string_view t, float& v) {
  auto x = parse_float(bare(t));
  return x && ((v = *x), true);
}
bool read_word(std::string_view t, bool& v) {
  auto x = parse_bool(bare(t));
  return x && ((v = *x), true);
}
bool read_word(std::string_view t, net::NetString& v) {
  v = !quoted(t) && t == "null" ? net::NetString() : net::NetString(std::string(bare(t)));
  return true;
}
bool read_word(std::string_view t, platform::Vec3& v) {
  auto x = parse_vector<3>(bare(t));
  return x && ((v = {(*x)[0], (*x)[1], (*x)[2]}), true);
}

// Local and Pushed fields expand to nothing, so they get no table entry and a "set" on them is
// refused as no replicated field. An R field becomes a pair of its name and a captureless lambda,
// which the plus sign turns into a plain function pointer.
#define SCENARIO_SETTER_Local(type, name)
#define SCENARIO_SETTER_Pushed(type, name)
#define SCENARIO_SETTER_R(type, name)                       \
  {#name, +[](Player& p, std::string_view word) {           \
     type v{};                                              \
     if (!read_word(word, v)) return false;                 \
     p.set_##name(std::move(v));                            \
     return true;                                           \
   }},

const std::map<std::string_view, FieldSetter>& field_setters() {
  using namespace model::field_types;
  // Built on first use. The keys are views of string literals made by #name, so they stay valid
  // for the whole run.
  static const std::map<std::string_view, FieldSetter> table = {
#define HANDLER(name, type)
#define FIELD(type, name, def, sync, scene) MODEL_ON_SYNC(sync, SCENARIO_SETTER_)(type, name)
#include "model/player_fields.def"
  };
  return table;
}

}  // namespace

// ---- running ----

ScenarioRunner::ScenarioRunner(World& world, LocalServer& server, std::vector<ScenarioLine> lines)
    : world_(world), server_(server), lines_(std::move(lines)) {
  // The stage function holds this, so the runner must stay at one address. The destructor takes
  // the stage out again, which needs the server to be alive still.
  hook_ = server_.loop().add_stage(platform::Stage::Update,
                                   [this] { step(server_.scene().time().delta_time); });
}

ScenarioRunner::~ScenarioRunner() { server_.loop().remove_stage(hook_); }

void ScenarioRunner::step(float dt) {
  if (done()) return;
  elapsed_ += dt;
  if (elapsed_ > kMaxRunSeconds) {
    platform::console::error("scenario: stopped after " + std::to_string(int(kMaxRunSeconds)) + " seconds");
    // Jumping to the end makes later steps return at once. "scenario done" is not printed in this
    // case.
    next_ = lines_.size();
    return;
  }
  // Runs lines until one has to wait, so several commands can share a frame. A waiting line is
  // tried again in the next frame, with waited_ kept and announced_ stopping a second print. At
  // 0.2 s a frame, "wait 0.5" passes in the third frame, and the 0.1 s left over is dropped.
  while (!done()) {
    const ScenarioLine& line = lines_[next_];
    if (!announced_) {
      std::printf("scenario %d: %s\n", line.number, line.text.c_str());
      std::fflush(stdout);
      announced_ = true;
    }
    if (!run(line, dt)) return;
    ++next_;
    waited_ = 0;
    announced_ = false;
    dt = 0;  // the frame's time counts for the first wait only
  }
  std::printf("scenario done\n");
  std::fflush(stdout);
}

bool ScenarioRunner::run(const ScenarioLine& line, float dt) {
  const std::string& command = line.words.front();
  if (command == "wait") {
    waited_ += dt;
    // The summed frame times can end a hair below the asked wait through rounding; the small
    // margin saves an extra frame then.
    return waited_ + 1e-6 >= *parse_float(bare(line.words[1]));
  }
  if (command == "wait-signin") {
    // Without words this waits for one player, up to 60 seconds.
    const size_t want = line.words.size() > 1 ? static_cast<size_t>(*platform::parse_int32(line.words[1])) : 1;
    const double limit = line.words.size() > 2 ? *parse_float(bare(line.words[2])) : 60.0;
    if (world_.signed_in.size() >= want) return true;
    waited_ += dt;
    if (waited_ < limit) return false;
    // A timeout is reported but counts as finished, so the scenario goes on with too few players.
    platform::console::error("scenario line " + std::to_string(line.number) + ": " +
                             std::to_string(world_.signed_in.size()) + " of " + std::to_string(want) +
                             " players signed in after " + std::to_string(int(limit)) + " s");
    return true;
  }
  std::string error;
  if (!run_command(line, error))
    platform::console::error("scenario line " + std::to_string(line.number) + ": " + error);
  return true;
}

bool ScenarioRunner::run_command(const ScenarioLine& line, std::string& error) {
  World& w = world_;
  LocalServer& s = server_;
  const std::vector<std::string>& words = line.words;
  const std::string& command = words.front();
  if (command == "spawn") {
    const auto at = std::array{parse_float(bare(words[3])), parse_float(bare(words[4]))};
    if (!at[0] || !at[1]) return (error = "spawn takes a place X Y"), false;
    // Checked before the spawn so that a refused line leaves no object behind. A name stays taken
    // as long as its entry is in named, even when its object is gone.
    if (w.named.contains(bare(words[1]))) return (error = "the name " + std::string(bare(words[1])) + " is taken"), false;
    platform::GameObject* o = s.spawn(bare(words[2]));
    if (!o) return (error = "no template " + std::string(bare(words[2]))), false;
    place_object(*o, {*at[0], *at[1], 0});
    w.named.emplace(std::string(bare(words[1])), o);
    return true;
  }
  if (command == "do") {
    const auto it = w.scenario_actions.find(bare(words[1]));
    if (it == w.scenario_actions.end()) return (error = "no action " + std::string(bare(words[1]))), false;
    // The action gets the words after its name with their quote marks still on, so it has to use
    // bare itself.
    return it->second(w, s, std::span<const std::string>(words).subspan(2), error);
  }
  // Comes before the ship lookup, so for a broadcast GameManager means the manager and not a ship
  // of that name. No connection is passed, as the call has no single receiver.
  if (command == "broadcast" && bare(words[1]) == "GameManager") {
    const model::CallSpec* call = model::find_call("GameManager", bare(words[2]));
    std::vector<NetValue> values;
    if (!call) return (error = "GameManager has no call " + std::string(bare(words[2]))), false;
    if (!call_values(w, s, *call, std::span<const std::string>(words).subspan(3), values, error)) return false;
    GameManager* gm = w.game_manager();
    return gm && send_game_call(*gm, call->name, values, std::nullopt, error);
  }
  Player* p = find_target(w, s, bare(words[1]));
  if (!p) return (error = "no ship " + std::string(bare(words[1]))), false;
  if (command == "set") {
    const auto it = field_setters().find(bare(words[2]));
    if (it == field_setters().end()) return (error = "Player has no replicated field " + std::string(bare(words[2]))), false;
    if (!it->second(*p, words[3])) return (error = "\"" + std::string(bare(words[3])) + "\" does not fit " + words[2]), false;
    // The hooks run after the setter and so see the new value. A word that does not fit the field
    // returns above and reaches no hook.
    for (const auto& after : w.after_field_set) after(w, s, *p, bare(words[2]));
    return true;
  }
  // owner or broadcast of Player
  const model::CallSpec* call = model::find_call("Player", bare(words[2]));
  if (!call) return (error = "Player has no call " + std::string(bare(words[2]))), false;
  const bool owner = command == "owner";
  // The command must match the kind in the call catalogue: "owner" takes only owner calls and
  // "broadcast" only broadcasts.
  if (call->kind != (owner ? net::CallKind::OwnerCall : net::CallKind::Broadcast))
    return (error = std::string(call->name) + " is no " + (owner ? "owner call" : "broadcast")), false;
  std::vector<NetValue> values;
  if (!call_values(w, s, *call, std::span<const std::string>(words).subspan(3), values, error)) return false;
  const auto* id = p->game_object().get_component<net::NetworkIdentity>();
  // The receiver is the client that owns the ship. A ship without an owner can still broadcast,
  // but an owner call to it is refused.
  const std::optional<ConnectionId> to = id ? id->owner() : std::nullopt;
  if (owner && !to) return (error = std::string(bare(words[1])) + " has no client"), false;
  return send_game_call(*p, call->name, values, to, error);
}

bool start_scenario(World& world, LocalServer& server, const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return (error = "cannot read the scenario " + file), false;
  std::string text;
  char buf[4096];
  // The last read comes up short and sets the fail state, yet its bytes count; gcount keeps them
  // from being lost.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<size_t>(in.gcount()));
    // Tested after each block so that a huge file is not read to its end. The 2 added to each
    // line's length leaves room for \r\n.
    if (text.size() > kMaxLines * (kMaxLineLength + 2)) return (error = "the scenario " + file + " is too long"), false;
  }
  auto lines = parse_scenario(text, error);
  if (!lines) return (error = "scenario " + file + " " + error), false;
  // Reached only when the whole file parsed, so no line of a malformed scenario runs. The first
  // line runs in the next Update stage, not here.
  world.scenario = std::make_unique<ScenarioRunner>(world, server, std::move(*lines));
  return true;
}

}  // namespace localserver::demo
