// Stands in for the script interpreter's line loop until it lands: a script runs no lines.
#include "runtime/script_run.h"

namespace tsl {

void RunScript(Engine&, int) {}

}  // namespace tsl
