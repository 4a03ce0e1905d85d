// Stand-in for the draw objects and the system-font text: no textures, no surfaces, no glyphs.
#include "draw2d/draw_object_standin.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/text/sys_text.h"

#include <string>

#include "engine.h"

namespace tsl {
namespace {

void Record(Engine& e, std::string call) {
  e.shell.loader.drawLog.calls.push_back(std::move(call));
}

std::string Hex(uint32_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s = "0x";
  for (int shift = 28; shift >= 0; shift -= 4) s += kDigits[(v >> shift) & 0xF];
  return s;
}

}  // namespace

void DrawSysText(Engine& e, int x, int y, std::string_view text) {
  Record(e, "DrawSysText " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(text));
}

}  // namespace tsl

namespace tsl::vnDraw {

int LoadTexture(Engine& e, std::string_view name, int* hasAlpha) {
  if (hasAlpha != nullptr) *hasAlpha = 0;
  Record(e, "LoadTexture " + std::string(name));
  return 0;
}

void SetDefaultColorKey(Engine& e, int object, uint32_t colour) {
  Record(e, "SetDefaultColorKey " + std::to_string(object) + " " + Hex(colour));
}

void SetColorKeyFromPixel(Engine& e, int object) {
  Record(e, "SetColorKeyFromPixel " + std::to_string(object));
}

void SetKeyColor(Engine& e, int object, uint32_t colour) {
  Record(e, "SetKeyColor " + std::to_string(object) + " " + Hex(colour));
}

uint32_t ColorMatch(Engine& /*e*/, uint32_t /*colour*/, int /*object*/) {
  return 0xFFFFFFFFu;  // no surface to lock
}

void SetSurfaceColorKey(Engine& e, int object, uint32_t surfaceValue) {
  Record(e, "SetSurfaceColorKey " + std::to_string(object) + " " + Hex(surfaceValue));
}

bool TopLeftPixel(Engine& /*e*/, int /*object*/, uint32_t& colour) {
  colour = 0;
  return false;
}

void ColorFromRGB(Engine& e, float red, float green, float blue) {
  // Channels are whole multiples of 1/255 here; recorded as those multiples.
  auto level = [](float c) { return std::to_string(static_cast<int>(c * 255.0f + 0.5f)); };
  Record(e, "ColorFromRGB " + level(red) + " " + level(green) + " " + level(blue));
}

int AlphaFromColorKey(Engine& e, int texture) {
  Record(e, "AlphaFromColorKey " + std::to_string(texture));
  return 0;
}

void RestoreSurfaces(Engine& /*e*/) {}

int CreateObject(Engine& e, int /*width*/, int /*height*/, int /*kind*/) {
  return e.draw2d.screen.nextObject++;
}

int LoadObject(Engine& e, std::string_view /*name*/, int /*kind*/, int* is32bit) {
  if (is32bit != nullptr) *is32bit = 0;
  return e.draw2d.screen.nextObject++;
}

void ReleaseObject(Engine& /*e*/, int /*object*/) {}

}  // namespace tsl::vnDraw
