// Bringing the back buffer to the window by the vertical-sync mode.
#include <cstdint>

#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"
#include "engine.h"
#include "platform/display_device.h"

namespace tsl::vnDraw {
namespace {

// Reads of the scan line one wait may make. A display whose scan line never reaches the target
// nor wraps (its reads fail, so every one gives 0) would hold the thread for ever; after this many
// reads the wait ends and later presents of mode 2 wait no more. A working scan line ends every
// wait within one refresh, far below this.
constexpr int kScanLineReadLimit = 1 << 22;
constexpr int kCalibrationWraps = 10;
constexpr uint32_t kCalibrationSleepMs = 100;

uint32_t ReadScanLine(plat::DisplayDevice& device) {
  uint32_t line = 0;
  // A failed read (the blank included) counts as line 0.
  return device.GetScanLine(&line) == plat::DisplayResult::Ok ? line : 0;
}

// The primary's blit of the back buffer onto the client rectangle; a lost surface is repaired
// and this frame is not shown.
void Blit(Engine& e) {
  ScreenState& d = e.draw2d.display;
  if (!d.device || !d.surfaces || d.primary == nullptr || d.realBackBuffer == nullptr) return;
  // The client rectangle is the whole client area on our hosts, which scale to it.
  const plat::SurfaceResult r =
      d.device->PresentBlt(*d.surfaces, *d.primary, *d.realBackBuffer, d.presentSource);
  if (r == plat::SurfaceResult::SurfaceLost) RestoreSurfaces(e);
}

// The first present of mode 2: the target line from ten wraps of the beam.
void CalibrateScanLine(Engine& e, uint32_t previous) {
  ScreenState& d = e.draw2d.display;
  plat::DisplayDevice& device = *d.device;
  int wraps = 0;
  int reads = 0;
  while (true) {
    if (++reads > kScanLineReadLimit) {
      d.scanLineStalled = true;
      return;
    }
    const uint32_t line = ReadScanLine(device);
    if (line < previous) {
      e.host.Sleep(kCalibrationSleepMs);
      if (++wraps == kCalibrationWraps) break;
      reads = 0;
    }
    previous = line;
  }
  d.lastScanLine = previous;
  if (d.lastScanLine < d.targetScanLine) d.targetScanLine = d.lastScanLine;
}

// Busy-waits until the beam is at or past the target line, or has wrapped since the wait began.
void WaitForScanLine(Engine& e) {
  ScreenState& d = e.draw2d.display;
  plat::DisplayDevice& device = *d.device;
  const uint32_t start = ReadScanLine(device);
  for (int reads = 0; !d.scanLineStalled; reads += 2) {
    if (reads >= kScanLineReadLimit) {
      d.scanLineStalled = true;
      return;
    }
    if (ReadScanLine(device) >= d.targetScanLine) return;
    if (ReadScanLine(device) < start) return;
  }
}

uint32_t PresentScanLine(Engine& e) {
  ScreenState& d = e.draw2d.display;
  if (!d.scanLineStalled) {
    if (d.targetScanLine == 0) {
      int width = 0;
      int height = 0;
      GetDesktopSize(e, &width, &height);
      d.targetScanLine = static_cast<uint32_t>(height);
      const uint32_t first = ReadScanLine(*d.device);
      Blit(e);
      CalibrateScanLine(e, first);
    }
    WaitForScanLine(e);
  }
  const uint32_t t = e.host.TimeGetTime();
  Blit(e);
  return t;
}

}  // namespace

void PaintWindow(Engine& e) {
  Blit(e);
}

uint32_t Present(Engine& e) {
  ScreenState& d = e.draw2d.display;
  if (!d.device) return e.host.TimeGetTime();
  switch (d.vsyncMode) {
    case 1: {
      if (d.device->WaitForVerticalBlank() != plat::DisplayResult::Ok) return 0;
      const uint32_t t = e.host.TimeGetTime();
      Blit(e);
      return t;
    }
    case 2:
      return PresentScanLine(e);
    case 3:
      Blit(e);
      // Without the compositor's flush the frame is shown as mode 0 shows it.
      if (e.shell.dwmFlushBound) e.host.WaitForRefresh();
      return e.host.TimeGetTime();
    default: {
      const uint32_t t = e.host.TimeGetTime();
      Blit(e);
      return t;
    }
  }
}

}  // namespace tsl::vnDraw
