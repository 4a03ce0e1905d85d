#include "platform/refresh_clock.h"

namespace plat {

RefreshClock::RefreshClock(uint32_t start, int rateHz)
    : start_(start), rate_(rateHz > 0 && rateHz <= 1000 ? rateHz : 60) {}

uint64_t RefreshClock::Offset(uint64_t k) const {
  const uint64_t r = static_cast<uint64_t>(rate_);
  return (k * 1000 + r - 1) / r;
}

// Boundary k lies at or before an elapsed time e exactly when k * 1000 / rate <= e, so the count
// of boundaries passed is floor(e * rate / 1000).
uint32_t RefreshClock::NextBoundary(uint32_t now) const {
  const uint64_t elapsed = static_cast<uint32_t>(now - start_);
  const uint64_t k = elapsed * static_cast<uint64_t>(rate_) / 1000 + 1;
  return start_ + static_cast<uint32_t>(Offset(k));
}

uint32_t RefreshClock::PreviousBoundary(uint32_t now) const {
  const uint64_t elapsed = static_cast<uint32_t>(now - start_);
  const uint64_t k = elapsed * static_cast<uint64_t>(rate_) / 1000;
  return start_ + static_cast<uint32_t>(Offset(k));
}

int RefreshClock::ScanLine(uint32_t now, int desktopHeight) const {
  const uint32_t prev = PreviousBoundary(now);
  const uint32_t period = NextBoundary(now) - prev;
  const uint64_t phase = static_cast<uint32_t>(now - prev);
  const uint64_t lines = static_cast<uint64_t>(desktopHeight > 0 ? desktopHeight : 0) + kBlankLines;
  // The line reached by the end of the current millisecond: the period's last millisecond then
  // always ends in the blank, so a wait that polls once per millisecond meets it in every period,
  // even where the blank is shorter than a millisecond.
  return static_cast<int>((phase + 1) * lines / period) - 1;
}

}  // namespace plat
