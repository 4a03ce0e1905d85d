// Every field offset of the event body views, transcribed from the event record's field tables:
// a distinct value written through the view must appear at that byte offset and nowhere else.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "runtime/event_record.h"

namespace tsl {
namespace {

// Two tables pair a field's name, byte offset and type with a small function that stores a number
// through one of the EventBody views. ExpectAtOffset takes one row, runs its store on a zeroed
// body and compares all 1024 raw bytes with an image built from Encode. Two tests walk one table
// each with a rising seed, and the last test checks where the record puts its state, body and
// kind. Encode and the store functions must turn the seed into the same value, or a correct layout
// would fail.
enum class Type { I32, I16, F32, U8 };

struct Field {
  const char* name;
  int offset;
  Type type;
  // A plain function pointer, so the lambdas in the table rows must capture nothing.
  void (*write)(EventBody&, int v);
};

// The bytes a value of this type takes in the body.
std::string Encode(Type t, int v) {
  // The bytes are copied from a real variable of the type, so they have the byte order of the
  // machine, as the write through the view does.
  std::string bytes;
  auto put = [&bytes](const void* p, size_t n) { bytes.append(static_cast<const char*>(p), n); };
  if (t == Type::I32) {
    const int32_t x = v;
    put(&x, 4);
  } else if (t == Type::I16) {
    // The seeds start at 0x1234 and 0x2345 and rise by one per row, so they fit in 16 bits and the
    // cast loses nothing.
    const int16_t x = static_cast<int16_t>(v);
    put(&x, 2);
  } else if (t == Type::F32) {
    // The added half must match the one in CF and VF. Seed 4660 becomes 4660.5, which a float
    // holds exactly.
    const float x = static_cast<float>(v) + 0.5f;
    put(&x, 4);
  } else {
    // Only the low byte of the seed is kept. It must not be 0, or the write would look like the
    // cleared body; formatText[0] is row 82, so its seed is 0x1286 and its byte 0x86.
    bytes.push_back(static_cast<char>(v));
  }
  return bytes;
}

// The argument serves both as the member access and, through #f, as the name in a failure message,
// so array elements such as b[63] work too.
#define CI(f, off)                                                      \
  {                                                                     \
#f, off, Type::I32, [](EventBody & b, int v) { b.character.f = v; } \
  }
#define CS(f, off)                                                               \
  {                                                                              \
#f, off, Type::I16, [](EventBody & b, int v) { b.character.f = int16_t(v); } \
  }
// Adds the same half as Encode does for F32; change both together.
#define CF(f, off)                                                             \
  {                                                                            \
#f, off, Type::F32, [](EventBody & b, int v) { b.character.f = v + 0.5f; } \
  }

// For the longer arrays only the first and last elements have rows, which together fix the element
// size and count: f[11] sits at 0x0e8 + 11 * 4 = 0x114.
const Field kCharacterFields[] = {
    CI(cInitX, 0x000),
    CI(cInitY, 0x004),
    CI(startDepth, 0x008),
    CI(cHitRan, 0x00c),
    CI(cParent, 0x010),
    CI(cMAngle, 0x014),
    CF(cMSpeed, 0x018),
    CI(layerLink, 0x01c),
    CI(dLayer, 0x020),
    CI(cHitDir, 0x024),
    CI(cActEvt, 0x028),
    CI(blurFlag, 0x02c),
    CF(blurState[0], 0x030),
    CF(blurState[1], 0x034),
    CF(blurState[2], 0x038),
    CI(cDataCp, 0x03c),
    CI(steppedAnim, 0x040),
    CF(cXpos, 0x044),
    CF(cYpos, 0x048),
    CF(cZpos, 0x04c),
    CF(cXnpos, 0x050),
    CF(cYnpos, 0x054),
    CF(cZnpos, 0x058),
    CF(dSXsize, 0x05c),
    CF(dSYsize, 0x060),
    CI(baseX1, 0x064),
    CI(cAnimY, 0x068),
    CI(baseX2, 0x06c),
    CI(baseY2, 0x070),
    CI(animDef, 0x074),
    CS(cNowAnm, 0x078),
    CS(startAnim, 0x07a),
    CS(cNowFrm, 0x07c),
    CS(startFrame, 0x07e),
    CI(cAnimSp, 0x080),
    CI(dAngle, 0x084),
    CI(dDwType, 0x088),
    CI(dFallSp, 0x08c),
    CI(cPthEvt, 0x090),
    CF(cPtNSpd, 0x094),
    CS(cPtNPoi, 0x098),
    CS(cPtWait, 0x09a),
    CS(routeOffsetX, 0x09c),
    CS(routeOffsetY, 0x09e),
    CI(dWaveWt, 0x0a0),
    CI(dWaveSz, 0x0a4),
    CI(dWaveSp, 0x0a8),
    CI(dWaveMd, 0x0ac),
    CI(dGapSz, 0x0b0),
    CI(dBlend, 0x0b4),
    CF(dZoom, 0x0b8),
    CI(dDrawFn, 0x0bc),
    CI(dBMPID, 0x0c0),
    CI(framesPerRow, 0x0c4),
    CI(frameWidth, 0x0c8),
    CI(frameHeight, 0x0cc),
    CI(moveKind, 0x0d0),
    CF(cXadd, 0x0d4),
    CF(cYadd, 0x0d8),
    CF(cZadd, 0x0dc),
    CI(layerOriginX, 0x0e0),
    CI(layerOriginY, 0x0e4),
    CF(f[0], 0x0e8),
    CF(f[11], 0x114),
    CI(scriptContainer, 0x118),
    CI(lineCounter, 0x11c),
    CI(cRetVal, 0x120),
    CI(parentFrame, 0x124),
    CI(cAnmCnt, 0x128),
    CI(cHitEvt, 0x12c),
    CI(cHitX1, 0x130),
    CI(cHitY1, 0x134),
    CI(cHitX2, 0x138),
    CI(cHitY2, 0x13c),
    CI(cScrCnt, 0x140),
    CI(cNowFlg, 0x144),
    CI(b[0], 0x148),
    CI(b[63], 0x244),
    CI(i[0], 0x248),
    CI(i[63], 0x344),
    CI(l[0], 0x348),
    CI(l[31], 0x3c4),
    {"formatText[0]", 0x3cc, Type::U8,
     [](EventBody& b, int v) { b.character.formatText[0] = char(v); }},
    {"formatText[11]", 0x3d7, Type::U8,
     [](EventBody& b, int v) { b.character.formatText[11] = char(v); }},
    CI(cCentX, 0x3d8),
    CI(cCentY, 0x3dc),
    CI(dDrawX1, 0x3e0),
    CI(dDrawY1, 0x3e4),
    CI(dDrawX2, 0x3e8),
    CI(dDrawY2, 0x3ec),
    CF(cXlsadd, 0x3f0),
    CF(cYlsadd, 0x3f4),
    CF(dXdwpos, 0x3f8),
    CF(dYdwpos, 0x3fc),
};

// Like the C macros, but the view is an argument too, and the name becomes for example
// "script.closed" style text with the view in front of the member.
#define VI(view, f, off)                                                     \
  {                                                                          \
#view "." #f, off, Type::I32, [](EventBody & b, int v) { b.view.f = v; } \
  }
#define VS(view, f, off)                                                              \
  {                                                                                   \
#view "." #f, off, Type::I16, [](EventBody & b, int v) { b.view.f = int16_t(v); } \
  }
#define VF(view, f, off)                                                            \
  {                                                                                 \
#view "." #f, off, Type::F32, [](EventBody & b, int v) { b.view.f = v + 0.5f; } \
  }

// Offsets of later elements show the strides: a script line takes 20 bytes, so lines[49].p4 is at
// 996, and a path node takes 8 from 0x40 on, so nodes[119].y is at 64 + 952 + 6 = 1022, the last
// two bytes of the body.
const Field kOtherViewFields[] = {
    VI(script, lines[0].command, 0),
    VI(script, lines[0].p1, 4),
    VI(script, lines[0].p2, 8),
    VI(script, lines[0].p3, 12),
    VI(script, lines[0].p4, 16),
    VI(script, lines[1].command, 20),
    VI(script, lines[49].p4, 49 * 20 + 16),
    VF(path, defaultSpeed, 0x04),
    VF(path, acceleration, 0x10),
    VF(path, deceleration, 0x14),
    VI(path, closed, 0x18),
    VS(path, nodes[0].command, 0x40),
    VS(path, nodes[0].parameter, 0x42),
    VS(path, nodes[0].x, 0x44),
    VS(path, nodes[0].y, 0x46),
    VS(path, nodes[119].y, 0x40 + 119 * 8 + 6),
    VI(animation, image, 0x00),
    VI(animation, frameWidth, 0x04),
    VI(animation, frameHeight, 0x08),
    VI(animation, lastFrame[0], 0x10),
    VI(animation, lastFrame[1], 0x14),
    VI(animation, lastFrame[251], 0x3fc),
    VF(array, values[0], 0),
    VF(array, values[255], 1020),
    VI(include, first, 0x000),
    VI(include, count, 0x004),
    {"include.fileName[0]", 0x380, Type::U8,
     [](EventBody& b, int v) { b.include.fileName[0] = char(v); }},
    {"include.fileName[127]", 0x3ff, Type::U8,
     [](EventBody& b, int v) { b.include.fileName[127] = char(v); }},
    {"emitter.particles", 0x000, Type::I32,
     [](EventBody& b, int v) { b.emitter.particles = uint32_t(v); }},
    VI(emitter, ownClip, 0x13c),
    VI(emitter, clipLeft, 0x140),
    VI(emitter, clipTop, 0x144),
    VI(emitter, clipRight, 0x148),
    VI(emitter, clipBottom, 0x14c),
    VI(emitter, derived, 0x150),
    VI(emitter, activeClipLeft, 0x154),
    VI(emitter, activeClipTop, 0x158),
    VI(emitter, activeClipRight, 0x15c),
    VI(emitter, activeClipBottom, 0x160),
};

void ExpectAtOffset(const Field& f, int seed) {
  EventBody body;
  // The comparison covers the whole body, so bytes the store does not touch must start at 0.
  std::memset(&body, 0, sizeof body);
  f.write(body, seed);
  const std::string want = Encode(f.type, seed);
  std::string all(1024, '\0');
  // Replaces as many bytes as it inserts, so the image stays 1024 long as long as the field ends
  // inside the body.
  all.replace(static_cast<size_t>(f.offset), want.size(), want);
  // The length is passed explicitly because the body is full of zero bytes, which would otherwise
  // end the string early.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.raw), 1024), all)
      << f.name << " at 0x" << std::hex << f.offset;
}

TEST(EventBodyLayout, CharacterFieldsSitAtTheirOffsets) {
  // Each row gets its own seed: cInitX is written as 0x1234, cInitY as 0x1235.
  int seed = 0x1234;
  for (const Field& f : kCharacterFields) ExpectAtOffset(f, seed++);
}

TEST(EventBodyLayout, ScriptPathAnimationArrayIncludeAndEmitterFieldsSitAtTheirOffsets) {
  int seed = 0x2345;
  for (const Field& f : kOtherViewFields) ExpectAtOffset(f, seed++);
}

TEST(EventBodyLayout, RecordHoldsStateBodyAndKindAt0And4And1028) {
  EventRecord r;
  std::memset(&r, 0, sizeof r);
  r.state = 400;
  r.body.character.cInitX = 7;
  r.kind = 15;
  // 4 bytes of state, 1024 of body and 4 of kind make 1032; the copy below reads that many from
  // the record.
  uint8_t bytes[1032];
  std::memcpy(bytes, &r, sizeof bytes);
  int32_t state = 0, initX = 0, kind = 0;
  // Reading through the byte copy checks the offsets themselves, without going through the
  // record's members again.
  std::memcpy(&state, bytes + 0, 4);
  std::memcpy(&initX, bytes + 4, 4);
  std::memcpy(&kind, bytes + 1028, 4);
  EXPECT_EQ(state, 400);
  EXPECT_EQ(initX, 7);
  EXPECT_EQ(kind, 15);
}

}  // namespace
}  // namespace tsl
