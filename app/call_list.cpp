/*
 * Asks a set of hooks about each row of the call catalogue, writes a line per row and ends with
 * the totals. The overload without arguments first lets install_game fill a fresh registry and
 * hooks, so its list shows what the composed client installs.
 */
#include "app/call_list.h"

#include <cstdio>

#include "app/game_composition.h"
#include "model/call_catalogue.h"
#include "model/hooks.h"

namespace app {

std::string call_list(const model::Hooks& hooks) {
  std::string out;
  int bodies = 0, stores = 0, none = 0;
  for (const model::CallSpec& call : model::call_catalogue()) {
    // A row with an event slot needs an installed body, a row without one a sender.
    const bool body = call.event_slot ? hooks.has_body(call.event_slot()) : hooks.sends_request(call.id);
    const char* what = body ? "body" : call.model_is_enough() ? "store" : "none";
    (body ? bodies : call.model_is_enough() ? stores : none)++;
    char id[8];
    std::snprintf(id, sizeof id, "0x%04x", call.id);
    out += std::string(call.class_name) + " " + std::string(call.name) + " " + id + " " + what + "\n";
  }
  out += std::to_string(model::call_catalogue().size()) + " calls: " + std::to_string(bodies) + " body, " +
         std::to_string(stores) + " store, " + std::to_string(none) + " none\n";
  return out;
}

std::string call_list() {
  platform::ComponentRegistry registry;
  model::Hooks hooks;
  game::install_game(registry, hooks);
  return call_list(hooks);
}

}  // namespace app
