// The per-frame routines of the layer kinds (11 to 14) and the emitter kinds (15, 16), which the
// 2D drawing and the particle subsystems provide; the event-kind table calls them by index.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void DrawLayer(Engine& e, int ev);
void DrawMapLayer(Engine& e, int ev);
void DrawZSortedLayer(Engine& e, int ev);
void DrawYSortedLayer(Engine& e, int ev);
void UpdateParticleEmitter(Engine& e, int ev);
void DrawParticleEmitter(Engine& e, int ev);

}  // namespace tsl
