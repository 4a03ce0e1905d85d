// The draw-object table: images loaded into surfaces, blank surfaces, textures, colour keys, and
// the repair of lost surfaces. Objects are named by their index; an index outside the table or
// an entry without a surface makes these routines do nothing (or fail) rather than crash.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine_fwd.h"

namespace plat {
class Surface;
}

namespace tsl::vnDraw {

// Memory kinds of the loads and creations; any other value means system memory.
inline constexpr int kSystemMemory = 1;
inline constexpr int kVideoMemory = 2;
inline constexpr int kTextureMemory = 3;

// Index of the new entry (4 to 1023); 0 on failure. *is32bit (when given): 1 when the image came
// from the program's resources or a PNG file as a 32-bit bitmap.
int LoadObject(Engine& e, std::string_view name, int kind, int* is32bit = nullptr);
// Reloads entry `object` from the image `name`: 1 done, 0 failed.
int SwapObject(Engine& e, int object, std::string_view name, int kind);
// Index of a new blank entry ("*"); 0 on failure. The pixels are undefined.
int CreateObject(Engine& e, int width, int height, int kind);
void ReleaseObject(Engine& e, int object);
void RestoreSurfaces(Engine& e);

// The texture of an image; 0 when it cannot be made. *hasAlpha: the texture keeps its own alpha
// (from its 32-bit image or its mask image).
int LoadTexture(Engine& e, std::string_view name, int* hasAlpha);
// The texture key value from channels 0 to 1.
void ColorFromRGB(Engine& e, float red, float green, float blue);
// Alpha of a texture: opaque where the colour differs from the texture key value; 1 done, 0 failed.
int AlphaFromColorKey(Engine& e, int texture);
// Alpha of a texture from the blue channel of a mask object of its size; 1 done, 0 failed.
int AlphaFromMask(Engine& e, int texture, int mask);

// The surface's pixel value for a COLORREF, or for -1 the value of its top-left pixel; -1 (all
// bits) when the surface cannot be locked.
uint32_t ColorMatch(Engine& e, uint32_t colour, plat::Surface* surface);
uint32_t ColorMatch(Engine& e, uint32_t colour, int object);
// The surface's source colour key := ColorMatch(colour).
void SetColorKey(Engine& e, plat::Surface* surface, uint32_t colour);
// Key colour := colour; the surface's source key := ColorMatch(colour).
void SetDefaultColorKey(Engine& e, int object, uint32_t colour);
// Key colour := -1; the surface's source key := its top-left pixel.
void SetColorKeyFromPixel(Engine& e, int object);
// The object's key colour alone, its surface untouched.
void SetKeyColor(Engine& e, int object, uint32_t colour);
// The source colour key of an object's surface (low and high value).
void SetSurfaceColorKey(Engine& e, int object, uint32_t surfaceValue);
// The top-left pixel of an object read through a device context of its surface; false when no
// device context can be had.
bool TopLeftPixel(Engine& e, int object, uint32_t& colour);

}  // namespace tsl::vnDraw
