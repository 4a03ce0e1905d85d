// The input commands: velocities and acceleration from the keys, the pads and the combined
// input, pad branches, key scans and branches, pad button mapping, change detection and clearing.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "runtime/script/input_commands.h"
#include "runtime/script_fixture.h"
#include "shell/input/input_layer.h"

namespace tsl::test {
namespace {

// Checks the input commands, mostly by writing the engine's input state directly and then calling
// one command through the table. Game keys, pad records and replay flags are the sources;
// velocities, float slots, the result variable, the line counter and the pad masks are what gets
// compared. The key scan and key branch checks feed key events through the host instead, and some
// pad checks call ApplyPadButton to see what a button drives after its mask changed. Outputs are
// often preloaded with odd values such as 9, 55 or 77, which tells a written zero from an output
// left alone.
constexpr int kF1 = kF0 + 1;

// Game key bits in the order of the flags: up, right, down, left, Space, Shift, Z, X, C.
enum : uint32_t {
  U = 1,
  R = 2,
  D = 4,
  L = 8,
  kSpace = 16,
  kShift = 32,
  kZ = 64,
  kX = 128,
  kC = 256
};

// The base constructor runs first and registers the general commands, then this one adds the input
// commands. Each setter overwrites what it covers, so a second Keys or Stick call on the same
// source replaces the first instead of adding to it.
struct InputFixture : ScriptFixture {
  InputFixture() { RegisterInputCommands(e); }
  void Keys(uint32_t bits) {
    for (int k = 0; k < 9; ++k) e.shell.input.gameKeys[k] = (bits >> k) & 1u;
  }
  // Replay bits: up, right, down, left as for the keys, then buttons 1 to 12 from bit 4.
  void Replay(uint32_t bits) {
    for (int k = 0; k < 16; ++k) e.runtime.vars.backstops.replayFlags[k] = (bits >> k) & 1u;
  }
  PadRecord& Pad(int p) { return e.shell.input.padTable.pads[p]; }
  // Negative x is left and negative y is up. The direction depends on the sign and not on the
  // size, which is why the rows mix values such as 1, 5 and 1000.
  void Stick(int p, int x, int y) {
    Pad(p).axes[0] = x;
    Pad(p).axes[1] = y;
  }
  float& Xadd() { return Char(kRunner).cXadd; }
  float& Yadd() { return Char(kRunner).cYadd; }
};

// The velocity component of a unit vector entry (x 10000) at speed s.
float Vel(int unit, double s) {
  // The product is formed in double and rounded to float once, which the exact comparisons rely
  // on: -7071 at speed 2 gives about -1.4142.
  return static_cast<float>(unit * s * 0.0001);
}

// p1 is the speed in hundredths, so 200 means 2. Opposite keys cancel on their axis, and the 4-way
// forms let the vertical axis win, so up and right move straight up. Commands 86 and 21 combine
// keys, replay flags and pad 1. For 86, both directions held within the keys or within the replay
// flags cancel the axis even against another source, while opposites from different sources go to
// left or up.
TEST(ScriptInputCommands, MovementTakesTheDirectionOfItsSourceWithItsOppositeInputRules) {
  const double s = 200 * 0.01;
  const struct {
    const char* name;
    int command;
    uint32_t keys, replay;
    int pad, padX, padY;
    int p3;
    float x, y;
    // Command 86 also writes the direction as a numeric keypad digit: 5 at rest, 8 up, 6 right, 9
    // up and right. The other commands leave the 77 in place.
    int anm;  // -1: not written
  } kCases[] = {
      {"keys up and left", 149, U | L, 0, 0, 0, 0, 0, Vel(-7071, s), Vel(-7071, s), -1},
      {"keys up, down and right", 149, U | D | R, 0, 0, 0, 0, 0, Vel(10000, s), 0, -1},
      {"all four keys", 149, U | D | L | R, 0, 0, 0, 0, 0, 0, 0, -1},
      {"keys ignore pad 1", 149, 0, 0, 1, 500, 0, 0, 0, 0, -1},
      {"4-way keys up and right move up", 146, U | R, 0, 0, 0, 0, 0, 0, Vel(-10000, s), -1},
      {"4-way keys left", 146, L, 0, 0, 0, 0, 0, Vel(-10000, s), 0, -1},
      {"4-way pad 1 vertical wins", 147, 0, 0, 1, 1, -1, 0, 0, Vel(-10000, s), -1},
      {"4-way pad 2 down", 148, 0, 0, 2, 0, 3, 0, 0, Vel(10000, s), -1},
      {"4-way pad 2 ignores pad 1", 148, 0, 0, 1, 0, 3, 0, 0, 0, -1},
      {"8-way pad 1 down-left", 150, 0, 0, 1, -1, 1, 0, Vel(-7071, s), Vel(7071, s), -1},
      {"8-way pad 2 right", 151, 0, 0, 2, 1000, 0, 0, Vel(10000, s), 0, -1},
      {"8-way pad 2 ignores the keys", 151, R, 0, 0, 0, 0, 0, 0, 0, -1},
      {"4-way pad 3", 158, 0, 0, 3, 5, -5, 3, 0, Vel(-10000, s), -1},
      {"8-way pad 6 up-left", 159, 0, 0, 6, -5, -5, 6, Vel(-7071, s), Vel(-7071, s), -1},
      {"combined none", 86, 0, 0, 0, 0, 0, 0, 0, 0, 5},
      {"combined right key", 86, R, 0, 0, 0, 0, 0, Vel(10000, s), 0, 6},
      {"combined replay right and left key: left wins", 86, L, R, 0, 0, 0, 0, Vel(-10000, s), 0, 4},
      {"combined up key and pad down: up wins", 86, U, 0, 1, 0, 7, 0, 0, Vel(-10000, s), 8},
      {"combined both replay verticals cancel the pad", 86, 0, U | D, 1, 0, -7, 0, 0, 0, 5},
      {"combined both keys cancel the replay", 86, L | R, R, 0, 0, 0, 0, 0, 0, 5},
      {"combined replay up, pad right", 86, 0, U, 1, 9, 0, 0, Vel(7071, s), Vel(-7071, s), 9},
      {"combined down-right", 86, D | R, 0, 0, 0, 0, 0, Vel(7071, s), Vel(7071, s), 3},
      {"combined down", 86, 0, 0, 1, 0, 1, 0, 0, Vel(10000, s), 2},
      {"combined down-left", 86, D, L, 0, 0, 0, 0, Vel(-7071, s), Vel(7071, s), 1},
      {"combined left", 86, L, 0, 0, 0, 0, 0, Vel(-10000, s), 0, 4},
      {"combined up-left", 86, U | L, 0, 0, 0, 0, 0, Vel(-7071, s), Vel(-7071, s), 7},
      {"combined 4-way up and right move up", 21, U, R, 0, 0, 0, 0, 0, Vel(-10000, s), -1},
      {"combined 4-way pad 1 left", 21, 0, 0, 1, -1, 0, 0, Vel(-10000, s), 0, -1},
      {"combined 4-way ignores pad 2", 21, 0, 0, 2, -1, 0, 0, 0, 0, -1},
      {"Space is no direction", 86, kSpace, 0, 0, 0, 0, 0, 0, 0, 5},
  };
  for (const auto& k : kCases) {
    InputFixture f;
    f.Keys(k.keys);
    f.Replay(k.replay);
    f.Stick(k.pad, k.padX, k.padY);
    f.Xadd() = 9.0f;
    f.Yadd() = 9.0f;
    f.Char(f.kRunner).cNowAnm = 77;
    f.Command(k.command, 200, 0, k.p3);
    EXPECT_EQ(f.Xadd(), k.x) << k.name;
    EXPECT_EQ(f.Yadd(), k.y) << k.name;
    EXPECT_EQ(f.Char(f.kRunner).cNowAnm, k.anm < 0 ? 77 : k.anm) << k.name;
  }
}

// The slot in p2 replaces the literal 999. Command 149 stays in double until the final rounding,
// while 51 rounds 3.3 * 0.0001 to float first and multiplies afterwards. The last bit can differ,
// so each form needs its own expected expression.
TEST(ScriptInputCommands, SpeedComesFromASlotAndTheScaledFormRoundsItFirst) {
  InputFixture f;
  f.F(0) = 3.3f;
  f.Keys(U | R);
  f.Command(149, 999, kF0);
  EXPECT_EQ(f.Xadd(), static_cast<float>(7071 * static_cast<double>(3.3f) * 0.0001));
  f.Command(51, 999, kF0);
  const float k = static_cast<float>(static_cast<double>(3.3f) * 0.0001);
  EXPECT_EQ(f.Xadd(), k * 7071.0f);
  EXPECT_EQ(f.Yadd(), k * -7071.0f);
  f.Keys(0);
  f.Command(51, 999, kF0);
  EXPECT_EQ(f.Xadd(), 0.0f);
}

TEST(ScriptInputCommands, PadNumbersOutsideOneToSixMoveNothing) {
  for (int pad : {0, 7, -1, 1000}) {
    InputFixture f;
    // The stick is pushed on every record, including record 0, so a movement command that accepted
    // pad 0 would replace the 9.
    for (int p = 0; p < kPadRecords; ++p) f.Stick(p, 5, 5);
    f.Xadd() = 9.0f;
    f.Yadd() = 9.0f;
    f.Command(158, 200, 0, pad);
    f.Command(159, 200, 0, pad);
    // 160 takes the pad in p1 rather than p3. A refused number skips even the friction that would
    // otherwise pull 9 down.
    f.Command(160, pad, kF0, 100);
    EXPECT_EQ(f.Xadd(), 9.0f) << pad;
    EXPECT_EQ(f.Yadd(), 9.0f) << pad;
  }
}

// p1 is the top speed and p3 the gain per frame, both in hundredths; p2 and p4 name slots for the
// top speed and the deceleration, which is 0.5 without a slot. Command 160 differs in that p1 is
// the pad. With 300 and 100, holding right from rest gives 1, 2, 3, 3, and letting go gives 2.5, 2
// and so on down to 0.
TEST(ScriptInputCommands, AccelerationClampsAtTheTopSpeedAndFrictionSnapsToZero) {
  struct Frame {
    uint32_t keys;
    int padX;  // pad 1 and pad 2 X axes
    float expected;
  };
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    // f0 and f1 hold the top speed and deceleration for rows that name those slots. In the snap
    // row 1.2 falls by 0.25 a frame to 0.45; the next step would leave 0.2 and is snapped to 0. A
    // start of -0.3 would cross to 0.2 and ends at 0 as well.
    float start, f0, f1;
    // Command 83 does not clamp a speed above the top at once: 6 loses 0.5 a frame until it
    // reaches 3, then holds. From 2.5 a gain of 1 would overshoot 3, so the speed first drops to 2
    // and reaches 3 in the next frame.
    std::vector<Frame> frames;
  } kCases[] = {
      {"keys right then released",
       152,
       300,
       0,
       100,
       0,
       0,
       0,
       0,
       {{R, 0, 1},
        {R, 0, 2},
        {R, 0, 3},
        {R, 0, 3},
        {R, 0, 3},
        {0, 0, 2.5f},
        {0, 0, 2},
        {0, 0, 1.5f},
        {0, 0, 1},
        {0, 0, 0.5f},
        {0, 0, 0}}},
      {"keys left with a slot top speed, both keys brake",
       152,
       999,
       kF0,
       100,
       0,
       0,
       2,
       0,
       {{L, 0, -1}, {L, 0, -2}, {L, 0, -2}, {L | R, 0, -1.5f}, {L | R, 0, -1}}},
      {"a deceleration slot and the snap window",
       152,
       300,
       0,
       100,
       kF1,
       1.2f,
       0,
       0.25f,
       {{0, 0, 0.95f}, {0, 0, 0.7f}, {0, 0, 0.45f}, {0, 0, 0}, {0, 0, 0}}},
      {"friction from below zero crossing zero", 152, 300, 0, 100, 0, -0.3f, 0, 0, {{0, 0, 0}}},
      {"pad 1 X axis", 153, 300, 0, 100, 0, 0, 0, 0, {{0, -4, -1}, {0, 4, 0}, {0, 0, 0}}},
      {"pad 2 X axis", 154, 150, 0, 100, 0, 0, 0, 0, {{0, 4, 1}, {0, 4, 1.5f}, {R, 0, 1}}},
      {"pad accel reads pad p1 and the top speed from slot p2",
       160,
       2,
       kF0,
       100,
       0,
       0,
       1.5f,
       0,
       {{0, 4, 1}, {0, 4, 1.5f}, {0, 0, 1}}},
      {"pad accel with p2 = 0 never moves", 160, 1, 0, 100, 0, 0, 0, 0, {{0, 4, 0}, {0, -4, 0}}},
      {"combined overspeed decays and then holds",
       83,
       300,
       0,
       100,
       kF1,
       6,
       0,
       0.5f,
       {{R, 0, 5.5f}, {R, 0, 5}, {R, 0, 4.5f}, {R, 0, 4}, {R, 0, 3.5f}, {R, 0, 3}, {R, 0, 3}}},
      {"combined left mirrors the decay",
       83,
       300,
       0,
       100,
       0,
       -4,
       0,
       0,
       {{L, 0, -3.5f}, {L, 0, -3}, {L, 0, -3}}},
      {"combined just below the top drops by d",
       83,
       300,
       0,
       100,
       0,
       2.5f,
       0,
       0,
       {{R, 0, 2}, {R, 0, 3}}},
      {"combined from rest, then friction",
       83,
       300,
       0,
       100,
       0,
       0,
       0,
       0,
       {{0, 1, 1}, {R, 0, 2}, {L | R, 0, 1.5f}, {0, 0, 1}}},
  };
  for (const auto& k : kCases) {
    // One fixture serves the whole frame list, because the velocity left by one frame is the start
    // of the next.
    InputFixture f;
    f.Xadd() = k.start;
    f.F(0) = k.f0;
    f.F(1) = k.f1;
    int frame = 0;
    for (const Frame& fr : k.frames) {
      f.Keys(fr.keys);
      f.Stick(1, fr.padX, 0);
      // Pad 2 gets the same stick as pad 1. In the pad 2 row the last frame holds the right key
      // with the stick centred, and 1.5 falls to 1, so the key is ignored.
      f.Stick(2, fr.padX, 0);
      f.Command(k.command, k.p1, k.p2, k.p3, k.p4);
      // The near comparison absorbs the rounding of repeated steps such as 1.2 - 0.25. The Y
      // velocity must stay exactly 0, since these commands work on X alone.
      EXPECT_FLOAT_EQ(f.Xadd(), fr.expected) << k.name << " frame " << frame;
      EXPECT_EQ(f.Yadd(), 0.0f) << k.name;
      ++frame;
    }
  }
}

// 162 tests one direction bit and 163 one logical button. p3 is the line when it is held and p4
// the line when it is not, with 0 for no jump, and the result is set to 1 or 0 even without a
// jump. Up is 1, right 2, down 4 and left 8; 3 combines two bits and counts as not held although
// the stick points up and right.
TEST(ScriptInputCommands, PadDirectionAndButtonBranchesJumpAndSetTheResult) {
  const int kStay = 7 - 1 + 1;  // Command() runs as line 7; no jump leaves the counter there
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    int32_t ret;
    int32_t counter;
  } kCases[] = {
      {"direction up taken", 162, 4, 1, 20, 30, 1, 19},
      {"direction right taken", 162, 4, 2, 20, 30, 1, 19},
      {"direction down not taken", 162, 4, 4, 20, 30, 0, 29},
      {"direction of two bits is no direction", 162, 4, 3, 20, 30, 0, 29},
      {"taken without a line", 162, 4, 1, 0, 30, 1, kStay},
      {"not taken without a line", 162, 4, 8, 20, 0, 0, kStay},
      {"direction on pad 0", 162, 0, 1, 20, 30, 0, kStay},
      {"button 12 pressed", 163, 4, 12, 20, 30, 1, 19},
      {"button 1 released", 163, 4, 1, 20, 30, 0, 29},
      {"button 13 reads released", 163, 4, 13, 20, 30, 0, 29},
      {"button 0 reads released", 163, 4, 0, 20, 30, 0, 29},
      {"button on pad 7", 163, 7, 12, 20, 30, 0, kStay},
  };
  for (const auto& k : kCases) {
    InputFixture f;
    f.Stick(4, 3, -3);
    f.Pad(4).logical[11] = 1;
    f.Pad(0).logical[11] = 1;
    // Record 0 gets the same stick as pad 4, so accepting pad 0 would return 1. A refused pad
    // writes 0 and takes neither line, unlike a button number out of range, which takes the p4
    // line.
    f.Stick(0, 3, -3);
    f.RetVal() = 55;
    f.Command(k.command, k.p1, k.p2, k.p3, k.p4);
    EXPECT_EQ(f.RetVal(), k.ret) << k.name;
    EXPECT_EQ(f.Counter(), k.counter) << k.name;
  }

  InputFixture f;
  f.Stick(5, -1, 1);
  f.F(0) = 99;
  // 161 stores the direction bits of pad p2 in slot p1: left 8 plus down 4 gives 12, and right 2
  // plus up 1 gives 3. Pad 7 leaves the slot as it was.
  f.Command(161, kF0, 5);
  EXPECT_EQ(f.F(0), 12.0f);
  f.Stick(5, 1, -1);
  f.Command(161, kF0, 5);
  EXPECT_EQ(f.F(0), 3.0f);
  f.Command(161, kF0, 7);
  EXPECT_EQ(f.F(0), 3.0f);
}

// The host takes DirectInput scan codes, while the script commands work with Windows virtual-key
// codes. A is 0x1E in the first and 0x41, or 65, in the second.
constexpr uint8_t kDikA = 0x1E, kDikZ = 0x2C;
constexpr int kVkA = 0x41, kVkZ = 0x5A;

// 164 puts the highest held key between p2 and p3 into slot p1 and returns how many keys of that
// range are down: A (65) and Z (90) over the whole range give 90 and 2. A range of 0x42 to 0x41 is
// widened to end at 165, so it still finds Z but not A.
TEST(ScriptInputCommands, KeyScanFindsTheHighestHeldKeyOfTheClampedRange) {
  const struct {
    const char* name;
    int first, last;
    float found;
    int32_t count;
  } kCases[] = {
      {"whole range", 0, 0, kVkZ, 2},
      {"up to A", kVkA, 0x50, kVkA, 1},
      {"first above the range becomes 1", 200, 0x50, kVkA, 1},
      {"last above the range becomes 165", 0x42, 300, kVkZ, 1},
      {"last below first becomes 165", 0x42, 0x41, kVkZ, 1},
      {"no held key in range", 0x42, 0x50, 0, 0},
  };
  for (const auto& k : kCases) {
    InputFixture f;
    f.host.InputKey(kDikA, true, false);
    f.host.InputKey(kDikZ, true, false);
    f.F(0) = 99;
    f.Command(164, kF0, k.first, k.last, 0);
    EXPECT_EQ(f.F(0), k.found) << k.name;
    EXPECT_EQ(f.RetVal(), k.count) << k.name;
  }

  // With a slot, a key is reported on the frame the highest held key changes.
  InputFixture f;
  f.host.InputKey(kDikA, true, false);
  f.host.InputKey(kDikZ, true, false);
  // f1 keeps the last highest key between frames. Frame 0 reports Z; frame 1 sees no change, so
  // both the key and the result are 0. Frame 2 releases Z, which makes A the highest, and A is
  // reported although it was down all along.
  const struct {
    bool releaseZ;
    float found, seen;
    int32_t ret;
  } kFrames[] = {
      {false, kVkZ, kVkZ, 2}, {false, 0, kVkZ, 0}, {true, kVkA, kVkA, 1}, {false, 0, kVkA, 0}};
  int frame = 0;
  for (const auto& fr : kFrames) {
    if (fr.releaseZ) f.host.InputKey(kDikZ, false, false);
    f.Command(164, kF0, 0, 0, kF1);
    EXPECT_EQ(f.F(0), fr.found) << frame;
    EXPECT_EQ(f.F(1), fr.seen) << frame;
    EXPECT_EQ(f.RetVal(), fr.ret) << frame;
    ++frame;
  }
}

// A code outside the table counts as released and takes the p3 line. The slot in p4 replaces p1,
// and 65.7 reads as 65. Converting NaN to int is undefined in C++, so its row pins the outcome as
// released.
TEST(ScriptInputCommands, KeyBranchTestsAnyCodeWithoutReadingOutsideTheKeyTable) {
  const struct {
    const char* name;
    int p1, p4;
    float f0;
    int32_t ret, counter;
  } kCases[] = {
      {"held literal", kVkA, 0, 0, 1, 19},
      {"held from a slot, truncated", 999, kF0, 65.7f, 1, 19},
      {"released", kVkZ, 0, 0, 0, 29},
      {"code 300", 300, 0, 0, 0, 29},
      {"negative code", -5, 0, 0, 0, 29},
      {"NaN code", 0, kF0, std::numeric_limits<float>::quiet_NaN(), 0, 29},
  };
  for (const auto& k : kCases) {
    InputFixture f;
    f.host.InputKey(kDikA, true, false);
    f.F(0) = k.f0;
    f.Command(165, k.p1, 20, 30, k.p4);
    EXPECT_EQ(f.RetVal(), k.ret) << k.name;
    EXPECT_EQ(f.Counter(), k.counter) << k.name;
  }
}

// 242 takes pad, logical, physical and 166 takes pad, physical, logical; in both, p4 is a slot
// that replaces the last of the three. Logical n is bit n - 1 of the physical button's mask, so
// logical 5 on physical 2 puts 0x10 in masks[1].
TEST(ScriptInputCommands, PadAssignmentReleasesTheOldLogicalButtonsBeforeRemapping) {
  {
    InputFixture f;
    f.Pad(1).physical[2] = 1;
    // The button index is 0-based here, unlike in the commands: 2 is physical button 3, which
    // starts out driving logical 3.
    ApplyPadButton(f.e, 1, 2, 1);
    ASSERT_EQ(f.Pad(1).logical[2], 1);
    f.Command(242, 1, 0, 3, 0);  // logical 0: disconnect physical 3
    EXPECT_EQ(f.Pad(1).masks[2], 0u);
    // The logical button has to be dropped together with the mask. Once the mask is 0, later
    // events of physical 3 no longer reach logical 3, so a release would not clear it.
    EXPECT_EQ(f.Pad(1).logical[2], 0);
    ApplyPadButton(f.e, 1, 2, 1);
    for (int32_t l : f.Pad(1).logical) EXPECT_EQ(l, 0);
  }
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    float f0;
    int physical;  // 0-based, -1 when no mask may change
    uint32_t mask;
  } kCases[] = {
      {"assign logical 5 to physical 2", 242, 2, 5, 2, 0, 0, 1, 0x10},
      {"assign physical from a slot", 242, 6, 12, 999, kF0, 12.9f, 11, 0x800},
      {"assign logical 13", 242, 2, 13, 2, 0, 0, -1, 0},
      {"assign physical 13", 242, 2, 5, 13, 0, 0, -1, 0},
      {"assign physical 0", 242, 2, 5, 0, 0, 0, -1, 0},
      {"assign on pad 7", 242, 7, 5, 2, 0, 0, -1, 0},
      {"button: physical 4 drives logical 7", 166, 2, 4, 7, 0, 0, 3, 0x40},
      {"button: logical from a slot", 166, 1, 12, 999, kF0, 1, 11, 0x1},
      {"button: physical 0", 166, 1, 0, 7, 0, 0, -1, 0},
      {"button: logical 13", 166, 1, 4, 13, 0, 0, -1, 0},
      {"button: pad 0", 166, 0, 4, 7, 0, 0, -1, 0},
  };
  for (const auto& k : kCases) {
    InputFixture f;
    f.F(0) = k.f0;
    for (PadRecord& p : f.e.shell.input.padTable.pads) {
      // Pressing every logical button first exposes a missing release as well as one too many.
      for (int32_t& l : p.logical) l = 1;
    }
    // This is a copy, so the masks that must not change can be compared with their start values
    // after the command.
    const PadTable before = f.e.shell.input.padTable;
    f.Command(k.command, k.p1, k.p2, k.p3, k.p4);
    for (int p = 0; p < kPadRecords; ++p) {
      for (int i = 0; i < kPadButtons; ++i) {
        // True for one button of one pad at most. With physical at -1 it is never true, so the row
        // then demands that no mask and no logical button changed.
        const bool changed = p == k.p1 && i == k.physical;
        EXPECT_EQ(f.Pad(p).masks[i], changed ? k.mask : before.pads[p].masks[i])
            << k.name << " pad " << p << " button " << i;
        // Masks start as 1 << i: physical i drove logical i + 1 alone, which is released.
        const bool released = changed;
        EXPECT_EQ(f.Pad(p).logical[i], released ? 0 : 1) << k.name << " pad " << p << " " << i;
      }
    }
  }
}

// 239 looks for the first pressed physical button of pad p1, gives it logical p2, or the number in
// slot p3, and returns its 1-based number, or 0 when none is down. With p4 at 0 the mask is
// replaced, with 1 the new bit is added.
TEST(ScriptInputCommands, PadLearnGivesTheFirstPressedButtonTheLogicalButton) {
  {
    InputFixture f;
    f.RetVal() = 7;
    const PadTable before = f.e.shell.input.padTable;
    f.Command(239, 1, 4, 0, 0);
    EXPECT_EQ(f.RetVal(), 0);
    for (int i = 0; i < kPadButtons; ++i) EXPECT_EQ(f.Pad(1).masks[i], before.pads[1].masks[i]);
  }
  {
    // Replacing releases what the button drove; adding keeps it and drives both.
    InputFixture f;
    // Buttons 6 and 9 are both down and the lower one is taken, so the result is 6. The slot value
    // 2.5 gives logical 2, which is mask 0x2, and button 9 keeps its start mask.
    f.Pad(3).physical[5] = 1;
    f.Pad(3).physical[8] = 1;
    f.Pad(3).logical[5] = 1;
    f.F(0) = 2.5f;
    f.Command(239, 3, 999, kF0, 0);
    EXPECT_EQ(f.RetVal(), 6);
    EXPECT_EQ(f.Pad(3).masks[5], 0x2u);
    EXPECT_EQ(f.Pad(3).logical[5], 0);
    EXPECT_EQ(f.Pad(3).masks[8], 1u << 8);
  }
  {
    // Mask 9 on physical button 3 drives logical buttons 1 and 4.
    InputFixture f;
    // Narrows button 3 to logical 1, mask 1. Learning logical 4 in add mode then brings in 8,
    // which makes 9.
    f.Command(166, 1, 3, 1, 0);
    f.Pad(1).physical[2] = 1;
    f.Command(239, 1, 4, 0, 1);
    EXPECT_EQ(f.RetVal(), 3);
    EXPECT_EQ(f.Pad(1).masks[2], 9u);
    ApplyPadButton(f.e, 1, 2, 1);
    for (int k = 0; k < kPadButtons; ++k) EXPECT_EQ(f.Pad(1).logical[k], k == 0 || k == 3) << k;
  }
  // A logical number outside 1 to 12 leaves the result at its old 7, whereas the refused pad 0
  // further down sets it to 0. Neither changes the mask.
  for (int logical : {0, 13}) {
    InputFixture f;
    f.Pad(1).physical[0] = 1;
    f.RetVal() = 7;
    f.Command(239, 1, logical, 0, 0);
    EXPECT_EQ(f.RetVal(), 7) << logical;
    EXPECT_EQ(f.Pad(1).masks[0], 1u) << logical;
  }
  InputFixture f;
  f.Pad(0).physical[0] = 1;
  f.RetVal() = 7;
  f.Command(239, 0, 4, 0, 0);
  EXPECT_EQ(f.RetVal(), 0);
  EXPECT_EQ(f.Pad(0).masks[0], 1u);
}

// Bits 0 to 3 are up, right, down and left, and bits 4 to 15 are buttons 1 to 12. Shift, Z, X and
// C share the bits of buttons 1 to 4, closing the gap Space leaves in the key order, so together
// they give 0xF0. Sources are joined by OR: right from keys, replay and pad plus button 1 is 2 +
// 0x10 = 0x12.
TEST(ScriptInputCommands, CombinedInputWordJoinsReplayKeysAndPadOne) {
  const struct {
    const char* name;
    uint32_t keys, replay;
    int pad, x, y, logical;  // logical button 1..12 pressed on `pad`, 0 none
    int32_t word;
  } kCases[] = {
      {"nothing", 0, 0, 0, 0, 0, 0, 0},
      {"Space is not part of it", kSpace, 0, 0, 0, 0, 0, 0},
      {"arrow keys", U | R | D | L, 0, 0, 0, 0, 0, 0xF},
      {"button keys", kShift | kZ | kX | kC, 0, 0, 0, 0, 0, 0xF0},
      {"replay up and button 12", 0, 1u | 1u << 15, 0, 0, 0, 0, 0x8001},
      {"pad 1 axes", 0, 0, 1, -1, 1, 0, 0xC},
      {"pad 1 button 5", 0, 0, 1, 0, 0, 5, 0x100},
      {"pad 1 button 12", 0, 0, 1, 0, 0, 12, 0x8000},
      {"pad 2 is not part of it", 0, 0, 2, 1, 1, 1, 0},
      {"sources overlap", R, R, 1, 1, 0, 1, 0x12},
  };
  for (const auto& k : kCases) {
    InputFixture f;
    f.Keys(k.keys);
    f.Replay(k.replay);
    f.Stick(k.pad, k.x, k.y);
    if (k.logical != 0) f.Pad(k.pad).logical[k.logical - 1] = 1;
    EXPECT_EQ(CombinedInputWord(f.e), k.word) << k.name;
    f.RetVal() = 9;
    // 108 reduces the word to 1 or 0, so the result tells that something is held but not what.
    f.Command(108, 0);
    EXPECT_EQ(f.RetVal(), k.word != 0 ? 1 : 0) << k.name;
  }
}

// InputChanged compares the current word with the one its caller keeps, stores the new word there
// and sets the result to 1 when they differ. A release is a change too: going from 2 back to 0
// reports 1.
TEST(ScriptInputCommands, InputChangedReportsOnceUntilTheRememberedWordIsCleared) {
  InputFixture f;
  int32_t remembered = 0;
  f.Keys(R);
  InputChanged(f.e, f.kRunner, remembered);
  EXPECT_EQ(f.RetVal(), 1);
  EXPECT_EQ(remembered, 2);
  InputChanged(f.e, f.kRunner, remembered);
  EXPECT_EQ(f.RetVal(), 0);
  // With the word back at 0, a key that is still held differs from it again and is reported a
  // second time.
  remembered = 0;  // what the scene teardown does
  InputChanged(f.e, f.kRunner, remembered);
  EXPECT_EQ(f.RetVal(), 1);
  f.Keys(0);
  InputChanged(f.e, f.kRunner, remembered);
  EXPECT_EQ(f.RetVal(), 1);
  EXPECT_EQ(remembered, 0);
}

TEST(ScriptInputCommands, ClearInputKeepsSpaceThePhysicalButtonsOtherPadsAndReplay) {
  InputFixture f;
  f.Keys(0x1FF);
  f.Replay(0xFFFF);
  for (PadRecord& p : f.e.shell.input.padTable.pads) {
    for (int32_t& a : p.axes) a = 5;
    for (int32_t& l : p.logical) l = 1;
    for (int32_t& b : p.physical) b = 1;
  }
  // Everything was set beforehand, so the loops below show what is cleared and also what must
  // survive. Index 4 of the game keys is Space, and on pad 1 just the first two axes and the
  // logical buttons go to 0.
  f.Command(266, 0);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(f.e.shell.input.gameKeys[k], k == 4 ? 1 : 0) << k;
  for (int k = 0; k < 16; ++k) EXPECT_EQ(f.e.runtime.vars.backstops.replayFlags[k], 1) << k;
  for (int p = 0; p < kPadRecords; ++p) {
    for (int a = 0; a < kPadAxes; ++a) {
      EXPECT_EQ(f.Pad(p).axes[a], p == 1 && a < 2 ? 0 : 5) << p << " " << a;
    }
    for (int i = 0; i < kPadButtons; ++i) {
      EXPECT_EQ(f.Pad(p).logical[i], p == 1 ? 0 : 1) << p << " " << i;
      EXPECT_EQ(f.Pad(p).physical[i], 1) << p << " " << i;
    }
  }
}

}  // namespace
}  // namespace tsl::test
