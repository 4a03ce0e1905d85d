// Names, body offsets and types of the fields of a character body (kinds 1 and 11 to 14), as the
// event record's field table gives them. Fields without a script variable carry descriptive names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kit {

enum class FieldType { Int32, Int16, Float };

struct Field {
  std::string_view name;
  uint16_t offset;  // in the 1024-byte body (record offset minus 4)
  FieldType type;
};

// Looks up a field by name: the script variable names (cXpos, dDrawFn, cHitX1, ...; every alias of
// the shared draw-kind parameters), the locals f0-f11, b0-b63, i0-i63, l0-l31, and startDepth,
// layerLink, blurFlag, blurState0-2, lastStepAnim, baseX1, baseX2, baseY2, animDef, startAnm,
// startFrm, routeOff0-1, framesPerRow, frameWidth, frameHeight, moveKind, layerOriginX,
// layerOriginY, scriptEvent, lineCounter, parentFrame.
std::optional<Field> FindCharacterField(std::string_view name);

inline constexpr uint16_t kFormatTextOffset = 0x3cc;  // char[12]
inline constexpr uint16_t kIncludeFirstOffset = 0x000;
inline constexpr uint16_t kIncludeCountOffset = 0x004;
inline constexpr uint16_t kIncludeNameOffset = 0x380;  // zero-terminated, to the end of the body

}  // namespace kit
