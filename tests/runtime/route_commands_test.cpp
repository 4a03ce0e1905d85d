// The route command, the nodes that act on events, indexes that lie outside the route or the
// event array, and routes followed through the event step.
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/event_kinds.h"
#include "runtime/event_step.h"
#include "runtime/move_kinds.h"
#include "runtime/route/route_commands.h"
#include "runtime/route_fixture.h"

namespace tsl::test {
namespace {

// Compares the whole record, so a write to a field that no table column mentions still makes the
// test fail.
bool SameBytes(const EventRecord& a, const EventRecord& b) {
  return std::memcmp(&a, &b, sizeof(EventRecord)) == 0;
}

// The value -1 marks a route that has ended; otherwise the index must lie from 0 to kRouteNodes -
// 1 to be usable in the node array.
bool IsRouteNodeOrEnded(int k) {
  return k >= -1 && k < kRouteNodes;
}

constexpr int kAny = -99;  // a field that re-initialisation sets

// The running event's index is the handler's second argument, and the four numbers after it have
// no effect: 5, 6, 7, 8 and four zeros each move the follower by its speed, 10 to 13 to 16, still
// short of node 1 at 17.
TEST(RouteCommands, PathStepStepsTheRunningEventThroughTheCommandTable) {
  RouteFixture f;
  RegisterRouteCommands(f.e);
  f.Lay({{1, 0, 0, 0}, {1, 0, 7, 0}, {0, 0, 7, 0}});
  f.Start(10, 20, 3.0f);
  const CommandFn step = f.e.runtime.commands.Slot(257);
  ASSERT_NE(step, nullptr);
  step(f.e, RouteFixture::kFollower, 5, 6, 7, 8);
  step(f.e, RouteFixture::kFollower, 0, 0, 0, 0);
  EXPECT_EQ(f.F().cXnpos, 16.0f);
}

// The expected states are 100 after a remove, 300 after a stop and 400 after an activation.
// Parameter 0 means the follower itself. In the table, derivedAfter is read just for the two
// emitter kinds and the script count, flag and activator for the others, so the columns that do
// not apply hold filler.
TEST(RouteCommands, EventNodesRemoveStopOrActivateOneEventWithTheResetFlag) {
  constexpr int F = RouteFixture::kFollower;
  constexpr int O = RouteFixture::kOther;
  const struct {
    const char* name;
    int command, parameter, kind, state;
    int target;  // the event looked at afterwards
    int stateAfter, scriptCountAfter, nowFlagAfter, activatorAfter, derivedAfter;
  } kCases[] = {
      {"remove the follower", 9, 0, kKindCharacter, 0, F, 100, 0, 2, 7, 1},
      {"remove another", 9, O, kKindCharacter, 400, O, 100, 0, 2, 7, 1},
      {"remove an emitter", 9, O, kKindEmitter, 400, O, 100, 5, 1, 7, 0},
      {"stop another", 10, O, kKindLayer, 400, O, 300, 0, 1, 7, 1},
      {"stop a stopped one", 10, O, kKindCharacter, 300, O, 300, 5, 1, 7, 1},
      {"stop a paused emitter", 10, O, kKindPausedEmitter, 400, O, 300, 5, 1, 7, 0},
      {"activate another", 11, O, kKindCharacter, 300, O, 400, kAny, kAny, F, 1},
      {"activate an active one", 11, O, kKindCharacter, 400, O, 400, 5, 1, 7, 1},
      {"activate an emitter", 11, O, kKindEmitter, 100, O, 400, 5, 1, 7, 0},
      {"activate the spare record", 11, RouteFixture::kScene, kKindCharacter, 300,
       RouteFixture::kScene, 300, 5, 1, 7, 1},
      {"activate outside the array", 11, 999, kKindCharacter, 300, O, 300, 5, 1, 7, 1},
      {"activate a negative index", 11, -2, kKindCharacter, 300, O, 300, 5, 1, 7, 1},
      {"burst", 12, O, kKindEmitter, 400, O, 400, 5, 1, 7, 1},
  };
  for (const auto& k : kCases) {
    RouteFixture f;
    // Node 1 lies 2 to the right of the start and the speed is 2, so the single step below arrives
    // there and runs the node's command.
    f.Lay({{1, 0, 0, 0}, {static_cast<int>(k.command), k.parameter, 2, 0}, {0, 0, 9, 0}});
    f.Start(0, 0, 2.0f);
    // The spare record gets the same kind and state as the other event, so when its activation is
    // refused, its index is the reason. The follower keeps the active character state from the
    // fixture.
    for (int i : {O, RouteFixture::kScene}) {
      f.Ev(i).kind = k.kind;
      f.Ev(i).state = k.state;
    }
    // Seeds values that differ from what the commands write, so that an untouched field can be
    // told from a reset one. A removed character, for example, goes from 5 and 1 to 0 and 2, while
    // a stopped one goes to 0 but keeps its 1.
    for (int i : {F, O, RouteFixture::kScene}) {
      EventBody& b = f.Ev(i).body;
      if (f.Ev(i).kind == kKindEmitter || f.Ev(i).kind == kKindPausedEmitter) {
        b.emitter.derived = 1;
      } else {
        b.character.cScrCnt = 5;
        b.character.cNowFlg = 1;
        b.character.cActEvt = 7;
      }
    }
    // Taken after the seeding and before the step, since it is the reference for the cases that
    // must change nothing.
    const EventRecord before = f.Ev(k.target);
    f.Step();
    const EventRecord& r = f.Ev(k.target);
    EXPECT_EQ(r.state, k.stateAfter) << k.name;
    if (r.kind == kKindEmitter || r.kind == kKindPausedEmitter) {
      EXPECT_EQ(r.body.emitter.derived, k.derivedAfter) << k.name;
    } else {
      // Activating a stopped character re-initialises it, so its script count and flag are left
      // unchecked there; the activator must still become the follower's index.
      if (k.scriptCountAfter != kAny) {
        EXPECT_EQ(r.body.character.cScrCnt, k.scriptCountAfter) << k.name;
        EXPECT_EQ(r.body.character.cNowFlg, k.nowFlagAfter) << k.name;
      }
      EXPECT_EQ(r.body.character.cActEvt, k.activatorAfter) << k.name;
    }
    // An unchanged state means the command had nothing to do, and then no other byte may change
    // either. Activating an event that is already active, for instance, must not replace its
    // activator 7.
    if (k.stateAfter == k.state) {
      EXPECT_TRUE(SameBytes(r, before)) << k.name;
    }
    // The follower moves on whatever the node did.
    EXPECT_EQ(f.F().cXnpos, 4.0f) << k.name;
  }
}

// Covers three indexes: the path event the follower names, the node it stands at, and the event
// passed to FollowRoute itself. In each case the step must return before it writes to the
// follower.
TEST(RouteCommands, IndexesOutsideTheRouteOrTheEventArrayDoNothing) {
  const struct {
    const char* name;
    int path, node;
  } kCases[] = {
      {"no path", 0, 0},
      {"negative path", -4, 0},
      {"path is the spare record", RouteFixture::kScene, 0},
      {"path outside the array", 5000, 0},
      {"node 120", RouteFixture::kPath, 120},
      {"node 200", RouteFixture::kPath, 200},
      {"ended route", RouteFixture::kPath, -1},
  };
  for (const auto& k : kCases) {
    RouteFixture f;
    f.Lay({{1, 0, 0, 0}, {1, 0, 7, 0}});
    f.Start(10, 20, 3.0f);
    f.F().cPthEvt = k.path;
    f.F().cPtNPoi = static_cast<int16_t>(k.node);
    // A running wait counts down on every step of a valid route, so this 3 would become 2 if the
    // step got past its index checks.
    f.F().cPtWait = 3;
    // Makes the spare record look like a real path, so that its place at the end of the array is
    // what rules it out, not its kind.
    f.Ev(RouteFixture::kScene).kind = kKindPath;
    const EventRecord before = f.Ev(RouteFixture::kFollower);
    f.Step();
    EXPECT_TRUE(SameBytes(f.Ev(RouteFixture::kFollower), before)) << k.name;
  }
  RouteFixture f;
  f.Lay({{1, 0, 0, 0}, {1, 0, 7, 0}});
  f.Start(10, 20, 3.0f);
  const EventRecord before = f.Ev(RouteFixture::kFollower);
  // Here the event index itself is out of range, below and above the array; the valid follower
  // must not be touched in its place.
  FollowRoute(f.e, -1);
  FollowRoute(f.e, 5000);
  EXPECT_TRUE(SameBytes(f.Ev(RouteFixture::kFollower), before));
}

// A jump or relocate with a bad target acts as a plain waypoint: the follower arrives at 2, moves
// on by 2 to 4 and stays at node 1. A curve takes parameter + 1 frames per segment, so -1 gives
// none and the follower lands on node 2's position, 9, with its index still 1.
TEST(RouteCommands, NodeParametersOutsideTheRouteLeaveTheNodeAsAWaypoint) {
  const struct {
    const char* name;
    Node node;
    float x;
    int nodeAfter;
  } kCases[] = {
      {"jump to 500", {6, 500, 2, 0}, 4, 1},
      {"jump to -1", {6, -1, 2, 0}, 4, 1},
      {"relocate to 120", {7, 120, 2, 0}, 4, 1},
      // A segment of no frames ends at once, on the next node.
      {"curve of parameter -1", {13, -1, 2, 0}, 9, 1},
  };
  for (const auto& k : kCases) {
    RouteFixture f;
    f.Lay({{1, 0, 0, 0}, k.node, {1, 0, 9, 0}, {1, 0, 20, 0}});
    f.Start(0, 0, 2.0f);
    f.Step();
    EXPECT_EQ(f.F().cXnpos, k.x) << k.name;
    EXPECT_EQ(f.F().cPtNPoi, k.nodeAfter) << k.name;
    // Runs well past the odd node, because a bad index could also be stored by a later step.
    for (int frame = 0; frame < 20; ++frame) f.Step();
    EXPECT_TRUE(IsRouteNodeOrEnded(f.F().cPtNPoi)) << k.name;
  }
}

// The follower's own body is read as the route, so the nodes are whatever its character fields
// hold, and they can change as it moves. No position can be predicted; the test asks only that the
// node index stays in range, and stops at the first bad one.
TEST(RouteCommands, AFollowerThatIsItsOwnPathStaysInsideItsBody) {
  RouteFixture f;
  f.F().cPthEvt = RouteFixture::kFollower;
  f.F().cPtNSpd = 2.0f;
  for (int frame = 0; frame < 50; ++frame) {
    f.Step();
    ASSERT_TRUE(IsRouteNodeOrEnded(f.F().cPtNPoi)) << frame;
  }
}

// Through the event step: one follower on move kind 0, one stepped by its script's command 257.
TEST(RouteCommands, RoutesAreFollowedByTheMoveKindsAndByTheCommandInTheEventStep) {
  RouteFixture f;
  RegisterEventKindRoutines(f.e);
  RegisterMoveKinds(f.e);
  RegisterRouteCommands(f.e);
  f.Lay({{1, 0, 0, 0}, {5, 3, 6, 0}, {1, 0, 9, 8}, {0, 0, 9, 4}});
  f.Start(10, 20, 3.0f);
  f.F().moveKind = kMovePathOnly;
  f.F().cScrCnt = 1;
  constexpr int kScripted = 4, kContainer = 5;
  // The copy must follow Start and the script count, so that both events begin with the same
  // route, position and speed. The lines after it change just the way the second one is driven.
  f.Ev(kScripted) = f.Ev(RouteFixture::kFollower);
  f.Char(kScripted).moveKind = kMoveScriptOnly;
  f.Char(kScripted).scriptContainer = kContainer;
  f.Ev(kContainer).kind = kKindScript;
  f.Ev(kContainer).body.script.lines[0] = {257, 0, 0, 0, 0};
  // Committed positions after each frame, worked by hand: 3 a frame toward (16, 20), arriving
  // and moving on to 19, where the wait of 3 holds it two frames; down to (19, 28), past it to 31;
  // back up to the end node at (19, 24), arriving and moving on to 21, where the route has ended.
  const struct {
    float x, y;
  } kFrames[] = {{13, 20}, {19, 20}, {19, 20}, {19, 20}, {19, 23}, {19, 26},
                 {19, 31}, {19, 28}, {19, 25}, {19, 21}, {19, 21}};
  int frame = 0;
  for (const auto& k : kFrames) {
    StepEvents(f.e);
    ++frame;
    for (int i : {static_cast<int>(RouteFixture::kFollower), kScripted}) {
      // Reads the committed position, whereas the route step writes cXnpos and cYnpos. The values
      // match only if StepEvents also commits both events within the same frame.
      EXPECT_FLOAT_EQ(f.Char(i).cXpos, k.x) << "event " << i << ", frame " << frame;
      EXPECT_FLOAT_EQ(f.Char(i).cYpos, k.y) << "event " << i << ", frame " << frame;
    }
  }
}

}  // namespace
}  // namespace tsl::test
