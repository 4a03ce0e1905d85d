// Stands in for the sound commands' restart until the sound subsystem lands: no sound plays.
#include "runtime/script/sound_commands.h"

namespace tsl {

void Cmd_SoundRestart(Engine&, int, int, int, int, int) {}

}  // namespace tsl
