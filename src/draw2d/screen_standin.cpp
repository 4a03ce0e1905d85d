// Stand-in for the 2D screen: the back buffer is system memory, presenting hands it to the host.
#include "draw2d/screen_standin.h"
#include "draw2d/screen/screen.h"

#include <algorithm>
#include <string>

#include "draw2d/blits/fills.h"
#include "engine.h"
#include "shell/shell_links.h"
#include "shell/win_main.h"

namespace tsl::vnDraw {
namespace {

// Larger back buffers than this are refused as a display mode would be.
constexpr int kMaxScreenSide = 8192;

// A progress line of the set-up; its text comes with the 2D text drawing.
void ProgressLine(Engine& e, const char* /*text*/) {
  ClearBackBuffer(e);
  Present(e);
}

}  // namespace

int Screen(Engine& e) {
  ShellState& s = e.shell;
  ScreenStandIn& scr = e.draw2d.screen;
  int w = s.settings.screenWidth;
  int h = s.settings.screenHeight;
  if (w == -1) {
    const plat::Desktop desk = e.host.GetDesktop();
    w = s.window.desktopScreenWidth > 0 ? s.window.desktopScreenWidth : desk.width;
    h = s.window.desktopScreenHeight > 0 ? s.window.desktopScreenHeight : desk.height;
  }
  if (w < 1 || h < 1 || w > kMaxScreenSide || h > kMaxScreenSide) {
    return 0;
  }
  scr.bitsPerPixel = s.settings.color32 != 0 ? 32 : 16;
  scr.width = w;
  scr.height = h;
  scr.pitch = w * (scr.bitsPerPixel / 8);
  scr.pixels.assign(static_cast<size_t>(scr.pitch) * h, 0);
  s.screenWidth = w;
  s.screenHeight = h;
  if (s.window.windowWidth <= 0) {
    s.window.windowWidth = w;
    s.window.windowHeight = h;
  }

  // Direct3D finds no device and the font list is the text drawing's: nothing to set up yet.
  ProgressLine(e, "Initializing... Sound");
  ProgressLine(e, "Initializing... Music");
  ProgressLine(e, "Initializing... CD");
  ProgressLine(e, "Initializing... System");
  vnSystem::Init(e);
  s.inputReady = 1;
  ProgressLine(e, "Initializing... Joystick");
  vnSystem::InitJoysticks(e);
  ProgressLine(e, "Initializing... OK");
  return 1;
}

uint32_t Present(Engine& e) {
  const ScreenStandIn& scr = e.draw2d.screen;
  if (!scr.pixels.empty()) {
    if (e.runtime.eventStep.outside.vsyncMode != 0) e.host.WaitForRefresh();
    plat::FrameView f;
    f.pixels = scr.pixels.data();
    f.width = scr.width;
    f.height = scr.height;
    f.pitch = scr.pitch;
    f.format = scr.bitsPerPixel == 32 ? plat::PixelFormat::X8R8G8B8 : plat::PixelFormat::R5G6B5;
    f.source = {0, 0, scr.width, scr.height};
    e.host.PresentFrame(f);
  }
  return e.host.TimeGetTime();
}

void ShowError(Engine& e, std::string_view message, std::string_view /*method*/) {
  e.host.MessageBox(e.shell.mainWindow, message, kCaption, plat::MsgBoxStyle::Warning);
}

int GetDesktopDepth(Engine& e) {
  return e.host.GetDesktop().bitsPerPixel;
}

void Shutdown(Engine& e) {
  e.draw2d.screen.pixels.clear();
  e.draw2d.screen.pixels.shrink_to_fit();
}

}  // namespace tsl::vnDraw
