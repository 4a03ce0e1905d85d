// Making the screen once at start-up, then the initialisations that follow its progress lines.
#include <cstring>

#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/degree_sines.h"
#include "draw2d/screen/display_modes.h"
#include "draw2d/screen/pixel_format.h"
#include "draw2d/screen/progress_line.h"
#include "draw2d/screen/screen.h"
#include "draw2d/screen/screen_messages.h"
#include "engine.h"
#include "platform/display_device.h"
#include "platform/gdi_fonts.h"
#include "shell/shell_links.h"

namespace tsl::vnDraw {
namespace {

constexpr char kWhere[] = "vnDraw::Screen";

struct InternalObject {
  const char* name;
  const char* failure;
};
// Indexed by object number in CreateInternalObjects, so the order fixes which name each entry
// gets, and there must be at least kFirstFreeObject rows.
constexpr InternalObject kInternalObjects[] = {
    {kInternalName1, kNoBufferSprite},
    {kInternalName2, kNoScreenSprite},
    {kInternalName3, kNoFontSprite},
    {kInternalName4, kNoFontBufferSprite},
};

// Returns 0 so that a failing step of CreateDisplay can show its message and leave in one
// statement.
int Fail(Engine& e, const char* message) {
  ShowError(e, message, kWhere);
  return 0;
}

bool FullScreen(const Engine& e) {
  return e.shell.window.fullScreenFlag == 1;
}

// Each driver is probed for 3D until one has it; the probe serves the test only.
bool DeviceEnumProc(const plat::DisplayDriver& driver, void* context) {
  Engine& e = *static_cast<Engine*>(context);
  // Cleared for each driver, so a 3D driver's result survives only because the enumeration stops
  // there. A driver that cannot be opened counts as one without 3D, and the search goes on.
  e.draw2d.display.driver3D = 0;
  std::unique_ptr<plat::DisplayDevice> probe = plat::DisplayDevice::Create(e.host, driver);
  if (!probe) return true;
  plat::DisplayCaps caps;
  probe->GetCaps(&caps, nullptr);
  // Both bits are needed: the driver must offer 3D and also allow surfaces that serve as a 3D
  // render target.
  if ((caps.caps & plat::kDisplayCaps3D) != 0 &&
      (caps.surfaceCaps & plat::kDisplaySurfaceCaps3DDevice) != 0) {
    e.draw2d.display.driver3D = 1;
    return false;
  }
  return true;
}

// Runs the mode rules against the real device and stores the depth and window size they settle on.
// The back buffer keeps the game's width and height even under a substitute mode; only the area it
// is stretched to changes.
bool SetFullScreenMode(Engine& e) {
  ScreenState& d = e.draw2d.display;
  WindowState& win = e.shell.window;
  DisplayModeRequest request;
  request.width = d.width;
  request.height = d.height;
  request.bitsPerPixel = d.bitsPerPixel;
  request.fallbackDepths = d.fallbackDepths;
  request.windowWidth = win.windowWidth;
  request.windowHeight = win.windowHeight;
  plat::DisplayDevice& device = *d.device;
  const DisplayModeOutcome out =
      ChooseDisplayMode(request, [&device](int w, int h, int depth, int rate) {
        return device.SetDisplayMode(w, h, depth, rate) == plat::DisplayResult::Ok;
      });
  d.bitsPerPixel = out.bitsPerPixel;
  win.windowWidth = out.windowWidth;
  win.windowHeight = out.windowHeight;
  return out.set;
}

// An off-screen surface of the back buffer's size in the display's format.
plat::SurfaceResult CreateDisplaySurface(Engine& e, plat::SurfaceRole role, plat::MemoryKind memory,
                                         int width, int height, plat::Surface** out) {
  ScreenState& d = e.draw2d.display;
  *out = nullptr;
  plat::SurfaceDesc desc;
  // The format is read from the display at this moment, so the display mode must be set before any
  // surface is made here.
  if (!d.device->DisplayFormat(&desc.format)) return plat::SurfaceResult::InvalidPixelFormat;
  desc.role = role;
  desc.memory = memory;
  desc.width = width;
  desc.height = height;
  return d.surfaces->Create(desc, out);
}

// Entries 0 to 3, made like blank objects of the back buffer's size and keyed black.
bool CreateInternalObjects(Engine& e) {
  ScreenState& d = e.draw2d.display;
  for (int i = 0; i < kFirstFreeObject; ++i) {
    plat::Surface* s = nullptr;
    if (CreateDisplaySurface(e, plat::SurfaceRole::OffScreen, plat::MemoryKind::System, d.width,
                             d.height, &s) != plat::SurfaceResult::Ok) {
      Fail(e, kInternalObjects[i].failure);
      return false;
    }
    DrawObject& o = e.draw2d.objects.entries[static_cast<size_t>(i)];
    // The reset has to come first, since it would wipe the surface, name and size stored below.
    o = DrawObject{};
    o.surface = s;
    // Copies at most one byte less than the array holds, so a long name cannot overwrite the last
    // byte.
    std::strncpy(o.name, kInternalObjects[i].name, sizeof o.name - 1);
    o.width = static_cast<uint16_t>(d.width);
    o.height = static_cast<uint16_t>(d.height);
    SetColorKey(e, s, 0);
  }
  return true;
}

// Everything of the display up to the pixel format; 0 after the box of the first failure.
int CreateDisplay(Engine& e) {
  ShellState& s = e.shell;
  WindowState& win = s.window;
  ScreenState& d = e.draw2d.display;
  const bool full = FullScreen(e);

  int w = s.settings.screenWidth;
  int h = s.settings.screenHeight;
  // A width setting of -1 takes both sides from the desktop; the height setting is then ignored.
  if (w == -1) {
    w = win.desktopScreenWidth;
    h = win.desktopScreenHeight;
  }
  d.width = w;
  d.height = h;
  s.screenWidth = w;
  s.screenHeight = h;
  // Each side left at 0 takes the back buffer's size, giving a 1 : 1 picture; a size already
  // chosen is kept and the picture is stretched to it.
  if (win.windowWidth == 0) win.windowWidth = w;
  if (win.windowHeight == 0) win.windowHeight = h;
  e.draw2d.clip = {0, 0, w, h};

  // The probes are gone before the real device is made; what remains is driver3D, which picks the
  // capability set further down.
  plat::EnumerateDisplayDrivers(&DeviceEnumProc, &e);

  d.device = plat::DisplayDevice::Create(e.host);
  if (!d.device) return Fail(e, kNoDirectDraw);
  d.surfaces = std::make_unique<plat::Surfaces>(e.host.Faults());

  const plat::Cooperation level =
      full ? plat::Cooperation::FullScreenExclusive : plat::Cooperation::Normal;
  // Exclusive access must be granted before SetFullScreenMode, as DirectDraw ties mode changes to
  // the cooperative level.
  if (d.device->SetCooperativeLevel(s.mainWindow, level) != plat::DisplayResult::Ok) {
    return Fail(e, kNoFullScreen);
  }

  if (full) {
    if (!SetFullScreenMode(e)) return Fail(e, kNoDisplayMode);
  } else {
    // A window cannot change the display's depth, so it takes over the desktop's.
    d.bitsPerPixel = GetDesktopDepth(e);
  }

  plat::DisplayCaps driverCaps;
  plat::DisplayCaps emulationCaps;
  d.device->GetCaps(&driverCaps, &emulationCaps);
  // Only a warning: unlike the failures around it, this one lets the set-up go on.
  if (driverCaps.videoMemoryFree == 0) ShowError(e, kNoVideoMemory, kWhere);

  plat::SurfaceDesc primary;
  primary.role = plat::SurfaceRole::Primary;
  const plat::Point displaySize = d.device->DisplaySize();
  primary.width = displaySize.x;
  primary.height = displaySize.y;
  if (!d.device->DisplayFormat(&primary.format) ||
      d.surfaces->Create(primary, &d.primary) != plat::SurfaceResult::Ok) {
    return Fail(e, kNoPrimary);
  }

  if (CreateDisplaySurface(e, plat::SurfaceRole::BackBuffer, plat::MemoryKind::Video, w, h,
                           &d.realBackBuffer) != plat::SurfaceResult::Ok) {
    return Fail(e, kNoBackBuffer);
  }
  // Drawing goes through backBuffer, which BlendThroughWork points at the work surface for a
  // while. Presenting and the final release use realBackBuffer, so such a redirection does not
  // change what is shown or freed.
  d.backBuffer = d.realBackBuffer;

  // Only a window shares the desktop with others and needs its output clipped. The clipper is
  // made, tied to the window and then attached to the primary, and the flag is set once all three
  // steps have worked.
  if (!full) {
    if (d.device->CreateClipper() != plat::DisplayResult::Ok) return Fail(e, kNoClipper);
    if (d.device->SetClipperWindow(s.mainWindow) != plat::DisplayResult::Ok) {
      return Fail(e, kNoClipperWindow);
    }
    if (d.device->SetClipper(*d.primary) != plat::DisplayResult::Ok) {
      return Fail(e, kNoPrimaryClip);
    }
    d.clipper = true;
  }

  // The message box was already shown inside, so no second one follows.
  if (!CreateInternalObjects(e)) return 0;

  d.device->GetCaps(&driverCaps, &emulationCaps);
  // Stretching is judged by the driver's own capabilities when a 3D driver was found, otherwise by
  // those of the software emulation.
  const uint32_t caps = d.driver3D == 1 ? driverCaps.caps : emulationCaps.caps;
  d.stretchCapable = (caps & plat::kDisplayCapsBltStretch) != 0 ? 1 : 0;

  plat::DisplayPixelFormat pf;
  if (d.device->GetPixelFormat(*d.realBackBuffer, &pf) != plat::DisplayResult::Ok) {
    return Fail(e, kNoPixelFormat);
  }
  // The masks come from the back buffer itself, so the derived shifts match the surface that the
  // drawing writes to.
  e.draw2d.pixelFormat = DerivePixelFormat(pf.redMask, pf.greenMask, pf.blueMask);
  return 1;
}

}  // namespace

// Makes the display first, since every progress line needs its surfaces, then clears the free
// object entries and prepares the present rectangle and fonts before the first line is drawn. Each
// line is presented before its step starts, so it stays visible while that step runs.
int Screen(Engine& e) {
  if (CreateDisplay(e) == 0) return 0;
  ScreenState& d = e.draw2d.display;
  WindowState& win = e.shell.window;

  FillDegreeSines(e.draw2d.degreeSines);
  // Starts above the internal objects; resetting those as well would lose the surfaces just
  // created for them.
  for (int i = kFirstFreeObject; i < kDrawObjectCount; ++i) {
    e.draw2d.objects.entries[static_cast<size_t>(i)] = DrawObject{};
  }
  // Blit passes this rectangle to every present, so it must be set before the first ProgressLine.
  d.presentSource = {0, 0, d.width, d.height};
  // Right and bottom lie one past the last pixel: clientX 100 with a window width of 640 gives 100
  // to 740.
  win.clientRect = {win.clientX, win.clientY, win.clientX + win.windowWidth,
                    win.clientY + win.windowHeight};

  // No 3D device exists in this build, so the 3D initialisation finds none; the font list comes
  // with the text drawing. The progress lines draw with the GDI fonts.
  if (!e.draw2d.fonts) e.draw2d.fonts = std::make_unique<plat::Fonts>();

  // There is no sound device yet: the sound, music and CD steps have nothing to set up.
  ProgressLine(e, "Initializing... Sound");
  ProgressLine(e, "Initializing... Music");
  ProgressLine(e, "Initializing... CD");
  ProgressLine(e, "Initializing... System");
  vnSystem::Init(e);
  ProgressLine(e, "Initializing... Joystick");
  vnSystem::InitJoysticks(e);
  ProgressLine(e, "Initializing... OK");
  return 1;
}

}  // namespace tsl::vnDraw
