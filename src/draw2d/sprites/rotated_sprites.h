// The rotating sprite kinds: the current frame turned by dAngle (clockwise as it grows), and turned
// and zoomed by dZoom percent. They write dAngle back masked and dZoom back clamped.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void DrawRot32(Engine& e, int ev);
void DrawRot16(Engine& e, int ev);
// dZoom clamped to 1 .. 100.
void DrawRotZoom32(Engine& e, int ev);
void DrawRotZoom16(Engine& e, int ev);
// dZoom clamped to 0 .. 100; blended or added by dBlend percent.
void DrawRotZoomAlpha32(Engine& e, int ev);
void DrawRotZoomAlpha16(Engine& e, int ev);
void DrawRotZoomAdd32(Engine& e, int ev);
void DrawRotZoomAdd16(Engine& e, int ev);

}  // namespace tsl
