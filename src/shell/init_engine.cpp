// The engine initialisation of the first start pass: the routine tables, the angle tables, the
// engine's draw objects and the defaults of a game.
#include <algorithm>

#include "draw2d/draw_fn_table.h"
#include "draw2d/layers/map_draw_table.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"
#include "runtime/event_kinds.h"
#include "runtime/move_kinds.h"
#include "runtime/scene_files/scene_list.h"
#include "runtime/vars/variable_tables.h"
#include "shell/math/direction_tables.h"
#include "shell/math/sine_tables.h"
#include "shell/settings.h"
#include "shell/shell_links.h"
#include "shell/tune_library.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

void ClearSceneHoldings(SceneData& scene) {
  scene.events.clear();
  scene.header = {};
  scene.trailer = {};
  scene.pools.clear();
  scene.maps.clear();
  scene.text = {};
  scene.saveNameRecords.clear();
  scene.messageListRecords.clear();
  scene.keep = {};
}

void RegisterTables(Engine& e) {
  RegisterEventKindRoutines(e);
  // The particle draw styles and the particle motions come with their subsystem (their tables
  // stay empty until then).
  if (e.shell.settings.color32 != 0) {
    RegisterDrawFnTable32(e);
  } else {
    RegisterDrawFnTable16(e);
  }
  RegisterMapDrawTable(e);
  RegisterMoveKinds(e);
  RegisterCommands(e);
  RegisterVariableGetters(e);
  RegisterVariableSetters(e);
}

// The title records of scene 0: the last one stays.
void ApplyWindowTitle(Engine& e) {
  for (const SceneRecord& r : e.runtime.scene.sceneList) {
    if (r.scene == 0 && r.kind == kSettingTitle) {
      e.host.SetWindowText(e.shell.mainWindow, RecordName(r));
    }
  }
}

void ClearMouseLatches(MouseState& m) {
  m.sMse_LC = m.sMse_RC = m.sMse_LP = m.sMse_RP = m.sMse_LD = m.sMse_RD = 0;
}

}  // namespace

void InitEngine(Engine& e) {
  ShellState& s = e.shell;
  s.quitFlag = 0;
  s.screenErrorFlag = 0;
  s.released = 0;
  ClearSceneHoldings(e.runtime.scene);

  e.runtime.randomSeed = 1;
  e.runtime.random.Seed(1);
  RegisterTables(e);
  BuildDirectionTables(s.angles);
  FillSineTables(s.angles);

  s.tileScrollWidth = s.screenWidth;  // the back buffer's width also when the setting is -1
  // Square with the longer screen side, so a tall screen's blends stay inside it.
  const int workSide = std::max(s.screenWidth, s.screenHeight);
  e.draw2d.objects.workObject = vnDraw::CreateObject(e, workSide, workSide, 1);
  e.draw2d.objects.sysFontObject = vnDraw::LoadObject(e, "SYSFONT", 2);
  if (s.quitFlag != 0) return;

  s.loadingFlag = 1;
  s.currentScene = 1;
  s.loadRequest = 0;
  s.saveRequest = 0;
  s.timing.sRefrsh = 1;
  e.runtime.eventStep.outside.sFrmSkp = 0;
  s.sLoadIf = 0;
  s.sScrOut = 0;
  s.sHitCom = 0.999f;
  s.drawColor = 0;
  s.timing.sSleepT = 13;
  ClearMouseLatches(s.mouse);
  std::fill(std::begin(e.runtime.vars.backstops.replayFlags),
            std::end(e.runtime.vars.backstops.replayFlags), 0);
  ResetPadTable(e);
  std::fill(std::begin(e.runtime.vars.globals), std::end(e.runtime.vars.globals), 0);

  ApplyWindowTitle(e);
  // The fade flat needs the 3D drawing, which is off.
  if (s.options.vsyncLock != 0) e.draw2d.display.vsyncMode = 0;
  ReadyTuneLibrary(e);
}

}  // namespace tsl
