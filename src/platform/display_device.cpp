/*
 * Models the display object mostly as recorded state: a mode, a cooperative level and a clipper
 * are kept in members, and pixels reach the host only through PresentBlt. Calls with a registered
 * fault ask host_.Fail before changing that state, so a refused call leaves the object as it was.
 * modeSet_ decides whether DisplaySize and DisplayFormat answer from the recorded mode or from the
 * host's desktop. The clipper has an order: CreateClipper first, then SetClipperWindow and
 * SetClipper, until ReleaseClipper clears it all.
 */
#include "platform/display_device.h"

namespace plat {
namespace {

// What the capabilities report as free video memory: any amount the engine will not run out of.
constexpr uint32_t kVideoMemoryFree = 256u << 20;

// DisplayFormat maps these same two depths, so a mode accepted here also has a surface format.
// Another depth would have to be added in both places and in PresentBlt.
bool DrawableDepth(int bitsPerPixel) {
  return bitsPerPixel == 16 || bitsPerPixel == 32;
}

}  // namespace

// The names must match the strings passed to host_.Fail exactly, because FaultRegistry::Configure
// rejects a rule for a name that was not registered.
void RegisterDisplayFaults(FaultRegistry& faults) {
  faults.Register("DirectDrawCreate", "the display object cannot be made");
  faults.Register("DisplayCooperativeLevel",
                  "the display's cooperative level (window or full screen) is refused");
  faults.Register("SetDisplayMode", "a display mode is refused");
  faults.Register("GetCaps", "the display capabilities cannot be read (no free video memory)");
  faults.Register("CreateClipper", "the clipper cannot be made");
  faults.Register("ClipperSetHWnd", "the clipper cannot be bound to the window");
  faults.Register("SetClipper", "the clipper cannot be attached to the primary surface");
  faults.Register("GetPixelFormat", "the pixel format of a surface cannot be read");
  faults.Register("WaitForVerticalBlank", "the wait for the vertical blank fails");
  faults.Register("FlipToGDISurface", "the flip to the desktop surface fails");
}

void EnumerateDisplayDrivers(DisplayDriverCallback callback, void* context) {
  // With a single driver there is nothing to stop early, so the callback's return value is not
  // used.
  if (callback != nullptr) callback(DisplayDriver{0}, context);
}

std::unique_ptr<DisplayDevice> DisplayDevice::Create(Host& host, const DisplayDriver& driver) {
  // An id other than 0 is refused before the fault is asked, so such a call does not use up a
  // numbered failure.
  if (driver.id != 0 || host.Fail("DirectDrawCreate")) return nullptr;
  return std::make_unique<DisplayDevice>(host);
}

DisplayResult DisplayDevice::SetCooperativeLevel(Window w, Cooperation c) {
  if (host_.Fail("DisplayCooperativeLevel")) return DisplayResult::Failed;
  cooperation_ = c;
  window_ = w;
  return DisplayResult::Ok;
}

DisplayResult DisplayDevice::SetDisplayMode(int width, int height, int bitsPerPixel,
                                            int refreshHz) {
  // The fault comes before the argument checks and answers InvalidMode, as a refused depth does.
  // For example, 640x480 at 8 bits gives InvalidMode, while a width of 0 gives InvalidParams at
  // any depth. The refresh rate is only checked for being negative and is not kept.
  if (host_.Fail("SetDisplayMode")) return DisplayResult::InvalidMode;
  if (width <= 0 || height <= 0 || refreshHz < 0) return DisplayResult::InvalidParams;
  if (!DrawableDepth(bitsPerPixel)) return DisplayResult::InvalidMode;
  // Every size is accepted: the backend scales the picture into the real display.
  modeSet_ = true;
  modeWidth_ = width;
  modeHeight_ = height;
  modeDepth_ = bitsPerPixel;
  return DisplayResult::Ok;
}

DisplayResult DisplayDevice::RestoreDisplayMode() {
  // The old size and depth stay in their members, but they are not read while the flag is false.
  modeSet_ = false;
  return DisplayResult::Ok;
}

DisplayResult DisplayDevice::GetCaps(DisplayCaps* driver, DisplayCaps* emulation) {
  // Clearing comes before the fault check, so a caller that ignores the result still sees zero
  // capabilities and no free memory. Either pointer may be null.
  if (driver != nullptr) *driver = {};
  if (emulation != nullptr) *emulation = {};
  if (host_.Fail("GetCaps")) return DisplayResult::Failed;
  const DisplayCaps caps{kDisplayCaps3D | kDisplayCapsBltStretch, kDisplaySurfaceCaps3DDevice,
                         kVideoMemoryFree};
  if (driver != nullptr) *driver = caps;
  if (emulation != nullptr) *emulation = caps;
  return DisplayResult::Ok;
}

Point DisplayDevice::DisplaySize() const {
  if (modeSet_) return {modeWidth_, modeHeight_};
  // The desktop is asked again on each call, so the answer follows the host until a mode is set.
  const Desktop d = host_.GetDesktop();
  return {d.width, d.height};
}

bool DisplayDevice::DisplayFormat(SurfaceFormat* out) const {
  const int depth = modeSet_ ? modeDepth_ : host_.GetDesktop().bitsPerPixel;
  if (depth == 16) {
    *out = SurfaceFormat::R5G6B5;
    return true;
  }
  if (depth == 32) {
    *out = SurfaceFormat::X8R8G8B8;
    return true;
  }
  // Reached when the desktop has another depth, such as 24; *out is then left untouched.
  return false;
}

DisplayResult DisplayDevice::CreateClipper() {
  if (host_.Fail("CreateClipper")) return DisplayResult::Failed;
  clipper_ = true;
  return DisplayResult::Ok;
}

DisplayResult DisplayDevice::SetClipperWindow(Window w) {
  // A call made before CreateClipper is refused without asking the fault.
  if (!clipper_) return DisplayResult::InvalidParams;
  if (host_.Fail("ClipperSetHWnd")) return DisplayResult::Failed;
  // Only whether a window was given is remembered, not which one; kNoWindow unbinds it.
  clipperWindow_ = w != kNoWindow;
  return DisplayResult::Ok;
}

DisplayResult DisplayDevice::SetClipper(const Surface& primary) {
  if (!clipper_ || primary.Role() != SurfaceRole::Primary) return DisplayResult::InvalidParams;
  if (host_.Fail("SetClipper")) return DisplayResult::Failed;
  clipped_ = true;
  return DisplayResult::Ok;
}

// All three flags fall together, so Clipped() cannot stay true without a clipper, and the next use
// has to start again at CreateClipper.
void DisplayDevice::ReleaseClipper() {
  clipper_ = false;
  clipperWindow_ = false;
  clipped_ = false;
}

DisplayResult DisplayDevice::GetPixelFormat(const Surface& s, DisplayPixelFormat* out) {
  if (out == nullptr) return DisplayResult::InvalidParams;
  *out = {};
  // The output was zeroed just above, so a forced failure leaves no masks from an earlier surface.
  if (host_.Fail("GetPixelFormat")) return DisplayResult::Failed;
  const FormatInfo f = DescribeFormat(s.Format());
  *out = {f.bitsPerPixel, f.redMask, f.greenMask, f.blueMask};
  return DisplayResult::Ok;
}

DisplayResult DisplayDevice::WaitForVerticalBlank() {
  if (host_.Fail("WaitForVerticalBlank")) return DisplayResult::Failed;
  host_.WaitForRefresh();
  return DisplayResult::Ok;
}

DisplayResult DisplayDevice::GetScanLine(uint32_t* line) {
  const int l = host_.ScanLine();
  *line = l > 0 ? static_cast<uint32_t>(l) : 0;
  return l >= host_.GetDesktop().height ? DisplayResult::VerticalBlankInProgress
                                        : DisplayResult::Ok;
}

DisplayResult DisplayDevice::FlipToGDISurface() {
  // One surface is shown at a time: there is nothing to flip back.
  if (host_.Fail("FlipToGDISurface")) return DisplayResult::Failed;
  return DisplayResult::Ok;
}

SurfaceResult DisplayDevice::PresentBlt(Surfaces& surfaces, Surface& primary, Surface& back,
                                        const Rect& source) {
  // One loss check per present, as one blit makes; a loss hits the back buffer too.
  if (SurfaceResult r = surfaces.IsLost(primary); r != SurfaceResult::Ok) return r;
  if (back.Lost()) return SurfaceResult::SurfaceLost;
  if (primary.Busy() || back.Busy()) return SurfaceResult::Locked;
  // The rectangle is refused rather than clipped. With a 640x480 back buffer, a right edge of 640
  // passes and 641 does not, and an empty or inverted rectangle fails too.
  if (source.left < 0 || source.top < 0 || source.right > back.Width() ||
      source.bottom > back.Height() || source.Width() <= 0 || source.Height() <= 0) {
    return SurfaceResult::InvalidRect;
  }
  FrameView f;
  if (back.Format() == SurfaceFormat::R5G6B5) {
    f.format = PixelFormat::R5G6B5;
  } else if (back.Format() == SurfaceFormat::X8R8G8B8) {
    f.format = PixelFormat::X8R8G8B8;
  } else {
    return SurfaceResult::InvalidPixelFormat;
  }
  // The view describes the whole back buffer, and the rectangle travels beside it in f.source, so
  // neither the pixels nor the size are adjusted for the rectangle here.
  f.pixels = back.Pixels();
  f.width = back.Width();
  f.height = back.Height();
  f.pitch = back.Pitch();
  f.source = source;
  host_.PresentFrame(f);
  return SurfaceResult::Ok;
}

}  // namespace plat
