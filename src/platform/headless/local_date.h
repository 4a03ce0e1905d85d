// Calendar arithmetic for the test host's local time: a fixed date plus elapsed milliseconds, in
// the proleptic Gregorian calendar without time zones.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/host.h"

namespace plat {

// "YYYY-MM-DDThh:mm:ss" with every field in range (years 1601 to 9999); nullopt otherwise.
std::optional<LocalTime> ParseLocalDate(std::string_view text);

// `base` advanced by `ms` milliseconds; the day of the week follows the date.
LocalTime AddMilliseconds(const LocalTime& base, uint64_t ms);

}  // namespace plat
