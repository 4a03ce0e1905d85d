// The event data file reader, include events and the scene-change work on the loaded events.
// Input: a 2-byte little-endian length L, then L bytes of the main file "m", then the include
// file "i" (the name include events use to reach it).
#include <cstddef>
#include <cstdint>

#include "fuzz_host.h"
#include "runtime/scene_files/event_file.h"
#include "runtime/scene_files/event_keep.h"
#include "runtime/scene_files/event_points.h"
#include "runtime/scene_files/include_events.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  tsl::fuzz::EnterWorkDir();
  size_t mainSize = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8;
  data += 2;
  size -= 2;
  if (mainSize > size) mainSize = size;
  tsl::fuzz::WriteInput("m", data, mainSize);
  tsl::fuzz::WriteInput("i", data + mainSize, size - mainSize);

  tsl::fuzz::FuzzEngine f;
  tsl::Engine& e = *f.engine;
  tsl::LoadEventFile(e, "m");
  tsl::ResolveIncludeEvents(e);
  if (e.shell.quitFlag == 0) tsl::AllocEventPoints(e);
  // A scene change onto the same file: keep, release, load again, restore.
  tsl::KeepEventLocals(e);
  tsl::FreeEventPoints(e);
  e.runtime.scene.events.clear();
  tsl::LoadEventFile(e, "m");
  tsl::RestoreEventLocals(e);
  tsl::FreeEventPoints(e);
  return 0;
}
