#pragma once
// Ranks (RutbeKademesi 0 to 14) from the ranking place: the one rule the client's rank page and
// the local server's rank both follow, and the replicated text of a rank ("Rutbe" + rank).

#include <cstdint>
#include <string>

namespace model {

inline constexpr int32_t kTopRank = 14;

// The rank of ranking place p (1 is the first place; 0 and below count as the first).
int32_t rank_for_place(int64_t place);
// "Rutbe0" to "Rutbe14".
std::string rank_id(int32_t rank);

}  // namespace model
