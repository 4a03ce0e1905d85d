/*
 * Fills the start-up settings in two passes that share e.shell.settings. ApplySceneSettings takes
 * the numbers held in the scene-0 records, and ApplyLateOptions then overwrites just the fields
 * for which an option was given, so it has to run second for the options to win. The offset
 * options go straight to the event step's state.
 */
#include "shell/settings.h"

#include "engine.h"
#include "runtime/scene_files/scene_list.h"
#include "shell/math/angle_resolution.h"

namespace tsl {

void ApplySceneSettings(Engine& e) {
  StartupSettings& st = e.shell.settings;
  for (const SceneRecord& r : e.runtime.scene.sceneList) {
    if (r.scene != 0) continue;
    const int value = ParseDecimal(RecordName(r));
    switch (r.kind) {
      case kSettingWidth:
        st.screenWidth = value;
        break;
      case kSettingHeight:
        st.screenHeight = value;
        break;
      case kSettingStartMode:
        st.startMode = value;
        break;
      case kSettingColor32:
        st.color32 = value != 0 ? 1 : 0;
        break;
      case kSettingFull3D:
        st.full3DMode = value;
        break;
      case kSettingAngleUnits:
        st.angleUnits = value;
        SetAngleResolution(e.shell.angles, value);
        break;
      default:  // the title (applied later), 30000 and other kinds: nothing here
        break;
    }
  }
}

void ApplyLateOptions(Engine& e) {
  const LaunchOptions& o = e.shell.options;
  StartupSettings& st = e.shell.settings;
  if (o.full3d >= 0) st.full3DMode = o.full3d;
  // Zero and negative sizes count as not given, so an option cannot select the desktop size of -1.
  if (o.widthOption > 0) st.screenWidth = o.widthOption;
  if (o.heightOption > 0) st.screenHeight = o.heightOption;
  if (o.hasOffsetX) e.runtime.eventStep.outside.sOffsX = o.sOffs_X;
  if (o.hasOffsetY) e.runtime.eventStep.outside.sOffsY = o.sOffs_Y;
  if (o.colorRequest == 1) st.color32 = 0;
  if (o.colorRequest == 2) st.color32 = 1;
}

}  // namespace tsl
