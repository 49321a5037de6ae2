/*
 * Stores the installed feature functions by event slot and tracks which Hooks is active. Slot
 * numbers from next_event_slot index both bodies_ and subscribers_, which grow as features
 * install. Functions are stored with their type erased, and the header's templates cast them back
 * through the same event type's slot before calling.
 */
#include "model/hooks.h"

#include <algorithm>
#include <atomic>

namespace model {

namespace {
// The active Hooks of the process (the program's installed features), or none.
const Hooks* g_active = nullptr;
}  // namespace

size_t detail::next_event_slot() {
  static std::atomic<size_t> next{0};
  return next++;
}

Hooks::~Hooks() {
  // A Hooks that is still active when it goes would leave receivers calling into nothing.
  if (g_active == this) g_active = nullptr;
}

const Hooks* Hooks::active() { return g_active; }

Hooks::Active::Active(const Hooks& hooks) : previous_(g_active), mine_(&hooks) { g_active = &hooks; }

Hooks::Active::~Active() {
  // Does nothing if another Hooks is active by now, or if this one was destroyed first and cleared
  // g_active.
  if (g_active == mine_) g_active = previous_;
}

void Hooks::add_body(size_t slot, Fn fn, std::string_view feature, std::string_view what) {
  // Slot 5 on an empty list makes six entries; those without fn count as no body.
  if (slot >= bodies_.size()) bodies_.resize(slot + 1);
  Entry& b = bodies_[slot];
  if (!b.fn) {
    b = {fn, std::string(feature)};
    return;
  }
  if (b.fn == fn) return;
  // The first body stays installed.
  errors_.push_back("Two bodies for " + std::string(what) + ": " + b.feature + " and " + std::string(feature));
}

void Hooks::add_subscriber(size_t slot, Fn fn, std::string_view feature) {
  if (slot >= subscribers_.size()) subscribers_.resize(slot + 1);
  auto& list = subscribers_[slot];
  if (std::any_of(list.begin(), list.end(), [fn](const Entry& e) { return e.fn == fn; })) return;
  list.push_back({fn, std::string(feature)});
}

std::string_view Hooks::body_owner(size_t slot) const {
  const Entry* b = body_at(slot);
  return b ? std::string_view(b->feature) : std::string_view();
}

bool Hooks::sends_request(uint16_t id) const {
  return std::find(sent_requests_.begin(), sent_requests_.end(), id) != sent_requests_.end();
}

}  // namespace model
