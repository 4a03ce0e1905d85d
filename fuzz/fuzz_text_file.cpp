// The text file reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_host.h"
#include "runtime/scene_files/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tsl::fuzz::EnterWorkDir();
  tsl::fuzz::WriteInput("t", data, size);
  tsl::fuzz::FuzzEngine f;
  tsl::LoadTextFile(*f.engine, "t");
  size_t bytes = 0;
  for (const std::string& s : f.engine->runtime.scene.text.strings) bytes += s.size();
  // The strings are pieces of the text, which is never longer than the file.
  if (bytes > size) abort();
  return 0;
}
