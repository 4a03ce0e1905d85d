/*
 * Checks which window messages reach the window procedure, in what order and with which
 * parameters. Posted messages and input wait in a queue; PeekMessage takes them out and
 * DispatchMessage hands them to the fixture's procedure, which records them before the default
 * handling runs. That handling can lead to further messages, as on the way from Alt+F4 to Destroy.
 * Tests that need queued messages must therefore drain the queue before they compare.
 */
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "platform/keys.h"

namespace plat {
namespace {

using testing::HostFixture;
using testing::Received;

// Packs two numbers as the size and move messages carry them: Words(640, 300) is 300 * 65536 + 640
// = 19661440. The low one must lie in 0 to 65535, or it would spill into the high half.
constexpr intptr_t Words(int low, int high) {
  return (high << 16) | low;
}

TEST(HostMessages, ShowingTheWindowDeliversActivationSizeAndMoveInOrder) {
  HostFixture f;
  const Window w = f.Open();
  ASSERT_NE(w, kNoWindow);
  EXPECT_EQ(f.host.MainWindow(), w);
  // Nothing is drained in this test: creating, showing and updating call the procedure directly,
  // so the whole list is there when the calls return.
  f.host.ShowWindow(w, kShowDefault);
  f.host.UpdateWindow(w);
  const std::vector<Received> expected = {
      {Msg::Create, 0, 0},
      {Msg::ActivateApp, 1, 0},
      {Msg::Size, kSizeRestored, Words(640, 480)},
      {Msg::Move, 0, Words(640, 300)},
      {Msg::Paint, 0, 0},
  };
  EXPECT_EQ(f.received, expected);
  // A later window is not the main one.
  EXPECT_NE(f.Open(), w);
  EXPECT_EQ(f.host.MainWindow(), w);
}

TEST(HostMessages, QuitComesAfterWhatWasQueuedAndOnlyOnce) {
  HostFixture f;
  const Window w = f.Open();
  f.host.PostMessage(w, Msg::App1, 1, 2);
  f.host.PostQuitMessage(7);
  // Ignored: the first exit code, 7, stays, and no second Quit follows.
  f.host.PostQuitMessage(8);
  Message m;
  ASSERT_TRUE(f.host.PeekMessage(m));
  EXPECT_EQ(m.msg, Msg::App1);
  ASSERT_TRUE(f.host.PeekMessage(m));
  EXPECT_EQ(m.msg, Msg::Quit);
  EXPECT_EQ(m.wparam, 7u);
  EXPECT_FALSE(f.host.PeekMessage(m));
}

TEST(HostMessages, DestroyedWindowsTakeNoMoreMessages) {
  HostFixture f;
  const Window w = f.Open();
  f.host.PostMessage(w, Msg::App1, 0, 0);
  EXPECT_TRUE(f.host.DestroyWindow(w));
  EXPECT_FALSE(f.host.DestroyWindow(w));
  EXPECT_FALSE(f.host.IsWindow(w));
  EXPECT_FALSE(f.host.PostMessage(w, Msg::App1, 0, 0));
  // Forgets what creation and destruction recorded, so that anything found after the drain could
  // only be the stale message.
  f.received.clear();
  f.Drain();  // the message queued before the destruction finds no window
  EXPECT_TRUE(f.received.empty());
  // The title can still be read after the window is gone.
  EXPECT_EQ(f.host.WindowText(w), "Game");
}

TEST(HostMessages, DefaultProcedureClosesOnAltF4Only) {
  struct Step {
    uint8_t dik;
    bool down;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool closes;
  };
  const Case cases[] = {
      {"left alt + F4", {{kDikLMenu, true}, {kDikF4, true}}, true},
      {"right alt + F4", {{kDikRMenu, true}, {kDikF4, true}}, true},
      {"F4 alone", {{kDikF4, true}}, false},
      {"alt released before F4", {{kDikLMenu, true}, {kDikLMenu, false}, {kDikF4, true}}, false},
      {"ctrl + F4", {{kDikLControl, true}, {kDikF4, true}}, false},
      {"alt + F1", {{kDikLMenu, true}, {kDikF1, true}}, false},
  };
  for (const Case& c : cases) {
    HostFixture f;
    const Window w = f.Open();
    for (const Step& s : c.steps) f.host.InputKey(s.dik, s.down, false);
    f.Drain();
    EXPECT_EQ(f.host.IsWindow(w), !c.closes) << c.name;
    // For these cases it is enough that the window is still there.
    if (!c.closes) continue;
    const std::vector<Received> tail = {
        {Msg::SysCommand, kScClose, 0}, {Msg::Close, 0, 0}, {Msg::Destroy, 0, 0}};
    // The list is longer than the tail, as creation and the keys come first. The size check also
    // keeps end() - 3 inside the vector.
    ASSERT_GE(f.received.size(), tail.size()) << c.name;
    EXPECT_EQ(std::vector<Received>(f.received.end() - 3, f.received.end()), tail) << c.name;
  }
}

// Alt's own press and release are system messages too, and so is the release of A while Alt is
// still down. The left and right keys arrive under the common code; the side shows only in the key
// state.
TEST(HostMessages, KeysAreSystemKeysWhileAltIsHeldAndForF10) {
  struct Step {
    uint8_t dik;
    bool down;
  };
  struct Expect {
    Msg msg;
    uintptr_t vk;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<Expect> messages;
  };
  const Case cases[] = {
      {"plain key", {{kDikA, true}, {kDikA, false}}, {{Msg::KeyDown, 'A'}, {Msg::KeyUp, 'A'}}},
      {"with alt",
       {{kDikLMenu, true}, {kDikA, true}, {kDikA, false}, {kDikLMenu, false}},
       {{Msg::SysKeyDown, kVkMenu},
        {Msg::SysKeyDown, 'A'},
        {Msg::SysKeyUp, 'A'},
        {Msg::SysKeyUp, kVkMenu}}},
      {"F10",
       {{kDikF10, true}, {kDikF10, false}},
       {{Msg::SysKeyDown, kVkF10}, {Msg::SysKeyUp, kVkF10}}},
      {"shift names no side",
       {{kDikRShift, true}, {kDikRShift, false}},
       {{Msg::KeyDown, kVkShift}, {Msg::KeyUp, kVkShift}}},
      {"escape", {{kDikEscape, true}}, {{Msg::KeyDown, kVkEscape}}},
  };
  for (const Case& c : cases) {
    HostFixture f;
    f.Open();
    f.received.clear();
    for (const Step& s : c.steps) f.host.InputKey(s.dik, s.down, false);
    f.Drain();
    // Ends the test on a different count, because the loop below indexes both lists together.
    ASSERT_EQ(f.received.size(), c.messages.size()) << c.name;
    for (size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(f.received[i].msg, c.messages[i].msg) << c.name << " #" << i;
      EXPECT_EQ(f.received[i].wparam, c.messages[i].vk) << c.name << " #" << i;
    }
  }
}

TEST(HostMessages, RepeatsRepeatTheMessageWithBit30ButNoDeviceData) {
  HostFixture f;
  f.Open();
  f.received.clear();
  f.host.InputKey(kDikA, true, false);
  // The last argument marks an automatic repeat. It sends KeyDown again, with bit 30 saying that
  // the key was already down.
  f.host.InputKey(kDikA, true, true);
  f.host.InputKey(kDikA, true, true);
  f.host.InputKey(kDikA, false, false);
  f.Drain();
  const std::vector<Received> downs = f.Only(Msg::KeyDown);
  ASSERT_EQ(downs.size(), 3u);
  EXPECT_EQ(downs[0].lparam & (1 << 30), 0);
  EXPECT_NE(downs[1].lparam & (1 << 30), 0);
  EXPECT_NE(downs[2].lparam & (1 << 30), 0);
  DeviceData d[8];
  // Four key events but two entries: the device queue holds changes only, the press and the
  // release.
  ASSERT_EQ(f.host.ReadDeviceData(Device::Keyboard, 0, d, 8), 2u);
  EXPECT_EQ(d[0].item, kDikA);
  EXPECT_EQ(d[0].value, 0x80);
  EXPECT_EQ(d[1].item, kDikA);
  EXPECT_EQ(d[1].value, 0);
  EXPECT_LT(d[0].sequence, d[1].sequence);
}

}  // namespace
}  // namespace plat
