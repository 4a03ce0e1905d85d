// The event step of 10,000 character events, each running a 50-line arithmetic script, with the
// heap allocations made inside the measured frames counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine.h"
#include "platform/null_host.h"
#include "runtime/draw_fn_standin.h"
#include "runtime/event_kinds.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step.h"
#include "runtime/move_kinds.h"
#include "runtime/script/command_table.h"
#include "runtime/vars/variable_tables.h"

namespace {

// Counts every allocation of the bench binary; the frames measured must make none.
std::atomic<uint64_t> allocations{0};

}  // namespace

// GCC takes the malloc inside the replacement for a mismatch with the free beside it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

#pragma GCC diagnostic pop

namespace {

constexpr int kCharacters = 10000;
constexpr int kLines = 50;
constexpr int kF0 = 400;  // f0 to f11

enum : int { kAdd = 14, kMul = 15, kSub = 32, kDiv = 98 };

// A mix of the four operations on the event's floats, with literals and variables, writing back
// and into other slots, so that the values stay bounded frame after frame.
void FillScript(tsl::ScriptBody& s) {
  for (int k = 0; k < kLines; ++k) {
    const int a = kF0 + 1 + (k % 5);  // f1 to f5
    const int b = kF0 + 6 + (k % 5);  // f6 to f10
    tsl::CommandRecord& l = s.lines[k];
    switch (k % 5) {
      case 0:
        l = {kAdd, kF0, 0, 1, 0};
        break;  // f0 += 0.01
      case 1:
        l = {kMul, kF0, 0, 50, b};
        break;  // b := f0 * 0.5
      case 2:
        l = {kSub, b, kF0, 0, a};
        break;  // a := b - f0
      case 3:
        l = {kDiv, a, 0, 200, b};
        break;  // b := a / 2
      default:
        l = {kAdd, b, a, 0, kF0 + 11};
        break;  // f11 := b + a
    }
  }
}

struct Scene {
  plat::NullHost host;
  std::unique_ptr<tsl::Engine> engine = std::make_unique<tsl::Engine>(host);

  Scene() {
    tsl::Engine& e = *engine;
    tsl::RegisterEventKindRoutines(e);
    tsl::RegisterDrawFnStandIns(e);
    tsl::RegisterMoveKinds(e);
    tsl::RegisterCommands(e);
    tsl::RegisterVariableGetters(e);
    tsl::RegisterVariableSetters(e);
    tsl::SceneData& s = e.runtime.scene;
    const int n = kCharacters + 1;  // the container last
    s.events.assign(n + 1, tsl::EventRecord{});
    s.header.eventCount = n;
    s.header.mainCount = n;
    for (int i = 0; i < kCharacters; ++i) {
      tsl::EventRecord& r = s.events[i];
      r.kind = tsl::kKindCharacter;
      r.state = tsl::kStateActive;
      r.body.character.moveKind = tsl::kMoveScriptOnly;
      r.body.character.scriptContainer = kCharacters;
      r.body.character.cScrCnt = 1;
    }
    tsl::EventRecord& box = s.events[kCharacters];
    box.kind = tsl::kKindScript;
    box.state = tsl::kStateRemoved;
    FillScript(box.body.script);
    s.events[n].state = tsl::kStateRemoved;
  }
};

void BM_EventStepScripts(benchmark::State& state) {
  Scene scene;
  tsl::Engine& e = *scene.engine;
  tsl::StepEvents(e);  // the first frame outside the measure
  const uint64_t before = allocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    tsl::StepEvents(e);
    benchmark::ClobberMemory();
  }
  const uint64_t made = allocations.load(std::memory_order_relaxed) - before;
  // Ten lines a frame add 0.01 to f0: a frame that ran no script would measure nothing.
  if (e.runtime.scene.events[0].body.character.f[0] < 0.05f) state.SkipWithError("no script ran");
  const double frames = static_cast<double>(state.iterations());
  state.counters["events/s"] =
      benchmark::Counter(frames * kCharacters, benchmark::Counter::kIsRate);
  state.counters["lines/s"] =
      benchmark::Counter(frames * kCharacters * kLines, benchmark::Counter::kIsRate);
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = static_cast<double>(made) / frames;
}
BENCHMARK(BM_EventStepScripts)->Unit(benchmark::kMillisecond);

}  // namespace
