#include "core/game_manager.h"

#include <algorithm>

#include "core/call_sending.h"

GameManager* GameManager::gm = nullptr;

namespace {

bool same(const GameManager::Feature& a, const GameManager::Feature& b) {
  return a.describe == b.describe && a.start == b.start && a.update == b.update;
}

// The features added by the client, in the order added. Process-wide like the call registry:
// they are code, added once at start-up, and the same for every GameManager.
std::vector<GameManager::Feature>& features() {
  static std::vector<GameManager::Feature> list;
  return list;
}

}  // namespace

void GameManager::add_feature(const Feature& feature) {
  auto& list = features();
  if (std::none_of(list.begin(), list.end(), [&](const Feature& f) { return same(f, feature); }))
    list.push_back(feature);
}

GameManager::~GameManager() {
  if (gm == this) gm = nullptr;
}

void GameManager::awake() { gm = this; }

void GameManager::describe(platform::Fields& f) {
  for (const Feature& feature : features())
    if (feature.describe) feature.describe(*this, f);
}

void GameManager::start() {
  for (const Feature& feature : features())
    if (feature.start) feature.start(*this);
}

void GameManager::update() {
  for (const Feature& feature : features())
    if (feature.update) feature.update(*this);
}

void GameManager::register_calls(platform::net::CallRegistry& registry) {
#define CORE_CALL_CLASS GameManager
#include "core/call_receivers.inc"
}

#define CORE_CALL_CLASS GameManager
#include "core/call_senders.inc"
