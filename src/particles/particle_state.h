// State of the particle effects: the motion and draw-style tables.
#pragma once

#include "core/routine_table.h"
#include "engine_fwd.h"

namespace tsl {

inline constexpr int kParticleMotionCount = 13;
inline constexpr int kParticleStyleCount = 30;

// (pool body, particle slot) and (pool body, slot, parameter body).
using ParticleMoveFn = void (*)(Engine&, EventBody& pool, int slot);
using ParticleDrawFn = void (*)(Engine&, EventBody& pool, int slot, EventBody& params);

struct ParticleState {
  RoutineTable<ParticleMoveFn, kParticleMotionCount> moves;
  RoutineTable<ParticleDrawFn, kParticleStyleCount> draws;
};

}  // namespace tsl
