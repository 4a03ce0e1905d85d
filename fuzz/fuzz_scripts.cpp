// Random script lines run through a small scene for a few frames: four characters each run one
// container whose 50 lines come from the input (the rest of the input overlays the characters'
// bodies). No command may crash or touch memory outside the engine's tables.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "draw2d/draw_fn_table.h"
#include "fuzz_host.h"
#include "runtime/event_array.h"
#include "runtime/event_kinds.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step.h"
#include "runtime/move_kinds.h"
#include "runtime/script/command_table.h"
#include "runtime/vars/variable_tables.h"

namespace {

using namespace tsl;
using tsl::fuzz::BuiltAngles;
using tsl::fuzz::Take;

constexpr int kCharacters = 4;
constexpr int kEvents = 2 * kCharacters;
constexpr int kFrames = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tsl::fuzz::EnterWorkDir();
  tsl::fuzz::FuzzEngine f;
  Engine& e = *f.engine;
  e.shell.angles = BuiltAngles();
  RegisterEventKindRoutines(e);
  RegisterMoveKinds(e);
  RegisterDrawFnTable32(e);
  RegisterCommands(e);
  RegisterVariableGetters(e);
  RegisterVariableSetters(e);
  // Small line bounds, so inputs that loop reach them quickly and the bounds are exercised too.
  e.runtime.script.limits.linesPerRun = 2000;
  e.runtime.script.limits.linesPerFrame = 6000;

  SceneData& s = e.runtime.scene;
  s.events.assign(kEvents + 1, EventRecord{});
  s.header.eventCount = kEvents;
  s.header.mainCount = kEvents;
  for (int i = 0; i < kCharacters; ++i) {
    EventRecord& box = s.events[kCharacters + i];
    box.kind = kKindScript;
    box.state = kStateRemoved;
    Take(data, size, box.body.raw, sizeof box.body.raw);
  }
  for (int i = 0; i < kCharacters; ++i) {
    EventRecord& r = s.events[i];
    Take(data, size, r.body.raw, sizeof r.body.raw);
    r.kind = kKindCharacter;
    r.state = kStateActive;
    r.body.character.moveKind = kMoveScriptOnly;
    r.body.character.scriptContainer = kCharacters + i;
  }
  for (int frame = 0; frame < kFrames; ++frame) StepEvents(e);
  return 0;
}
