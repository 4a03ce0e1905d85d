#include "runtime/scene_files/text_file.h"

#include <cstdint>

#include "engine.h"
#include "runtime/scene_files/file_failure.h"
#include "runtime/scene_files/file_reading.h"

namespace tsl {
namespace {

// "テキストファイルが開けませんでした。\nアプリケーションを終了します。"
constexpr char kTextFailure[] =
    "\x83\x65\x83\x4c\x83\x58\x83\x67\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x8a\x4a\x82\xaf"
    "\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd\x81\x42\n"
    "\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93\x82\xf0\x8f\x49\x97\xb9"
    "\x82\xb5\x82\xdc\x82\xb7\x81\x42";

// Counts the file by reading it to its end, as far as the size cap; -1 past the cap.
int64_t CountBytes(FILE* f) {
  uint8_t block[65536];
  int64_t count = 0;
  for (;;) {
    const size_t n = std::fread(block, 1, sizeof block, f);
    count += static_cast<int64_t>(n);
    if (count > kMaxDataFileBytes) return -1;
    if (n < sizeof block) return count;
  }
}

}  // namespace

std::vector<std::string> SplitTextFile(std::vector<uint8_t> text) {
  // Decoded in place: the text is never longer than the file.
  size_t length = text.size();
  if (length > 0 && text[0] == 0xFF) {
    --length;
    for (size_t k = 0; k < length; ++k) text[k] = static_cast<uint8_t>(~text[k + 1]);
  }
  // Both the count and the split run over the whole text, zero bytes included, so they agree:
  // a percent sign that closes a pair is not the start of the next one.
  size_t pairs = 0;
  uint8_t previous = 0;
  for (size_t k = 0; k < length; ++k) {
    if (text[k] == '%' && previous == '%') {
      ++pairs;
      previous = 0;
    } else {
      previous = text[k];
    }
  }
  std::vector<std::string> strings;
  strings.reserve(pairs);
  const char* begin = reinterpret_cast<const char*>(text.data());
  const std::string_view all(begin, length);
  size_t pos = 0;
  for (size_t s = 0; s < pairs; ++s) {
    const size_t pair = all.find("%%", pos);
    if (pair == std::string_view::npos) break;
    strings.emplace_back(all.substr(pos, pair - pos));
    pos = pair + 2;
  }
  return strings;
}

void LoadTextFile(Engine& e, std::string_view name) {
  FileHandle f = OpenDataFile(e, name);
  if (!f) {
    ReportFileFailure(e, kTextFailure);
    return;
  }
  const int64_t count = CountBytes(f.get());
  f.reset();
  f = OpenDataFile(e, name);
  if (count < 0 || !f) {
    ReportFileFailure(e, kTextFailure);
    return;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(count), 0);
  // A file that shrank in between leaves the rest zero.
  ReadBytes(f.get(), bytes.data(), bytes.size());
  f.reset();
  e.runtime.scene.text.strings = SplitTextFile(std::move(bytes));
}

}  // namespace tsl
