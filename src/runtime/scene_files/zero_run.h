// The packing of event data files: a non-zero byte stands for itself, a zero byte followed by a
// count n stands for n zero bytes; a count of 0, or a zero byte at the very end, adds nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

namespace tsl {

// Unpacks the rest of `in` into `out` (which the caller has cleared), never writing past its end;
// packed bytes that find no room are dropped. The byte reader's end-of-file value lands as one
// byte 0xFF after the data when there is room for it. Returns the number of data bytes written
// (the 0xFF not counted).
size_t ZeroRunUnpack(FILE* in, std::span<uint8_t> out);

}  // namespace tsl
