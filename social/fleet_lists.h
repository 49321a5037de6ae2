#pragma once
// The fleet panel's lists, rebuilt from the server's replies in the order sent: my fleet's
// members, the players who applied to it, the fleets a search found, and the older reply's fixed
// application slots. Each reply builds one row per index that every one of its parallel lists
// holds (a count given beside them is also capped by them), so a short or malformed reply never
// reads past a list. What a member row offers (role options, kick button) follows my role when
// the list is built; filling a row's role drop-down never sends a role change.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/call_events.h"

class GameManager;

namespace social {

// What a member row offers, by my role and the member's role r.
struct MemberRowRights {
  enum class Kick { AsTemplate, Hidden, Shown };
  std::vector<std::string> options;  // the role drop-down's options
  std::optional<int> shown;          // the option shown; none leaves the drop-down as it is
  Kick kick = Kick::AsTemplate;      // the row's kick button
};
MemberRowRights member_row_rights(int32_t my_role, int32_t member_role);

// The role option texts of member rows (fixed texts), by role 1 to 4; empty for other roles.
std::string_view role_option_text(int32_t role);

// GameManager's list builders.
void AddItems(GameManager& gm, const std::vector<std::string>& gelenVeriler, const std::vector<int32_t>& gelenSeviye,
              const std::vector<int32_t>& gelenYetkiId, const std::vector<int32_t>& gelenAktiflik);
void AddItemsFiloBasvurular(GameManager& gm, const std::vector<std::string>& gelenVeriler,
                            const std::vector<int32_t>& gelenSeviye);

// Replies that rebuild the lists.
void TargetFiloUyeleriniGoster(const on::Player::TargetFiloUyeleriniGoster& e);
void TargetFiloBasvurulariniGoster(const on::Player::TargetFiloBasvurulariniGoster& e);
void TargetArananFilolar(const on::Player::TargetArananFilolar& e);
void TargetFiloBasvurulariGoster(const on::Player::TargetFiloBasvurulariGoster& e);

}  // namespace social
