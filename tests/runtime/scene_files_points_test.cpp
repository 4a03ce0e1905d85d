/*
 * Checks the particle pools that belong to a scene's events. AllocEventPoints builds Scene().pools
 * in parallel with Scene().events, spare included, taking the sizes from each emitter's body, and
 * FreeEventPoints drops them again. Sizes come from a file, so negative and huge values must end
 * in empty pools, and the pools of one scene share a total limit.
 */
#include <gtest/gtest.h>

#include "runtime/scene_files/event_points.h"
#include "runtime/scene_files_fixture.h"

namespace tsl::test {
namespace {

EventRecord Emitter(int32_t kind, int32_t poolSize, int32_t trailLength) {
  EventRecord r{};
  r.state = 400;
  r.kind = kind;
  Poke32(r.body.raw + 0x000, 0x12345678);  // whatever the file held as the pool reference
  Poke32(r.body.raw + 0x004, poolSize);
  Poke32(r.body.raw + 0x008, trailLength);
  return r;
}

using EventPointsTest = SceneFilesTest;

TEST_F(EventPointsTest, EveryEmitterGetsItsPool) {
  struct Case {
    const char* what;
    EventRecord ev;
    int32_t poolSize, trailLength;  // as allocated
  };
  // Negative sizes become 0 one by one, but a request that is too large loses both: pool size 1000
  // with a huge trail gives 0 and 0. Pool size 0 with trail 4 keeps the 4.
  const Case cases[] = {
      {"emitter", Emitter(15, 5, 3), 5, 3},
      {"paused emitter", Emitter(16, 2, 0), 2, 0},
      {"pool size 0", Emitter(15, 0, 4), 0, 4},
      {"negative sizes count as 0", Emitter(15, -4, -2), 0, 0},
      {"absurd pool gets no slots", Emitter(15, 0x7FFFFFFF, 0), 0, 0},
      {"absurd trail gets no slots", Emitter(15, 1000, 0x7FFFFFFF), 0, 0},
      {"not an emitter", Emitter(1, 5, 3), 0, 0},
  };
  for (const Case& c : cases) {
    Reset();
    // Blank records on both sides show whether an allocation touches a neighbouring entry.
    Scene().events = {EventRecord{}, c.ev, EventRecord{}};
    AllocEventPoints(E());
    ASSERT_EQ(Scene().pools.size(), 3u) << c.what;
    ParticlePool& pool = Scene().pools[1];
    EXPECT_EQ(pool.poolSize, c.poolSize) << c.what;
    EXPECT_EQ(pool.trailLength, c.trailLength) << c.what;
    ASSERT_EQ(pool.particles.size(), static_cast<size_t>(c.poolSize)) << c.what;
    // Each particle has trailLength + 1 points of two values, so 5 particles with trail 3 need 5 *
    // 4 * 2 = 40 values.
    EXPECT_EQ(pool.trails.size(), static_cast<size_t>(c.poolSize) * (c.trailLength + 1) * 2)
        << c.what;
    for (const Particle& p : pool.particles) EXPECT_EQ(p.life, 0) << c.what;
    EXPECT_EQ(pool.Trail(c.poolSize), nullptr) << c.what;
    EXPECT_EQ(pool.Trail(-1), nullptr) << c.what;
    if (c.poolSize > 0) {
      // The last trail must end exactly at the end of the array: for 5 and 3 it starts at value 32
      // and covers 8.
      EXPECT_EQ(pool.Trail(c.poolSize - 1) + (c.trailLength + 1) * 2,
                pool.trails.data() + pool.trails.size())
          << c.what;
    }
    // The body's reference word never holds what the file held for an emitter.
    if (c.ev.kind == 15 || c.ev.kind == 16) {
      EXPECT_NE(Peek32(Scene().events[1].body.raw), 0x12345678) << c.what;
    }
    EXPECT_TRUE(Scene().pools[0].particles.empty() && Scene().pools[2].particles.empty());
  }
}

TEST_F(EventPointsTest, FreeClearsEveryEntryWhateverTheKindNow) {
  Scene().events = {Emitter(15, 4, 1), Emitter(16, 3, 2), EventRecord{}};
  AllocEventPoints(E());
  // A record copy turned emitter 0 into a character while its pool exists.
  Scene().events[0].kind = 1;
  FreeEventPoints(E());
  EXPECT_TRUE(Scene().pools.empty());
  EXPECT_EQ(Peek32(Scene().events[1].body.raw), 0);
}

TEST_F(EventPointsTest, ScenePoolsTogetherAreBounded) {
  // Each pool is just below the per-pool cap; only some fit the scene's budget.
  const int32_t size = static_cast<int32_t>((kMaxPoolBytes - 1) / 48);
  std::vector<EventRecord> events(8, Emitter(15, size, 0));
  events.push_back(EventRecord{});
  Scene().events = events;
  AllocEventPoints(E());
  int64_t bytes = 0;
  for (const ParticlePool& p : Scene().pools) {
    bytes += static_cast<int64_t>(p.particles.size() * sizeof(Particle) + p.trails.size() * 4);
  }
  EXPECT_LE(bytes, kMaxScenePoolBytes);
  // The first pool gets its full size, so the limit is not met by refusing every pool.
  EXPECT_EQ(Scene().pools[0].poolSize, size);
}

}  // namespace
}  // namespace tsl::test
