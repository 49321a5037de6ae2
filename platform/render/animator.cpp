/*
 * Runs named states with a clock, switches them when bool parameters change, and cycles sprite
 * frames independently of the state. A changed parameter is looked up in the parsed transitions
 * and leads to play(), which resets the clock that update() advances. Transition texts are parsed
 * when first needed after set_states() or on enabling, with parsed_ telling whether the table is
 * current.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/device/console.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Strips spaces but not tabs. The result is a view into the caller's text; all spaces give an
// empty view.
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

bool Animator::play(std::string_view state) {
  if (!states_.empty() && std::find(states_.begin(), states_.end(), state) == states_.end()) {
    console::warning("Animator on " + game_object().path() + ": no state \"" + std::string(state) +
                     "\"");
    return false;
  }
  current_.assign(state.data(), state.size());
  state_time_ = 0;
  // Uses current_ because state may be a view into its old contents, as in play(current_state()).
  duration_ = duration_of(current_);
  // Lets a timed state that is entered again raise its event again.
  finished_sent_ = false;
  return true;
}

// A transition fires on a change, whatever the current state is. A parameter not set before counts
// as false, so a first set_bool("open", false) stores the value but does not take "!open ->
// Closed".
void Animator::set_bool(std::string_view name, bool value) {
  auto it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.name == name; });
  bool previous = false;
  if (it == params_.end()) {
    params_.push_back({std::string(name), value});
  } else {
    previous = it->value;
    it->value = value;
  }
  if (previous == value) return;
  if (!parsed_) parse_transitions();
  for (const Transition& t : transitions_)
    if (t.param == name && t.value == value) {
      play(t.state);
      // The first match in table order wins.
      break;
    }
}

bool Animator::get_bool(std::string_view name) const {
  for (const Param& p : params_)
    if (p.name == name) return p.value;
  return false;
}

// Leaves the current state and its duration as they are until the next play().
void Animator::set_states(std::vector<std::string> states, std::vector<std::string> transitions,
                          std::vector<float> durations) {
  states_ = std::move(states);
  transition_specs_ = std::move(transitions);
  durations_ = std::move(durations);
  parsed_ = false;
}

// "!open -> Closed" becomes param "open", value false, state "Closed". A bad text is warned about
// and left out, and the rest still work.
void Animator::parse_transitions() {
  // Set even if some texts are bad, so their warnings don't repeat on each parameter change.
  parsed_ = true;
  transitions_.clear();
  for (const std::string& spec : transition_specs_) {
    std::string_view s = spec;
    size_t arrow = s.find("->");
    Transition t;
    std::string_view param = arrow == std::string_view::npos ? std::string_view{} : trim(s.substr(0, arrow));
    if (!param.empty() && param.front() == '!') {
      t.value = false;
      param = trim(param.substr(1));
    }
    std::string_view state = arrow == std::string_view::npos ? std::string_view{} : trim(s.substr(arrow + 2));
    bool known = states_.empty() || std::find(states_.begin(), states_.end(), state) != states_.end();
    if (param.empty() || state.empty() || !known) {
      console::warning("Animator on " + game_object().path() + ": bad transition \"" + spec + "\"");
      continue;
    }
    t.param = param;
    t.state = state;
    transitions_.push_back(std::move(t));
  }
}

// With three states and durations {1.5}, the second and third give 0, which update() treats as
// lasting. For a repeated name the first entry counts.
float Animator::duration_of(std::string_view state) const {
  for (size_t i = 0; i < states_.size() && i < durations_.size(); ++i)
    if (states_[i] == state) return durations_[i];
  return 0;
}

void Animator::describe(Fields& f) {
  f.strings("states", states_);
  f.strings("transitions", transition_specs_);
  f.numbers("durations", durations_);
  f.strings("frames", frames_);
  f.number("frameRate", frame_rate_);
  f.event("finished", finished_);
}

void Animator::on_enable() {
  if (!parsed_) parse_transitions();
  if (!states_.empty()) play(states_.front());
  frame_time_ = 0;
  // No real frame has this number, so the first update sets a sprite.
  shown_frame_ = -1;
  // Looked up once per enabling; a sprite renderer added later is not picked up until the next
  // one.
  frame_target_ = frames_.empty() ? nullptr : game_object().get_component<SpriteRenderer>();
}

void Animator::update() {
  float dt = scene().time().delta_time;
  state_time_ += dt;
  if (duration_ > 0 && !finished_sent_ && state_time_ >= duration_) {
    // Set before the event is raised: a handler may call play(), which clears the flag for the new
    // state, and setting it afterwards would silence that state's own end.
    finished_sent_ = true;
    std::string ended = current_;  // a handler may play another state
    finished_.invoke(ended);
  }
  if (SpriteRenderer* target = frame_target_.get(); target && frame_rate_ > 0 && !frames_.empty()) {
    frame_time_ += dt;
    // At 10 frames a second with 4 frames, 0.37 s gives 3 and 0.45 s gives 4, which wraps to 0.
    // Wrapping in double keeps a large count from overflowing int.
    double frames = std::floor(static_cast<double>(frame_time_) * frame_rate_);
    int frame = static_cast<int>(std::fmod(frames, static_cast<double>(frames_.size())));
    if (frame != shown_frame_) {
      shown_frame_ = frame;
      target->set_sprite(frames_[static_cast<size_t>(frame)]);
    }
  }
}

}  // namespace platform
