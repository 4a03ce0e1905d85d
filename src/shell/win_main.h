// The entry point of the engine, the procedure of its main window and the two main states of the
// message loop.
#pragma once

#include <cstdint>
#include <string>

#include "engine.h"

namespace tsl {

inline constexpr char kCaption[] = "Tessaline v2.6.6";

// optionText: the argument text; commandLine: the program path and the arguments.
int WinMain(Engine& e, const std::string& optionText, const std::string& commandLine,
            int showCommand);
intptr_t WindowProc(void* context, plat::Window w, plat::Msg msg, uintptr_t wparam,
                    intptr_t lparam);
void OnKeyDown(Engine& e, int vk);
void OnActivate(Engine& e, int active);

void RunStart(Engine& e);
void InitEngine(Engine& e);
void RunFrame(Engine& e);

}  // namespace tsl
