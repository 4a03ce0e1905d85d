// The start-up progress lines: a black back buffer with one line of text at its bottom left.
#pragma once

#include <string_view>

#include "engine_fwd.h"

namespace tsl::vnDraw {

// Draws `text` (Shift-JIS) at (4, back-buffer height - 13) in dark grey, bold 12-pixel text.
void DrawProgressText(Engine& e, std::string_view text);
// Clears the back buffer, draws the text and presents it.
void ProgressLine(Engine& e, std::string_view text);

}  // namespace tsl::vnDraw
