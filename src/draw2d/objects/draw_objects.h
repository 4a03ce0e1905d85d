// The draw-object table: images loaded into surfaces, blank surfaces, textures, colour keys, and
// the repair of lost surfaces.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine_fwd.h"

namespace tsl::vnDraw {

// Index of the new entry (4 to 1023); 0 on failure. *is32bit (when given): 1 when the image came
// as a 32-bit bitmap.
int LoadObject(Engine& e, std::string_view name, int kind, int* is32bit = nullptr);
int CreateObject(Engine& e, int width, int height, int kind);
void ReleaseObject(Engine& e, int object);
void RestoreSurfaces(Engine& e);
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

}  // namespace tsl::vnDraw
