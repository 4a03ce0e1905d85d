// The clip rectangle that bounds all 2D drawing, and its setters.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// The width and height settings; the back buffer's size in the desktop-size mode (width -1),
// where the settings would leave an empty clip and an empty fill.
void GameScreenSize(Engine& e, int& width, int& height);

}  // namespace tsl

namespace tsl::vnDraw {

// Clip := the rectangle limited to the back buffer (not ordered: an inverted clip draws nothing).
void SetClipRect(Engine& e, int left, int top, int right, int bottom);
// Clip := the scene's view rectangle moved by the display offset.
void ClipToView(Engine& e);
// Clip := the view intersected with a rectangle in view coordinates, moved by the display offset.
void ClipToViewRect(Engine& e, int left, int top, int right, int bottom);

}  // namespace tsl::vnDraw
