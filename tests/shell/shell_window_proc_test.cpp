// The main window's procedure: positions, mouse scaling and buttons, sizes, the shell's keys and
// the close path.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine.h"
#include "platform/keys.h"
#include "runtime/test_host.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

using plat::Msg;

// Registers the real WindowProc with a test host and gives it a window, so messages reach the
// engine through the class context as they would in the program.
class ShellWindowProc : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the host must exist before the
  // engine that receives it, and must outlive it.
  test::TestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  // Bound once to the first engine. A test that replaces the engine must take a new reference, as
  // EscAndAltF4ShutDownOnce does.
  ShellState& s = engine->shell;
  plat::Window w = plat::kNoWindow;

  void SetUp() override {
    plat::WindowClass wc;
    wc.name = "DEFAULT";
    wc.proc = &WindowProc;
    wc.context = engine.get();
    ASSERT_TRUE(host.RegisterClass(wc));
    plat::WindowCreate cw;
    cw.className = "DEFAULT";
    cw.width = 640;
    cw.height = 480;
    w = host.CreateWindow(cw);
    ASSERT_NE(w, plat::kNoWindow);
    s.mainWindow = s.window.mainWindow = w;
    // Empties the queue of whatever creating the window left there, so a test counts only the
    // messages it causes.
    Drain();
  }

  // Tests check the state straight after this call, so it relies on the procedure having run
  // before SendMessage returns; nothing has to be pumped from the queue.
  intptr_t Send(Msg m, uintptr_t wparam = 0, intptr_t lparam = 0) {
    return host.SendMessage(w, m, wparam, lparam);
  }

  // The messages waiting in the queue, removed.
  std::vector<Msg> Drain() {
    std::vector<Msg> out;
    plat::Message m;
    while (host.PeekMessage(m)) out.push_back(m.msg);
    return out;
  }

  static bool Has(const std::vector<Msg>& v, Msg m) {
    for (Msg x : v) {
      if (x == m) return true;
    }
    return false;
  }

  // The key press may queue messages of its own, so callers drain the queue before they count what
  // a shell key posts.
  void HoldAlt() { host.InputKey(0x38, true, false); }  // left Alt
};

// The wrap begins above 0x8000, not at it: 0x8000 stays 32768, while 0x8001 becomes 32769 - 65536
// = -32767. A plain cast to a signed 16-bit value would turn 0x8000 into -32768 and fail the
// second case.
TEST_F(ShellWindowProc, MoveWordsAreSignedAbove32768) {
  struct Case {
    uint32_t xWord, yWord;
    int x, y;
  };
  const Case cases[] = {
      {100, 200, 100, 200},
      {0x8000, 0x7FFF, 32768, 32767},
      {0x8001, 0xFFFF, 0x8001 - 65536, -1},
  };
  s.window.windowWidth = 320;
  s.window.windowHeight = 240;
  for (const Case& c : cases) {
    // The low word carries x and the high word y. The shift is done on an unsigned value, so
    // 0xFFFF in the high word is well defined.
    Send(Msg::Move, 0, static_cast<intptr_t>((c.yWord << 16) | c.xWord));
    EXPECT_EQ(s.window.clientX, c.x) << std::hex << c.xWord;
    EXPECT_EQ(s.window.clientY, c.y) << std::hex << c.yWord;
    EXPECT_EQ(s.window.clientRect.left, c.x);
    EXPECT_EQ(s.window.clientRect.top, c.y);
    EXPECT_EQ(s.window.clientRect.right, c.x + 320);
    EXPECT_EQ(s.window.clientRect.bottom, c.y + 240);
  }
}

// In a window, each coordinate is multiplied by the screen size and divided by the window size,
// dropping the fraction: 101 * 640 / 1280 gives 50, and 2 * 480 / 1440 gives 0.
TEST_F(ShellWindowProc, MousePositionScaledToTheScreen) {
  struct Case {
    const char* what;
    int fullScreen;
    int windowW, windowH;
    int x, y;
    int mx, my;
  };
  const Case cases[] = {
      {"doubled window", 0, 1280, 960, 101, 99, 50, 49},
      {"half window", 0, 320, 240, 101, 99, 202, 198},
      {"unscaled window", 0, 640, 480, 101, 99, 101, 99},
      {"three times, truncated", 0, 1920, 1440, 100, 2, 33, 0},
      {"full screen keeps the words", 1, 1280, 960, 101, 99, 101, 99},
  };
  s.screenWidth = 640;
  s.screenHeight = 480;
  for (const Case& c : cases) {
    s.window.fullScreenFlag = c.fullScreen;
    s.window.windowWidth = c.windowW;
    s.window.windowHeight = c.windowH;
    Send(Msg::MouseMove, 0, plat::PackPoint(c.x, c.y));
    EXPECT_EQ(engine->runtime.eventStep.outside.sMseX, c.mx) << c.what;
    EXPECT_EQ(engine->runtime.eventStep.outside.sMseY, c.my) << c.what;
  }
}

// The double click comes as its own message, and it must count neither as a press nor as a hold.
// Its flag also outlasts the button-up that follows.
TEST_F(ShellWindowProc, DoubleClickSetsOnlyTheDoubleFlag) {
  const MouseState& m = s.mouse;
  Send(Msg::LButtonDown);
  EXPECT_EQ(m.leftHeld, 1);
  EXPECT_EQ(m.leftPressed, 1);
  Send(Msg::LButtonUp);
  EXPECT_EQ(m.leftHeld, 0);
  s.mouse.leftPressed = 0;  // the end of the loop pass
  EXPECT_EQ(Send(Msg::LButtonDblClk), 0);
  EXPECT_EQ(m.leftDouble, 1);
  EXPECT_EQ(m.leftHeld, 0);
  EXPECT_EQ(m.leftPressed, 0);
  Send(Msg::LButtonUp);
  EXPECT_EQ(m.leftDouble, 1);
  EXPECT_EQ(m.rightDouble, 0);
  Send(Msg::RButtonDown);
  EXPECT_EQ(m.rightHeld, 1);
  EXPECT_EQ(m.rightPressed, 1);
  EXPECT_EQ(m.leftHeld, 0);
}

TEST_F(ShellWindowProc, MinimisingHidesAndDeactivates) {
  struct Case {
    uint32_t kind;
    int visible;
  };
  const Case cases[] = {{plat::kSizeMinimized, 0},
                        {plat::kSizeRestored, 1},
                        {plat::kSizeMaxHide, 0},
                        {plat::kSizeMaximized, 1}};
  for (const Case& c : cases) {
    // Set to 1 before each message, so a 0 afterwards can only come from the message. For the
    // restored and maximised kinds this shows that active ends as 1, not whether the message set
    // it.
    s.window.active = 1;
    Send(Msg::Size, c.kind, 0);
    EXPECT_EQ(s.window.visible, c.visible) << c.kind;
    EXPECT_EQ(s.window.active, c.visible) << c.kind;
  }
}

// With loadLock set, the keys that would otherwise close or restart the game must change no state
// and post nothing.
TEST_F(ShellWindowProc, ShellKeysRefusedWhileLoading) {
  struct Case {
    const char* what;
    bool alt;
    int vk;
    bool sysKey;
  };
  const Case cases[] = {
      {"Esc", false, plat::kVkEscape, false},
      {"Alt+F4", true, plat::kVkF4, false},
      {"Alt+Enter", true, plat::kVkReturn, false},
  };
  for (const Case& c : cases) {
    s.loadLock = 1;
    if (c.alt) HoldAlt();
    Drain();
    OnKeyDown(*engine, c.vk);
    EXPECT_EQ(s.shuttingDown, 0) << c.what;
    EXPECT_EQ(s.window.closeState, 0) << c.what;
    EXPECT_TRUE(Drain().empty()) << c.what;
    // Releases Alt so it is not still down in the next case; a case that never held it sends the
    // release too.
    host.InputKey(0x38, false, false);
  }
}

TEST_F(ShellWindowProc, EscAndAltF4ShutDownOnce) {
  struct Case {
    const char* what;
    bool alt;
    int vk;
  };
  const Case cases[] = {{"Esc", false, plat::kVkEscape}, {"Alt+F4", true, plat::kVkF4}};
  for (const Case& c : cases) {
    // Each case needs a fresh engine, because shutdownOnce stays set after the first shutdown and
    // would block the second case. The window's class still has the context from SetUp, so the
    // rest of this test calls OnKeyDown directly and sends nothing to the window.
    engine = std::make_unique<Engine>(host);
    ShellState& st = engine->shell;
    st.mainWindow = w;
    if (c.alt) HoldAlt();
    Drain();
    OnKeyDown(*engine, c.vk);
    EXPECT_EQ(st.shuttingDown, 1) << c.what;
    EXPECT_EQ(st.shutdownOnce, 1) << c.what;
    EXPECT_EQ(st.window.closeState, 2) << c.what;
    std::vector<Msg> q = Drain();
    // Close is only posted here, and closeState is already 2 before anything handles it.
    EXPECT_EQ(q.size(), 1u) << c.what;
    EXPECT_TRUE(Has(q, Msg::Close)) << c.what;
    OnKeyDown(*engine, c.vk);  // the second press: nothing more is posted
    EXPECT_TRUE(Drain().empty()) << c.what;
    host.InputKey(0x38, false, false);
  }
}

// Alt is not held here, so F4 and Return lack the modifier that gives them a meaning to the shell.
TEST_F(ShellWindowProc, F4AloneAndOtherKeysDoNothing) {
  for (int vk : {plat::kVkF4, plat::kVkReturn, plat::kVkSpace}) {
    OnKeyDown(*engine, vk);
    EXPECT_EQ(s.shuttingDown, 0) << vk;
    EXPECT_TRUE(Drain().empty()) << vk;
  }
}

TEST_F(ShellWindowProc, AltEnterRestartWaitsForTheTemporarySave) {
  HoldAlt();
  Drain();
  OnKeyDown(*engine, plat::kVkReturn);
  // The temporary save is refused, so no restart goes on.
  EXPECT_EQ(s.restartPending, 0);
  EXPECT_EQ(s.shuttingDown, 0);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(ShellWindowProc, SystemKeysWaitForTheInputLayer) {
  s.inputReady = 0;
  EXPECT_EQ(Send(Msg::SysKeyDown, plat::kVkEscape, 0), 0);
  EXPECT_EQ(s.shuttingDown, 0);
  s.inputReady = 1;
  Send(Msg::SysKeyDown, plat::kVkEscape, 0);
  EXPECT_EQ(s.shuttingDown, 1);
}

// The message is already the close request, so handling it destroys the window and leaves Quit in
// the queue, but must not queue another Close.
TEST_F(ShellWindowProc, CloseBoxShutsDownWithoutPostingAgain) {
  Send(Msg::Close);
  EXPECT_EQ(s.shutdownOnce, 1);
  EXPECT_EQ(s.window.closeState, 2);
  EXPECT_FALSE(host.IsWindow(w));
  const std::vector<Msg> q = Drain();
  EXPECT_FALSE(Has(q, Msg::Close));
  EXPECT_TRUE(Has(q, Msg::Quit));
}

TEST_F(ShellWindowProc, ScreenSaverRefused) {
  // The system uses the low four bits of a system command for itself, so the procedure has to mask
  // them off before comparing; the added 0x2 checks that it does.
  EXPECT_EQ(Send(Msg::SysCommand, plat::kScScreenSave | 0x2, 0), 0);
  EXPECT_TRUE(host.IsWindow(w));
}

}  // namespace
}  // namespace tsl
