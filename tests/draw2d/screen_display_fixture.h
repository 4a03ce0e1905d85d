// A screen that presents: the test back buffer of screen_fixture.h plus the display object and a
// primary surface of the same size, so Present reaches the host as after the screen set-up.
#pragma once

#include <cstdlib>
#include <memory>

#include "draw2d/draw2d_state.h"
#include "draw2d/screen_fixture.h"
#include "engine.h"
#include "platform/display_device.h"

namespace tsl::test {

inline void MakeTestDisplay(Engine& e, plat::SurfaceFormat f, int w, int h) {
  MakeTestScreen(e, f, w, h);
  ScreenState& d = e.draw2d.display;
  d.device = std::make_unique<plat::DisplayDevice>(e.host);
  plat::SurfaceDesc desc;
  desc.role = plat::SurfaceRole::Primary;
  desc.format = f;
  desc.width = w;
  desc.height = h;
  if (d.surfaces->Create(desc, &d.primary) != plat::SurfaceResult::Ok) std::abort();
  WindowState& win = e.shell.window;
  win.windowWidth = w;
  win.windowHeight = h;
  win.clientRect = {win.clientX, win.clientY, win.clientX + w, win.clientY + h};
}

}  // namespace tsl::test
