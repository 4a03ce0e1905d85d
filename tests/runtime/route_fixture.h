// A follower and a path event on the in-process host: the test lays the route's nodes, starts the
// route as InitEvent does, and steps the follower one frame at a time.
#pragma once

#include <initializer_list>

#include "runtime/event_fixture.h"
#include "runtime/event_numbers.h"
#include "runtime/follow_route.h"

namespace tsl::test {

struct Node {
  int command, parameter, x, y;
};

struct RouteFixture : EventFixture {
  static constexpr int kFollower = 1;
  static constexpr int kPath = 2;
  static constexpr int kOther = 3;
  static constexpr int kScene = 6;

  RouteFixture() {
    MakeScene(kScene, kScene);
    Ev(kFollower).kind = kKindCharacter;
    Ev(kFollower).state = kStateActive;
    Ev(kPath).kind = kKindPath;
    Ev(kPath).state = kStateRemoved;  // data records stay below the commit pass
  }
  PathBody& Path() { return Ev(kPath).body.path; }
  CharacterBody& F() { return Char(kFollower); }

  // Nodes from 0 on; the rest of the route stays end nodes at (0, 0).
  void Lay(std::initializer_list<Node> nodes) {
    int k = 0;
    for (const Node& n : nodes) {
      Path().nodes[k++] = {static_cast<int16_t>(n.command), static_cast<int16_t>(n.parameter),
                           static_cast<int16_t>(n.x), static_cast<int16_t>(n.y)};
    }
  }
  // The follower at its start, at node 0 of the route with the path's default speed (0 on a
  // curve node), as a route starts.
  void Start(int x, int y, float speed) {
    Path().defaultSpeed = speed;
    CharacterBody& c = F();
    c.cInitX = x;
    c.cInitY = y;
    c.cXnpos = static_cast<float>(x);
    c.cYnpos = static_cast<float>(y);
    c.cPthEvt = kPath;
    c.cPtNPoi = 0;
    c.cPtWait = 0;
    c.routeOffsetX = c.routeOffsetY = 0;
    c.cPtNSpd = Path().nodes[0].command == 13 ? 0.0f : speed;
  }
  void Step() { FollowRoute(e, kFollower); }
};

}  // namespace tsl::test
