// PCM wave files: a RIFF form "WAVE" (or "QAVE") holding a 16-byte "fmt " chunk and "data".
#pragma once

#include <cstdint>
#include <vector>

#include "kit/bytes.h"

namespace kit {

struct Wave {
  int channels = 1;
  int rate = 22050;
  int bits = 16;  // 8 (unsigned samples) or 16 (signed)
  Bytes data;     // interleaved samples as stored
  bool qave = false;

  static Wave Pcm8(int channels, int rate, std::vector<uint8_t> samples);
  static Wave Pcm16(int channels, int rate, const std::vector<int16_t>& samples);
  Bytes bytes() const;  // 44-byte header, the data, a pad byte when the data is odd
};

}  // namespace kit
