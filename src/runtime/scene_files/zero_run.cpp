#include "runtime/scene_files/zero_run.h"

namespace tsl {

size_t ZeroRunUnpack(FILE* in, std::span<uint8_t> out) {
  size_t pos = 0;
  while (pos < out.size()) {
    const int c = std::getc(in);
    if (c == EOF) {
      out[pos] = 0xFF;
      break;
    }
    if (c != 0) {
      out[pos++] = static_cast<uint8_t>(c);
      continue;
    }
    const int n = std::getc(in);
    if (n == EOF) continue;  // the next read sees the end again and stores the 0xFF
    // The buffer was cleared, so a run only advances the position.
    const size_t room = out.size() - pos;
    pos += static_cast<size_t>(n) < room ? static_cast<size_t>(n) : room;
  }
  return pos;
}

}  // namespace tsl
