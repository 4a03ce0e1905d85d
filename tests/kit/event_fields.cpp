/*
 * Maps a field name to its byte offset and type in a character body. A fixed table is searched
 * first; a name not found there is tried as a local, a one-letter prefix with a number, whose
 * offset is computed from the start of its group. Both paths return a Field by value, or nullopt
 * when the name fits neither. Nothing here touches a body; offset and type tell the caller where
 * to access it and how wide.
 */
#include "kit/event_fields.h"

#include <charconv>

namespace kit {
namespace {

constexpr FieldType I = FieldType::Int32;
constexpr FieldType S = FieldType::Int16;
constexpr FieldType F = FieldType::Float;

// Names may share an offset: dWaveSp, dDwSize and cTexRev are all at 0x0a8, so a write through one
// changes the others. Int16 fields sit two bytes apart, as cNowAnm at 0x078 and startAnm at 0x07a.
constexpr Field kFields[] = {
    {"cInitX", 0x000, I},       {"cInitY", 0x004, I},       {"startDepth", 0x008, I},
    {"cHitRan", 0x00c, I},      {"cParent", 0x010, I},      {"cMAngle", 0x014, I},
    {"cMSpeed", 0x018, F},      {"layerLink", 0x01c, I},    {"dLayer", 0x020, I},
    {"cHitDir", 0x024, I},      {"cActEvt", 0x028, I},      {"blurFlag", 0x02c, I},
    {"blurState0", 0x030, F},   {"blurState1", 0x034, F},   {"blurState2", 0x038, F},
    {"cDataCp", 0x03c, I},      {"lastStepAnim", 0x040, I}, {"cXpos", 0x044, F},
    {"cYpos", 0x048, F},        {"cZpos", 0x04c, F},        {"cXnpos", 0x050, F},
    {"cYnpos", 0x054, F},       {"cZnpos", 0x058, F},       {"dSXsize", 0x05c, F},
    {"dSYsize", 0x060, F},      {"baseX1", 0x064, I},       {"cAnimY", 0x068, I},
    {"baseX2", 0x06c, I},       {"baseY2", 0x070, I},       {"animDef", 0x074, I},
    {"cNowAnm", 0x078, S},      {"startAnm", 0x07a, S},     {"cNowFrm", 0x07c, S},
    {"startFrm", 0x07e, S},     {"cAnimSp", 0x080, I},      {"dAngle", 0x084, I},
    {"dDwType", 0x088, I},      {"dFallSp", 0x08c, I},      {"cPthEvt", 0x090, I},
    {"cPtNSpd", 0x094, F},      {"cPtNPoi", 0x098, S},      {"cPtWait", 0x09a, S},
    {"routeOff0", 0x09c, S},    {"routeOff1", 0x09e, S},    {"dWaveWt", 0x0a0, I},
    {"dTilXSp", 0x0a0, I},      {"dWaveSz", 0x0a4, I},      {"dTilYSp", 0x0a4, I},
    {"dWaveSp", 0x0a8, I},      {"dDwSize", 0x0a8, I},      {"cTexRev", 0x0a8, I},
    {"dWaveMd", 0x0ac, I},      {"dLineIv", 0x0ac, I},      {"dMBdiv", 0x0ac, I},
    {"dGapSz", 0x0b0, I},       {"dBlend", 0x0b4, I},       {"dZoom", 0x0b8, F},
    {"dDrawFn", 0x0bc, I},      {"dBMPID", 0x0c0, I},       {"framesPerRow", 0x0c4, I},
    {"frameWidth", 0x0c8, I},   {"frameHeight", 0x0cc, I},  {"moveKind", 0x0d0, I},
    {"cXadd", 0x0d4, F},        {"cYadd", 0x0d8, F},        {"cZadd", 0x0dc, F},
    {"layerOriginX", 0x0e0, I}, {"layerOriginY", 0x0e4, I}, {"scriptEvent", 0x118, I},
    {"lineCounter", 0x11c, I},  {"cRetVal", 0x120, I},      {"parentFrame", 0x124, I},
    {"cAnmCnt", 0x128, I},      {"cHitEvt", 0x12c, I},      {"cHitX1", 0x130, I},
    {"cHitY1", 0x134, I},       {"cHitX2", 0x138, I},       {"cHitY2", 0x13c, I},
    {"cScrCnt", 0x140, I},      {"cNowFlg", 0x144, I},      {"cCentX", 0x3d8, I},
    {"cCentY", 0x3dc, I},       {"dDrawX1", 0x3e0, I},      {"dDrawY1", 0x3e4, I},
    {"dDrawX2", 0x3e8, I},      {"dDrawY2", 0x3ec, I},      {"cXlsadd", 0x3f0, F},
    {"cYlsadd", 0x3f4, F},      {"dXdwpos", 0x3f8, F},      {"dYdwpos", 0x3fc, F},
};

struct LocalGroup {
  char prefix;
  uint16_t base;
  int count;
  FieldType type;
};

// A slot takes 4 bytes, so the count fixes where a group ends: b has 64 slots from 0x148 and stops
// at 0x248, where i begins. A larger count would overlap the next group.
constexpr LocalGroup kLocals[] = {
    {'f', 0x0e8, 12, F}, {'b', 0x148, 64, I}, {'i', 0x248, 64, I}, {'l', 0x348, 32, I}};

std::optional<Field> FindLocal(std::string_view name) {
  // The lower bound also keeps name[0] valid for an empty name.
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  for (const LocalGroup& g : kLocals) {
    if (name[0] != g.prefix) continue;
    int index = 0;
    const char* first = name.data() + 1;
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, index);
    // The number must use up the whole name, so "b6x" fails, and "f12" fails because f ends at 11.
    if (ec != std::errc() || end != last || index < 0 || index >= g.count) return std::nullopt;
    if (name.size() == 3 && name[1] == '0') return std::nullopt;  // "b05" is no name
    // "i3" gives 0x248 + 4 * 3 = 0x254. The name still views the caller's characters, so the Field
    // must not outlive them.
    return Field{name, static_cast<uint16_t>(g.base + 4 * index), g.type};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Field> FindCharacterField(std::string_view name) {
  for (const Field& f : kFields) {
    if (f.name == name) return f;
  }
  return FindLocal(name);
}

}  // namespace kit
