// The particle pools of the emitter events. A pool lives in a side table indexed by the emitter's
// event index; the body word that held a pool reference holds only a handle, never read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine_fwd.h"

namespace tsl {

// One particle as save files store it.
struct Particle {
  int32_t life;  // 0 free, 1 to the life span alive, negative: dead with its trail draining
  float x;       // relative to the emitter's origin
  float y;
  float scaleX;
  float scaleY;
  float vx;
  float vy;
  float angle;
  float speed;
  uint32_t trail;  // handle of the slot's trail (slot + 1); its value means nothing in a save
};
static_assert(sizeof(Particle) == 40);

// The pool as allocated. Every access is bounded by these sizes, never by the emitter body's
// fields, which scripts can overwrite.
struct ParticlePool {
  int32_t poolSize = 0;
  int32_t trailLength = 0;  // each particle's trail holds this + 1 points {x, y}
  std::vector<Particle> particles;
  std::vector<float> trails;

  // The first of the trailLength + 1 points of a slot's trail; null outside the pool.
  float* Trail(int slot) {
    if (slot < 0 || slot >= poolSize) return nullptr;
    return trails.data() + static_cast<size_t>(slot) * (static_cast<size_t>(trailLength) + 1) * 2;
  }
};

// A pool larger than this (particles and trails) is not allocated: the emitter gets no slots.
inline constexpr int64_t kMaxPoolBytes = int64_t{64} << 20;
// Nor is any pool once the scene's pools together would pass this.
inline constexpr int64_t kMaxScenePoolBytes = int64_t{256} << 20;

// Gives every event of kind 15 or 16 its pool: pool size particles of life 0, each with a trail
// of trail length + 1 points. A negative size or length counts as 0.
void AllocEventPoints(Engine& e);

// Frees every pool, whatever the kind of the event now holding its index, and clears the
// emitters' references.
void FreeEventPoints(Engine& e);

}  // namespace tsl
