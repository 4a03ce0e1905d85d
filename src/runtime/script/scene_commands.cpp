#include "runtime/script/scene_commands.h"
#include "draw2d/blits/fills.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"

#include "runtime/script/operands.h"

namespace tsl {

void Cmd_ClearScreen(Engine& e, int, int, int, int, int) {
  vnDraw::ClearBackBuffer(e);
}

// The loader starts with the next pass of the main loop; the rest of this frame runs as usual.
void Cmd_ChangeScene(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t scene = IO(e, run->body, p2, p1);
  if (scene <= 0) return;
  e.shell.currentScene = scene;
  e.shell.loadingFlag = 1;
}

// The program shuts down at the end of the frame, without a message.
void Cmd_Quit(Engine& e, int, int, int, int, int) {
  e.shell.quitFlag = 1;
}

}  // namespace tsl
