// The scene loader: one pass of a scene change at a time, the work after the last pass, and the
// teardown of the current scene.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// One loader pass: 0 go on next pass, 1 the scene is loaded, -1 failed (no event data file, or its
// event data did not load).
int LoadSceneStep(Engine& e);
// The post-load work after LoadSceneStep returned 1: flats, kept locals, transparent colour, the
// restore of a saved state and the clip rectangle.
void FinishSceneLoad(Engine& e);
// Releases everything the current scene loaded; safe on a half-built scene and when called twice.
void ReleaseScene(Engine& e);

}  // namespace tsl
