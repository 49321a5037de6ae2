// Every row of the call table, both ways:
//   typed sender -> payload -> values decoded from the row's type words, as sent;
//   values encoded from the row's type words -> the class's registered receiver, which reads
//   exactly the payload, and the typed readers, which give back the values sent.
// The rows come from round_trip_rows_*.cpp (round_trip.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/call_values.h"
#include "platform/device/console.h"
#include "platform/net/call_id.h"
#include "tests/model/calls/round_trip.h"

namespace {

using platform::net::NetValue;
using round_trip::Row;

std::string text_of(const std::vector<NetValue>& values) {
  std::string s;
  for (const auto& v : values) s += platform::net::value_to_text(v) + "; ";
  return s;
}

void typed_to_values(const Row& row, round_trip::NetFixture& f, const round_trip::Samples& s) {
  const std::vector<NetValue> expected = row.values(s);
  f.session.sent.clear();
  row.send(f, s);
  ASSERT_EQ(f.session.sent.size(), 1u);
  const core_test::SentCall& sent = f.session.sent[0];
  EXPECT_EQ(sent.kind, row.kind);
  EXPECT_EQ(platform::net::call_id(sent.hash), row.id);
  EXPECT_EQ(sent.net_id, row.object(f).net_id());
  std::string error;
  auto decoded = model::decode_call(row.id, sent.payload, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->args, expected) << text_of(decoded->args);
}

void values_to_typed(const Row& row, round_trip::NetFixture& f, const round_trip::Samples& s) {
  const std::vector<NetValue> values = row.values(s);
  std::string error;
  auto encoded = model::encode_call(row.class_name, row.name, values, error);
  ASSERT_TRUE(encoded) << error;
  ASSERT_EQ(encoded->call->id, row.id);
  size_t consumed = 0;
  EXPECT_EQ(f.receive(row.object(f), row.id, encoded->payload, &consumed), platform::net::DispatchResult::Ran);
  if (row.flag != model::CallFlag::NoBody) {
    EXPECT_EQ(consumed, encoded->payload.size()) << "the receiver's reads";
  }
  platform::net::Reader r(encoded->payload);
  const std::vector<NetValue> read = row.read(f, r);
  EXPECT_EQ(read, values) << text_of(read);
  EXPECT_TRUE(r.at_end());
}

TEST(CallRoundTrip, EveryRowBothWays) {
  std::vector<Row> rows = round_trip::request_rows();
  for (auto more : {round_trip::broadcast_rows(), round_trip::owner_call_rows()})
    rows.insert(rows.end(), more.begin(), more.end());
  ASSERT_EQ(rows.size(), model::call_catalogue().size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    round_trip::NetFixture f;
    f.session.be_host();  // sends every kind and runs every receiver
    platform::ConsoleCapture console;
    round_trip::Samples s{&f.target_object};
    typed_to_values(row, f, s);
    values_to_typed(row, f, s);
    EXPECT_EQ(console.count(platform::LogLevel::Error), 0u)
        << (console.lines().empty() ? "" : console.lines().front().text);
  }
}

}  // namespace
