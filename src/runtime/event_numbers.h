// The numbers stored in an event's state, kind and move-kind words.
#pragma once

#include <cstdint>

namespace tsl {

enum EventState : int32_t {
  kStateRemoved = 100,
  kStateKeptArray = 201,  // array events kept across a scene change
  kStateStopped = 300,
  kStateActive = 400,
};
// Kind routines run for every state above this one, so stopped events are still updated.
inline constexpr int32_t kStateLiveAbove = 299;

enum EventKind : int32_t {
  kKindNone = 0,
  kKindCharacter = 1,
  kKindPath = 3,
  kKindArray = 4,
  kKindInclude = 5,
  kKindAnimation = 9,
  kKindScript = 10,
  kKindLayer = 11,
  kKindMapLayer = 12,
  kKindZSortedLayer = 13,
  kKindYSortedLayer = 14,
  kKindEmitter = 15,
  kKindPausedEmitter = 16,
};

// Kinds 4, 5, 7, 9 and 11 are the paused forms of 1, 3, 6, 8 and 0.
enum MoveKind : int32_t {
  kMovePathOnly = 0,
  kMoveRunScript = 1,
  kMoveFollowMouse = 2,
  kMoveScriptOnly = 3,
  kMoveRunScriptPaused = 4,
  kMoveScriptOnlyPaused = 5,
  kMoveAnimOnce = 6,
  kMoveAnimOncePaused = 7,
  kMoveAnimLoop = 8,
  kMoveAnimLoopPaused = 9,
  kMoveFollowParent = 10,
  kMovePathOnlyPaused = 11,
};

}  // namespace tsl
