/*
 * Computes the event variables whose reads derive a value or whose writes touch more than one
 * field. The getters build centres, zoomed edges and scaled counts from the character body passed
 * in, working in double and rounding to float at the end. Most setters convert with VarToInt and
 * store, while the path and animation setters also bring dependent fields into line.
 */
#include "runtime/vars/event_variables.h"

#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step_links.h"

namespace tsl {

namespace {

// The nearest floats of the constants the computed getters name.
constexpr double kHundredth = static_cast<double>(0.01f);
constexpr double kTenth = static_cast<double>(0.1f);
constexpr double kThousandth = static_cast<double>(0.001f);

// Adds in double, since an int32_t beyond 2^24 may not fit a float exactly; only the sum is
// rounded.
float OffsetPlus(int32_t offset, float position) {
  return static_cast<float>(static_cast<double>(offset) + static_cast<double>(position));
}

// Shown size of a frame side: the size field at a zoom of 9999 or more (or NaN), the frame side
// at exactly 100, else zoom percent of the frame side.
float ShownSize(float zoom, float sizeField, int32_t frameSide) {
  // The negated less-than catches NaN, for which every comparison is false.
  if (!(zoom < 9999.0f)) return sizeField;
  if (zoom == 100.0f) return static_cast<float>(frameSide);
  // A zoom of 50 on a frame side of 64 gives 32.
  return static_cast<float>(static_cast<double>(zoom) * kHundredth * frameSide);
}

// Goes from the frame's edge to its centre, then back by half the shown size: position 100, frame
// side 64 and shown size 32 give 100 + 32 - 16 = 116.
float ZoomedEdge(float position, int32_t frameSide, float shown) {
  return static_cast<float>(static_cast<double>(position) + frameSide * 0.5 -
                            static_cast<double>(shown) * 0.5);
}

}  // namespace

float GetHalfFrameToggle(Engine& e, EventBody&) {
  return BoolToVar(HalfFrameToggle(e));
}

void SetHalfFrameToggle(Engine& e, EventBody&, float v) {
  HalfFrameToggle(e) = VarToBool(v);
}

// With framesPerRow 4, cNowFrm 5 and frameHeight 32, writing 64 picks row 1, so dDrawY1 becomes 96
// and dDrawY2 128.
void SetAnimY(Engine&, EventBody& b, float v) {
  CharacterBody& c = b.character;
  const int32_t top = VarToInt(v);
  // Must come before cAnimY is overwritten: the old difference between baseY2 and cAnimY is
  // carried over to the new top.
  c.baseY2 = WrapAdd(top, WrapSub(c.baseY2, c.cAnimY));
  c.cAnimY = top;
  // No frames per row has no row to find; the first row keeps the setter harmless.
  const int32_t row = c.framesPerRow != 0 ? c.cNowFrm / c.framesPerRow : 0;
  c.dDrawY1 = WrapAdd(WrapMul(row, c.frameHeight), top);
  c.dDrawY2 = WrapAdd(c.dDrawY1, c.frameHeight);
}

// Ignores an index outside the event array, an event that is not a path, and the path already set,
// so writing the same index again does not restart the route.
void SetPathEvent(Engine& e, EventBody& b, float v) {
  CharacterBody& c = b.character;
  const int32_t index = VarToInt(v);
  const EventRecord* path = EventAt(e, index);
  if (path == nullptr || path->kind != kKindPath || c.cPthEvt == index) return;
  // Read the path first: the body passed may be the path's own.
  const bool curveStart = path->body.path.nodes[0].command == 13;
  const float speed = curveStart ? 0.0f : path->body.path.defaultSpeed;
  c.cPthEvt = index;
  c.cPtNPoi = 0;
  c.cPtWait = 0;
  c.routeOffsetX = 0;
  c.routeOffsetY = 0;
  c.cPtNSpd = speed;
}

float GetCentreX(Engine&, EventBody& b) {
  return OffsetPlus(b.character.cCentX, b.character.cXpos);
}
float GetCentreY(Engine&, EventBody& b) {
  return OffsetPlus(b.character.cCentY, b.character.cYpos);
}
// Stores the offset alone, while GetCentreX adds cXpos: with cXpos 100, a write of 10 reads back
// there as 110.
void SetCentreOffsetX(Engine&, EventBody& b, float v) {
  b.character.cCentX = VarToInt(v);
}
void SetCentreOffsetY(Engine&, EventBody& b, float v) {
  b.character.cCentY = VarToInt(v);
}
float GetCentreNowX(Engine&, EventBody& b) {
  return OffsetPlus(b.character.cCentX, b.character.cXnpos);
}
float GetCentreNowY(Engine&, EventBody& b) {
  return OffsetPlus(b.character.cCentY, b.character.cYnpos);
}
// Moves the position and keeps the offset, so that GetCentreNowX gives v: 110 with cCentX 10
// stores 100.
void SetCentreNowX(Engine&, EventBody& b, float v) {
  b.character.cXnpos = v - static_cast<float>(b.character.cCentX);
}
void SetCentreNowY(Engine&, EventBody& b, float v) {
  b.character.cYnpos = v - static_cast<float>(b.character.cCentY);
}
float GetCentreDrawX(Engine&, EventBody& b) {
  return OffsetPlus(b.character.cCentX, b.character.dXdwpos);
}
float GetCentreDrawY(Engine&, EventBody& b) {
  return OffsetPlus(b.character.cCentY, b.character.dYdwpos);
}

float GetZoomedNowX(Engine&, EventBody& b) {
  const CharacterBody& c = b.character;
  return ZoomedEdge(c.cXnpos, c.frameWidth, ShownSize(c.dZoom, c.dSXsize, c.frameWidth));
}
float GetZoomedNowY(Engine&, EventBody& b) {
  const CharacterBody& c = b.character;
  return ZoomedEdge(c.cYnpos, c.frameHeight, ShownSize(c.dZoom, c.dSYsize, c.frameHeight));
}
// Same edge as GetZoomedNowX, measured from dXdwpos instead of cXnpos.
float GetZoomedDrawX(Engine&, EventBody& b) {
  const CharacterBody& c = b.character;
  return ZoomedEdge(c.dXdwpos, c.frameWidth, ShownSize(c.dZoom, c.dSXsize, c.frameWidth));
}
float GetZoomedDrawY(Engine&, EventBody& b) {
  const CharacterBody& c = b.character;
  return ZoomedEdge(c.dYdwpos, c.frameHeight, ShownSize(c.dZoom, c.dSYsize, c.frameHeight));
}

// A count of 25 reads as 2.5.
float GetScriptCount01(Engine&, EventBody& b) {
  return static_cast<float>(b.character.cScrCnt * kTenth);
}
float GetScriptCount001(Engine&, EventBody& b) {
  return static_cast<float>(b.character.cScrCnt * kHundredth);
}
float GetScriptCount0001(Engine&, EventBody& b) {
  return static_cast<float>(b.character.cScrCnt * kThousandth);
}

}  // namespace tsl
