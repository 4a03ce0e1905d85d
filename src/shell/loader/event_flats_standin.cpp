// Stand-in: no 3D device, so no flats to make or release.
#include "shell/loader/event_flats_standin.h"

namespace tsl {

void CreateEventFlats(Engine& /*e*/) {}

void ReleaseEventFlats(Engine& /*e*/) {}

}  // namespace tsl
