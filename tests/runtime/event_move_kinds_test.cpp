// The move kinds, reached through the event's move-kind word as the character routine reaches
// them. Events start with cScrCnt above 0 unless a case is about initialisation.
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/event_fixture.h"
#include "runtime/event_kinds.h"
#include "runtime/event_numbers.h"
#include "runtime/move_kinds.h"

namespace tsl::test {
namespace {

// The cases build a small scene with one moving character, run its update and compare position,
// animation frame, state and cScrCnt with the expected values. MoveFixture prepares the character
// with a velocity and a nonzero count, and a case then adds the definition, container or parent
// that its move kind needs. Where that partner is missing or wrong, the whole record is compared
// before and after, so that even a changed counter shows.
constexpr int kMover = 1;
constexpr int kOther = 2;  // a container, a definition or a parent
// Events 0 to 3 make up the scene; MakeScene adds the spare record behind them at index 4.
constexpr int kScene = 4;

struct MoveFixture : EventFixture {
  MoveFixture(int moveKind, int state = kStateActive) {
    // Must come first, since it creates the records that Ev and Char refer to and resets their
    // contents.
    MakeScene(kScene, kScene);
    RegisterMoveKinds(e);
    Ev(kMover).kind = kKindCharacter;
    Ev(kMover).state = state;
    CharacterBody& c = Char(kMover);
    c.moveKind = moveKind;
    c.cScrCnt = 5;
    // Positions and velocities are sums of powers of two, so one step gives exactly 1.5, 1.75 and
    // 5.0 and Moved can compare with ==.
    c.cXnpos = 1.0f;
    c.cYnpos = 2.0f;
    c.cZnpos = 3.0f;
    c.cXadd = 0.5f;
    c.cYadd = -0.25f;
    c.cZadd = 2.0f;
  }
  void Run() { UpdateCharacterEvent(e, kMover); }
  // Animation 0 of event kOther: frames 0 to 2, 3 frames per row of 10 x 10.
  void LinkDefinition() {
    Ev(kOther).kind = kKindAnimation;
    // The last frame is 2, so a step from frame 2 wraps to 0.
    Ev(kOther).body.animation.lastFrame[0] = 2;
    CharacterBody& c = Char(kMover);
    c.animDef = kOther;
    c.framesPerRow = 3;
    c.frameWidth = c.frameHeight = 10;
    c.cAnimSp = 4;
  }
  bool Moved() {
    const CharacterBody& c = Char(kMover);
    return c.cXnpos == 1.5f && c.cYnpos == 1.75f && c.cZnpos == 5.0f;
  }
};

TEST(EventMoveKinds, AnimationKindsMoveStepAndTheOnceKindStopsWhenItWraps) {
  // On the wrapping frame the once kind goes to state 300 but still moves and counts, from 5 to 6.
  // Events that start stopped change nothing checked here.
  const struct {
    const char* name;
    int moveKind, state, frame;
    int frameAfter, stateAfter, countAfter;
    bool moved;
  } kCases[] = {
      {"once, inside", kMoveAnimOnce, 400, 1, 2, 400, 6, true},
      {"once, last frame wraps and stops", kMoveAnimOnce, 400, 2, 0, 300, 6, true},
      {"loop, last frame wraps", kMoveAnimLoop, 400, 2, 0, 400, 6, true},
      {"once, stopped", kMoveAnimOnce, 300, 1, 1, 300, 5, false},
      {"loop, stopped", kMoveAnimLoop, 300, 1, 1, 300, 5, false},
  };
  for (const auto& k : kCases) {
    MoveFixture f(k.moveKind, k.state);
    f.LinkDefinition();
    f.Char(kMover).cNowFrm = static_cast<int16_t>(k.frame);
    f.Run();
    EXPECT_EQ(f.Char(kMover).cNowFrm, k.frameAfter) << k.name;
    EXPECT_EQ(f.Ev(kMover).state, k.stateAfter) << k.name;
    EXPECT_EQ(f.Char(kMover).cScrCnt, k.countAfter) << k.name;
    EXPECT_EQ(f.Moved(), k.moved) << k.name;
  }
  {
    MoveFixture f(kMoveAnimLoop, kStateStopped);  // initialising also restarts the wait counter
    f.LinkDefinition();
    f.Char(kMover).cScrCnt = 0;
    f.Run();
    // The counter takes the value of cAnimSp, 4, although the event is stopped.
    EXPECT_EQ(f.Char(kMover).cAnmCnt, 4);
  }
  for (int kind : {kMoveAnimOnce, kMoveAnimLoop}) {
    MoveFixture f(kind);  // without a definition nothing happens at all
    f.Char(kMover).cScrCnt = 0;
    f.Char(kMover).cAnimSp = 4;
    // A copy, not a reference, because the update works on the record in place.
    const EventRecord before = f.Ev(kMover);
    f.Run();
    EXPECT_EQ(std::memcmp(&before, &f.Ev(kMover), sizeof before), 0) << kind;
  }
}

TEST(EventMoveKinds, ScriptKindsNeedAContainerAndCountOnlyActiveFrames) {
  // Both kinds count while active, but only the run-script kind applies the velocity. The
  // container's body is all zero, so its script lines hold command 0.
  const struct {
    const char* name;
    int moveKind, state, container, containerKind;
    bool moved;
    int countAfter;
  } kCases[] = {
      {"run script, active", kMoveRunScript, 400, kOther, 10, true, 6},
      {"run script, stopped", kMoveRunScript, 300, kOther, 10, false, 5},
      {"script only, active: no motion", kMoveScriptOnly, 400, kOther, 10, false, 6},
      {"script only, stopped", kMoveScriptOnly, 300, kOther, 10, false, 5},
  };
  for (const auto& k : kCases) {
    MoveFixture f(k.moveKind, k.state);
    f.Ev(k.container).kind = k.containerKind;
    f.Char(kMover).scriptContainer = k.container;
    f.Run();
    EXPECT_EQ(f.Moved(), k.moved) << k.name;
    EXPECT_EQ(f.Char(kMover).cScrCnt, k.countAfter) << k.name;
  }
  // A container word naming no script container: nothing at all, not even initialisation.
  for (int kind : {kMoveRunScript, kMoveScriptOnly}) {
    // In turn an event of the wrong kind, event 0 with kind 0, and two indexes outside the array.
    for (int container : {kOther, 0, 5000, -7}) {
      MoveFixture f(kind);
      f.Ev(kOther).kind = kKindCharacter;
      f.Char(kMover).scriptContainer = container;
      f.Char(kMover).cScrCnt = 0;
      const EventRecord before = f.Ev(kMover);
      f.Run();
      EXPECT_EQ(std::memcmp(&before, &f.Ev(kMover), sizeof before), 0) << kind << " " << container;
    }
  }
}

TEST(EventMoveKinds, FollowParentTracksThePositionAndShowsOnlyWithTheParentFrame) {
  // The position is expected to follow the parent in all four rows, even where the child ends up
  // stopped; only state and count depend on the parent's state and frame.
  const struct {
    const char* name;
    int state, parentState, parentFrame;
    int stateAfter, countAfter;
  } kCases[] = {
      {"parent active on the frame", 400, 400, 3, 400, 6},
      {"parent on another frame", 400, 400, 4, 300, 5},
      {"parent stopped", 400, 300, 3, 300, 5},
      {"stopped child comes back with the frame", 300, 400, 3, 400, 6},
  };
  for (const auto& k : kCases) {
    MoveFixture f(kMoveFollowParent, k.state);
    CharacterBody& c = f.Char(kMover);
    // The parent is given relative to the event's own index: 1 + 1 = 2.
    c.cParent = kOther - kMover;
    c.cInitX = 5;
    c.cInitY = 2;
    c.parentFrame = 3;
    f.Ev(kOther).state = k.parentState;
    f.Char(kOther).cNowFrm = static_cast<int16_t>(k.parentFrame);
    f.Char(kOther).cXnpos = 10.25f;
    f.Char(kOther).cYnpos = -3.0f;
    f.Run();
    EXPECT_EQ(f.Ev(kMover).state, k.stateAfter) << k.name;
    EXPECT_EQ(c.cScrCnt, k.countAfter) << k.name;
    // 10.25 from the parent plus the offset 5; the child's own velocity of 0.5 is not added.
    EXPECT_EQ(c.cXnpos, 15.25f) << k.name;
    EXPECT_EQ(c.cYnpos, -1.0f) << k.name;
  }
  // 0 stands for no parent; from event 1, the others lead to indexes 101 and -49.
  for (int parent : {0, 100, -50}) {
    MoveFixture f(kMoveFollowParent);  // no parent, or one outside the array: nothing
    f.Char(kMover).cParent = parent;
    f.Char(kMover).cScrCnt = 0;
    const EventRecord before = f.Ev(kMover);
    f.Run();
    EXPECT_EQ(std::memcmp(&before, &f.Ev(kMover), sizeof before), 0) << parent;
  }
}

TEST(EventMoveKinds, PathOnlyCountsActiveFramesWithoutVelocity) {
  for (int state : {400, 300}) {
    MoveFixture f(kMovePathOnly, state);
    f.Run();
    // The fixture's velocity is set, so this shows that the kind ignores it.
    EXPECT_FALSE(f.Moved()) << state;
    EXPECT_EQ(f.Char(kMover).cScrCnt, state == 400 ? 6 : 5) << state;
  }
}

TEST(EventMoveKinds, FollowMousePlacesTheCursorOnceAndTracksTheMouse) {
  MoveFixture f(kMoveFollowMouse);
  f.LinkDefinition();
  CharacterBody& c = f.Char(kMover);
  c.cScrCnt = 0;
  c.cInitX = 40;
  c.cInitY = 30;
  // The mouse position is set separately from the cursor, so the event must land on 12, 34 and not
  // on the 40, 30 used to place the cursor.
  f.Outside().sMseX = 12;
  f.Outside().sMseY = 34;
  f.Run();
  const plat::Point origin = f.host.ClientOrigin(f.e.shell.mainWindow);
  EXPECT_EQ(f.host.GetCursorPos().x, origin.x + 40);
  EXPECT_EQ(f.host.GetCursorPos().y, origin.y + 30);
  EXPECT_EQ(c.cXnpos, 12.0f);
  EXPECT_EQ(c.cYnpos, 34.0f);

  // A nonzero count means no initialisation, and a wait counter of 0 lets the frame step from 1 to
  // 2 in this run.
  c.cScrCnt = 7;
  c.cNowFrm = 1;
  c.cAnmCnt = 0;
  // A marker position: placing the cursor again would overwrite it.
  f.host.SetCursorPos(1, 1);
  f.Outside().sMseX = -3;
  f.Run();
  EXPECT_EQ(f.host.GetCursorPos().x, 1);  // placed only when initialising
  EXPECT_EQ(c.cXnpos, -3.0f);
  EXPECT_EQ(c.cNowFrm, 2);
  EXPECT_EQ(c.cScrCnt, 8);

  f.Ev(kMover).state = kStateStopped;  // stopped: follows, but neither steps nor counts
  f.Outside().sMseX = 9;
  f.Run();
  EXPECT_EQ(c.cXnpos, 9.0f);
  // Frame 2 is the last one, so a step here would show as 0.
  EXPECT_EQ(c.cNowFrm, 2);
  EXPECT_EQ(c.cScrCnt, 8);
}

}  // namespace
}  // namespace tsl::test
