// The display refresh as both backends model it: refreshes fall on the millisecond boundaries
// ceil(k * 1000 / rate) after a start time (k = 1, 2, ...), and the scan line runs through the
// desktop's lines and a blank of 45 more within each period. Times are the millisecond clock's,
// wrapping at 2^32.
#pragma once

#include <cstdint>

namespace plat {

inline constexpr int kBlankLines = 45;

class RefreshClock {
 public:
  RefreshClock(uint32_t start, int rateHz);

  uint32_t Start() const { return start_; }
  int Rate() const { return rate_; }

  // The first refresh boundary strictly after `now`.
  uint32_t NextBoundary(uint32_t now) const;
  // The last refresh boundary at or before `now` (the start counts as one).
  uint32_t PreviousBoundary(uint32_t now) const;
  // The line scanned by the end of millisecond `now`: 0 .. desktopHeight + kBlankLines - 1.
  int ScanLine(uint32_t now, int desktopHeight) const;
  bool InBlank(uint32_t now, int desktopHeight) const {
    return ScanLine(now, desktopHeight) >= desktopHeight;
  }

 private:
  // Milliseconds from the start to boundary k.
  uint64_t Offset(uint64_t k) const;

  uint32_t start_;
  int rate_;
};

}  // namespace plat
