// Runs the engine on a host until its message loop ends.
#pragma once

#include <string>

#include "platform/host.h"

namespace tsl {

// optionText: the arguments joined with single blanks; commandLine: the program path and the
// arguments. Returns the entry point's result (0).
int RunEngine(plat::Host& host, const std::string& optionText, const std::string& commandLine);

}  // namespace tsl
