/*
 * Builds text file bytes in two steps: join the strings, then store them plain or inverted.
 */
#include "kit/text_file.h"

namespace kit {

std::string JoinTextStrings(const std::vector<std::string>& strings, std::string_view tail) {
  std::string text;
  for (const std::string& s : strings) {
    text += s;
    text += "%%";
  }
  text += tail;
  return text;
}

Bytes TextFileBytes(std::string_view text, bool inverted) {
  Bytes out;
  out.reserve(text.size() + 1);
  if (inverted) out.push_back(0xFF);
  for (char c : text) {
    const uint8_t b = static_cast<uint8_t>(c);
    // `~b` is an int, so the cast keeps its low byte: 0x41 becomes 0xBE.
    out.push_back(inverted ? static_cast<uint8_t>(~b) : b);
  }
  return out;
}

}  // namespace kit
