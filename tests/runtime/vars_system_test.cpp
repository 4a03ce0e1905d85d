// The system, input, global and constant variables: what they read from the shell, the input
// layer and the random generator, and what their setters store or request.
#include <gtest/gtest.h>

#include <numbers>

#include "runtime/vars/variable_backstops.h"
#include "runtime/vars_fixture.h"

namespace tsl::test {
namespace {

// Prepares fields of the shell, display, event step and random generator, reads them through
// variable slots, then writes the slots and inspects what was stored or requested. Screen and
// colour writes leave a request number in the shell, while most other setters change their owner's
// field at once. Stored values are read from the owner as well as through the getter, so the two
// cannot hide a shared mistake. Cursor tests add a window on the fixture's host and check the
// host's cursor state.
constexpr int kMseX = 76, kMseY = 77, kMseIS = 78, kRfMode = 91, kScreen = 630, kReload = 631,
              kColor = 632, kSndVol = 633, kAudVol = 634;

TEST(VarsSystem, ScreenModeReadsTheOptionsRequestAndWritesRequestARestart) {
  // Mode 0 is requested as 2, mode 1 as 1, and modes 2 to 6 as one more than themselves. Full
  // screen reads 1 whatever the option holds; windowed, option request 7 reads 6. A windowed write
  // matching the option's request asks for nothing, yet with option 0 writing 0 still asks for 2,
  // although 0 is what it reads. Values outside 0..6 are ignored, and 2.9 counts as 2.
  const struct {
    int full, optionRequest;
    float written;
    int reads, requested;  // requested 0: no request
  } kCases[] = {
      {1, 0, 1, 1, 0},  {1, 0, 0, 1, 2}, {1, 3, 2, 1, 3},    {1, 0, 6, 1, 7},  {0, 2, 0, 0, 0},
      {0, 0, 0, 0, 2},  {0, 2, 1, 0, 1}, {0, 3, 2, 2, 0},    {0, 3, 0, 2, 2},  {0, 7, 6, 6, 0},
      {0, 6, 5, 5, 0},  {0, 4, 3, 3, 0}, {0, 2, 7, 0, 0},    {0, 2, -1, 0, 0}, {1, 0, 7, 1, 0},
      {1, 1, -1, 1, 0}, {0, 1, 0, 0, 2}, {0, 2, 2.9f, 0, 3},
  };
  for (const auto& k : kCases) {
    VarsFixture f;
    f.e.shell.window.fullScreenChoice = k.full;
    f.e.shell.window.fullScreenFlag = 1 - k.full;  // the choice decides, not the flag
    f.e.shell.options.windowModeRequest = k.optionRequest;
    EXPECT_EQ(f.Get(kScreen), static_cast<float>(k.reads)) << k.full << k.optionRequest;
    f.Set(kScreen, k.written);
    EXPECT_EQ(f.e.shell.screenModeRequest, k.requested)
        << "full " << k.full << " option " << k.optionRequest << " wrote " << k.written;
  }
}

TEST(VarsSystem, ColorDepthRequestsOnlyTheOtherDepth) {
  // Request 1 turns color32 off and 2 turns it on. The value is truncated first, so 0.5 counts as
  // 0, while -1 counts as on.
  const struct {
    int color32;
    float written;
    int requested;
  } kCases[] = {{0, 5, 2}, {0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 0.5f, 1}, {0, -1, 2}};
  for (const auto& k : kCases) {
    VarsFixture f;
    f.e.shell.settings.color32 = k.color32;
    EXPECT_EQ(f.Get(kColor), static_cast<float>(k.color32));
    f.Set(kColor, k.written);
    EXPECT_EQ(f.e.shell.colorModeRequest, k.requested) << k.color32 << " " << k.written;
  }
}

TEST(VarsSystem, VsyncModeWriteAlwaysSetsTheFlagAndTheLockKeepsTheMode) {
  for (int lock : {0, 1}) {
    VarsFixture f;
    f.e.shell.options.vsyncLock = lock;
    // Starts at a mode other than the 2 that 2.7 truncates to, so a kept mode and a stored one can
    // be told apart.
    f.e.draw2d.display.vsyncMode = 3;
    f.Set(kRfMode, 2.7f);
    EXPECT_EQ(f.e.shell.options.vsyncSet, 1) << lock;
    EXPECT_EQ(f.e.draw2d.display.vsyncMode, lock ? 3 : 2) << lock;
    EXPECT_EQ(f.Get(kRfMode), lock ? 3.0f : 2.0f) << lock;
  }
}

TEST(VarsSystem, ReloadFlagAndVolumes) {
  VarsFixture f;
  // The write is truncated and then reduced to 0 or 1: 0.5 gives 0 and -2 gives 1.
  f.Set(kReload, 0.5f);
  EXPECT_EQ(f.e.shell.options.sReload, 0);
  f.Set(kReload, -2.0f);
  EXPECT_EQ(f.e.shell.options.sReload, 1);
  EXPECT_EQ(f.Get(kReload), 1.0f);

  f.e.shell.options.sSndVol = 0.9f;
  f.e.shell.options.sAudVol = 0.9f;
  EXPECT_EQ(f.Get(kSndVol), 90.0f);
  EXPECT_EQ(f.Get(kAudVol), 90.0f);
  f.Set(kSndVol, 50.0f);
  f.Set(kAudVol, 33.0f);
  EXPECT_EQ(f.e.shell.options.sSndVol, 0.5f);
  EXPECT_EQ(f.e.shell.options.sAudVol, static_cast<float>(33.0 * 0.01));
  // Needs the double 0.01: multiplying by 0.01f instead would round to the float just below 0.33f.
  EXPECT_EQ(f.e.shell.options.sAudVol, 0.33f);
}

// Setters that store a value the shell or the event step reads.
TEST(VarsSystem, StoredSettingsLandWhereTheirOwnersReadThem) {
  VarsFixture f;
  struct Case {
    int slot;
    float written, reads;
    // Reads the owner's field without the getter, so a getter and setter that agree on the wrong
    // field still fail.
    float (*stored)(Engine&);
  };
  const Case kCases[] = {
      {89, -1.5f, -1, [](Engine& e) { return float(e.shell.timing.sSleepW); }},
      {92, -60.2f, -60, [](Engine& e) { return float(e.shell.sScrOut); }},
      {93, 0.0f, 0, [](Engine& e) { return float(e.shell.timing.sRefrsh); }},
      {95, 1.0f, 1, [](Engine& e) { return float(e.runtime.eventStep.outside.sFrmSkp); }},
      {96, 3.0f, 3, [](Engine& e) { return float(e.shell.sLoadIf); }},
      {97, 0.25f, 0.25f, [](Engine& e) { return e.shell.sHitCom; }},
      {635, 12.9f, 12, [](Engine& e) { return float(e.runtime.eventStep.outside.sOffsX); }},
      {636, -7.0f, -7, [](Engine& e) { return float(e.runtime.eventStep.outside.sOffsY); }},
  };
  EXPECT_EQ(f.Get(97), 0.999f);  // the margin's start value
  for (const Case& k : kCases) {
    f.Set(k.slot, k.written);
    EXPECT_EQ(k.stored(f.e), k.reads) << k.slot;
    EXPECT_EQ(f.Get(k.slot), k.reads) << k.slot;
  }
}

TEST(VarsSystem, ReadOnlySystemValuesComeFromTheirOwners) {
  VarsFixture f;
  // Only the first and last of slots 70 to 75 are set, so a mix-up with the slots between them
  // shows.
  f.e.shell.mouse.sMse_LC = 1;
  f.e.shell.mouse.sMse_RD = 1;
  f.e.shell.timing.sFpsDat = 59.5f;
  f.e.shell.currentScene = 4;
  f.e.shell.timing.sSleepT = 16;
  f.Outside().s3DFlg = 1;
  const struct {
    int slot;
    float reads;
  } kCases[] = {{70, 1},     {71, 0}, {72, 0},  {73, 0}, {74, 0}, {75, 1},
                {90, 59.5f}, {94, 4}, {98, 16}, {99, 1}, {637, 0}};
  for (const auto& k : kCases) {
    EXPECT_EQ(f.Get(k.slot), k.reads) << k.slot;
    f.Set(k.slot, 123.0f);
    EXPECT_EQ(f.Get(k.slot), k.reads) << "after a write " << k.slot;
  }
}

// Supplies a main window placed away from the screen corner, so client and screen coordinates
// differ. Its class is registered before the window that names it is created, and the handle goes
// into both shell fields.
struct WindowedFixture : VarsFixture {
  static intptr_t Proc(void*, plat::Window, plat::Msg, uintptr_t, intptr_t) { return 0; }
  WindowedFixture() {
    plat::WindowClass wc;
    wc.name = "DEFAULT";
    wc.proc = &Proc;
    host.RegisterClass(wc);
    plat::WindowCreate c;
    c.className = "DEFAULT";
    c.x = 300;
    c.y = 200;
    c.width = 640;
    c.height = 480;
    e.shell.mainWindow = host.CreateWindow(c);
    e.shell.window.mainWindow = e.shell.mainWindow;
  }
};

TEST(VarsSystem, MousePositionSettersPlaceTheCursorUnscaledFromTheClientOrigin) {
  WindowedFixture f;
  const plat::Point o = f.host.ClientOrigin(f.e.shell.mainWindow);
  // With an origin of 0 the checks below could not tell client from screen coordinates.
  ASSERT_NE(o.x, 0);
  // Writing one coordinate places the cursor with the stored value of the other, so Y must be
  // known before X is written.
  f.Outside().sMseY = 40;
  f.Set(kMseX, 100.8f);
  EXPECT_EQ(f.Outside().sMseX, 100);
  EXPECT_EQ(f.host.GetCursorPos().x, o.x + 100);
  EXPECT_EQ(f.host.GetCursorPos().y, o.y + 40);
  f.Set(kMseY, 7.0f);
  EXPECT_EQ(f.Outside().sMseY, 7);
  EXPECT_EQ(f.host.GetCursorPos().x, o.x + 100);
  EXPECT_EQ(f.host.GetCursorPos().y, o.y + 7);
  EXPECT_EQ(f.Get(kMseX), 100.0f);
  EXPECT_EQ(f.Get(kMseY), 7.0f);
}

TEST(VarsSystem, ConfinementSetterConfinesToTheScreenAndFrees) {
  for (int full : {0, 1}) {
    WindowedFixture f;
    f.e.shell.window.fullScreenFlag = full;
    // Differs from the 640 by 480 window, so the clip rectangle is shown to take the screen size.
    f.e.shell.screenWidth = 320;
    f.e.shell.screenHeight = 240;
    const plat::Point o = full ? plat::Point{0, 0} : f.host.ClientOrigin(f.e.shell.mainWindow);
    f.e.shell.window.clientX = o.x;  // as the window's move message left them
    f.e.shell.window.clientY = o.y;
    f.Set(kMseIS, 0.5f);  // truncates to 0: frees
    plat::Rect r;
    EXPECT_FALSE(f.host.CursorClip(r)) << full;
    f.Set(kMseIS, 2.0f);
    ASSERT_TRUE(f.host.CursorClip(r)) << full;
    EXPECT_EQ(r.left, o.x) << full;
    EXPECT_EQ(r.top, o.y) << full;
    EXPECT_EQ(r.right, o.x + 320) << full;
    EXPECT_EQ(r.bottom, o.y + 240) << full;
    // Only the window's confinement raises the flag; the full screen's confines the cursor alone.
    EXPECT_EQ(f.Get(kMseIS), full ? 0.0f : 1.0f) << full;
    f.Set(kMseIS, 0.0f);
    EXPECT_FALSE(f.host.CursorClip(r)) << full;
    EXPECT_EQ(f.Get(kMseIS), 0.0f) << full;
  }
}

TEST(VarsSystem, GlobalsAreSharedByEveryBodyAndTruncate) {
  VarsFixture f;
  // Event k % 20 writes and event 19 - k % 20 reads. The two are never the same, so the value must
  // travel through shared storage.
  for (int k = 0; k < 100; ++k) f.Set(f.Ev(k % 20).body, 500 + k, k * 3 + 0.9f);
  for (int k = 0; k < 100; ++k) {
    EXPECT_EQ(f.e.runtime.vars.globals[k], k * 3) << k;
    EXPECT_EQ(f.Get(f.Ev(19 - k % 20).body, 500 + k), float(k * 3)) << k;
  }
}

TEST(VarsSystem, RandomVariablesTakeOneNumberPerRead) {
  VarsFixture f;
  f.e.runtime.random.Seed(1);  // yields 41, 18467, 6334, 26500
  EXPECT_EQ(f.Get(450), 41.0f / 32768);
  EXPECT_EQ(f.Get(450), 18467.0f / 32768);
  // About -0.613393; the bit pattern fixes the rounding of the whole expression.
  EXPECT_EQ(Bits(f.Get(451)), 0xBF1D0758u);  // 6334 / 32768 * 2 - 0.99999f
  // Getting the fourth number here proves that the three reads above drew exactly one each.
  EXPECT_EQ(f.e.runtime.random.Next(), 26500);
  f.e.runtime.random.state = 0;
  for (int i = 0; i < 2000; ++i) {
    const float u = f.Get(450);
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    const float s = f.Get(451);
    ASSERT_GE(s, -0.99999f);
    // The largest draw gives 32767 / 32768 * 2 - 0.99999, about 0.999949, just under this bound.
    ASSERT_LE(s, 0.99995f);
  }
}

TEST(VarsSystem, ConstantsAreTheNearestFloats) {
  namespace n = std::numbers;
  const struct {
    int slot;
    double value;
  } kCases[] = {
      {452, n::pi},        {453, 2 * n::pi},     {454, n::pi / 2},         {455, n::pi / 4},
      {456, n::inv_pi},    {457, 2 * n::inv_pi}, {458, 2 * n::inv_sqrtpi}, {459, n::sqrt2},
      {460, 1 / n::sqrt2}, {461, n::e},          {462, n::log2e},          {463, n::log10e},
      {464, n::ln2},       {465, n::ln10}};
  VarsFixture f;
  // Checks pi against a literal bit pattern, independently of the library constants used in the
  // loop.
  EXPECT_EQ(Bits(f.Get(452)), 0x40490FDBu);
  for (const auto& k : kCases) {
    EXPECT_EQ(f.Get(k.slot), static_cast<float>(k.value)) << k.slot;
    f.Set(k.slot, 1.0f);
    EXPECT_EQ(f.Get(k.slot), static_cast<float>(k.value)) << k.slot;
  }
}

}  // namespace
}  // namespace tsl::test
