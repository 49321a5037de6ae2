#pragma once
// What the composed client does with each remote call: one line per row of the call table,
//   "Class Name 0xID body"   a feature installed the call's body (for a request: a feature sends it)
//   "Class Name 0xID store"  the model's store is all the call asks (or it asks nothing)
//   "Class Name 0xID none"   still waiting for its feature
// and a last line "309 calls: B body, S store, N none".

#include <string>

namespace model {
class Hooks;
}

namespace app {

// The list for the given hooks.
std::string call_list(const model::Hooks& hooks);
// The list for the client as the program composes it.
std::string call_list();

}  // namespace app
