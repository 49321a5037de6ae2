/*
 * Converts between time points and calendar fields with the chrono calendar types, and reads the
 * host's clock and zone. Neither conversion applies a zone offset, so a caller who wants local
 * fields shifts the time point first, as local_now() does.
 */
#include "platform/loop/wall_clock.h"

#include <ctime>

namespace platform {

CivilTime to_civil(SystemTime t) {
  using namespace std::chrono;
  // Floor rather than truncation keeps times before 1970 on their own day, so since_midnight is
  // never negative: one second before the epoch gives 31 December 1969, 23:59:59.
  const sys_days days = floor<std::chrono::days>(t);
  const year_month_day ymd{days};
  const auto since_midnight = duration_cast<milliseconds>(t - days);
  const hh_mm_ss<milliseconds> hms{since_midnight};
  CivilTime c;
  c.year = static_cast<int>(ymd.year());
  c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  c.hour = static_cast<int>(hms.hours().count());
  c.minute = static_cast<int>(hms.minutes().count());
  c.second = static_cast<int>(hms.seconds().count());
  c.millisecond = static_cast<int>(hms.subseconds().count());
  c.day_of_week = static_cast<int>(weekday{days}.c_encoding());
  return c;
}

SystemTime from_civil(const CivilTime& c) {
  using namespace std::chrono;
  const sys_days days{year{c.year} / month{static_cast<unsigned>(c.month)} / day{static_cast<unsigned>(c.day)}};
  return time_point_cast<system_clock::duration>(days + hours{c.hour} + minutes{c.minute} + seconds{c.second} +
                                                 milliseconds{c.millisecond});
}

SystemTime SystemClock::utc_now() const { return std::chrono::system_clock::now(); }

std::chrono::minutes SystemClock::local_offset() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return std::chrono::minutes{0};
  // tm_gmtoff counts seconds east of UTC, so 19800 becomes 330 minutes.
  return std::chrono::minutes{local.tm_gmtoff / 60};
}

}  // namespace platform
