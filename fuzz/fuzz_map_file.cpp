// The map file reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_host.h"
#include "runtime/scene_files/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tsl::fuzz::EnterWorkDir();
  tsl::fuzz::WriteInput("m", data, size);
  tsl::fuzz::FuzzEngine f;
  const tsl::MapObject m = tsl::LoadMapFile(*f.engine, "m");
  // Whatever was read, the cells must cover the map's own size.
  const int64_t cells = int64_t{m.width} * m.height;
  if (cells > static_cast<int64_t>(m.cells.size())) abort();
  return 0;
}
