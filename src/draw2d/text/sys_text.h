// One line of the 8x8 system font.
#pragma once

#include <string_view>

#include "engine_fwd.h"

namespace tsl {

// The line at (x, y) of the back buffer, led by glyph 0x7F.
void DrawSysText(Engine& e, int x, int y, std::string_view text);

}  // namespace tsl
