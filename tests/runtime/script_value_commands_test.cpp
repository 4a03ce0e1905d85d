// The operand notation through the first value commands (V, the literal hundredths of VO, the
// truncated IO), assignment to another event, and the scene and program commands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "draw2d/screen_fixture.h"
#include "runtime/script_fixture.h"

namespace tsl::test {
namespace {

// Runs script commands on a fresh fixture and compares variables, event records, shell flags or
// pixels with worked results. In the arithmetic commands p2 names a variable slot, 0 meaning none,
// and p3 is a literal in hundredths that counts when p2 is 0. Slots kF0 to kF2 are f[0] to f[2] of
// the running event, which the tests set and read through f.F(n). The tables hold one command per
// row, while the later tests follow a write to another event and a script of two lines.
constexpr int kF1 = kF0 + 1, kF2 = kF0 + 2;

// The value a command computes in double from a float variable and a literal, rounded once.
float Once(double v) {
  return static_cast<float>(v);
}

TEST(ScriptValueCommands, ArithmeticReadsVariablesOrHundredthsAndWritesTheDestination) {
  // p1 is the left operand and also the destination, unless p4 names another slot. Subtracting f1
  // = 4 from f0 = 1.5 with p4 = kF2 puts -2.5 in f2 and leaves f0 at 1.5. A zero divisor, -0
  // included, leaves the destination as it was.
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    float f0, f1;
    int dest;  // the slot to check
    float expected;
    // Tells a result that went to p4, which must leave f0 alone, from one that landed in p1.
    float f0After;
  } kCases[] = {
      {"add a literal", kAdd, kF0, 0, 250, 0, 1.5f, 0, kF0, 4.0f, 4.0f},
      {"add into p4 leaves p1", kAdd, kF0, 0, 250, kF2, 1.5f, 0, kF2, 4.0f, 1.5f},
      {"a slot takes precedence over the literal", kAdd, kF0, kF1, 999, 0, 1.5f, 0.25f, kF0, 1.75f,
       1.75f},
      {"slot 0 reads 0", kAdd, 0, 0, 125, kF2, 1.5f, 0, kF2, 1.25f, 1.5f},
      {"the sum is taken in double", kAdd, kF0, 0, 3, 0, 0.002f, 0, kF0,
       Once(static_cast<double>(0.002f) + 0.03), Once(static_cast<double>(0.002f) + 0.03)},
      {"subtract", kSub, kF0, 0, 50, 0, 1.5f, 0, kF0, 1.0f, 1.0f},
      {"subtract a variable into p4", kSub, kF0, kF1, 0, kF2, 1.5f, 4.0f, kF2, -2.5f, 1.5f},
      {"multiply", kMul, kF0, 0, 200, 0, 1.5f, 0, kF0, 3.0f, 3.0f},
      {"the product is taken in double", kMul, kF0, 0, 1, 0, 0.003f, 0, kF0,
       Once(static_cast<double>(0.003f) * 0.01), Once(static_cast<double>(0.003f) * 0.01)},
      {"divide", kDiv, kF0, 0, 200, 0, 3.0f, 0, kF0, 1.5f, 1.5f},
      {"divide by a variable", kDiv, kF0, kF1, 0, kF2, 1.0f, 3.0f, kF2, Once(1.0 / 3.0), 1.0f},
      {"divide by literal 0 writes nothing", kDiv, kF0, 0, 0, kF2, 3.0f, 0, kF2, 0.0f, 3.0f},
      {"divide by a variable 0 writes nothing", kDiv, kF0, kF1, 5, 0, 3.0f, 0.0f, kF0, 3.0f, 3.0f},
      {"divide by -0 writes nothing", kDiv, kF0, kF1, 5, 0, 3.0f, -0.0f, kF0, 3.0f, 3.0f},
      {"an integer variable truncates", kAdd, kL0, 0, 250, 0, 0, 0, kL0, 3.0f, 0},
      {"a write to slot 0 does nothing", kAdd, 0, 0, 250, 0, 1.5f, 0, kF0, 1.5f, 1.5f},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    f.F(0) = k.f0;
    f.F(1) = k.f1;
    // Serves the integer row: 1 + 2.5 is 3.5, which the integer variable keeps as 3.
    f.Char(f.kRunner).l[0] = 1;
    f.Command(k.command, k.p1, k.p2, k.p3, k.p4);
    // Reading by slot number lets float and integer destinations share one check.
    EXPECT_EQ(GetVariable(f.e, f.Ev(f.kRunner).body, k.dest), k.expected) << k.name;
    EXPECT_EQ(f.F(0), k.f0After) << k.name;
  }
}

TEST(ScriptValueCommands, SetVarWritesTheRunningOrTheNamedEventWithThatEventCurrent) {
  constexpr int kO = ScriptFixture::kOther;
  {
    ScriptFixture f;
    f.Command(kSetVar, kF0, 0, 570);
    // The comparison has no tolerance, so 570 hundredths must give exactly the float nearest to
    // 5.7.
    EXPECT_EQ(f.F(0), 5.7f);
    f.F(1) = 2.25f;
    f.Command(kSetVar, kF0, kF1, 999);
    EXPECT_EQ(f.F(0), 2.25f);
  }
  {
    ScriptFixture f;  // the value is read on the running event, written on the other
    f.F(1) = 2.25f;
    // A decoy: if f1 were read on the target instead of the running event, the result would be 8,
    // not 2.25.
    f.Char(kO).f[1] = 8.0f;
    f.Command(kSetVar, kF0, kF1, 0, kO);
    EXPECT_EQ(f.Char(kO).f[0], 2.25f);
    EXPECT_EQ(f.F(0), 0.0f);
  }
  {
    ScriptFixture f;  // cNowSt acts on the current event, which is the target meanwhile
    // 30000 hundredths is 300, which must arrive on the target as kStateStopped.
    f.Command(kSetVar, kNowStSlot, 0, 30000, kO);
    EXPECT_EQ(f.Ev(kO).state, kStateStopped);
    EXPECT_EQ(f.Ev(f.kRunner).state, kStateActive);
    // The switch to the target is temporary; a lasting one would make later commands act on the
    // wrong event.
    EXPECT_EQ(f.e.runtime.eventStep.currentEventIndex, f.kRunner);
  }
  // Targets outside the events: the first index past them, one far beyond and a negative one. None
  // of them may change a float variable anywhere.
  for (int target : {ScriptFixture::kEvents, 99, -3}) {
    ScriptFixture f;
    const std::vector<EventRecord> before = f.e.runtime.scene.events;
    f.Command(kSetVar, kF0, 0, 100, target);
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(
          std::memcmp(&before[i].body.character.f, &f.e.runtime.scene.events[i].body.character.f,
                      sizeof before[i].body.character.f),
          0)
          << target;
    }
  }
}

TEST(ScriptValueCommands, ChangeSceneTakesAScenePositiveAndQuitRaisesTheFlag) {
  // p1 is a plain scene number, not hundredths, and a slot in p2 replaces it. The variable is
  // truncated before the test for a positive scene, so 2.9 selects scene 2 while 0.5 becomes 0 and
  // leaves scene 1 in place.
  const struct {
    const char* name;
    int p1, p2;
    float f0;
    int scene, loading;
  } kCases[] = {
      {"literal scene", 3, 0, 0, 3, 1},
      {"scene 0 does nothing", 0, 0, 0, 1, 0},
      {"negative scene does nothing", -2, 0, 0, 1, 0},
      {"scene from a variable, truncated", 5, kF0, 2.9f, 2, 1},
      {"a variable 0 wins over the literal", 5, kF0, 0.5f, 1, 0},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    // Starting from scene 1 with the flag down makes a command that does nothing visible in both
    // fields.
    f.e.shell.currentScene = 1;
    f.e.shell.loadingFlag = 0;
    f.F(0) = k.f0;
    f.Command(kChangeScene, k.p1, k.p2);
    EXPECT_EQ(f.e.shell.currentScene, k.scene) << k.name;
    EXPECT_EQ(f.e.shell.loadingFlag, k.loading) << k.name;
    EXPECT_EQ(f.e.shell.quitFlag, 0) << k.name;
  }
  ScriptFixture f;  // the rest of the script still runs
  // Quit only raises a flag, so the add on the next line must still bring f0 from 0 to 1.
  f.Line(0, kQuit);
  f.Line(1, kAdd, kF0, 0, 100);
  f.Run();
  EXPECT_EQ(f.e.shell.quitFlag, 1);
  EXPECT_EQ(f.F(0), 1.0f);
}

TEST(ScriptValueCommands, ClearScreenFillsTheBackBufferWithZero) {
  ScriptFixture f;
  MakeTestScreen(f.e, plat::SurfaceFormat::X8R8G8B8, 4, 2);
  plat::Surface& back = *f.e.draw2d.display.backBuffer;
  // The pattern is nonzero in each byte, so a pixel that reads 0 afterwards was really cleared.
  FillPixels(f.e, back, 0xABABABABu);
  f.Command(kClearScreen, 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(back.PixelAt(x, y), 0u) << x << "," << y;
  }
}

}  // namespace
}  // namespace tsl::test
