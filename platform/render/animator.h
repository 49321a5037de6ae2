#pragma once
// A small state machine for animated objects: named states, bool parameters, and transitions that
// a parameter change triggers. Game code uses play(state), set_bool and get_bool; what a state shows
// is scene data:
//   "states":      state names; the first is entered whenever the animator is enabled
//   "transitions": "param -> State" (taken when param becomes true) or "!param -> State" (false)
//   "durations":   seconds per state, in the order of "states" (missing or 0: the state lasts);
//                  when a timed state ends, "finished" is raised with the state's name
//   "frames", "frameRate": sprite frames the object's sprite renderer cycles through while enabled
//                  (looping; e.g. a fire burning)
// An animator with no states accepts any state name in play().

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_event.h"

namespace platform {

class SpriteRenderer;

class Animator : public ComponentOf<Animator> {
 public:
  // Enters the state from its start (also when it is the current one). Unknown names are refused
  // with a console warning when the animator has a state table.
  bool play(std::string_view state);
  const std::string& current_state() const { return current_; }
  bool is_in_state(std::string_view state) const { return current_ == state; }
  // Seconds since the current state was entered.
  float state_time() const { return state_time_; }

  void set_bool(std::string_view name, bool value);
  // False for a parameter never set.
  bool get_bool(std::string_view name) const;

  const std::vector<std::string>& states() const { return states_; }
  void set_states(std::vector<std::string> states, std::vector<std::string> transitions = {},
                  std::vector<float> durations = {});

  SceneEvent& finished() { return finished_; }

  void describe(Fields& f) override;

 protected:
  void on_enable() override;
  void update() override;

 private:
  struct Transition {
    std::string param;
    bool value = true;
    std::string state;
  };
  struct Param {
    std::string name;
    bool value = false;
  };
  void parse_transitions();
  float duration_of(std::string_view state) const;

  std::vector<std::string> states_;
  std::vector<std::string> transition_specs_;
  std::vector<float> durations_;
  std::vector<std::string> frames_;
  float frame_rate_ = 10;
  SceneEvent finished_{HandlerArg::Kind::String};

  std::vector<Transition> transitions_;  // parsed from transition_specs_
  bool parsed_ = false;
  std::vector<Param> params_;
  std::string current_;
  float state_time_ = 0;
  float duration_ = 0;  // of the current state
  bool finished_sent_ = false;
  Handle<SpriteRenderer> frame_target_;
  float frame_time_ = 0;
  int shown_frame_ = -1;
};

}  // namespace platform
