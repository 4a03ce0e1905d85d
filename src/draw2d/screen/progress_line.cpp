/*
 * Shows one line of start-up text by clearing the back buffer, writing on it through a device
 * context and presenting it. The text step makes its font anew for each call and deletes it again,
 * but leaves the shared text height and colour changed.
 */
#include "draw2d/screen/progress_line.h"

#include "draw2d/blits/fills.h"
#include "draw2d/screen/screen.h"
#include "draw2d/screen/screen_messages.h"
#include "engine.h"
#include "platform/gdi_fonts.h"
#include "platform/gdi_text_out.h"

namespace tsl::vnDraw {
namespace {

constexpr int kProgressHeight = 12;
constexpr int kProgressWeight = 700;
constexpr uint8_t kShiftJisCharset = 128;
constexpr uint32_t kProgressColour = 0x404040;
constexpr int kProgressX = 4;
constexpr int kProgressLift = 13;  // the line's top above the bottom of the back buffer

}  // namespace

void DrawProgressText(Engine& e, std::string_view text) {
  // The line's font size and colour become the text drawing's current ones.
  e.draw2d.text.fontHeight = kProgressHeight;
  e.draw2d.text.color = kProgressColour;
  ScreenState& d = e.draw2d.display;
  plat::Fonts* fonts = e.draw2d.fonts.get();
  if (fonts == nullptr || !d.surfaces || d.backBuffer == nullptr) return;
  plat::LogFont lf;
  lf.height = kProgressHeight;
  lf.weight = kProgressWeight;
  lf.charset = kShiftJisCharset;
  lf.face = kProgressFace;
  // A font handle of 0 means failure; the second face is then tried, and if that fails too the
  // line stays without text.
  int font = fonts->CreateFontIndirect(lf);
  if (font == 0) {
    lf.face = kProgressFallbackFace;
    font = fonts->CreateFontIndirect(lf);
  }
  plat::SurfaceView dc;
  if (d.surfaces->GetDC(*d.backBuffer, &dc) == plat::SurfaceResult::Ok) {
    if (font != 0) {
      plat::TextOut(*fonts, font, dc, kProgressX, d.height - kProgressLift, text, kProgressColour);
    }
    // Released whether or not a font was found, so the surface is free again before ProgressLine
    // presents it.
    d.surfaces->ReleaseDC(*d.backBuffer);
  }
  if (font != 0) fonts->DeleteFont(font);
}

void ProgressLine(Engine& e, std::string_view text) {
  ClearBackBuffer(e);
  DrawProgressText(e, text);
  Present(e);
}

}  // namespace tsl::vnDraw
