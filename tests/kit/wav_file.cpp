/*
 * Turns samples into a complete wave file: the factories fill a Wave, and bytes() derives the
 * sizes from its fields.
 */
#include "kit/wav_file.h"

#include <stdexcept>

namespace kit {

Wave Wave::Pcm8(int channels, int rate, std::vector<uint8_t> samples) {
  return Wave{channels, rate, 8, std::move(samples), false};
}

Wave Wave::Pcm16(int channels, int rate, const std::vector<int16_t>& samples) {
  ByteWriter w;
  for (int16_t s : samples) w.i16(s);
  return Wave{channels, rate, 16, w.take(), false};
}

Bytes Wave::bytes() const {
  if (bits != 8 && bits != 16) throw std::invalid_argument("kit: PCM of 8 or 16 bits");
  const uint32_t blockAlign = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t pad = data.size() % 2;
  ByteWriter w;
  // Counts what follows this field: form tag, "fmt " chunk, data header, data and pad. Three 8-bit
  // samples give 36 + 3 + 1 = 40.
  w.text("RIFF").u32(static_cast<uint32_t>(4 + 24 + 8 + data.size() + pad));
  w.text(qave ? "QAVE" : "WAVE");
  w.text("fmt ")
      .u32(16)
      .u16(1)
      .u16(static_cast<uint16_t>(channels))
      .u32(static_cast<uint32_t>(rate));
  w.u32(static_cast<uint32_t>(rate) * blockAlign).u16(static_cast<uint16_t>(blockAlign));
  w.u16(static_cast<uint16_t>(bits));
  // The chunk size leaves out the pad byte.
  w.text("data").u32(static_cast<uint32_t>(data.size())).bytes(data).zeros(pad);
  return w.take();
}

}  // namespace kit
