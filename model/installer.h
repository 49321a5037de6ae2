#pragma once
// What a feature's install() gets: the component types it registers for scene files, and the
// bodies and subscribers it installs into the program's Hooks (model/hooks.h), under its name.
//
//   void install(model::Installer& in) {
//     in.component<AccountManager>("AccountManager");
//     in.body(GirisYapildiVeriDonusu);          // the call's one body
//     in.subscribe(describe_game_manager);      // model::Describe<GameManager>: scene handlers
//     in.sends<&Player::KullaniciGiris>();      // a request this feature sends
//   }

#include <string>
#include <string_view>

#include "model/hooks.h"
#include "platform/scene/component_registry.h"

namespace model {

template <auto Sender>
struct request_id;

class Installer {
 public:
  Installer(platform::ComponentRegistry& components, Hooks& hooks, std::string_view feature)
      : components_(components), hooks_(hooks), feature_(feature) {}

  // Registers a component type under its scene-file name (once: a second call changes nothing).
  template <class T>
  void component(const char* name) {
    if (!components_.find(name)) components_.add<T>(name);
  }

  // The one body of an event (a call, a change handler, a local hook). A second body from
  // another function is recorded as a start-up error naming both features.
  template <class E>
  void body(void (*fn)(const E&)) {
    hooks_.body(fn, feature_, E::event_name);
  }
  // A subscriber of an event, called after those installed before it.
  template <class E>
  void subscribe(void (*fn)(const E&)) {
    hooks_.subscribe(fn, feature_);
  }
  // A request that this feature sends (&Player::<request>), for the list of what is built.
  template <auto Sender>
  void sends() {
    hooks_.add_sent_request(request_id<Sender>::value);
  }

  platform::ComponentRegistry& components() { return components_; }
  Hooks& hooks() { return hooks_; }
  std::string_view feature() const { return feature_; }

 private:
  platform::ComponentRegistry& components_;
  Hooks& hooks_;
  std::string feature_;
};

}  // namespace model
