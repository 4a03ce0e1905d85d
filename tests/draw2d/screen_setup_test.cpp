// The screen set-up in a window and in full screen, each of its failure messages, the error box
// and the release at shutdown.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "draw2d/screen/screen.h"
#include "draw2d/screen_fixture.h"
#include "draw2d/screen_test_host.h"
#include "engine.h"
#include "platform/display_device.h"
#include "platform/sjis.h"

namespace tsl {
namespace {

// Runs vnDraw::Screen on a test host and checks the surfaces, window values, draw objects and
// messages it leaves behind. SetUp opens the main window, Prepare puts the shell settings in
// place, and only then does a test call Screen, which reads them. Failures are produced by naming
// a host call, optionally with the number of the call that should fail, so several tests depend on
// the order in which the set-up calls the host. Shutdown is then checked to undo a complete set-up
// as well as one that stopped half way.
class ScreenSetUp : public ::testing::Test {
 protected:
  test::ScreenTestHost host;
  // The engine is built on the host, so the host is declared first: members are constructed in
  // this order and destroyed in reverse, which keeps the host alive as long as the engine.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  Engine& e = *engine;

  void SetUp() override { test::OpenMainWindow(host, e); }

  // As the shell leaves things before the set-up: a window of the game's size, or full screen
  // (the depth and its fallbacks as the shell sets them for 32-bit colour).
  void Prepare(int w, int h, bool fullScreen, bool color32 = true) {
    e.shell.settings.screenWidth = w;
    e.shell.settings.screenHeight = h;
    e.shell.window.fullScreenFlag = fullScreen ? 1 : 0;
    e.shell.window.windowWidth = w;
    e.shell.window.windowHeight = h;
    // Without this the display state keeps its starting depth, which gives a 16-bit mode in full
    // screen.
    if (color32) {
      e.draw2d.display.bitsPerPixel = 32;
      e.draw2d.display.fallbackDepths = {24, 0};
    }
  }
  ScreenState& D() { return e.draw2d.display; }
};

TEST_F(ScreenSetUp, WindowTakesTheDesktopDepthAndClipsToTheWindow) {
  host.desktop = {1920, 1080, 16, 60};
  Prepare(320, 240, false);
  e.shell.window.windowWidth = 640;  // a window scaled by 2
  e.shell.window.windowHeight = 480;
  e.shell.window.clientX = 100;
  e.shell.window.clientY = 50;
  // A leftover entry with a name and sizes but no surface: the set-up has to reset it although
  // there is nothing to release.
  e.draw2d.objects.entries[500].surface = nullptr;
  std::snprintf(e.draw2d.objects.entries[500].name, kObjectNameSize, "stale");
  e.draw2d.objects.entries[500].width = 9;
  e.draw2d.objects.entries[500].reloadKind = 7;

  ASSERT_EQ(vnDraw::Screen(e), 1);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
  const ScreenState& d = D();
  // Prepare asked for 32 bits, but in a window the desktop's 16 win.
  EXPECT_EQ(d.bitsPerPixel, 16);
  ASSERT_NE(d.primary, nullptr);
  // In a window the primary surface covers the whole desktop, while the back buffer has the game's
  // size.
  EXPECT_EQ(d.primary->Width(), 1920);
  EXPECT_EQ(d.primary->Height(), 1080);
  ASSERT_NE(d.realBackBuffer, nullptr);
  EXPECT_EQ(d.backBuffer, d.realBackBuffer);
  EXPECT_EQ(d.realBackBuffer->Format(), plat::SurfaceFormat::R5G6B5);
  EXPECT_EQ(d.realBackBuffer->Width(), 320);
  EXPECT_EQ(d.realBackBuffer->Height(), 240);
  EXPECT_EQ(d.realBackBuffer->Memory(), plat::MemoryKind::Video);
  EXPECT_TRUE(d.clipper);
  EXPECT_TRUE(d.device->Clipped());
  EXPECT_EQ(d.stretchCapable, 1);
  EXPECT_EQ(d.driver3D, 1);
  EXPECT_EQ(d.width, 320);
  EXPECT_EQ(e.shell.screenWidth, 320);
  EXPECT_EQ(e.shell.screenHeight, 240);
  EXPECT_EQ(d.presentSource.right, 320);
  EXPECT_EQ(d.presentSource.bottom, 240);
  const plat::Rect& c = e.shell.window.clientRect;
  EXPECT_EQ(c.left, 100);
  EXPECT_EQ(c.top, 50);
  // The client origin plus the scaled window size: 100 + 640 = 740 and 50 + 480 = 530.
  EXPECT_EQ(c.right, 740);
  EXPECT_EQ(c.bottom, 530);
  EXPECT_EQ(e.draw2d.clip.right, 320);
  EXPECT_EQ(e.draw2d.clip.bottom, 240);

  const ScreenPixelFormat want = test::HandPixelFormat(plat::SurfaceFormat::R5G6B5);
  EXPECT_EQ(e.draw2d.pixelFormat.halfMask, want.halfMask);
  EXPECT_EQ(e.draw2d.pixelFormat.green5Shift, want.green5Shift);
  EXPECT_EQ(e.draw2d.pixelFormat.white, want.white);
  // The table holds 360 * sin, truncated. The sine of 30 degrees comes out just below 0.5 in
  // floating point, so the product falls just short of 180 and becomes 179.
  EXPECT_EQ(e.draw2d.degreeSines[30], 179);
  EXPECT_EQ(e.draw2d.degreeSines[270], -360);

  const char* names[] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int i = 0; i < 4; ++i) {
    const DrawObject& o = e.draw2d.objects.entries[static_cast<size_t>(i)];
    ASSERT_NE(o.surface, nullptr) << i;
    // The stored names are Shift-JIS, so they are converted before being compared with the UTF-8
    // literals.
    EXPECT_EQ(plat::SjisToUtf8(o.name), names[i]) << i;
    EXPECT_EQ(o.surface->Memory(), plat::MemoryKind::System) << i;
    EXPECT_EQ(o.surface->Format(), plat::SurfaceFormat::R5G6B5) << i;
    EXPECT_EQ(o.width, 320) << i;
    EXPECT_EQ(o.height, 240) << i;
    EXPECT_EQ(o.source, 0) << i;
    // A freed entry carries the same value, as entry 500 shows below.
    EXPECT_EQ(o.reloadKind, 2) << i;
    EXPECT_EQ(o.keyColor, 0) << i;
    EXPECT_TRUE(o.surface->HasColorKey()) << i;
    // Both ends of the key range are 0, so only black is transparent.
    EXPECT_EQ(o.surface->ColorKeyLow(), 0u) << i;
    EXPECT_EQ(o.surface->ColorKeyHigh(), 0u) << i;
  }
  const DrawObject& freed = e.draw2d.objects.entries[500];
  EXPECT_EQ(freed.name[0], '\0');
  EXPECT_EQ(freed.width, 0);
  EXPECT_EQ(freed.reloadKind, 2);

  // One present per progress line, each of the whole back buffer.
  ASSERT_EQ(host.frames.size(), 6u);
  for (const auto& f : host.frames) {
    EXPECT_EQ(f.width, 320);
    EXPECT_EQ(f.format, plat::PixelFormat::R5G6B5);
    EXPECT_EQ(f.source.right, 320);
    EXPECT_EQ(f.source.bottom, 240);
  }
  EXPECT_EQ(e.shell.inputReady, 1);
}

TEST_F(ScreenSetUp, FullScreenSetsTheGameModeWithoutAClipper) {
  host.desktop = {1920, 1080, 16, 60};  // full screen does not follow the desktop
  Prepare(640, 480, true);
  ASSERT_TRUE(
      host.Faults().Configure("SetDisplayMode#1", nullptr));  // 60 Hz refused: the default rate
  ASSERT_EQ(vnDraw::Screen(e), 1);
  EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
  // The refused call counts too: one try at 60 Hz and one at the default rate.
  EXPECT_EQ(host.Faults().Calls("SetDisplayMode"), 2);
  const ScreenState& d = D();
  EXPECT_EQ(d.bitsPerPixel, 32);
  EXPECT_FALSE(d.clipper);
  EXPECT_EQ(d.primary->Width(), 640);
  EXPECT_EQ(d.primary->Format(), plat::SurfaceFormat::X8R8G8B8);
  EXPECT_EQ(d.realBackBuffer->Format(), plat::SurfaceFormat::X8R8G8B8);
  EXPECT_EQ(e.shell.window.windowWidth, 640);
  EXPECT_EQ(e.draw2d.pixelFormat.pairMask, 0x7F7F7F7Fu);
}

TEST_F(ScreenSetUp, FullScreenSubstituteModeDoublesASmallGame) {
  Prepare(360, 240, true, false);  // 16-bit colour
  // Both tries at 360x240 are refused, so the third call asks for 720x480. The mode and the window
  // double, but the back buffer keeps the game's own size and is stretched when presented.
  ASSERT_TRUE(host.Faults().Configure("SetDisplayMode#1,SetDisplayMode#2", nullptr));
  ASSERT_EQ(vnDraw::Screen(e), 1);
  EXPECT_EQ(D().primary->Width(), 720);
  EXPECT_EQ(D().primary->Height(), 480);
  EXPECT_EQ(D().realBackBuffer->Width(), 360);
  EXPECT_EQ(D().realBackBuffer->Format(), plat::SurfaceFormat::R5G6B5);
  EXPECT_EQ(e.shell.window.windowWidth, 720);
  EXPECT_EQ(e.shell.window.clientRect.bottom, 480);
}

TEST_F(ScreenSetUp, DesktopSizeSettingUsesTheDesktopScreenSize) {
  // A size of -1 stands for the desktop screen size set in the next lines.
  Prepare(-1, -1, false);
  e.shell.window.desktopScreenWidth = 1280;
  e.shell.window.desktopScreenHeight = 720;
  e.shell.window.windowWidth = 0;  // set from the back buffer
  e.shell.window.windowHeight = 0;
  ASSERT_EQ(vnDraw::Screen(e), 1);
  EXPECT_EQ(D().realBackBuffer->Width(), 1280);
  EXPECT_EQ(D().realBackBuffer->Height(), 720);
  EXPECT_EQ(e.shell.window.windowWidth, 1280);
  EXPECT_EQ(e.shell.window.windowHeight, 720);
}

TEST_F(ScreenSetUp, EachFailureShowsItsMessageAndShutdownReleasesWhatWasMade) {
  struct Case {
    const char* fault;
    bool fullScreen;
    const char* message;
    int result;
  };
  // The enumeration probes the driver first: its display object and capabilities are call 1.
  const Case cases[] = {
      {"DirectDrawCreate#2", false, "DirectDrawが使用できません", 0},
      {"DisplayCooperativeLevel", false, "フルスクリーン化できません", 0},
      {"DisplayCooperativeLevel", true, "フルスクリーン化できません", 0},
      {"SetDisplayMode", true, "解像度が変更できません", 0},
      {"GetCaps#2", false,
       "VRAMが確保できませんでした\nDirectXが正常に動作していない可能性があります", 1},
      {"CreateSurface#1", false, "表画面が生成できません", 0},
      {"CreateSurface#2", true, "裏画面が生成できません", 0},
      {"CreateClipper", false, "クリップが生成できません", 0},
      {"ClipperSetHWnd", false, "クリップにウィンドウハンドルを設定できません", 0},
      {"SetClipper", false, "表画面をクリップできません", 0},
      {"CreateSurface#3", false, "Bufferスプライトが生成できません", 0},
      {"CreateSurface#4", false, "Screenスプライトが生成できません", 0},
      {"CreateSurface#5", true, "Fontスプライトが生成できません", 0},
      {"CreateSurface#6", false, "Fontバッファスプライトが生成できません", 0},
      {"GetPixelFormat", false, "ピクセル情報が取得できません", 0},
  };
  for (const Case& c : cases) {
    // A new host and engine for each case start the call counts again, so #2 means the second call
    // of this set-up.
    test::ScreenTestHost h;
    auto en = std::make_unique<Engine>(h);
    test::OpenMainWindow(h, *en);
    en->shell.settings.screenWidth = 320;
    en->shell.settings.screenHeight = 240;
    en->shell.window.fullScreenFlag = c.fullScreen ? 1 : 0;
    en->shell.window.windowWidth = 320;
    en->shell.window.windowHeight = 240;
    std::string error;
    ASSERT_TRUE(h.Faults().Configure(c.fault, &error)) << c.fault << ": " << error;
    EXPECT_EQ(vnDraw::Screen(*en), c.result) << c.fault;
    // Exactly one box: the set-up stops at the first failure and does not report errors that
    // follow from it.
    ASSERT_EQ(h.boxes.size(), 1u) << c.fault;
    EXPECT_EQ(h.boxes[0].text, c.message) << c.fault;
    EXPECT_EQ(h.boxes[0].caption, "Tessaline v2.6.6") << c.fault;
    EXPECT_EQ(h.boxes[0].style, plat::MsgBoxStyle::Warning) << c.fault;
    // A failed set-up shows nothing; the one that goes on shows its progress lines.
    EXPECT_EQ(h.frames.size(), c.result == 1 ? 6u : 0u) << c.fault;

    // Each case stops at a different stage, so Shutdown has to cope with any of these objects not
    // having been made.
    vnDraw::Shutdown(*en);
    const ScreenState& d = en->draw2d.display;
    EXPECT_EQ(d.device, nullptr) << c.fault;
    EXPECT_EQ(d.surfaces, nullptr) << c.fault;
    EXPECT_EQ(d.primary, nullptr) << c.fault;
    EXPECT_EQ(d.backBuffer, nullptr) << c.fault;
    for (const DrawObject& o : en->draw2d.objects.entries) {
      // ASSERT ends the test at the first bad entry instead of reporting it for each entry of the
      // table.
      ASSERT_EQ(o.surface, nullptr) << c.fault;
      ASSERT_EQ(o.name[0], '\0') << c.fault;
    }
  }
}

TEST_F(ScreenSetUp, ErrorBoxFlipsToTheDesktopOnlyOnceTheDisplayExists) {
  // Set now for the later Screen call, which then fails after the display object has been made.
  // The first error below is shown before any display exists.
  host.Faults().Configure("GetPixelFormat", nullptr);
  // The literal is split after \x83 because a hex escape takes in as many hex digits as follow,
  // and the next character, e, is one.
  vnDraw::ShowError(e,
                    "\x83"
                    "e\x83X\x83g",
                    "vnDraw::LoadObject");  // "テスト"
  EXPECT_EQ(host.Faults().Calls("FlipToGDISurface"), 0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "テスト");  // the message alone, without the method
  EXPECT_EQ(host.boxes[0].caption, "Tessaline v2.6.6");
  EXPECT_EQ(host.boxes[0].style, plat::MsgBoxStyle::Warning);

  Prepare(64, 48, false);
  EXPECT_EQ(vnDraw::Screen(e), 0);  // the display object exists when the failure is shown
  // Still a total of one, so the flip came from the second box.
  EXPECT_EQ(host.Faults().Calls("FlipToGDISurface"), 1);
  EXPECT_EQ(host.boxes.size(), 2u);
}

TEST_F(ScreenSetUp, ShutdownReleasesEveryObjectAndTheDisplay) {
  Prepare(64, 48, true);
  ASSERT_EQ(vnDraw::Screen(e), 1);
  // MakeTestObject takes its format from the back buffer and its surface from the display's
  // surface list, so it can run only after the set-up. Entry 1023 checks that the release reaches
  // the end of the table.
  test::MakeTestObject(e, 17, 8, 8, "chr.bmp");
  test::MakeTestObject(e, 1023, 8, 8, "last.bmp");
  // A non-zero key colour, so that the reset to 0 can be seen.
  e.draw2d.objects.entries[17].keyColor = 5;
  vnDraw::Shutdown(e);
  EXPECT_EQ(D().device, nullptr);
  EXPECT_EQ(D().surfaces, nullptr);
  EXPECT_EQ(D().primary, nullptr);
  EXPECT_EQ(D().backBuffer, nullptr);
  EXPECT_EQ(D().realBackBuffer, nullptr);
  // Entries 0 and 3 are internal objects made by the set-up; 17 and 1023 are the ones added here.
  for (int i : {0, 3, 17, 1023}) {
    const DrawObject& o = e.draw2d.objects.entries[static_cast<size_t>(i)];
    EXPECT_EQ(o.surface, nullptr) << i;
    EXPECT_EQ(o.name[0], '\0') << i;
    EXPECT_EQ(o.keyColor, 0) << i;
    EXPECT_EQ(o.width, 0) << i;
    EXPECT_EQ(o.reloadKind, 2) << i;
  }
  // A second shutdown, or a present after it, finds nothing to do.
  vnDraw::Shutdown(e);
  // Counted after the shutdown, because the set-up has already presented its progress lines.
  const size_t frames = host.frames.size();
  vnDraw::Present(e);
  EXPECT_EQ(host.frames.size(), frames);
}

}  // namespace
}  // namespace tsl
