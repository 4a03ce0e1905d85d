/*
 * Builds and frees the particle pools that run parallel to the scene's event array.
 * AllocEventPoints needs the events loaded, since it takes the sizes from the emitter bodies; from
 * then on the pool's own sizes count. An emitter whose pool is refused keeps an empty one with
 * size 0.
 */
#include "runtime/scene_files/event_points.h"

#include <algorithm>
#include <cstring>

#include "engine.h"
#include "runtime/event_numbers.h"
#include "runtime/scene_files/file_reading.h"

namespace tsl {
namespace {

// Body offsets of an emitter.
constexpr size_t kPoolRefAt = 0x000;
constexpr size_t kPoolSizeAt = 0x004;
constexpr size_t kTrailLengthAt = 0x008;

bool IsEmitter(const EventRecord& ev) {
  return ev.kind == kKindEmitter || ev.kind == kKindPausedEmitter;
}

void SetPoolRef(EventRecord& ev, uint32_t handle) {
  std::memcpy(ev.body.raw + kPoolRefAt, &handle, sizeof handle);
}

}  // namespace

void AllocEventPoints(Engine& e) {
  SceneData& d = e.runtime.scene;
  d.pools.clear();
  d.pools.resize(d.events.size());
  int64_t total = 0;
  // Stops before the last record, the spare event; the form i + 1 also keeps an empty array from
  // underflowing.
  for (size_t i = 0; i + 1 < d.events.size(); ++i) {
    EventRecord& ev = d.events[i];
    if (!IsEmitter(ev)) continue;
    // The handle is the index plus one, so 0 can mean no pool. It is set even when the caps below
    // refuse the memory.
    SetPoolRef(ev, static_cast<uint32_t>(i) + 1);
    const int64_t size = std::max(BodyInt32(ev.body.raw, kPoolSizeAt), 0);
    const int64_t length = std::max(BodyInt32(ev.body.raw, kTrailLengthAt), 0);
    // Either factor alone past the cap would overflow the products below.
    if (size > kMaxPoolBytes / int64_t{sizeof(Particle)} || length >= kMaxPoolBytes) continue;
    // A pool of 100 particles with trail length 9 has 100 * 10 = 1000 points and takes 100 * 40 +
    // 1000 * 2 * 4 = 12000 bytes.
    const int64_t points = size * (length + 1);
    const int64_t bytes = size * int64_t{sizeof(Particle)} + points * 2 * int64_t{sizeof(float)};
    // Only this emitter goes without; the total is unchanged, so a smaller pool later in the array
    // can still fit.
    if (bytes > kMaxPoolBytes || total + bytes > kMaxScenePoolBytes) continue;
    total += bytes;
    ParticlePool& pool = d.pools[i];
    pool.poolSize = static_cast<int32_t>(size);
    pool.trailLength = static_cast<int32_t>(length);
    pool.particles.assign(static_cast<size_t>(size), Particle{});
    pool.trails.assign(static_cast<size_t>(points) * 2, 0.0f);
    for (int32_t slot = 0; slot < pool.poolSize; ++slot) {
      pool.particles[static_cast<size_t>(slot)].trail = static_cast<uint32_t>(slot) + 1;
    }
  }
}

void FreeEventPoints(Engine& e) {
  SceneData& d = e.runtime.scene;
  for (EventRecord& ev : d.events) {
    if (IsEmitter(ev)) SetPoolRef(ev, 0);
  }
  d.pools.clear();
  // clear() alone keeps the vector's capacity; this asks for that memory back too.
  d.pools.shrink_to_fit();
}

}  // namespace tsl
