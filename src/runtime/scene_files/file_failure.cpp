/*
 * Shows scene file warnings; a failure also sets quitFlag, after the box call returns, and the
 * caller must still stop loading itself.
 */
#include "runtime/scene_files/file_failure.h"

#include "engine.h"
#include "shell/win_main.h"

namespace tsl {

void ShowDataWarning(Engine& e, std::string_view sjisText) {
  e.host.MessageBox(e.shell.mainWindow, sjisText, kCaption, plat::MsgBoxStyle::Warning);
}

void ReportFileFailure(Engine& e, std::string_view sjisText) {
  ShowDataWarning(e, sjisText);
  e.shell.quitFlag = 1;
}

}  // namespace tsl
