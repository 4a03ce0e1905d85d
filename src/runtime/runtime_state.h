// State of the event runtime: its routine tables and what a scene loads.
#pragma once

#include "core/engine_random.h"
#include "core/routine_table.h"
#include "engine_fwd.h"
#include "runtime/event_step_state.h"
#include "runtime/scene_files/scene_data.h"
#include "runtime/script/script_state.h"
#include "runtime/vars/variable_state.h"

namespace tsl {

inline constexpr int kCommandCount = 298;
inline constexpr int kVariableSlotCount = 680;
inline constexpr int kEventKindCount = 17;
inline constexpr int kMoveKindCount = 12;

using CommandFn = void (*)(Engine&, int ev, int p1, int p2, int p3, int p4);
using VariableGetFn = float (*)(Engine&, EventBody&);
using VariableSetFn = void (*)(Engine&, EventBody&, float);
using EventKindFn = void (*)(Engine&, int ev);
using MoveKindFn = void (*)(Engine&, int ev);

struct RuntimeState {
  RoutineTable<CommandFn, kCommandCount> commands;
  RoutineTable<VariableGetFn, kVariableSlotCount> getters;
  RoutineTable<VariableSetFn, kVariableSlotCount> setters;
  RoutineTable<EventKindFn, kEventKindCount> eventKinds;
  RoutineTable<MoveKindFn, kMoveKindCount> moveKinds;
  EngineRandom random;
  int randomSeed = 1;  // RandomSeed: the generator restarts from it at every scene teardown
  EventStepState eventStep;
  SceneData scene;
  ScriptState script;
  VariableState vars;
};

}  // namespace tsl
