/*
 * Turns a fixed date text into a LocalTime and moves a LocalTime forward by milliseconds. Both
 * paths end in AddMilliseconds, which flattens the date to milliseconds since 1970-01-01, adds,
 * and splits the sum back into fields. The weekday is computed there, so a parsed date passes
 * through it as well.
 */
#include "platform/headless/local_date.h"

#include "platform/civil_date.h"

namespace plat {
namespace {

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The date of a day count since 1970-01-01.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  // Shifts day 0 to 0000-03-01, so that the leap day falls at the end of each counted year.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the counted year before, hence the added 1. Day 0 gives era 4,
  // yoe 369, mp 10 and so 1970-01-01.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

}  // namespace

std::optional<LocalTime> ParseLocalDate(std::string_view s) {
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
      s[16] != ':') {
    return std::nullopt;
  }
  LocalTime t;
  if (!Digits(s, 0, 4, t.year) || !Digits(s, 5, 2, t.month) || !Digits(s, 8, 2, t.day) ||
      !Digits(s, 11, 2, t.hour) || !Digits(s, 14, 2, t.minute) || !Digits(s, 17, 2, t.second)) {
    return std::nullopt;
  }
  // The month is checked before DaysInMonth uses it as a table index.
  if (t.year < 1601 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  t.milliseconds = 0;
  return AddMilliseconds(t, 0);
}

LocalTime AddMilliseconds(const LocalTime& base, uint64_t ms) {
  const int64_t baseMs =
      ((DaysFromCivil(base.year, base.month, base.day) * 24 + base.hour) * 60 + base.minute) *
          60000 +
      base.second * 1000 + base.milliseconds;
  const int64_t total = baseMs + static_cast<int64_t>(ms);
  int64_t days = total / 86400000;
  int64_t rest = total % 86400000;
  // Division truncates toward zero, so a total of -1 would leave rest -1; borrowing a day gives
  // 23:59:59.999 of 1969-12-31.
  if (rest < 0) {
    rest += 86400000;
    --days;
  }
  LocalTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.milliseconds = static_cast<int>(rest % 1000);
  return t;
}

}  // namespace plat
