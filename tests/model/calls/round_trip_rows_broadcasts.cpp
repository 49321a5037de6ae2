// The round trip's rows of the call table's broadcasts.

#include "tests/model/calls/round_trip.h"

#define RT_KEEP_Request(...)
#define RT_KEEP_Broadcast(...) __VA_ARGS__
#define RT_KEEP_OwnerCall(...)

std::vector<round_trip::Row> round_trip::broadcast_rows() {
  return {
#define CALL(K, C, N, ID, F, ...) MODEL_CAT(RT_KEEP_, K)(RT_ROW(K, C, N, ID, F, __VA_ARGS__))
#include "model/call_table.def"
  };
}
