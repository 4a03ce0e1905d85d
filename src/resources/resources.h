// The program's own resources, compiled in: the bitmap "SYSFONT" and the icon "MAIN".
#pragma once

#include <optional>
#include <string_view>

#include "draw2d/image_files/dib_image.h"

namespace tsl::resources {

// A fresh copy of the bitmap resource of that name; names compare without regard to ASCII case,
// as resource names do. Unknown names (paths among them) give nullopt.
std::optional<DibImage> LoadBitmapResource(std::string_view name);

// The icon resource of that name as a 32-bit image whose byte 3 is the alpha.
std::optional<DibImage> LoadIconResource(std::string_view name);

// The resources themselves.
DibImage SysFontBitmap();  // 128 x 48, 8 bits, index 0 black and 1 white; 16 x 6 glyphs from 0x20
DibImage MainIcon();       // 32 x 32

}  // namespace tsl::resources
