// The `tessaline` program: the engine on a real SDL window.
#include <cstdio>
#include <string>

#include "platform/program_dir.h"
#include "platform/sdl/sdl_host.h"
#include "shell/run_engine.h"

// The system libraries under SDL (X11, D-Bus, video drivers loaded and unloaded at run time) keep
// allocations until exit, so a sanitizer build of this program does not look for leaks; the engine's
// own leaks are found through the test host, which runs the same engine without them.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  std::string options;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) options += ' ';
    options += argv[i];
  }
  const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "tessaline";
  // The engine takes the program path from the command line up to a blank outside quotes.
  std::string commandLine =
      program.find(' ') != std::string::npos ? "\"" + program + "\"" : program;
  if (!options.empty()) commandLine += " " + options;

  plat::SdlHost host;
  if (!host.Ok()) {
    const std::string line = "tessaline: cannot start SDL: " + host.InitError() + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 1;
  }
  host.SetProgramDir(plat::ProgramDirFromArgv0(argc > 0 ? argv[0] : nullptr));
  tsl::RunEngine(host, options, commandLine);
  return 0;
}
