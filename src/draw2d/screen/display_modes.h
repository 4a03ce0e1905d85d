// The full-screen display-mode rules: the game's own mode, then its fallback depths, then
// substitute modes for small games, each with the window size the picture is stretched to.
#pragma once

#include <array>
#include <functional>

namespace tsl::vnDraw {

struct DisplayModeRequest {
  int width = 0;  // the back buffer's size
  int height = 0;
  int bitsPerPixel = 0;                 // the depth asked for (16 or 32)
  std::array<int, 2> fallbackDepths{};  // 0 = none
  int windowWidth = 0;                  // the client size the back buffer is presented on
  int windowHeight = 0;
};

struct DisplayModeOutcome {
  bool set = false;
  int bitsPerPixel = 0;  // the depth of the mode set (the request's when none was)
  int windowWidth = 0;
  int windowHeight = 0;
};

// Sets a mode (width, height, depth, refresh rate; 0 = the default rate); true when it was set.
using TryDisplayMode = std::function<bool(int width, int height, int bitsPerPixel, int refreshHz)>;

// Tries the modes in order until one is set. A depth the drawing cannot handle (neither 16 nor
// 32 bits) is never tried; a substitute mode that is refused leaves the window size as it was.
DisplayModeOutcome ChooseDisplayMode(const DisplayModeRequest& request, const TryDisplayMode& set);

}  // namespace tsl::vnDraw
