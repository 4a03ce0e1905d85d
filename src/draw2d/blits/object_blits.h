// The clipped 1 : 1 blits between draw objects and onto the back buffer, and the copy of a
// back-buffer rectangle into the work object. All clip to the clip rectangle.
#pragma once

#include "engine_fwd.h"

namespace tsl::vnDraw {

void BlitToObject(Engine& e, int target, int source, int x, int y, int sl, int st, int sr, int sb);
void BlitToObjectKeyed(Engine& e, int target, int source, int x, int y, int sl, int st, int sr,
                       int sb);
void BlitToScreen(Engine& e, int source, int x, int y, int sl, int st, int sr, int sb);
void BlitToScreenKeyed(Engine& e, int source, int x, int y, int sl, int st, int sr, int sb);
// The back-buffer rectangle, clipped, into the work object so that work pixel (0, 0) stands for
// back-buffer pixel (left, top) whatever part was clipped.
void CopyBackToWork(Engine& e, int left, int top, int right, int bottom);

}  // namespace tsl::vnDraw
