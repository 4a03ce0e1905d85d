// Stands in for the emitter routines until the particle subsystem lands: emitters do nothing.
#include "runtime/kind_routines.h"

namespace tsl {

void UpdateParticleEmitter(Engine&, int) {}
void DrawParticleEmitter(Engine&, int) {}

}  // namespace tsl
