// The 2D screen until the 2D drawing lands: a back buffer of plain pixels, presented whole, and
// the screen set-up's progress lines shown as frames without text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine_fwd.h"

namespace tsl {

struct ScreenStandIn {
  std::vector<uint8_t> pixels;  // rows of `pitch` bytes; empty: no back buffer
  int width = 0;
  int height = 0;
  int pitch = 0;
  int bitsPerPixel = 16;
  int nextObject = 1;  // draw objects are only numbered
};

}  // namespace tsl

namespace tsl::vnDraw {

// Makes the back buffer at the screen size, then runs the initialisations of the set-up, each
// after its progress line. 1 on success, 0 when no back buffer can be made.
int Screen(Engine& e);
void ClearBackBuffer(Engine& e);
// Shows the back buffer (after the display refresh when vertical sync is on); returns the time.
uint32_t Present(Engine& e);
// The library layers' error routine: the message alone, the caption, the warning icon.
void ShowError(Engine& e, std::string_view message, std::string_view method);
int GetDesktopDepth(Engine& e);
void RestoreSurfaces(Engine& e);
int CreateObject(Engine& e, int width, int height, int kind);
int LoadObject(Engine& e, std::string_view name, int kind);
void ReleaseObject(Engine& e, int object);
void Shutdown(Engine& e);

}  // namespace tsl::vnDraw
