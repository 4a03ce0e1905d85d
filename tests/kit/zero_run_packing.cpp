/*
 * Copies non-zero bytes and collapses each run of zeros into pairs of 00 and a count.
 */
#include "kit/zero_run_packing.h"

#include <algorithm>

namespace kit {

Bytes PackZeroRuns(std::span<const uint8_t> data) {
  Bytes out;
  out.reserve(data.size() / 4 + 16);
  size_t i = 0;
  while (i < data.size()) {
    if (data[i] != 0) {
      out.push_back(data[i++]);
      continue;
    }
    size_t run = 0;
    while (i + run < data.size() && data[i + run] == 0) ++run;
    i += run;
    // A run of 300 gives 00 FF 00 2D, that is 255 and then 45.
    while (run > 0) {
      const size_t n = std::min<size_t>(run, 255);
      out.push_back(0);
      out.push_back(static_cast<uint8_t>(n));
      run -= n;
    }
  }
  return out;
}

}  // namespace kit
