// The scene map a map layer shows: b[0] of its body numbers the scene's maps in list order.
#pragma once

#include "engine_fwd.h"
#include "runtime/scene_files/map_file.h"

namespace tsl {

// The map of map layer ev; null when ev is no event or b[0] names no map of the scene.
const MapObject* LayerMap(Engine& e, int ev);

}  // namespace tsl
