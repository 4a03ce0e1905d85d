// The warnings of the scene's data files: a box owned by the main window (none at start-up) with
// the engine's caption, and the quit flag that ends the program after the current step.
#pragma once

#include <string_view>

#include "engine_fwd.h"

namespace tsl {

// Shows a warning box with a Shift-JIS text; nothing else.
void ShowDataWarning(Engine& e, std::string_view sjisText);

// Shows the warning and sets the quit flag.
void ReportFileFailure(Engine& e, std::string_view sjisText);

}  // namespace tsl
