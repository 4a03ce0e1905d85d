// The packing of event data files: a non-zero byte stands for itself, a zero byte followed by a
// count n (1 to 255) stands for n zero bytes.
#pragma once

#include <span>

#include "kit/bytes.h"

namespace kit {

// Packs every run of zeros as 00 n, runs longer than 255 as several pairs of at most 255.
Bytes PackZeroRuns(std::span<const uint8_t> data);

}  // namespace kit
