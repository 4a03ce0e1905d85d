// The system font: 16 x 6 cells of 8 x 8 pixels from the space character on, copied without a
// colour key. A byte below the space selects no cell (its source rectangle lies outside the font,
// which the blit refuses), but the pen still moves on.
#include "draw2d/text/sys_text.h"

#include <cstdint>
#include <string>

#include "draw2d/blits/object_blits.h"
#include "engine.h"

namespace tsl {
namespace {

constexpr int kGlyphSide = 8;
constexpr int kGlyphColumns = 16;
constexpr size_t kMaxTextBytes = 255;
constexpr char kLineLead = 0x7F;

}  // namespace

void DrawSysText(Engine& e, int x, int y, std::string_view text) {
  std::string line(1, kLineLead);
  line.append(text.substr(0, kMaxTextBytes));
  const int font = e.draw2d.objects.sysFontObject;
  int64_t pen = x;
  for (const char ch : line) {
    const int g = static_cast<unsigned char>(ch) - 0x20;
    const int left = g % kGlyphColumns * kGlyphSide;
    const int top = g / kGlyphColumns * kGlyphSide;
    if (pen > INT32_MAX) break;
    vnDraw::BlitToScreen(e, font, static_cast<int>(pen), y, left, top, left + kGlyphSide,
                         top + kGlyphSide);
    pen += kGlyphSide;
  }
}

}  // namespace tsl
