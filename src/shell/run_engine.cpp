#include "shell/run_engine.h"

#include <memory>

#include "engine.h"
#include "shell/win_main.h"

namespace tsl {

int RunEngine(plat::Host& host, const std::string& optionText, const std::string& commandLine) {
  auto engine = std::make_unique<Engine>(host);
  const int result = WinMain(*engine, optionText, commandLine, plat::kShowDefault);
  // Nothing may reach into the engine once it is gone.
  host.SetEventImageSource(nullptr);
  return result;
}

}  // namespace tsl
