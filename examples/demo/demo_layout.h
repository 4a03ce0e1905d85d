// Where the demo keeps what: the scene's image numbers, and the event indexes of each group of
// characters, of the script containers, paths and animation definitions. The end-to-end test of
// the demo reads its characters by these indexes.
#pragma once

namespace demo {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kCell = 32;      // sprite frames and map cells
inline constexpr int kFrames = 4;     // frames of each sprite sheet, in one row
inline constexpr int kTileKinds = 8;  // tiles of the tile set, in one row; tile 0 is never drawn

// Scene images, numbered in scene-list order.
enum Image : int { kImageTiles, kImageBall, kImageStar, kImageGlow, kImageCount };

struct Group {
  int first;
  int count;
  constexpr int end() const { return first + count; }
};

// Event 0 is the map layer, drawn first; the characters follow in drawing order.
inline constexpr int kMapLayer = 0;
inline constexpr Group kFixedBouncers{1, 4};      // balls with a velocity of their own
inline constexpr Group kRandomBouncers{5, 4};     // balls thrown in a random direction
inline constexpr Group kLoopFollowers{9, 3};      // stars on the figure-eight curve
inline constexpr Group kPatrolFollowers{12, 3};   // on the rectangle with waits
inline constexpr Group kSpinningDrifters{15, 4};  // rotated stars drifting across
inline constexpr Group kZoomers{19, 4};           // rotated and zoomed stars
inline constexpr Group kCirclers{23, 4};          // alpha-blended balls on circles
inline constexpr Group kFlashers{27, 4};          // additive glows fading in and out
inline constexpr Group kTwinkles{31, 4};          // half-blended stars that hop about
inline constexpr int kCharacterEnd = kTwinkles.end();

// Script containers, in this order from kCharacterEnd.
enum ScriptName : int {
  kScriptMapScroll,
  kScriptBounce,  // called by both bouncer scripts
  kScriptFixedBouncer,
  kScriptRandomBouncer,
  kScriptPatrolSpin,
  kScriptDrift,
  kScriptZoom,
  kScriptCircle,
  kScriptFlash,
  kScriptTwinkle,
  kScriptCount
};
constexpr int ContainerOf(ScriptName s) {
  return kCharacterEnd + s;
}

inline constexpr int kLoopPath = kCharacterEnd + kScriptCount;
inline constexpr int kPatrolPath = kLoopPath + 1;
// Animation definitions, one per sprite sheet.
inline constexpr int kBallAnimation = kPatrolPath + 1;
inline constexpr int kStarAnimation = kBallAnimation + 1;
inline constexpr int kGlowAnimation = kStarAnimation + 1;
inline constexpr int kEventCount = kGlowAnimation + 1;

}  // namespace demo
