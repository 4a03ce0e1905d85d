// Include events: an event of kind 5 stands for `count` records, from `first` on, of another
// event data file, which replace it and the events after it.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Replaces every include event of the scene's event array, in index order; include events among
// the copied records are resolved when the walk reaches them. An include file that cannot be
// opened or does not fit, or a range outside either file, stops the walk with a warning (a range
// also shows the include file's name first) and the quit flag.
void ResolveIncludeEvents(Engine& e);

}  // namespace tsl
