// The scene list reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_host.h"
#include "runtime/scene_files/scene_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tsl::fuzz::EnterWorkDir();
  tsl::fuzz::WriteInput("scene.scn", data, size);
  tsl::fuzz::FuzzEngine f;
  tsl::LoadSceneList(*f.engine, "scene.scn");
  for (const tsl::SceneRecord& r : f.engine->runtime.scene.sceneList) {
    // A name may fill its whole field, so a length equal to the field passes and only a longer one
    // aborts.
    if (tsl::RecordName(r).size() > sizeof r.name) abort();
  }
  return 0;
}
