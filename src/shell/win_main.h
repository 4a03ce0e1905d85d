// The entry point of the engine and the procedure of its main window.
#pragma once

#include <cstdint>
#include <string>

#include "engine.h"

namespace tsl {

inline constexpr char kCaption[] = "Tessaline v2.6.6";

int WinMain(Engine& e, const std::string& optionText, const std::string& commandLine,
            int showCommand);
intptr_t WindowProc(void* context, plat::Window w, plat::Msg msg, uintptr_t wparam,
                    intptr_t lparam);
void RunStart(Engine& e);
void RunFrame(Engine& e);

}  // namespace tsl
