// The draw-object and text routines the scene loader calls, until the 2D drawing lands: no
// texture is ever made, colour keys and the clip rectangle have no surface to act on, and the
// system-font text draws nothing. Each call is recorded in a log that the next scene load clears,
// so what the loader asked for can be checked. (Images load through the screen stand-in.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine_fwd.h"

namespace tsl {

struct DrawStandInLog {
  std::vector<std::string> calls;
};

// One line of the 8x8 system font at (x, y) on the back buffer.
void DrawSysText(Engine& e, int x, int y, std::string_view text);

}  // namespace tsl

namespace tsl::vnDraw {

// The texture of an image; 0 when it cannot be made. *hasAlpha: the texture keeps its own alpha.
int LoadTexture(Engine& e, std::string_view name, int* hasAlpha);
// Key colour := colour; the surface's source key := ColorMatch(colour).
void SetDefaultColorKey(Engine& e, int object, uint32_t colour);
// Key colour := -1; the surface's source key := its top-left pixel.
void SetColorKeyFromPixel(Engine& e, int object);
// The object's key colour alone, its surface untouched.
void SetKeyColor(Engine& e, int object, uint32_t colour);
// The surface's pixel value for a colour; -1 (all bits) when the surface cannot be locked.
uint32_t ColorMatch(Engine& e, uint32_t colour, int object);
// The source colour key of an object's surface (low and high value).
void SetSurfaceColorKey(Engine& e, int object, uint32_t surfaceValue);
// The top-left pixel of an object read through a device context of its surface; false when no
// device context can be had.
bool TopLeftPixel(Engine& e, int object, uint32_t& colour);
// The texture key value from channels 0 to 1.
void ColorFromRGB(Engine& e, float red, float green, float blue);
// Alpha of a texture from the texture key value; 1 done, 0 failed.
int AlphaFromColorKey(Engine& e, int texture);
// The clip rectangle := the view rectangle moved by the display offset.
void ClipToView(Engine& e);

}  // namespace tsl::vnDraw
