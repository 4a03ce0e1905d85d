/*
 * Puts together a small complete game in memory from fixed tables and a seeded generator, then
 * lists it as named files and writes them out. DemoEvents appends the map layer, the characters,
 * the script containers, the two paths and the animation definitions to one list. Characters refer
 * to later entries by number, through ContainerOf and the constants of the layout header, so the
 * order and count of the pushes must agree with that layout. BuildDemo joins the events to the
 * scene list, map and images, GameFiles gives them names, and WriteDemo stores them.
 */
#include "demo_game.h"

#include <cstdint>

#include "demo_images.h"
#include "demo_layout.h"
#include "demo_map.h"
#include "demo_scripts.h"
#include "kit/animation_definition.h"
#include "kit/bmp_file.h"
#include "kit/event.h"
#include "kit/path_event.h"
#include "kit/png_file.h"

namespace demo {
namespace {

constexpr const char* kEventFileName = "demo1.evt";
constexpr const char* kMapFileName = "demo.map";
// Indexed by Image, both for the scene list and for the files, so the order has to follow that
// enum.
constexpr const char* kImageNames[kImageCount] = {"tiles.bmp", "ball.png", "star.png", "glow.png"};

constexpr int32_t kKindMapLayer = 12;
constexpr int kMoveAnimLoop = 8;
constexpr int kMovePathOnly = 0;
constexpr int kMoveRunScript = 1;  // path, velocity, then the script
constexpr int kMoveScriptOnly = 3;

// Display types.
constexpr int kDrawKeyed = 0;
constexpr int kDrawPlain = 1;  // also the plain map kind
constexpr int kDrawAlpha = 4;
constexpr int kDrawHalf = 5;
constexpr int kDrawRotate = 6;
constexpr int kDrawRotateZoom = 7;
constexpr int kDrawAdd = 20;

// The variety of the scene comes from this generator; the engine's own draws add more at run time.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  // low to high, both included
  int Between(int low, int high) {
    // The product wraps modulo 2^32, which is defined for unsigned values. A draw added anywhere
    // changes the results of those after it.
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, so 8 of them are dropped. Between(2, 5)
    // takes the rest modulo 4 and adds 2. high must not be below low: high = low - 1 would divide
    // by zero.
    return low + static_cast<int>((state_ >> 8) % static_cast<uint32_t>(high - low + 1));
  }
  int Sign() { return Between(0, 1) == 0 ? -1 : 1; }
  // A speed of whole quarters of a pixel, so that positions add up exactly.
  double Quarters(int low, int high) { return Sign() * Between(low, high) * 0.25; }

 private:
  uint32_t state_;
};

// The tile image would fall through to the glow animation, but callers pass only the ball, star
// and glow sheets.
int AnimationOf(Image image) {
  switch (image) {
    case kImageBall:
      return kBallAnimation;
    case kImageStar:
      return kStarAnimation;
    default:
      return kGlowAnimation;
  }
}

// A character on a sprite sheet, linked to the sheet's animation and placed at (x, y).
kit::Event Sprite(Image image, int drawFn, int x, int y, Dice& dice) {
  kit::Event e = kit::Character();
  e.set("cInitX", x).set("cInitY", y);
  e.set("cXpos", x).set("cXnpos", x).set("cYpos", y).set("cYnpos", y);
  e.set("dDrawFn", drawFn).set("dBMPID", image).set("dZoom", 100).set("dBlend", 100);
  e.set("animDef", AnimationOf(image)).set("framesPerRow", kFrames);
  e.set("frameWidth", kCell).set("frameHeight", kCell);
  e.set("baseX1", 0).set("cAnimY", 0).set("baseX2", kCell).set("baseY2", kCell);
  // Drawn once and stored twice, so that the start frame and the current frame agree.
  const int frame = dice.Between(0, kFrames - 1);
  e.set("startFrm", frame).set("cNowFrm", frame).set("cAnimSp", dice.Between(2, 5));
  return e;
}

// Changes the event in place and returns it for chaining. The event must be a named variable, as a
// temporary does not bind to this reference.
kit::Event& Scripted(kit::Event& e, int moveKind, ScriptName script) {
  return e.set("moveKind", moveKind).set("scriptEvent", ContainerOf(script));
}

kit::Event MapLayer() {
  kit::Event e(kKindMapLayer, kit::kStateActive);
  e.set("b0", 0).set("dDrawFn", kDrawPlain).set("dLayer", 0).set("dZoom", 100);
  e.set("layerOriginX", 0).set("layerOriginY", 0);
  e.set("moveKind", kMoveScriptOnly).set("scriptEvent", ContainerOf(kScriptMapScroll));
  return e;
}

// A figure eight through the route origin, as one closed run of curve nodes of 40 frames each.
kit::Path LoopPath() {
  kit::Path p;
  p.closed = 1;
  // The centre appears twice, as entries 0 and 4, which is where the two lobes cross. Eight nodes
  // of 40 frames make a round of 320 frames.
  constexpr int16_t kPoints[][2] = {{0, 0}, {60, -45},  {120, 0},  {60, 45},
                                    {0, 0}, {-60, -45}, {-120, 0}, {-60, 45}};
  for (const auto& pt : kPoints) p.nodes.push_back({kit::kRouteCurve, 39, pt[0], pt[1]});
  p.nodes.push_back({kit::kRouteJump, 0, 0, 0});
  return p;
}

// A rectangle: fast along the top, a wait, slow back along the bottom, a wait, and round again.
kit::Path PatrolPath() {
  kit::Path p;
  p.speed = 2;
  // The corners are (0, 0), (240, 0), (240, 120) and (0, 120); the second wait carries the way
  // back to (0, 0) before the jump.
  p.nodes = {{kit::kRouteWaypoint, 0, 0, 0},  {kit::kRouteSetSpeed, 400, 240, 0},
             {kit::kRouteWait, 30, 240, 120}, {kit::kRouteSetSpeed, 150, 0, 120},
             {kit::kRouteWait, 20, 0, 0},     {kit::kRouteJump, 0, 0, 0}};
  return p;
}

void AddCharacters(std::vector<kit::Event>& events, Dice& dice) {
  for (int k = 0; k < kFixedBouncers.count; ++k) {
    kit::Event e =
        Sprite(kImageBall, kDrawKeyed, dice.Between(40, 560), dice.Between(40, 400), dice);
    Scripted(e, kMoveRunScript, kScriptFixedBouncer);
    // Quarters(3, 12) gives 0.75 to 3 pixels in either direction, never 0.
    events.push_back(e.set("f0", dice.Quarters(3, 12)).set("f1", dice.Quarters(3, 12)));
  }
  for (int k = 0; k < kRandomBouncers.count; ++k) {
    kit::Event e =
        Sprite(kImageBall, kDrawKeyed, dice.Between(40, 560), dice.Between(40, 400), dice);
    events.push_back(Scripted(e, kMoveRunScript, kScriptRandomBouncer));
  }
  // The nodes reach 120 pixels to each side, so the upper two loops span x 50 to 290 and 350 to
  // 590 and stay apart.
  constexpr int kLoopOrigins[][2] = {{170, 150}, {470, 150}, {320, 330}};
  for (const auto& o : kLoopOrigins) {
    kit::Event e = Sprite(kImageStar, kDrawKeyed, o[0], o[1], dice);
    events.push_back(e.set("moveKind", kMoveAnimLoop).set("cPthEvt", kLoopPath));
  }
  constexpr int kPatrolOrigins[][2] = {{60, 60}, {340, 260}, {200, 170}};
  for (int k = 0; k < kPatrolFollowers.count; ++k) {
    // The table holds three origins, so the count must not exceed 3. Followers 0 and 1 are rotated
    // stars whose i0 values have opposite signs; the third is a ball without a script.
    const bool spins = k < 2;
    kit::Event e = Sprite(spins ? kImageStar : kImageBall, spins ? kDrawRotate : kDrawHalf,
                          kPatrolOrigins[k][0], kPatrolOrigins[k][1], dice);
    e.set("cPthEvt", kPatrolPath);
    if (spins) {
      Scripted(e, kMoveRunScript, kScriptPatrolSpin).set("i0", k == 0 ? 3 : -4);
    } else {
      e.set("moveKind", kMovePathOnly);
    }
    events.push_back(e);
  }
  for (int k = 0; k < kSpinningDrifters.count; ++k) {
    kit::Event e =
        Sprite(kImageStar, kDrawRotate, dice.Between(0, 600), dice.Between(0, 440), dice);
    Scripted(e, kMoveRunScript, kScriptDrift);
    e.set("f0", dice.Quarters(1, 6)).set("f1", dice.Quarters(1, 6));
    events.push_back(
        e.set("i0", dice.Sign() * dice.Between(1, 5)).set("dAngle", dice.Between(0, 255)));
  }
  for (int k = 0; k < kZoomers.count; ++k) {
    // Zoomers stand at x = 64, 224, 384 and so on, and i0 starts at 0, 64, 128, which puts them
    // out of step with each other.
    kit::Event e = Sprite(kImageStar, kDrawRotateZoom, 64 + 160 * k, 400, dice);
    Scripted(e, kMoveScriptOnly, kScriptZoom);
    events.push_back(
        e.set("i0", 64 * k).set("i1", dice.Between(1, 3)).set("dAngle", dice.Between(0, 255)));
  }
  for (int k = 0; k < kCirclers.count; ++k) {
    kit::Event e =
        Sprite(kImageBall, kDrawAlpha, dice.Between(140, 470), dice.Between(120, 330), dice);
    Scripted(e, kMoveScriptOnly, kScriptCircle);
    e.set("i0", dice.Between(0, 255)).set("f0", dice.Between(4, 10) * 0.25);
    events.push_back(e.set("i1", dice.Sign() * dice.Between(1, 3)));
  }
  for (int k = 0; k < kFlashers.count; ++k) {
    kit::Event e = Sprite(kImageGlow, kDrawAdd, dice.Between(32, 576), dice.Between(32, 416), dice);
    Scripted(e, kMoveRunScript, kScriptFlash);
    e.set("dBlend", dice.Between(10, 100)).set("i1", dice.Between(2, 4));
    e.set("i0", dice.Between(0, 255)).set("f0", dice.Between(1, 3) * 0.25);
    events.push_back(e.set("b0", 1).set("i2", 1 + 45 * k));  // staggered hops
  }
  for (int k = 0; k < kTwinkles.count; ++k) {
    kit::Event e =
        Sprite(kImageStar, kDrawHalf, dice.Between(16, 592), dice.Between(16, 432), dice);
    Scripted(e, kMoveScriptOnly, kScriptTwinkle);
    events.push_back(e.set("i0", dice.Between(0, 255)).set("b0", 1).set("i2", 1 + 60 * k));
  }
}

kit::EventFile DemoEvents() {
  Dice dice(20240611u);
  kit::EventFile f;
  f.events.push_back(MapLayer());
  AddCharacters(f.events, dice);
  for (int s = 0; s < kScriptCount; ++s) {
    // Containers go in by ascending ScriptName, the order ContainerOf has to match. They are
    // stored as removed because characters refer to them for their lines.
    f.events.push_back(
        kit::ScriptContainer(DemoScript(static_cast<ScriptName>(s))).state(kit::kStateRemoved));
  }
  f.events.push_back(kit::PathEvent(LoopPath()));
  f.events.push_back(kit::PathEvent(PatrolPath()));
  for (Image image : {kImageBall, kImageStar, kImageGlow}) {
    f.events.push_back(kit::AnimationDefinition({image, kCell, kCell, {kFrames - 1}}));
  }
  f.trailer = {0, 0, kScreenWidth, kScreenHeight, 0};  // black is transparent
  return f;
}

kit::SceneList DemoScenes() {
  kit::SceneList list;  // starts with the window setting
  list.setting(kit::kSettingTitle, "Tessaline demo")
      .setting(kit::kSettingScreenWidth, std::to_string(kScreenWidth))
      .setting(kit::kSettingScreenHeight, std::to_string(kScreenHeight))
      .setting(kit::kSettingColor32, "1");
  // Sprite stores the Image value as dBMPID, so the images are listed in enum order.
  for (const char* name : kImageNames) list.add(1, kit::kKindImage, name);
  list.add(1, kit::kKindMap, kMapFileName).add(1, kit::kKindEventFile, kEventFileName);
  return list;
}

}  // namespace

DemoGame BuildDemo() {
  DemoGame g;
  g.scenes = DemoScenes();
  g.events = DemoEvents();
  g.map = DemoMap();
  // The encoder has to suit the extension in kImageNames: BMP for the tiles, PNG for the three
  // sheets.
  g.images = {{kImageNames[kImageTiles], kit::Bmp24(DrawTileSet())},
              {kImageNames[kImageBall], kit::PngRgb(DrawBallSheet())},
              {kImageNames[kImageStar], kit::PngRgb(DrawStarSheet())},
              {kImageNames[kImageGlow], kit::PngRgb(DrawGlowSheet())}};
  return g;
}

std::vector<std::pair<std::string, kit::Bytes>> GameFiles(const DemoGame& game) {
  std::vector<std::pair<std::string, kit::Bytes>> files = {{"scene.scn", game.scenes.bytes()},
                                                           {kEventFileName, game.events.bytes()},
                                                           {kMapFileName, game.map.bytes()}};
  files.insert(files.end(), game.images.begin(), game.images.end());
  return files;
}

void WriteDemo(const std::filesystem::path& dir) {
  // The temporary DemoGame may be gone before the loop body runs. That does no harm, because
  // GameFiles returns a vector holding its own copies of the names and bytes.
  for (const auto& [name, bytes] : GameFiles(BuildDemo())) kit::WriteFileWhole(dir / name, bytes);
}

}  // namespace demo
