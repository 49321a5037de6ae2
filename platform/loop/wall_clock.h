#pragma once
// Wall-clock time (UTC and local), injectable so tests set the date and time themselves.

#include <chrono>
#include <string>

namespace platform {

using SystemTime = std::chrono::system_clock::time_point;

// A calendar date and time of day.
struct CivilTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int day_of_week = 4;  // 0 Sunday .. 6 Saturday
  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

CivilTime to_civil(SystemTime t);
SystemTime from_civil(const CivilTime& c);  // day_of_week ignored

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual SystemTime utc_now() const = 0;
  // Offset of local time from UTC right now.
  virtual std::chrono::minutes local_offset() const = 0;
  // Local time as a time point shifted by the offset (use with to_civil).
  SystemTime local_now() const { return utc_now() + local_offset(); }
  CivilTime utc_civil() const { return to_civil(utc_now()); }
  CivilTime local_civil() const { return to_civil(local_now()); }
};

// The system's clock and time zone.
class SystemClock final : public WallClock {
 public:
  SystemTime utc_now() const override;
  std::chrono::minutes local_offset() const override;
};

// A clock that tests set and advance.
class FixedClock final : public WallClock {
 public:
  FixedClock() = default;
  explicit FixedClock(SystemTime utc, std::chrono::minutes offset = {}) : now_(utc), offset_(offset) {}
  SystemTime utc_now() const override { return now_; }
  std::chrono::minutes local_offset() const override { return offset_; }
  void set_utc(SystemTime t) { now_ = t; }
  void set_utc(const CivilTime& c) { now_ = from_civil(c); }
  void set_local_offset(std::chrono::minutes m) { offset_ = m; }
  template <class Rep, class Period>
  void advance(std::chrono::duration<Rep, Period> d) {
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
  }
  void advance_seconds(double s) { advance(std::chrono::duration<double>(s)); }

 private:
  SystemTime now_{};
  std::chrono::minutes offset_{};
};

}  // namespace platform
