// The one object that holds all engine state, with one member per subsystem, and the host it runs
// on. Large: create it on the heap.
#pragma once

#include "draw2d/draw2d_state.h"
#include "draw3d/draw3d_state.h"
#include "particles/particle_state.h"
#include "platform/host.h"
#include "runtime/runtime_state.h"
#include "shell/shell_state.h"
#include "sound/sound_state.h"

namespace tsl {

struct Engine {
  explicit Engine(plat::Host& h) : host(h) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  plat::Host& host;
  ShellState shell;
  RuntimeState runtime;
  Draw2dState draw2d;
  ParticleState particles;
  Draw3dState draw3d;
  SoundState sound;
};

}  // namespace tsl
