// A small game run headless: one character follows a path (straight segments at a speed, a wait,
// a speed change and an open run of curve nodes), two others move by script commands. At several
// frames the event dump must hold the positions worked out below from the definitions of route
// following and of the commands, in the float arithmetic the engine keeps (float operands stay
// float, literal hundredths are doubles rounded once when stored).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/path_event.h"
#include "kit/script_numbers.h"

namespace {

constexpr int kMovePathOnly = 0;
constexpr int kMoveRunScript = 1;  // path, velocity, then the script
constexpr int kMoveScriptOnly = 3;

// Event indexes of the fixture.
constexpr int kFollower = 0;
constexpr int kVelocityMover = 1;
constexpr int kCommandMover = 2;
constexpr int kPath = 3;
constexpr int kVelocityScript = 4;
constexpr int kCommandScript = 5;

constexpr int kOriginX = 100;  // the follower's start: the route's origin
constexpr int kOriginY = 50;

// Nodes relative to the origin. Node 1 lies 7 pixels on at speed 3 (two steps, then an arrival
// that overshoots); node 2, on the same line, holds the follower for a wait; node 3 lies on a
// 6-8-10 diagonal from where the wait leaves it and sets the speed to 5; nodes 4 to 7 are a run of
// curve nodes of 4 frames per segment, ended by node 8.
const std::vector<kit::RouteNode> kNodes = {
    {kit::kRouteWaypoint, 0, 0, 0}, {kit::kRouteWaypoint, 0, 7, 0},
    {kit::kRouteWait, 4, 19, 0},    {kit::kRouteSetSpeed, 500, 28, 8},
    {kit::kRouteCurve, 3, 38, 8},   {kit::kRouteCurve, 3, 48, 18},
    {kit::kRouteCurve, 3, 58, 8},   {kit::kRouteCurve, 3, 68, 18},
    {kit::kRouteEnd, 0, 78, 8},
};
constexpr float kDefaultSpeed = 3.0f;

struct Point {
  float x, y;
};

Point NodePoint(int n) {
  return {static_cast<float>(kNodes[n].x + kOriginX), static_cast<float>(kNodes[n].y + kOriginY)};
}

struct Follower {
  Point p;
  float speed;  // cPtNSpd: the speed, or the curve parameter on a curve node
  int node;     // cPtNPoi
  int wait;     // cPtWait
};

// One frame on a straight segment towards node n: arrived when speed x speed >= dx² + dy², then
// put on the node and its action run; either way it then moves by the speed along the direction
// taken before the arrival. All in float.
bool StraightStep(Follower& f, int n) {
  const Point t = NodePoint(n);
  const float dx = t.x - f.p.x;
  const float dy = t.y - f.p.y;
  const float d2 = dx * dx + dy * dy;
  const bool arrived = f.speed * f.speed >= d2;
  if (arrived) {
    f.p = t;
    f.node = n;
    if (kNodes[n].command == kit::kRouteWait) f.wait = kNodes[n].parameter;
    if (kNodes[n].command == kit::kRouteSetSpeed) f.speed = kNodes[n].parameter * 0.01f;
  }
  const float length = std::sqrt(d2);
  const float ux = length != 0.0f ? dx / length : 0.0f;
  const float uy = length != 0.0f ? dy / length : 0.0f;
  f.p.x += ux * f.speed;
  f.p.y += uy * f.speed;
  return arrived;
}

// The curve step of curve node c with the control points of a middle segment: t grows by
// 1 / (parameter + 1); position = origin + P1 + m1 t + b t² + a t³ with Catmull-Rom tangents,
// each term in float.
void CurveStep(Follower& f, int c) {
  f.speed += 1.0f / static_cast<float>(kNodes[c].parameter + 1);
  const float t = f.speed;
  auto axis = [t](float origin, float p0, float p1, float p2, float p3) {
    const float m1 = (p2 - p0) * 0.5f;
    const float m2 = (p3 - p1) * 0.5f;
    const float a = 2.0f * (p1 - p2) + m1 + m2;
    const float b = 3.0f * (p2 - p1) - 2.0f * m1 - m2;
    return origin + p1 + m1 * t + b * (t * t) + a * (t * t * t);
  };
  f.p.x = axis(kOriginX, kNodes[c - 1].x, kNodes[c].x, kNodes[c + 1].x, kNodes[c + 2].x);
  f.p.y = axis(kOriginY, kNodes[c - 1].y, kNodes[c].y, kNodes[c + 1].y, kNodes[c + 2].y);
}

// The follower after each frame (entry k - 1 after frame k), walked node by node.
std::vector<Follower> ExpectedTrack() {
  std::vector<Follower> track;
  // Frame 1 starts the route (node 0, the default speed) and runs its first step at once.
  Follower f{NodePoint(0), kDefaultSpeed, 0, 0};
  auto record = [&] { track.push_back(f); };

  // Nodes 1 and 2: 3 pixels a frame; each arrival overshoots by one step along the segment.
  for (int n : {1, 2}) {
    while (!StraightStep(f, n)) record();
    record();
  }
  // The wait of 4 counts down to 1 in three frames of standing; the fourth frame moves again.
  for (int k = 0; k < 3; ++k) {
    --f.wait;
    record();
  }
  f.wait = 0;
  // Node 3 sets the speed to 5 on arrival, before the move along the finished diagonal.
  while (!StraightStep(f, 3)) record();
  record();
  // Arriving at curve node 4 puts the follower on it and starts the curve in the same frame.
  for (;;) {
    Follower probe = f;
    if (StraightStep(probe, 4)) break;
    f = probe;
    record();
  }
  f.p = NodePoint(4);
  f.node = 4;
  f.speed = 0;
  // Segments 4-5 and 5-6: four frames each, ending on the next node at t = 1; the frame after
  // reaching it arrives there (the parameter restarts at 0) and takes the next segment's first
  // step.
  for (int c : {4, 5}) {
    f.node = c;
    f.speed = 0;
    for (int k = 0; k < 4; ++k) {
      CurveStep(f, c);
      record();
    }
  }
  // Node 6 begins the last segment (node 8 ends the run): an open run stops there, its parameter
  // set back to 0 in every frame.
  f.node = 6;
  f.speed = 0;
  for (int k = 0; k < 5; ++k) record();
  return track;
}

// Display type 37 draws nothing in any mode: the fixture has no images.
constexpr int kDrawNothing = 37;

kit::Event Mover(int x, int y, int moveKind) {
  kit::Event e = kit::Character();
  return e.set("cInitX", x).set("cInitY", y).set("moveKind", moveKind).set("dDrawFn", kDrawNothing);
}

// The move kind adds the velocity that the script's first run sets: 1.25 right, 0.5 up.
kit::Script VelocityScript() {
  kit::Script s;
  s.add(kit::kCmdFirstRun, 0, 2);  // the first run goes on to line 1, later runs to line 2
  s.add(kit::kCmdSetVelocity, 0, 0, 125, -50);
  s.add(kit::kCmdEnd);
  return s;
}

// The first run sets a velocity by direction 12 of 16 (left) at speed 2; every run moves by the
// velocity and then 0.75 along direction 128 of 256 (down).
kit::Script CommandScript() {
  kit::Script s;
  s.add(kit::kCmdFirstRun, 0, 2);
  s.add(kit::kCmdSetDirSpeed16, 12, 0, 200);
  s.add(kit::kCmdMoveByVelocity);
  s.add(kit::kCmdMoveAlong256, 128, 0, 75);
  s.add(kit::kCmdEnd);
  return s;
}

constexpr int kVelocityStartX = 300, kVelocityStartY = 200;
constexpr int kCommandStartX = 500, kCommandStartY = 100;

void WriteGame(const kit::GameDir& dir) {
  kit::EventFile f;
  f.events.resize(6);
  f.events[kFollower] = Mover(kOriginX, kOriginY, kMovePathOnly).set("cPthEvt", kPath);
  f.events[kVelocityMover] =
      Mover(kVelocityStartX, kVelocityStartY, kMoveRunScript).set("scriptEvent", kVelocityScript);
  f.events[kCommandMover] =
      Mover(kCommandStartX, kCommandStartY, kMoveScriptOnly).set("scriptEvent", kCommandScript);
  kit::Path path;
  path.speed = kDefaultSpeed;
  path.nodes = kNodes;
  f.events[kPath] = kit::PathEvent(path);
  f.events[kVelocityScript] = kit::ScriptContainer(VelocityScript()).state(kit::kStateRemoved);
  f.events[kCommandScript] = kit::ScriptContainer(CommandScript()).state(kit::kStateRemoved);
  dir.writeSceneList(kit::SceneList().add(1, kit::kKindEventFile, "path.evt"));
  dir.writeEventFile("path.evt", f);
}

float F(const kit::Event& e, const char* field) {
  return static_cast<float>(e.get(field));
}

TEST(PathFollow, PositionsAtChosenFramesMatchTheRouteWorkedByHand) {
  const std::vector<Follower> track = ExpectedTrack();
  // Values of the walk worked out on paper. Frames 1 to 3: 103, 106, then node 1 (107) reached
  // and 3 on; frames 4 to 6: 113, 116, node 2 (119) reached and 3 on, where the wait of 4 holds
  // it for frames 7 to 9.
  const float straight[] = {103, 106, 110, 113, 116, 122, 122, 122, 122};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(track[k].p.x, straight[k]) << "frame " << k + 1;
    EXPECT_EQ(track[k].p.y, 50.0f) << "frame " << k + 1;
  }
  EXPECT_EQ(track[5].wait, 4);
  EXPECT_EQ(track[8].wait, 1);
  // On segment 4-5, x = 138 + 10 t and y = 58 + 5 t + 20 t² - 15 t³ (m1 = (10, 5),
  // b = (0, 20), a = (0, -15)); on 5-6, x = 148 + 10 t and y = 68 - 30 t² + 20 t³; then the
  // follower rests on node 6.
  size_t first = 0;
  while (first < track.size() && track[first].node != 4) ++first;
  ASSERT_LT(first + 8, track.size());
  const float curve[][2] = {{140.5f, 60.265625f}, {143, 63.625f}, {145.5f, 66.671875f}, {148, 68},
                            {150.5f, 66.4375f},   {153, 63},      {155.5f, 59.5625f},   {158, 58}};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(track[first + k].p.x, curve[k][0]) << "curve frame " << k;
    EXPECT_EQ(track[first + k].p.y, curve[k][1]) << "curve frame " << k;
  }
  EXPECT_EQ(track.back().p.x, 158.0f);
  EXPECT_EQ(track.back().p.y, 58.0f);

  // The first frame, every frame on which the node or the wait changes, and the last.
  std::vector<int> frames = {1};
  for (size_t k = 1; k < track.size(); ++k) {
    if (track[k].node != track[k - 1].node || track[k].wait != track[k - 1].wait)
      frames.push_back(static_cast<int>(k) + 1);
  }
  frames.push_back(static_cast<int>(track.size()));
  ASSERT_GE(frames.size(), 8u) << "the route walked by hand lost its nodes";

  kit::GameDir dir;
  WriteGame(dir);
  for (int frame : frames) {
    kit::RunOptions options;
    options.frames = frame + 1;
    options.dumpEvents = true;
    options.dumpEventsFrame = frame;
    const kit::RunResult r = kit::RunHost(dir, options);
    ASSERT_TRUE(r.ok()) << r.describe();
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    const std::optional<kit::EventImage> image = kit::ParseEventImage(r.events);
    ASSERT_TRUE(image.has_value()) << "frame " << frame << ": dump of " << r.events.size();

    const Follower& want = track[frame - 1];
    const kit::Event& got = image->events[kFollower];
    const std::string at = "after frame " + std::to_string(frame);
    EXPECT_EQ(F(got, "cXnpos"), want.p.x) << at;
    EXPECT_EQ(F(got, "cYnpos"), want.p.y) << at;
    EXPECT_EQ(F(got, "cPtNSpd"), want.speed) << at;
    EXPECT_EQ(got.get("cPtNPoi"), want.node) << at;
    EXPECT_EQ(got.get("cPtWait"), want.wait) << at;

    // Move kind 1 adds the velocity from frame 2 on (frame 1 initialises and sets it).
    const kit::Event& v = image->events[kVelocityMover];
    float vx = kVelocityStartX, vy = kVelocityStartY;
    for (int k = 2; k <= frame; ++k) {
      vx += 1.25f;
      vy += -0.5f;
    }
    EXPECT_EQ(F(v, "cXnpos"), vx) << at;
    EXPECT_EQ(F(v, "cYnpos"), vy) << at;

    // Direction 12 of 16 is (-10000, 0) ten-thousandths: velocity (-2, 0). Sine 0 and minus
    // cosine 1 of direction 128 of 256 are exact table entries. Both moves run from frame 1.
    const kit::Event& c = image->events[kCommandMover];
    EXPECT_EQ(F(c, "cXadd"), -2.0f) << at;
    EXPECT_EQ(F(c, "cYadd"), 0.0f) << at;
    float cx = kCommandStartX, cy = kCommandStartY;
    for (int k = 1; k <= frame; ++k) {
      cx += -2.0f;
      cy += 0.75f;
    }
    EXPECT_EQ(F(c, "cXnpos"), cx) << at;
    EXPECT_EQ(F(c, "cYnpos"), cy) << at;
  }
}

}  // namespace
