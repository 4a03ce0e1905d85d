// The animation steppers and the animation commands, on a definition whose animations are
// 0: frames 0..2, 1: frames 3..5, 2: frames 6..9, 3: frame 10.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/float_to_int.h"
#include "runtime/animation.h"
#include "runtime/animation_commands.h"
#include "runtime/event_fixture.h"
#include "runtime/event_numbers.h"

namespace tsl::test {
namespace {

// Indices into the event array. None is 0, because a link of 0 means that no definition is
// attached.
constexpr int kChar = 1;
constexpr int kDef = 2;
constexpr int kEmitter = 3;

// Variable slots of the tests' own tables: 1 reads and writes cRetVal, 100 + k reads and writes
// b[k].
float GetRetVal(Engine&, EventBody& b) {
  return static_cast<float>(b.character.cRetVal);
}
void SetRetVal(Engine&, EventBody& b, float v) {
  b.character.cRetVal = TruncToInt(v);
}
// The index is a template argument because the tables are given plain functions, which cannot
// carry k as data.
template <int K>
float GetB(Engine&, EventBody& b) {
  return static_cast<float>(b.character.b[K]);
}

// Starting point of the tests: the character is linked to the definition, animation 1 is both
// selected and last stepped, and cAnimSp is 3. Tests then change only the fields they are about.
struct AnimationFixture : EventFixture {
  AnimationFixture() {
    MakeScene(4, 4);
    Ev(kDef).kind = kKindAnimation;
    AnimationDefinitionBody& d = Ev(kDef).body.animation;
    d.image = 7;
    d.frameWidth = 16;
    d.frameHeight = 8;
    // Only last frames are stored. An animation starts one after the previous one's last frame, so
    // animation 1 starts at 2 + 1 = 3, and animation 0 starts at 0.
    d.lastFrame[0] = 2;
    d.lastFrame[1] = 5;
    d.lastFrame[2] = 9;
    d.lastFrame[3] = 10;
    Ev(kChar).kind = kKindCharacter;
    Ev(kChar).state = kStateActive;
    CharacterBody& c = Char(kChar);
    c.animDef = kDef;
    c.cNowAnm = 1;
    // Equal to cNowAnm so that the wait counter counts; with a different number a step would
    // ignore it.
    c.steppedAnim = 1;
    c.framesPerRow = 4;
    c.frameWidth = 16;
    c.frameHeight = 8;
    c.cAnimY = 100;
    c.cAnimSp = 3;
    e.runtime.getters.Set(1, GetRetVal);
    e.runtime.setters.Set(1, SetRetVal);
    e.runtime.getters.Set(100, GetB<0>);
    e.runtime.getters.Set(101, GetB<1>);
    e.runtime.getters.Set(102, GetB<2>);
    e.runtime.getters.Set(103, GetB<3>);
  }
  // The source rectangle of frame f, computed by hand: 4 frames of 16 x 8 per row from y 100.
  void ExpectRectOfFrame(int f, const char* what) {
    // Frame 7 sits in column 3 of row 1, so it spans x 48 to 64 and y 108 to 116.
    const CharacterBody& c = Char(kChar);
    EXPECT_EQ(c.dDrawX1, (f % 4) * 16) << what;
    EXPECT_EQ(c.dDrawX2, (f % 4) * 16 + 16) << what;
    EXPECT_EQ(c.dDrawY1, 100 + (f / 4) * 8) << what;
    EXPECT_EQ(c.dDrawY2, 100 + (f / 4) * 8 + 8) << what;
  }
};

using Stepper = int (*)(Engine&, EventBody&);

struct StepCase {
  const char* name;
  Stepper step;
  int before;
  int after;
  int ret;
};

// All cases use animation 1, frames 3 to 5. Forward steppers bring a frame from outside back in at
// 3, backward ones at 5. A result of 0 means the end was reached: a wrap in the loops, a
// standstill in the once steppers. The loops also give 0 when the frame already lies beyond the
// end they move towards, 9 forwards or 1 backwards, while the once steppers restart there with 1.
const StepCase kStepCases[] = {
    {"forward loop: inside", StepAnimationForwardLoop, 3, 4, 1},
    {"forward loop: last wraps", StepAnimationForwardLoop, 5, 3, 0},
    {"forward loop: above the range", StepAnimationForwardLoop, 9, 3, 0},
    {"forward loop: below the range", StepAnimationForwardLoop, 1, 3, 1},
    {"forward loop: just below first", StepAnimationForwardLoop, 2, 3, 1},
    {"forward once: inside", StepAnimationForwardOnce, 4, 5, 1},
    {"forward once: last stays", StepAnimationForwardOnce, 5, 5, 0},
    {"forward once: above the range", StepAnimationForwardOnce, 9, 3, 1},
    {"forward once: below the range", StepAnimationForwardOnce, 1, 3, 1},
    {"backward loop: inside", StepAnimationBackwardLoop, 5, 4, 1},
    {"backward loop: first wraps", StepAnimationBackwardLoop, 3, 5, 0},
    {"backward loop: above the range", StepAnimationBackwardLoop, 9, 5, 1},
    {"backward loop: below the range", StepAnimationBackwardLoop, 1, 5, 0},
    {"backward once: inside", StepAnimationBackwardOnce, 4, 3, 1},
    {"backward once: first stays", StepAnimationBackwardOnce, 3, 3, 0},
    {"backward once: above the range", StepAnimationBackwardOnce, 9, 5, 1},
    {"backward once: below the range", StepAnimationBackwardOnce, 1, 5, 1},
};

TEST(EventAnimation, SteppersMoveTheFrameByTheirRules) {
  for (const StepCase& k : kStepCases) {
    AnimationFixture f;
    CharacterBody& c = f.Char(kChar);
    c.cNowFrm = static_cast<int16_t>(k.before);
    // No wait left, so the step acts at once and reloads the counter from cAnimSp, which is why 3
    // is expected below.
    c.cAnmCnt = 0;
    EXPECT_EQ(k.step(f.e, f.Ev(kChar).body), k.ret) << k.name;
    EXPECT_EQ(c.cRetVal, k.ret) << k.name;
    EXPECT_EQ(c.cNowFrm, k.after) << k.name;
    EXPECT_EQ(c.cAnmCnt, 3) << k.name;
    EXPECT_EQ(c.steppedAnim, 1) << k.name;
    f.ExpectRectOfFrame(k.after, k.name);
  }
}

TEST(EventAnimation, WaitCounterHoldsTheFrameOnlyForTheSteppedAnimation) {
  AnimationFixture f;
  CharacterBody& c = f.Char(kChar);
  c.cNowFrm = 4;
  c.cAnmCnt = 2;
  // A value no frame gives, so it shows that a waiting step leaves the rectangle alone as well as
  // the frame.
  c.dDrawX1 = -5;
  EXPECT_EQ(StepAnimationForwardLoop(f.e, f.Ev(kChar).body), 1);
  EXPECT_EQ(c.cNowFrm, 4);
  EXPECT_EQ(c.cAnmCnt, 1);
  EXPECT_EQ(c.dDrawX1, -5);

  // Another animation number in cNowAnm starts without waiting.
  c.cNowAnm = 2;
  c.cNowFrm = 6;
  EXPECT_EQ(StepAnimationForwardLoop(f.e, f.Ev(kChar).body), 1);
  EXPECT_EQ(c.cNowFrm, 7);
  EXPECT_EQ(c.steppedAnim, 2);
  EXPECT_EQ(c.cAnmCnt, 3);
  f.ExpectRectOfFrame(7, "after the switch");
}

TEST(EventAnimation, BadFramesPerRowLinkOrAnimationNumberStepsSafely) {
  {
    AnimationFixture f;  // no frames per row: the frame steps, the rectangle stays
    CharacterBody& c = f.Char(kChar);
    // The rectangle needs a division by this field, so with 0 it keeps the marker values set below
    // while the frame still moves on.
    c.framesPerRow = 0;
    c.cNowFrm = 3;
    c.dDrawX1 = 11;
    c.dDrawY2 = 12;
    EXPECT_EQ(StepAnimationForwardLoop(f.e, f.Ev(kChar).body), 1);
    EXPECT_EQ(c.cNowFrm, 4);
    EXPECT_EQ(c.dDrawX1, 11);
    EXPECT_EQ(c.dDrawY2, 12);
  }
  const struct {
    const char* name;
    int animDef;
    int anim;
  } kBad[] = {{"link beyond the array", 5000, 1},
              {"negative link", -3, 1},
              {"animation number beyond the definition", kDef, 252},
              {"negative animation number", kDef, -1}};
  // With no usable frame range the stepper reports 1, keeps the frame and does not record the bad
  // animation number as stepped.
  for (const auto& k : kBad) {
    AnimationFixture f;
    CharacterBody& c = f.Char(kChar);
    c.animDef = k.animDef;
    c.cNowAnm = static_cast<int16_t>(k.anim);
    c.cNowFrm = 4;
    const EventRecord before = f.Ev(kChar);
    EXPECT_EQ(StepAnimationBackwardOnce(f.e, f.Ev(kChar).body), 1) << k.name;
    EXPECT_EQ(c.cNowFrm, 4) << k.name;
    EXPECT_EQ(c.steppedAnim, before.body.character.steppedAnim) << k.name;
  }
}

TEST(EventAnimation, StepCommandsRunOnlyWhenLinkedAndNotStopped) {
  const struct {
    const char* name;
    int state;
    int animDef;
    int frame;
    int retVal;
  } kCases[] = {{"active", kStateActive, kDef, 4, 1},
                {"stopped", kStateStopped, kDef, 3, 0},
                {"not linked", kStateActive, 0, 3, 0},
                {"other live state", 350, kDef, 4, 1}};
  for (const auto& k : kCases) {
    AnimationFixture f;
    f.Ev(kChar).state = k.state;
    CharacterBody& c = f.Char(kChar);
    c.animDef = k.animDef;
    c.cNowFrm = 3;
    // A start value no case expects, so a 0 proves that the command wrote it even when it did not
    // step.
    c.cRetVal = 9;
    Cmd_AnimForwardLoop(f.e, kChar, 0, 0, 0, 0);
    EXPECT_EQ(c.cNowFrm, k.frame) << k.name;
    EXPECT_EQ(c.cRetVal, k.retVal) << k.name;
  }
  // The once and backward commands reach their own steppers.
  AnimationFixture f;
  CharacterBody& c = f.Char(kChar);
  c.cNowFrm = 5;
  Cmd_AnimForwardOnce(f.e, kChar, 0, 0, 0, 0);
  EXPECT_EQ(c.cNowFrm, 5);
  EXPECT_EQ(c.cRetVal, 0);
  // The last step may have reloaded the counter; without clearing it the next command would only
  // wait.
  c.cAnmCnt = 0;
  Cmd_AnimBackLoop(f.e, kChar, 0, 0, 0, 0);
  EXPECT_EQ(c.cNowFrm, 4);
  c.cAnmCnt = 0;
  c.cNowFrm = 3;
  Cmd_AnimBackOnce(f.e, kChar, 0, 0, 0, 0);
  EXPECT_EQ(c.cNowFrm, 3);
  EXPECT_EQ(c.cRetVal, 0);
}

// The result is 0 while waiting or stopped, 2 on or below the first frame, 3 on or above the last
// and 1 between them. Frames outside are pulled to the nearest end, but not while waiting: frame 8
// stays 8 with a count of 2, and only the count drops to 1.
TEST(EventAnimation, AnimStepReportsWhereTheFrameStandsWithoutAdvancing) {
  const struct {
    const char* name;
    int frame;
    int waiting;
    int after;
    int result;
  } kCases[] = {{"inside", 4, 0, 4, 1},  {"on first", 3, 0, 3, 2}, {"below", 1, 0, 3, 2},
                {"on last", 5, 0, 5, 3}, {"above", 8, 0, 5, 3},    {"waiting", 8, 2, 8, 0}};
  for (const auto& k : kCases) {
    AnimationFixture f;
    CharacterBody& c = f.Char(kChar);
    c.cNowFrm = static_cast<int16_t>(k.frame);
    c.cAnmCnt = k.waiting;
    c.cRetVal = 77;
    Cmd_AnimStep(f.e, kChar, 1, 0, 0, 0);  // result into slot 1 (cRetVal here)
    EXPECT_EQ(c.cNowFrm, k.after) << k.name;
    EXPECT_EQ(c.cRetVal, k.result) << k.name;
    EXPECT_EQ(c.cAnmCnt, k.waiting ? k.waiting - 1 : 3) << k.name;
    if (!k.waiting) f.ExpectRectOfFrame(k.after, k.name);
  }
  AnimationFixture f;  // a stopped event reports 0
  f.Ev(kChar).state = kStateStopped;
  f.Char(kChar).cNowFrm = 4;
  Cmd_AnimStep(f.e, kChar, 1, 0, 0, 0);
  EXPECT_EQ(f.Char(kChar).cRetVal, 0);
}

TEST(EventAnimation, SetAnimationKeepsTheOffsetIntoTheNewAnimation) {
  const struct {
    const char* name;
    int frame;
    int newAnim;
    int after;
    int stepped;
  } kCases[] = {
      {"offset 1 into animation 2", 4, 2, 7, 2},
      {"offset past the last frame gives the first", 5, 3, 10, 3},
      {"frame below the animation counts as offset 0", 1, 2, 6, 2},
      {"the stepped animation keeps the frame, even outside it", 9, 1, 9, 1},
  };
  // Frame 4 is 1 past the first frame of animation 1, so in animation 2 it becomes 6 + 1 = 7.
  // Frame 5 has offset 2, and 10 + 2 lies past the last frame 10, so it falls back to 10.
  for (const auto& k : kCases) {
    AnimationFixture f;
    CharacterBody& c = f.Char(kChar);
    c.cNowFrm = static_cast<int16_t>(k.frame);
    c.cAnmCnt = 2;
    c.dDrawX1 = -1;
    Cmd_SetAnimation(f.e, kChar, k.newAnim, 0, 0, 0);
    EXPECT_EQ(c.cNowAnm, k.newAnim) << k.name;
    EXPECT_EQ(c.cNowFrm, k.after) << k.name;
    // The steppers skip the wait when steppedAnim differs from cNowAnm. Updating both here lets
    // the remaining count of 2 still hold the new frame.
    EXPECT_EQ(c.steppedAnim, k.stepped) << k.name;
    EXPECT_EQ(c.cAnmCnt, 2) << k.name;
    if (k.after != k.frame) f.ExpectRectOfFrame(k.after, k.name);
  }
  AnimationFixture f;  // from a variable, and nothing at all without a definition
  f.Char(kChar).b[0] = 2;
  f.Char(kChar).cNowFrm = 3;
  // Slot 100 reads b[0], so the animation number is 2 and frame 3, at offset 0, becomes 6.
  Cmd_SetAnimation(f.e, kChar, 0, 100, 0, 0);
  EXPECT_EQ(f.Char(kChar).cNowFrm, 6);
  f.Char(kChar).animDef = 0;
  Cmd_SetAnimation(f.e, kChar, 3, 0, 0, 0);
  EXPECT_EQ(f.Char(kChar).cNowAnm, 2);
}

TEST(EventAnimation, LinkAnimationTakesTheDefinitionAndStartsTheAnimation) {
  AnimationFixture f;
  CharacterBody& c = f.Char(kChar);
  c.animDef = 0;
  // Cleared so that the values expected below can only come from the definition.
  c.frameWidth = c.frameHeight = c.dBMPID = 0;
  c.cNowFrm = 9;
  c.cAnmCnt = 0;
  Cmd_LinkAnimation(f.e, kChar, 2, 0, kDef, 0);
  EXPECT_EQ(c.animDef, kDef);
  EXPECT_EQ(c.frameWidth, 16);
  EXPECT_EQ(c.frameHeight, 8);
  EXPECT_EQ(c.dBMPID, 7);
  EXPECT_EQ(c.framesPerRow, 4);  // the scene has no image 7, so frames per row stays
  EXPECT_EQ(c.cNowAnm, 2);
  // Frame 9 belongs to animation 2, but linking starts it from its first frame instead of keeping
  // an offset as Cmd_SetAnimation does.
  EXPECT_EQ(c.cNowFrm, 6);
  EXPECT_EQ(c.steppedAnim, 2);
  EXPECT_EQ(c.cAnmCnt, 3);
  f.ExpectRectOfFrame(6, "linked");

  // A target that is no definition keeps the link and restarts the animation given by variables.
  c.b[1] = 1;
  c.b[3] = kChar;
  Cmd_LinkAnimation(f.e, kChar, 0, 101, 0, 103);
  EXPECT_EQ(c.animDef, kDef);
  EXPECT_EQ(c.cNowAnm, 1);
  EXPECT_EQ(c.cNowFrm, 3);

  // Unlinked, a target that is no definition (or lies outside the array) changes nothing.
  for (int target : {kChar, 0, 4000, -2}) {
    AnimationFixture g;
    g.Char(kChar).animDef = 0;
    const EventRecord before = g.Ev(kChar);
    Cmd_LinkAnimation(g.e, kChar, 2, 0, target, 0);
    // Compares the whole record, so a change to any field fails, not only to the animation ones.
    EXPECT_EQ(std::memcmp(&before, &g.Ev(kChar), sizeof before), 0) << target;
  }
}

TEST(EventAnimation, SetDrawSizeScalesTheFrameByPercent) {
  const struct {
    int p1;
    int p2;
    int b2;
    float w;
    float h;
  } kCases[] = {{50, 0, 0, 8.0f, 4.0f},
                {250, 0, 0, 40.0f, 20.0f},
                {-30, 0, 0, 0.0f, 0.0f},
                {50, 102, 75, 12.0f, 6.0f}};
  // Percentages apply to the 16 x 8 frame: 50 gives 8 x 4. A negative one gives 0, and a variable
  // slot wins over the fixed number, so b[2] = 75 gives 12 x 6 despite the 50.
  for (const auto& k : kCases) {
    AnimationFixture f;
    f.Char(kChar).b[2] = k.b2;
    Cmd_SetDrawSize(f.e, kChar, k.p1, k.p2, 0, 0);
    EXPECT_EQ(f.Char(kChar).dSXsize, k.w) << k.p1 << " " << k.p2;
    EXPECT_EQ(f.Char(kChar).dSYsize, k.h) << k.p1 << " " << k.p2;
  }
}

TEST(EventAnimation, SetSourceRectTakesVariablesOrTheBaseRectangle) {
  AnimationFixture f;
  CharacterBody& c = f.Char(kChar);
  c.baseX1 = 10;
  c.cAnimY = 20;
  c.baseX2 = 42;
  c.baseY2 = 36;
  Cmd_SetSourceRect(f.e, kChar, 0, 0, 0, 0);
  EXPECT_EQ((std::array{c.dDrawX1, c.dDrawY1, c.dDrawX2, c.dDrawY2}), (std::array{10, 20, 42, 36}));
  c.b[0] = 5;
  c.b[1] = 6;
  c.b[2] = 7;
  c.b[3] = 8;
  // Target 0 means the caller itself. The variables give a position and a size, not two corners:
  // left 5 and top 6 with width 7 and height 8 end at 12 and 14. The top comes from b[1], the
  // variable after the one passed.
  Cmd_SetSourceRect(f.e, kChar, 0, 100, 102, 103);
  EXPECT_EQ((std::array{c.dDrawX1, c.dDrawY1, c.dDrawX2, c.dDrawY2}), (std::array{5, 6, 12, 14}));

  // An emitter target gets its drawn clip rectangle, from the caller's variables or its clip.
  f.Ev(kEmitter).kind = kKindEmitter;
  EmitterBody& m = f.Ev(kEmitter).body.emitter;
  m.clipLeft = 1;
  m.clipTop = 2;
  m.clipRight = 31;
  m.clipBottom = 22;
  // Only the height is given, so the bottom becomes 2 + 8 = 10 and the rest follows the clip,
  // whose own fields stay as they were.
  Cmd_SetSourceRect(f.e, kChar, kEmitter, 0, 0, 103);
  EXPECT_EQ((std::array{m.activeClipLeft, m.activeClipTop, m.activeClipRight, m.activeClipBottom}),
            (std::array{1, 2, 31, 10}));
  EXPECT_EQ(m.clipBottom, 22);
  // Only the position is given, so the clip's size of 30 x 20 is moved to 5,6 and ends at 35,26.
  Cmd_SetSourceRect(f.e, kChar, kEmitter, 100, 0, 0);
  EXPECT_EQ((std::array{m.activeClipLeft, m.activeClipTop, m.activeClipRight, m.activeClipBottom}),
            (std::array{5, 6, 35, 26}));

  // A target outside the array changes nothing.
  const EventRecord before = f.Ev(kChar);
  Cmd_SetSourceRect(f.e, kChar, 9999, 100, 102, 103);
  EXPECT_EQ(std::memcmp(&before, &f.Ev(kChar), sizeof before), 0);
}

TEST(EventAnimation, CommandsAreRegisteredAtTheirNumbers) {
  EventFixture f;
  RegisterAnimationCommands(f.e);
  // Compares function addresses slot by slot, so two commands registered under each other's
  // numbers would be found.
  const auto& t = f.e.runtime.commands;
  EXPECT_EQ(t.Slot(54), &Cmd_LinkAnimation);
  EXPECT_EQ(t.Slot(80), &Cmd_AnimForwardLoop);
  EXPECT_EQ(t.Slot(81), &Cmd_AnimForwardOnce);
  EXPECT_EQ(t.Slot(112), &Cmd_SetDrawSize);
  EXPECT_EQ(t.Slot(179), &Cmd_AnimStep);
  EXPECT_EQ(t.Slot(197), &Cmd_SetSourceRect);
  EXPECT_EQ(t.Slot(225), &Cmd_AnimBackLoop);
  EXPECT_EQ(t.Slot(226), &Cmd_AnimBackOnce);
  EXPECT_EQ(t.Slot(238), &Cmd_SetAnimation);
}

}  // namespace
}  // namespace tsl::test
