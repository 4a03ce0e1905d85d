// Stands in for the layer drawers and the emitter routines until the 2D drawing and particle
// subsystems land: layers and emitters do nothing.
#include "runtime/kind_routines.h"

namespace tsl {

void DrawLayer(Engine&, int) {}
void DrawMapLayer(Engine&, int) {}
void DrawZSortedLayer(Engine&, int) {}
void DrawYSortedLayer(Engine&, int) {}
void UpdateParticleEmitter(Engine&, int) {}
void DrawParticleEmitter(Engine&, int) {}

}  // namespace tsl
