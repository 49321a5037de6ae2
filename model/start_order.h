#pragma once
// Execution orders that the start of the game scene relies on (lower starts first; equal orders
// start in creation order).
//
// GameManager is created first (the first object of the first included scene file), so
// GameManager::gm is set before anything starts. MenuManager sets MenuManager::menuManager in its
// start, and GameManager, AccountManager and the language selector read it in theirs, so the
// menu manager runs before every component of the default order. GameManager starts after the
// default order, so that the first language load (the language selector's start) comes before its
// first auction label.

namespace start_order {

inline constexpr int kMenuManager = -100;
// AccountManager, Dildegistirme and every other game component.
inline constexpr int kDefault = 0;
inline constexpr int kGameManager = 10;

}  // namespace start_order
