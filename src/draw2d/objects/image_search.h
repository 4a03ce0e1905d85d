// How an image name becomes a bitmap and a surface: the program's bitmap resources, BMP files,
// BMP files behind the byte "Q", PNG files with or without it; and the copy of a bitmap over a
// whole surface.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw2d/objects/object_surfaces.h"
#include "engine_fwd.h"
#include "platform/gdi_bitmaps.h"

namespace tsl::vnDraw {

// The first tries of a load, on the path (program directory + name): a resource named by the
// whole path, a BMP file, a "Q" BMP file. With a bitmap: the image size of entry `object` := the
// bitmap's, the surface made by the size rules (final size through width and height) with the
// bitmap stretched over it. Null when no bitmap was found or no surface could be made.
plat::Surface* CreateSurfaceFromBitmap(Engine& e, std::string_view path, uint16_t* width,
                                       uint16_t* height, int kind, const TextureFlags& flags,
                                       const TextureFormat* textureFormat, int object);

// A surface sized for the bitmap by the size rules (final size through width and height); the
// image size of entry `object` := the bitmap's. The bitmap is not copied into it.
plat::SurfaceResult CreateSurfaceForBitmap(Engine& e, const plat::Bitmap& bitmap, int object,
                                           int kind, const TextureFlags& flags,
                                           const TextureFormat* textureFormat, uint16_t* width,
                                           uint16_t* height, plat::Surface** out);

// The program's bitmap resource of that name (names compare ignoring ASCII case); null when none.
plat::BitmapHandle LoadResourceBitmap(std::string_view name);

// A PNG file, or "Q" and a PNG file, as a DIB section; null when unreadable.
plat::BitmapHandle LoadPngBitmap(Engine& e, std::string_view path);

// Draws the bitmap over the whole surface. 0 done; E_FAIL when either is missing, otherwise the
// result code of getting the surface's device context.
uint32_t CopyBitmap(Engine& e, const plat::Bitmap* bitmap, plat::Surface* surface);

}  // namespace tsl::vnDraw
