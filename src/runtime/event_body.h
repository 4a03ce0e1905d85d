// The views under which the 1024 bytes of an event's body are read, by the event's kind. Each view
// is standard layout and exactly 1024 bytes, with every offset that files and scripts rely on
// checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tsl {

// Characters (kind 1) and layers (kinds 11 to 14; a map layer keeps its map in b[0]).
struct CharacterBody {
  int32_t cInitX;      // start x; also the offset from the parent for move kind 10
  int32_t cInitY;      // start y; also the offset from the parent
  int32_t startDepth;  // cZnpos after initialisation
  int32_t cHitRan;
  int32_t cParent;  // relative: parent = own index + cParent; 0 none
  int32_t cMAngle;
  float cMSpeed;
  int32_t layerLink;  // used by the sorting layers while they draw
  int32_t dLayer;     // -1: drawn directly by the event step
  int32_t cHitDir;
  int32_t cActEvt;
  int32_t blurFlag;
  float blurState[3];
  int32_t cDataCp;
  int32_t steppedAnim;           // animation number of the last animation step
  float cXpos, cYpos, cZpos;     // committed at the end of each frame
  float cXnpos, cYnpos, cZnpos;  // current
  float dSXsize, dSYsize;
  int32_t baseX1;  // base source rectangle, used when no animation is linked
  int32_t cAnimY;  // its top, and the base y of the animation frames
  int32_t baseX2;
  int32_t baseY2;
  int32_t animDef;  // linked animation definition (absolute index); 0 none
  int16_t cNowAnm;
  int16_t startAnim;
  int16_t cNowFrm;  // over all animations of the definition
  int16_t startFrame;
  int32_t cAnimSp;
  int32_t dAngle;
  int32_t dDwType;
  int32_t dFallSp;
  int32_t cPthEvt;
  float cPtNSpd;
  int16_t cPtNPoi;
  int16_t cPtWait;
  int16_t routeOffsetX, routeOffsetY;
  // Four draw-kind words, each read under several names:
  int32_t dWaveWt;  // dTilXSp; for layers the 3D minification filter
  int32_t dWaveSz;  // dTilYSp; for layers the 3D magnification filter
  int32_t dWaveSp;  // dDwSize, cTexRev
  int32_t dWaveMd;  // dLineIv, dMBdiv
  int32_t dGapSz;
  int32_t dBlend;
  float dZoom;
  int32_t dDrawFn;
  int32_t dBMPID;
  int32_t framesPerRow;
  int32_t frameWidth;
  int32_t frameHeight;
  int32_t moveKind;
  float cXadd, cYadd, cZadd;
  int32_t layerOriginX, layerOriginY;
  float f[12];
  int32_t scriptContainer;  // absolute index of the container run by move kinds 1 and 3
  int32_t lineCounter;
  int32_t cRetVal;
  int32_t parentFrame;  // the parent's frame with which move kind 10 shows the event
  int32_t cAnmCnt;
  int32_t cHitEvt;
  int32_t cHitX1, cHitY1, cHitX2, cHitY2;
  int32_t cScrCnt;  // 0: not initialised yet
  int32_t cNowFlg;
  int32_t b[64];
  int32_t i[64];
  int32_t l[32];
  int32_t unused3c8;
  char formatText[12];
  int32_t cCentX, cCentY;
  int32_t dDrawX1, dDrawY1, dDrawX2, dDrawY2;  // right and bottom exclusive
  float cXlsadd, cYlsadd;
  float dXdwpos, dYdwpos;
};

static_assert(offsetof(CharacterBody, cInitX) == 0x000);
static_assert(offsetof(CharacterBody, cInitY) == 0x004);
static_assert(offsetof(CharacterBody, startDepth) == 0x008);
static_assert(offsetof(CharacterBody, cHitRan) == 0x00c);
static_assert(offsetof(CharacterBody, cParent) == 0x010);
static_assert(offsetof(CharacterBody, cMAngle) == 0x014);
static_assert(offsetof(CharacterBody, cMSpeed) == 0x018);
static_assert(offsetof(CharacterBody, layerLink) == 0x01c);
static_assert(offsetof(CharacterBody, dLayer) == 0x020);
static_assert(offsetof(CharacterBody, cHitDir) == 0x024);
static_assert(offsetof(CharacterBody, cActEvt) == 0x028);
static_assert(offsetof(CharacterBody, blurFlag) == 0x02c);
static_assert(offsetof(CharacterBody, blurState) == 0x030);
static_assert(offsetof(CharacterBody, cDataCp) == 0x03c);
static_assert(offsetof(CharacterBody, steppedAnim) == 0x040);
static_assert(offsetof(CharacterBody, cXpos) == 0x044);
static_assert(offsetof(CharacterBody, cYpos) == 0x048);
static_assert(offsetof(CharacterBody, cZpos) == 0x04c);
static_assert(offsetof(CharacterBody, cXnpos) == 0x050);
static_assert(offsetof(CharacterBody, cYnpos) == 0x054);
static_assert(offsetof(CharacterBody, cZnpos) == 0x058);
static_assert(offsetof(CharacterBody, dSXsize) == 0x05c);
static_assert(offsetof(CharacterBody, dSYsize) == 0x060);
static_assert(offsetof(CharacterBody, baseX1) == 0x064);
static_assert(offsetof(CharacterBody, cAnimY) == 0x068);
static_assert(offsetof(CharacterBody, baseX2) == 0x06c);
static_assert(offsetof(CharacterBody, baseY2) == 0x070);
static_assert(offsetof(CharacterBody, animDef) == 0x074);
static_assert(offsetof(CharacterBody, cNowAnm) == 0x078);
static_assert(offsetof(CharacterBody, startAnim) == 0x07a);
static_assert(offsetof(CharacterBody, cNowFrm) == 0x07c);
static_assert(offsetof(CharacterBody, startFrame) == 0x07e);
static_assert(offsetof(CharacterBody, cAnimSp) == 0x080);
static_assert(offsetof(CharacterBody, dAngle) == 0x084);
static_assert(offsetof(CharacterBody, dDwType) == 0x088);
static_assert(offsetof(CharacterBody, dFallSp) == 0x08c);
static_assert(offsetof(CharacterBody, cPthEvt) == 0x090);
static_assert(offsetof(CharacterBody, cPtNSpd) == 0x094);
static_assert(offsetof(CharacterBody, cPtNPoi) == 0x098);
static_assert(offsetof(CharacterBody, cPtWait) == 0x09a);
static_assert(offsetof(CharacterBody, routeOffsetX) == 0x09c);
static_assert(offsetof(CharacterBody, routeOffsetY) == 0x09e);
static_assert(offsetof(CharacterBody, dWaveWt) == 0x0a0);
static_assert(offsetof(CharacterBody, dWaveSz) == 0x0a4);
static_assert(offsetof(CharacterBody, dWaveSp) == 0x0a8);
static_assert(offsetof(CharacterBody, dWaveMd) == 0x0ac);
static_assert(offsetof(CharacterBody, dGapSz) == 0x0b0);
static_assert(offsetof(CharacterBody, dBlend) == 0x0b4);
static_assert(offsetof(CharacterBody, dZoom) == 0x0b8);
static_assert(offsetof(CharacterBody, dDrawFn) == 0x0bc);
static_assert(offsetof(CharacterBody, dBMPID) == 0x0c0);
static_assert(offsetof(CharacterBody, framesPerRow) == 0x0c4);
static_assert(offsetof(CharacterBody, frameWidth) == 0x0c8);
static_assert(offsetof(CharacterBody, frameHeight) == 0x0cc);
static_assert(offsetof(CharacterBody, moveKind) == 0x0d0);
static_assert(offsetof(CharacterBody, cXadd) == 0x0d4);
static_assert(offsetof(CharacterBody, cYadd) == 0x0d8);
static_assert(offsetof(CharacterBody, cZadd) == 0x0dc);
static_assert(offsetof(CharacterBody, layerOriginX) == 0x0e0);
static_assert(offsetof(CharacterBody, layerOriginY) == 0x0e4);
static_assert(offsetof(CharacterBody, f) == 0x0e8);
static_assert(offsetof(CharacterBody, scriptContainer) == 0x118);
static_assert(offsetof(CharacterBody, lineCounter) == 0x11c);
static_assert(offsetof(CharacterBody, cRetVal) == 0x120);
static_assert(offsetof(CharacterBody, parentFrame) == 0x124);
static_assert(offsetof(CharacterBody, cAnmCnt) == 0x128);
static_assert(offsetof(CharacterBody, cHitEvt) == 0x12c);
static_assert(offsetof(CharacterBody, cHitX1) == 0x130);
static_assert(offsetof(CharacterBody, cHitY1) == 0x134);
static_assert(offsetof(CharacterBody, cHitX2) == 0x138);
static_assert(offsetof(CharacterBody, cHitY2) == 0x13c);
static_assert(offsetof(CharacterBody, cScrCnt) == 0x140);
static_assert(offsetof(CharacterBody, cNowFlg) == 0x144);
static_assert(offsetof(CharacterBody, b) == 0x148);
static_assert(offsetof(CharacterBody, i) == 0x248);
static_assert(offsetof(CharacterBody, l) == 0x348);
static_assert(offsetof(CharacterBody, unused3c8) == 0x3c8);
static_assert(offsetof(CharacterBody, formatText) == 0x3cc);
static_assert(offsetof(CharacterBody, cCentX) == 0x3d8);
static_assert(offsetof(CharacterBody, cCentY) == 0x3dc);
static_assert(offsetof(CharacterBody, dDrawX1) == 0x3e0);
static_assert(offsetof(CharacterBody, dDrawY1) == 0x3e4);
static_assert(offsetof(CharacterBody, dDrawX2) == 0x3e8);
static_assert(offsetof(CharacterBody, dDrawY2) == 0x3ec);
static_assert(offsetof(CharacterBody, cXlsadd) == 0x3f0);
static_assert(offsetof(CharacterBody, cYlsadd) == 0x3f4);
static_assert(offsetof(CharacterBody, dXdwpos) == 0x3f8);
static_assert(offsetof(CharacterBody, dYdwpos) == 0x3fc);
static_assert(sizeof(CharacterBody) == 1024);

// One script line.
struct CommandRecord {
  int32_t command;  // 0 to 297; 0 is an empty line
  int32_t p1, p2, p3, p4;
};
static_assert(sizeof(CommandRecord) == 20);

inline constexpr int kScriptLines = 50;

// Script containers (kind 10).
struct ScriptBody {
  CommandRecord lines[kScriptLines];
  uint8_t unused[24];
};
static_assert(offsetof(ScriptBody, lines) == 0);
static_assert(sizeof(ScriptBody) == 1024);

struct RouteNode {
  int16_t command;
  int16_t parameter;
  int16_t x, y;
};
static_assert(sizeof(RouteNode) == 8);

inline constexpr int kRouteNodes = 120;

// Path events (kind 3).
struct PathBody {
  int32_t unused000;
  float defaultSpeed;
  int32_t unused008[2];
  float acceleration;
  float deceleration;
  int32_t closed;  // curve runs: 0 open, otherwise closed
  int32_t unused01c[9];
  RouteNode nodes[kRouteNodes];
};
static_assert(offsetof(PathBody, defaultSpeed) == 0x04);
static_assert(offsetof(PathBody, acceleration) == 0x10);
static_assert(offsetof(PathBody, deceleration) == 0x14);
static_assert(offsetof(PathBody, closed) == 0x18);
static_assert(offsetof(PathBody, nodes) == 0x40);
static_assert(sizeof(PathBody) == 1024);

// As many animations as fit in the body after the three size words.
inline constexpr int kMaxAnimations = 252;

// Animation definitions (kind 9). Animation 0 has frames 0 to lastFrame[0]; animation a > 0 has
// frames lastFrame[a - 1] + 1 to lastFrame[a].
struct AnimationDefinitionBody {
  int32_t image;
  int32_t frameWidth;
  int32_t frameHeight;
  int32_t unused00c;
  int32_t lastFrame[kMaxAnimations];
};
static_assert(offsetof(AnimationDefinitionBody, image) == 0x00);
static_assert(offsetof(AnimationDefinitionBody, frameWidth) == 0x04);
static_assert(offsetof(AnimationDefinitionBody, frameHeight) == 0x08);
static_assert(offsetof(AnimationDefinitionBody, lastFrame) == 0x10);
static_assert(sizeof(AnimationDefinitionBody) == 1024);

inline constexpr int kArrayEventElements = 256;

// Array events (kind 4); consecutive array events form one array.
struct ArrayBody {
  float values[kArrayEventElements];
};
static_assert(sizeof(ArrayBody) == 1024);

inline constexpr int kIncludeNameBytes = 128;

// Include events (kind 5), replaced at load by records of another event file.
struct IncludeBody {
  int32_t first;
  int32_t count;
  uint8_t unused008[0x380 - 8];
  char fileName[kIncludeNameBytes];  // zero-terminated when shorter
};
static_assert(offsetof(IncludeBody, first) == 0x000);
static_assert(offsetof(IncludeBody, count) == 0x004);
static_assert(offsetof(IncludeBody, fileName) == 0x380);
static_assert(sizeof(IncludeBody) == 1024);

// Particle emitters (kinds 15 and 16): the fields the event model uses; the particle subsystem
// names the rest.
struct EmitterBody {
  uint32_t particles;  // 0 or a handle: the pool itself lives in a side table by event index
  uint8_t fields004[0x13c - 0x004];
  int32_t ownClip;
  int32_t clipLeft, clipTop, clipRight, clipBottom;
  int32_t derived;  // 0 until the first burst has computed the run fields
  int32_t activeClipLeft, activeClipTop, activeClipRight, activeClipBottom;
  uint8_t fields164[0x400 - 0x164];
};
static_assert(offsetof(EmitterBody, particles) == 0x000);
static_assert(offsetof(EmitterBody, ownClip) == 0x13c);
static_assert(offsetof(EmitterBody, clipLeft) == 0x140);
static_assert(offsetof(EmitterBody, clipTop) == 0x144);
static_assert(offsetof(EmitterBody, clipRight) == 0x148);
static_assert(offsetof(EmitterBody, clipBottom) == 0x14c);
static_assert(offsetof(EmitterBody, derived) == 0x150);
static_assert(offsetof(EmitterBody, activeClipLeft) == 0x154);
static_assert(offsetof(EmitterBody, activeClipTop) == 0x158);
static_assert(offsetof(EmitterBody, activeClipRight) == 0x15c);
static_assert(offsetof(EmitterBody, activeClipBottom) == 0x160);
static_assert(sizeof(EmitterBody) == 1024);

// The same bytes under every view (the engine is built without strict aliasing).
union EventBody {
  uint8_t raw[1024];
  int32_t words[256];
  CharacterBody character;
  ScriptBody script;
  PathBody path;
  AnimationDefinitionBody animation;
  ArrayBody array;
  IncludeBody include;
  EmitterBody emitter;
};
static_assert(sizeof(EventBody) == 1024);

}  // namespace tsl
