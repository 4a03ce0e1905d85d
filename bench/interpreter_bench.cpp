// The event step of 10,000 character events, each running a 50-line script (one of plain
// arithmetic, one that mixes every family of the built commands), with the heap allocations made
// inside the measured frames counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "draw2d/sprites/plain_sprites.h"
#include "engine.h"
#include "platform/null_host.h"
#include "runtime/event_kinds.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step.h"
#include "runtime/move_kinds.h"
#include "runtime/script/command_table.h"
#include "runtime/vars/variable_tables.h"
#include "shell/math/direction_tables.h"
#include "shell/math/sine_tables.h"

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
// The tables a scripted frame needs; nothing is drawn.
void RegisterScriptTables(tsl::Engine& e) {
  tsl::RegisterEventKindRoutines(e);
  e.draw2d.drawFns.Fill(tsl::NoDraw);
  tsl::RegisterMoveKinds(e);
  tsl::RegisterCommands(e);
  tsl::RegisterVariableGetters(e);
  tsl::RegisterVariableSetters(e);
}

// Events 0 to kCharacters - 1: active characters that each run the script of `container`.
void PlaceScriptedCharacters(tsl::SceneData& s, int container) {
  for (int i = 0; i < kCharacters; ++i) {
    tsl::EventRecord& r = s.events[i];
    r.kind = tsl::kKindCharacter;
    r.state = tsl::kStateActive;
    r.body.character.moveKind = tsl::kMoveScriptOnly;
    r.body.character.scriptContainer = container;
    r.body.character.cScrCnt = 1;
  }
}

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
    RegisterScriptTables(e);
    tsl::SceneData& s = e.runtime.scene;
    const int n = kCharacters + 1;  // the container last
    s.events.assign(n + 1, tsl::EventRecord{});
    s.header.eventCount = n;
    s.header.mainCount = n;
    PlaceScriptedCharacters(s, kCharacters);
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

// The same 10,000 events with a script that mixes the families: value arithmetic, the maths
// functions, random draws, an array group, motion, direction and speed, comparisons, a loop and
// jumps. Its first run places the event and sets it moving; later runs jump past that.
namespace mixed {

// Slots.
enum : int {
  kRetVal = 1,
  kXnpos = 13,
  kYnpos = 14,
  kXadd = 18,
  kYadd = 19,
  kB0 = 100,
  kI0 = 200,
  kL0 = 300,
  kF0 = 400,
};
// Commands.
enum : int {
  kFirstRun = 1,
  kIf = 4,
  kGoto = 5,
  kSetVar = 6,
  kEnd = 8,
  kAddCmd = 14,
  kMulCmd = 15,
  kLoop = 16,
  kRandom = 18,
  kAnd = 22,
  kXor = 23,
  kMoveByVelocity = 28,
  kIfGreater = 41,
  kIfLess = 42,
  kIfGreaterEqual = 43,
  kAddRandom = 47,
  kSetDirSpeed256 = 48,
  kAngleTo256 = 55,
  kDistanceTo = 71,
  kOr = 73,
  kClamp = 109,
  kVelocityDir16 = 110,
  kAddSpeedDir256 = 113,
  kTurnAndAccelerate = 125,
  kArraySetAt = 185,
  kArrayGet = 186,
  kMod = 193,
  kSin = 269,
  kCos = 270,
  kAtan2 = 275,
  kHypot = 278,
  kSqrt = 279,
  kPow = 280,
};

constexpr int kArrayEvents = 4;  // 1024 elements after the container

// A script line; the parameters left out are 0.
constexpr tsl::CommandRecord Line(int32_t command, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0,
                                  int32_t p4 = 0) {
  return {command, p1, p2, p3, p4};
}

// Every value stays bounded frame after frame: the array elements tend to 2, the damped thrust to
// a speed of 2.5, positions wrap round the 640 x 480 screen, the random walk is clamped.
void FillScript(tsl::ScriptBody& s, int arrayBase) {
  const int f0 = kF0, f1 = kF0 + 1, f2 = kF0 + 2, f3 = kF0 + 3, f4 = kF0 + 4, f5 = kF0 + 5;
  const int f6 = kF0 + 6, f7 = kF0 + 7, f8 = kF0 + 8, f9 = kF0 + 9, f10 = kF0 + 10;
  const int f11 = kF0 + 11;
  const int i0 = kI0, i1 = kI0 + 1, i2 = kI0 + 2;
  const int l0 = kL0, l1 = kL0 + 1, l2 = kL0 + 2, l3 = kL0 + 3;
  const int b1 = kB0 + 1, b2 = kB0 + 2;
  const tsl::CommandRecord lines[tsl::kScriptLines] = {
      Line(kFirstRun, 0, 6),                   // 0: later runs go on at line 6
      Line(kRandom, f1, 0, 25600),             // 1: a direction of 0 to 256
      Line(kSetDirSpeed256, 0, f1, 150),       // 2: speed 1.5 along it
      Line(kSetVar, f0, 0, 98),                // 3: the damping factor 0.98
      Line(kRandom, kXnpos, 0, 64000),         // 4
      Line(kRandom, kYnpos, 0, 48000),         // 5
      Line(kAddCmd, i0, 0, 100),               // 6: frame counter
      Line(kMod, i1, i0, 0, 102400),           // 7: i1 := i0 mod 1024
      Line(kArrayGet, f2, arrayBase, i1),      // 8: f2 := a[i1]
      Line(kMulCmd, f2, 0, 50, f3),            // 9: f3 := f2 x 0.5
      Line(kAddCmd, f3, 0, 100),               // 10: f3 += 1
      Line(kArraySetAt, arrayBase, i1, f3),    // 11: a[i1] := f3
      Line(kSin, f4, f2),                      // 12
      Line(kCos, f5, f4),                      // 13
      Line(kSqrt, f6, f5),                     // 14
      Line(kAtan2, f7, kXadd, kYadd),          // 15
      Line(kHypot, f8, kXadd, kYadd),          // 16
      Line(kPow, f9, f8, 0, 200),              // 17: f9 := f8 squared
      Line(kRandom, f10, -100, 100),           // 18
      Line(kAddRandom, f11, -50, 50),          // 19: a random walk
      Line(kClamp, f11, 0, 1000),              // 20: within 10 of 0
      Line(kAddSpeedDir256, 0, l0, 5, f0),     // 21: velocity x 0.98 + 0.05 along l0
      Line(kTurnAndAccelerate, 3),             // 22: the polar direction turns
      Line(kAngleTo256, 0, 0, l1),             // 23: towards event 0
      Line(kDistanceTo, l2, 0, 0),             // 24
      Line(kVelocityDir16, l3),                // 25
      Line(kAddCmd, l0, 0, 100),               // 26: the thrust turns
      Line(kAnd, l0, l0, 255),                 // 27
      Line(kMoveByVelocity),                   // 28
      Line(kIfLess, kXnpos, 0, 0, 41),         // 29: wrap round the screen
      Line(kIfGreater, kXnpos, 0, 64000, 43),  // 30
      Line(kIfLess, kYnpos, 0, 0, 45),         // 31
      Line(kIfGreater, kYnpos, 0, 48000, 47),  // 32
      Line(kSetVar, i2, 0, 0),                 // 33
      Line(kMulCmd, f6, 0, 99),                // 34: run four times by the loop
      Line(kLoop, i2, 3, 34),                  // 35
      Line(kIfGreaterEqual, f9, 0, 400),       // 36: cRetVal := f9 >= 4
      Line(kIf, kRetVal, 38, 39),              // 37
      Line(kXor, b1, b1, 1),                   // 38
      Line(kOr, b2, b1, 6),                    // 39
      Line(kEnd),                              // 40
      Line(kSetVar, kXnpos, 0, 64000),         // 41
      Line(kGoto, 31),                         // 42
      Line(kSetVar, kXnpos, 0, 0),             // 43
      Line(kGoto, 31),                         // 44
      Line(kSetVar, kYnpos, 0, 48000),         // 45
      Line(kGoto, 33),                         // 46
      Line(kSetVar, kYnpos, 0, 0),             // 47
      Line(kGoto, 33),                         // 48
      Line(kEnd),                              // 49
  };
  for (int k = 0; k < tsl::kScriptLines; ++k) s.lines[k] = lines[k];
}

struct Scene {
  plat::NullHost host;
  std::unique_ptr<tsl::Engine> engine = std::make_unique<tsl::Engine>(host);

  Scene() {
    tsl::Engine& e = *engine;
    RegisterScriptTables(e);
    tsl::BuildDirectionTables(e.shell.angles);
    tsl::FillSineTables(e.shell.angles);
    tsl::SceneData& s = e.runtime.scene;
    const int container = kCharacters;
    const int arrayBase = container + 1;
    const int n = arrayBase + kArrayEvents;
    s.events.assign(n + 1, tsl::EventRecord{});
    s.header.eventCount = n;
    s.header.mainCount = n;
    PlaceScriptedCharacters(s, container);
    tsl::EventRecord& box = s.events[container];
    box.kind = tsl::kKindScript;
    box.state = tsl::kStateRemoved;
    FillScript(box.body.script, arrayBase);
    for (int k = 0; k < kArrayEvents; ++k) {
      s.events[arrayBase + k].kind = tsl::kKindArray;
      s.events[arrayBase + k].state = tsl::kStateRemoved;
    }
    s.events[n].state = tsl::kStateRemoved;
  }
};

}  // namespace mixed

void BM_EventStepMixedScripts(benchmark::State& state) {
  mixed::Scene scene;
  tsl::Engine& e = *scene.engine;
  tsl::StepEvents(e);  // the first runs place the events, outside the measure
  const uint64_t before = allocations.load(std::memory_order_relaxed);
  int64_t lines = 0;
  for (auto _ : state) {
    tsl::StepEvents(e);
    lines += e.runtime.script.frameLines;
    benchmark::ClobberMemory();
  }
  const uint64_t made = allocations.load(std::memory_order_relaxed) - before;
  const double frames = static_cast<double>(state.iterations());
  // Every run counts its frames in i0: a frame that ran no script would measure nothing.
  if (e.runtime.scene.events[kCharacters - 1].body.character.i[0] != state.iterations() + 1)
    state.SkipWithError("the scripts did not run every frame");
  state.counters["events/s"] =
      benchmark::Counter(frames * kCharacters, benchmark::Counter::kIsRate);
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
  state.counters["lines/event"] = static_cast<double>(lines) / (frames * kCharacters);
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = static_cast<double>(made) / frames;
}
BENCHMARK(BM_EventStepMixedScripts)->Unit(benchmark::kMillisecond);

}  // namespace
