// The entry sequence: options, the optional libraries, the scene list and its settings, the
// window-mode decision, the main window and the screen, then the message loop.
#include <cstring>
#include <string>
#include <vector>

#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"
#include "runtime/scene_files/scene_list.h"
#include "shell/main_loop.h"
#include "shell/math/angle_resolution.h"
#include "shell/settings.h"
#include "shell/shell_links.h"
#include "shell/shell_messages.h"
#include "shell/tune_library.h"
#include "shell/win_main.h"
#include "shell/window_mode.h"

namespace tsl {
namespace {

// Longest text kept, in characters, for the option text, the command line and the scene list path;
// anything beyond it is cut off.
constexpr size_t kTextLimit = 255;

// The event image as a save holds it: header, the N + 1 records, trailer; empty without events.
std::vector<uint8_t> EventImage(const Engine& e) {
  const SceneData& scene = e.runtime.scene;
  std::vector<uint8_t> out;
  // Without events the result has no bytes at all, not a lone header and trailer, so an empty
  // image can be told from a real one by its size.
  if (scene.events.empty()) return out;
  const size_t records = scene.events.size() * sizeof(EventRecord);
  out.resize(sizeof(EventFileHeader) + records + sizeof(EventFileTrailer));
  std::memcpy(out.data(), &scene.header, sizeof(EventFileHeader));
  std::memcpy(out.data() + sizeof(EventFileHeader), scene.events.data(), records);
  std::memcpy(out.data() + sizeof(EventFileHeader) + records, &scene.trailer,
              sizeof(EventFileTrailer));
  return out;
}

// A callback for DecideWindowMode, which takes a plain function and a context pointer; the context
// must be the Engine, as DecideScreen passes it. The box has no owner because the main window is
// created only afterwards. Any answer other than Yes counts as no.
bool AskFullScreen(void* context) {
  Engine& e = *static_cast<Engine*>(context);
  return e.host.MessageBox(plat::kNoWindow, kFullScreenQuestion, kCaption,
                           plat::MsgBoxStyle::QuestionYesNo) == plat::MsgBoxResult::Yes;
}

// The options that take effect at once; the late ones follow the scene-0 settings.
void TakeOptions(Engine& e) {
  ShellState& s = e.shell;
  s.options = ParseLaunchOptions(s.optionText, s.commandLine);
  const LaunchOptions& o = s.options;
  s.timing.sSleepW = o.sSleepW;
  s.timing.frameRate = o.frameRate;
  s.window.windowFlags = o.windowFlags;
  // The starting mode waits for the vertical blank; a window moves to the compositor's wait
  // later, and "-ws" chooses another.
  e.draw2d.display.vsyncMode = 1;
  // A negative request means none was made. With vsyncLock set, a request is ignored and mode 1
  // stays.
  if (o.vsyncModeRequest >= 0 && o.vsyncLock == 0) {
    e.draw2d.display.vsyncMode = o.vsyncModeRequest;
  }
}

// Must run after the scene settings and late options, which supply its input, and before
// CreateMainWindow, which reads the flags and sizes stored here.
void DecideScreen(Engine& e) {
  ShellState& s = e.shell;
  const plat::Desktop desk = e.host.GetDesktop();
  s.window.desktopDepth = vnDraw::GetDesktopDepth(e);
  WindowModeInput in;
  in.request = s.options.windowModeRequest;
  in.startMode = s.settings.startMode;
  in.width = s.settings.screenWidth;
  in.height = s.settings.screenHeight;
  in.color32 = s.settings.color32;
  in.desktopWidth = desk.width;
  in.desktopHeight = desk.height;
  in.desktopDepth = s.window.desktopDepth;
  const WindowModeResult r = DecideWindowMode(in, &AskFullScreen, &e);
  WindowState& w = s.window;
  w.fullScreenChoice = r.fullScreenChoice;
  w.fullScreenFlag = r.fullScreenFlag;
  w.borderless = r.borderless;
  w.desktopScreenWidth = r.desktopScreenWidth;
  w.desktopScreenHeight = r.desktopScreenHeight;
  // The decision may change the colour setting, so code that depends on color32 has to read it
  // after this point.
  s.settings.color32 = r.color32;
  // A size from the decision wins. Otherwise a width setting of -1 takes the desktop screen size,
  // if there is one, and any other setting is used as it stands. With a setting of -1, no decided
  // size and a desktop screen of 1920 by 1080, the window becomes 1920 by 1080.
  if (r.windowWidth > 0) {
    w.windowWidth = r.windowWidth;
    w.windowHeight = r.windowHeight;
  } else if (s.settings.screenWidth == -1 && r.desktopScreenWidth > 0) {
    w.windowWidth = r.desktopScreenWidth;
    w.windowHeight = r.desktopScreenHeight;
  } else {
    w.windowWidth = s.settings.screenWidth;
    w.windowHeight = s.settings.screenHeight;
  }
}

bool CreateMainWindow(Engine& e, int showCommand) {
  ShellState& s = e.shell;
  plat::Host& host = e.host;
  WindowState& w = s.window;
  plat::WindowCreate cw;
  cw.className = "DEFAULT";
  cw.title = kCaption;
  const int sx = host.GetSystemMetric(plat::Metric::CxScreen);
  const int sy = host.GetSystemMetric(plat::Metric::CyScreen);
  // Full screen and borderless share a popup style without caption or frame, so the window size is
  // exactly the screen size.
  if (w.fullScreenFlag == 1 || w.borderless == 1) {
    cw.style = plat::kStylePopup | plat::kStyleSysMenu;
    cw.width = sx;
    cw.height = sy;
  } else {
    cw.style = plat::kStyleOverlapped | plat::kStyleCaption | plat::kStyleSysMenu |
               plat::kStyleMinimizeBox;
    // The window size includes its frame, so the frame is added to keep the inner area at the
    // wanted size. With metrics of 1, 2 and 3, fx is 6 and a 640 wide picture needs a window 646
    // wide; on a 1920 wide screen its x is (1920 - 646) / 2 = 637.
    const int fx = host.GetSystemMetric(plat::Metric::CxBorder) +
                   host.GetSystemMetric(plat::Metric::CxEdge) +
                   host.GetSystemMetric(plat::Metric::CxDlgFrame);
    const int fy = host.GetSystemMetric(plat::Metric::CyCaption) +
                   host.GetSystemMetric(plat::Metric::CyEdge) +
                   host.GetSystemMetric(plat::Metric::CyDlgFrame) +
                   host.GetSystemMetric(plat::Metric::CyBorder);
    cw.width = w.windowWidth + fx;
    cw.height = w.windowHeight + fy;
    cw.x = (sx - w.windowWidth - fx) / 2;
    cw.y = (sy - w.windowHeight - fy) / 2;
  }
  s.mainWindow = host.CreateWindow(cw);
  w.mainWindow = s.mainWindow;
  if (s.mainWindow == plat::kNoWindow) return false;
  host.ShowWindow(s.mainWindow, showCommand);
  host.UpdateWindow(s.mainWindow);
  return true;
}

// Reads the clock again because start-up can take long, for instance while the full screen
// question waits for an answer, and that time should not count as a first frame.
void PrepareLoop(Engine& e) {
  ShellState& s = e.shell;
  s.mainState = 1;
  s.timing.frameDelta = 0.0f;
  s.timing.loopClock = e.host.TimeGetTime();
  vnSystem::ReadMousePos(e, 0);
}

}  // namespace

int WinMain(Engine& e, const std::string& optionText, const std::string& commandLine,
            int showCommand) {
  ShellState& s = e.shell;
  plat::Host& host = e.host;
  // Static initialisation of the specified program: the loop clock and the first sample.
  s.timing.loopClock = host.TimeGetTime();
  s.timing.nextSample = s.timing.loopClock;

  // The lambda holds a reference to the engine, so the engine must outlive the host's use of it.
  // The image is built anew at each call and shows the events of that moment.
  host.SetEventImageSource([&e] { return EventImage(e); });

  s.optionText = optionText.substr(0, kTextLimit);
  s.commandLine = commandLine.substr(0, kTextLimit);

  plat::WindowClass wc;
  wc.name = "DEFAULT";
  wc.proc = &WindowProc;
  wc.context = &e;
  wc.doubleClicks = true;
  wc.icon = "MAIN";
  host.RegisterClass(wc);

  s.loadLock = 1;
  s.options.sReload = 0;
  // DwmFlush is built into the platform layer (the wait for the next refresh).
  s.dwmFlushBound = host.MajorVersion() >= 6;
  BindTuneLibrary(e);
  TakeOptions(e);
  host.TimeBeginPeriod(1);

  std::string path = std::string(vnSystem::GetModuleDir(e)) + "scene.scn";
  if (path.size() > kTextLimit) path.resize(kTextLimit);
  LoadSceneList(e, path);

  // Defaults go in first, then the settings of scene 0, then the late options, so each later
  // source overrides the ones before it.
  s.settings = StartupSettings{};
  SetAngleResolution(s.angles, 256);
  e.runtime.eventStep.outside.sOffsX = 0;
  e.runtime.eventStep.outside.sOffsY = 0;
  if (s.quitFlag != 0) {
    host.SetExitReason(plat::ExitReason::FatalData);
    return 0;
  }
  ApplySceneSettings(e);
  ApplyLateOptions(e);
  DecideScreen(e);
  // Waits until DecideScreen has settled fullScreenFlag, since mode 3 is meant for a window only.
  if (s.dwmFlushBound && s.window.fullScreenFlag == 0 && s.options.vsyncLock == 0) {
    e.draw2d.display.vsyncMode = 3;
  }
  // Full 3D is kept only with 32 bit colour, and DecideScreen may just have changed that.
  if (s.settings.color32 == 0) s.settings.full3DMode = 0;

  if (!CreateMainWindow(e, showCommand)) return 0;
  const plat::LocalTime now = host.GetLocalTime();
  // The seed is the number of seconds since midnight, from 0 to 86399 on an ordinary clock:
  // 14:30:05 gives 52205.
  e.runtime.random.Seed(static_cast<uint32_t>(now.hour * 3600 + now.minute * 60 + now.second));
  host.EnableIme(false);

  if (s.settings.color32 == 1) {
    e.draw2d.display.bitsPerPixel = 32;
    e.draw2d.display.fallbackDepths = {24, 0};
  }
  // A failed screen does not end the program here: the user is warned, screenErrorFlag records it,
  // and the message loop still starts.
  if (vnDraw::Screen(e) == 0) {
    host.MessageBox(s.mainWindow, kScreenFailure, kCaption, plat::MsgBoxStyle::Warning);
    s.screenErrorFlag = 1;
  }
  PrepareLoop(e);
  RunMessageLoop(e);
  return 0;
}

}  // namespace tsl
