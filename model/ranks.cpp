#include "model/ranks.h"

#include <array>

namespace model {

int32_t rank_for_place(int64_t place) {
  // The last place of each rank from 14 down to 1; every place after 2500 is rank 0.
  constexpr std::array<int64_t, 14> kLastPlace = {1, 5, 10, 20, 40, 70, 100, 150, 200, 500, 1000, 1500, 2000, 2500};
  for (size_t i = 0; i < kLastPlace.size(); ++i)
    if (place <= kLastPlace[i]) return kTopRank - static_cast<int32_t>(i);
  return 0;
}

std::string rank_id(int32_t rank) { return "Rutbe" + std::to_string(rank); }

}  // namespace model
