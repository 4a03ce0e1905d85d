// The display object: the cooperative level, the display modes, the capabilities, the clipper,
// the pixel format of a surface, the vertical blank and the scan line (from the host's refresh
// clock), and the present, which hands the back buffer to the host. Every call the engine has a
// failure branch for asks the fault registry first, so each failure path can be driven.
//
// Display modes: any size at 16 or 32 bits. Every other depth is refused, because the engine's
// drawing exists only for 16- and 32-bit pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/host.h"
#include "platform/surfaces.h"

namespace plat {

enum class DisplayResult {
  Ok,
  Failed,
  InvalidMode,
  InvalidParams,
  VerticalBlankInProgress,  // GetScanLine inside the blank: a failure result with a line
};

enum class Cooperation { Normal, FullScreenExclusive };

// Capability bits the engine tests.
enum DisplayCapBits : uint32_t {
  kDisplayCaps3D = 1,
  kDisplayCapsBltStretch = 2,
};
enum DisplaySurfaceCapBits : uint32_t {
  kDisplaySurfaceCaps3DDevice = 1,
};

struct DisplayCaps {
  uint32_t caps = 0;
  uint32_t surfaceCaps = 0;
  uint32_t videoMemoryFree = 0;
};

struct DisplayPixelFormat {
  int bitsPerPixel = 0;
  uint32_t redMask = 0;
  uint32_t greenMask = 0;
  uint32_t blueMask = 0;
};

// A display driver as the enumeration reports it; 0 is the primary display driver.
struct DisplayDriver {
  int id = 0;
};

// Calls `callback` for each display driver until it returns false. There is one driver.
using DisplayDriverCallback = bool (*)(const DisplayDriver& driver, void* context);
void EnumerateDisplayDrivers(DisplayDriverCallback callback, void* context);

class DisplayDevice {
 public:
  // The display object of a driver; null when it cannot be made (fault "DirectDrawCreate").
  static std::unique_ptr<DisplayDevice> Create(Host& host, const DisplayDriver& driver = {});

  explicit DisplayDevice(Host& host) : host_(host) {}
  DisplayDevice(const DisplayDevice&) = delete;
  DisplayDevice& operator=(const DisplayDevice&) = delete;

  DisplayResult SetCooperativeLevel(Window w, Cooperation c);
  // Refresh 0 is the display's default rate.
  DisplayResult SetDisplayMode(int width, int height, int bitsPerPixel, int refreshHz);
  DisplayResult RestoreDisplayMode();
  // The driver's and the emulation's capabilities; on failure both are zero.
  DisplayResult GetCaps(DisplayCaps* driver, DisplayCaps* emulation);

  // The size and format of the display: the mode set, or the desktop.
  Point DisplaySize() const;
  // False when the display's depth has no surface format.
  bool DisplayFormat(SurfaceFormat* out) const;

  DisplayResult CreateClipper();
  DisplayResult SetClipperWindow(Window w);
  // Attaches the clipper to the primary surface.
  DisplayResult SetClipper(const Surface& primary);
  void ReleaseClipper();
  bool Clipped() const { return clipped_; }

  DisplayResult GetPixelFormat(const Surface& s, DisplayPixelFormat* out);

  // Returns at the start of the next vertical blank.
  DisplayResult WaitForVerticalBlank();
  // The line being scanned; VerticalBlankInProgress (with the line) inside the blank.
  DisplayResult GetScanLine(uint32_t* line);
  DisplayResult FlipToGDISurface();

  // The primary's blit of `source` of the back buffer onto the window's client area: hands the
  // back buffer to the host, which scales it to the client area (the clipper's bounds).
  // SurfaceLost when the surfaces were lost.
  SurfaceResult PresentBlt(Surfaces& surfaces, Surface& primary, Surface& back, const Rect& source);

 private:
  Host& host_;
  Cooperation cooperation_ = Cooperation::Normal;
  Window window_ = kNoWindow;
  bool modeSet_ = false;
  int modeWidth_ = 0;
  int modeHeight_ = 0;
  int modeDepth_ = 0;
  bool clipper_ = false;
  bool clipperWindow_ = false;
  bool clipped_ = false;
};

// Declares the failable display calls; the host calls this once.
void RegisterDisplayFaults(FaultRegistry& faults);

}  // namespace plat
