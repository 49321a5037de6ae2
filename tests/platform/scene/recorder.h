/*
 * Turns hook order into a plain list comparison, because several recorders can append to one log
 * and the entries then stand in the order in which the hooks ran.
 */
#pragma once
// A component that writes every hook it receives into a shared log, "<name>.<hook>".

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform::test {

using Log = std::vector<std::string>;

class Recorder : public ComponentOf<Recorder> {
 public:
  Recorder() = default;
  Recorder(Log* log, std::string name, int order = 0) : log_(log), name_(std::move(name)), order_(order) {}
  int execution_order() const override { return order_; }

  // Borrowed, not owned: it must point to a live log whenever a hook runs. When null, note does
  // nothing.
  Log* log_ = nullptr;
  std::string name_;
  int order_ = 0;

 protected:
  void note(const char* hook) {
    if (log_) log_->push_back(name_ + "." + hook);
  }
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
};

}  // namespace platform::test
