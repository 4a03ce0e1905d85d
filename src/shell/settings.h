// The start-up settings: the scene-0 records of the scene list, then the late options.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Setting kinds of scene-0 records.
enum SettingKind : int {
  kSettingTitle = 10000,
  kSettingWidth = 10100,
  kSettingHeight = 10110,
  kSettingStartMode = 10200,
  kSettingColor32 = 10300,
  kSettingFull3D = 10400,
  kSettingAngleUnits = 11000,
  kSettingNone = 30000,
};

// Every scene-0 record of e.runtime.scene in file order (a later one of a kind wins); the title
// is left to InitEngine.
void ApplySceneSettings(Engine& e);

// "-3d", "-dd", "-ww", "-wh", "-ox", "-oy", then the colour request.
void ApplyLateOptions(Engine& e);

}  // namespace tsl
