// Stands in for the event-control commands' InitEvent until they land: nothing is reset.
#include "runtime/init_event.h"

namespace tsl {

void InitEvent(Engine&, int) {}

}  // namespace tsl
