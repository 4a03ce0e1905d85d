// Stand-in for the save files: writes refuse and reads fail, as with a file that cannot be opened;
// the callers show their messages.
#include "runtime/save/save_standin.h"

namespace tsl {

int WriteTempSaveOnce(Engine& /*e*/) {
  return 0;
}

int WriteSaveFile(Engine& /*e*/, std::string_view /*name*/) {
  return 0;
}

int ReadSaveFile(Engine& /*e*/, std::string_view /*name*/) {
  return 0;
}

}  // namespace tsl
