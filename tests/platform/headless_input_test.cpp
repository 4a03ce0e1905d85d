/*
 * Checks scripted input from text to delivery. ParseInputScript turns lines into ScriptedEvent
 * records, and the first two tests pin down the accepted grammar and its errors. The other two
 * hand parsed scripts to a HostFixture: one steps the loop by hand to see in which pass each key
 * arrives, the other looks at the joysticks the script implies.
 */
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "platform/headless/input_script.h"
#include "platform/keys.h"

namespace plat {
namespace {

using testing::HostFixture;
using K = ScriptedEvent::Kind;
using W = ScriptedEvent::When;

TEST(HeadlessInput, LinesParseIntoEvents) {
  // Besides each kind of event, the text mixes in a CRLF ending, repeated blanks, decimal and
  // hexadecimal keys and a last line without a newline. A line without a letter counts in frames,
  // the same as F; P counts passes and T milliseconds.
  const char* text =
      "# a comment, then a blank line\n"
      "\n"
      "1 key down 0x1E\n"
      "F 2 key up 30\r\n"
      "P 3 mouse move -5 470\n"
      "T 1000 mouse right dblclk\n"
      "4 pad 15 axis y -32768\n"
      "4 pad 0 button 31 down\n"
      "5   activate   0\n"
      "6 close";
  std::vector<ScriptedEvent> ev;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, ev, &error)) << error;
  ASSERT_EQ(ev.size(), 8u);
  EXPECT_TRUE(ev[0].when == W::Frame && ev[0].at == 1 && ev[0].kind == K::Key && ev[0].down &&
              ev[0].key == 0x1E && ev[0].line == 3);
  EXPECT_TRUE(ev[1].when == W::Frame && ev[1].at == 2 && !ev[1].down && ev[1].key == 30);
  EXPECT_TRUE(ev[2].when == W::Pass && ev[2].at == 3 && ev[2].kind == K::MouseMove &&
              ev[2].x == -5 && ev[2].y == 470);
  EXPECT_TRUE(ev[3].when == W::Time && ev[3].at == 1000 && ev[3].kind == K::MouseButton &&
              ev[3].button == Host::MouseButton::Right &&
              ev[3].action == Host::ButtonAction::DoubleClick);
  EXPECT_TRUE(ev[4].kind == K::PadAxis && ev[4].pad == 15 && ev[4].axis == kJoyAxisY &&
              ev[4].value == -32768);
  EXPECT_TRUE(ev[5].kind == K::PadButton && ev[5].pad == 0 && ev[5].padButton == 31 && ev[5].down);
  EXPECT_TRUE(ev[6].kind == K::Activate && !ev[6].down);
  EXPECT_TRUE(ev[7].kind == K::Close && ev[7].at == 6);
}

TEST(HeadlessInput, MalformedLinesNameTheirLine) {
  // Several cases sit one step past a value accepted above: pad 16 after 15, button 32 after 31.
  // Others lack an argument, have one too many or use an unknown word.
  const char* cases[] = {
      "0 close",                 // frames count from 1
      "P 0 close",               // passes too
      "x close",                 //
      "1 key down 256",          //
      "1 key press 1",           //
      "1 key down",              //
      "1 mouse move 1",          //
      "1 mouse move 1 40000",    //
      "1 mouse middle down",     //
      "1 mouse left click",      //
      "1 pad 16 axis x 0",       //
      "1 pad 0 axis z 0",        //
      "1 pad 0 axis x 32768",    //
      "1 pad 0 button 32 down",  //
      "1 activate 2",            //
      "1 close now",             //
      "T close",                 //
      "1 jump",                  //
  };
  for (const char* line : cases) {
    // The vector starts with one element, so both clearing it and appending the valid first line
    // would change its size.
    std::vector<ScriptedEvent> ev(1);
    std::string error;
    EXPECT_FALSE(ParseInputScript(std::string("1 close\n") + line + "\n", ev, &error)) << line;
    // With position 0, rfind only tests whether the message begins with the prefix.
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << line << " -> " << error;
    EXPECT_EQ(ev.size(), 1u) << line;  // left as it was
  }
}

TEST(HeadlessInput, EventsArriveAtTheirFramePassOrTime) {
  // Each line presses a different key, so the keyboard data tells when it came.
  const char* text =
      "1 key down 0x02\n"     // before the first frame: pass 1
      "3 key down 0x03\n"     // after two frames ran: pass 4
      "P 2 key down 0x04\n"   // pass 2
      "T 40 key down 0x05\n"  // 40 ms after the start: pass 5 (34 ms at pass 4, 51 at pass 5)
      "T 0 key down 0x06\n";  // at once
  std::vector<ScriptedEvent> script;
  ASSERT_TRUE(ParseInputScript(text, script, nullptr));
  HostFixture f({}, script);
  f.Open();
  struct Arrival {
    uint32_t key;
    int pass;
  };
  std::vector<Arrival> arrivals;
  for (int pass = 1; pass <= 6; ++pass) {
    // The pass is announced before the read, so events due in this pass are already in the
    // keyboard data.
    f.host.OnLoopPass();
    DeviceData d[8];
    const size_t n = f.host.ReadDeviceData(Device::Keyboard, 0, d, 8);
    for (size_t i = 0; i < n; ++i) arrivals.push_back({d[i].item, pass});
    if (pass >= 2) {  // the first pass runs the start state, no game frame
      // Passes 2, 3 and 4 each add 17 ms after their read, so pass 4 reads at 34 ms and pass 5 at
      // 51, the first past 40.
      f.host.Sleep(17);
      f.host.OnGameFrame();
    }
  }
  // An event for frame N is due once N - 1 frames have run. Key 4 comes before key 3 although its
  // line is later: an event still waiting doesn't hold back those after it. Within pass 1, keys 2
  // and 6 keep their script order.
  const Arrival expected[] = {{2, 1}, {6, 1}, {4, 2}, {3, 4}, {5, 5}};
  ASSERT_EQ(arrivals.size(), std::size(expected));
  for (size_t i = 0; i < arrivals.size(); ++i) {
    EXPECT_EQ(arrivals[i].key, expected[i].key) << i;
    EXPECT_EQ(arrivals[i].pass, expected[i].pass) << "key " << arrivals[i].key;
  }
}

TEST(HeadlessInput, ScriptedPadsArePresentFromTheStart) {
  std::vector<ScriptedEvent> script;
  ASSERT_TRUE(ParseInputScript("9 pad 3 button 2 down\n", script, nullptr));
  HostFixture f({}, script);
  // The only pad event is set for frame 9 and no frame runs here, so the pad's presence comes from
  // the script itself. The count is 1, yet the pad keeps its number 3.
  EXPECT_EQ(f.host.JoystickCount(), 1);
  EXPECT_TRUE(f.host.Joystick(3).present);
  // Two axes are expected even though the script moves none; button 2, counted from 0, needs at
  // least three buttons.
  EXPECT_GE(f.host.Joystick(3).axisCount, 2);
  EXPECT_GT(f.host.Joystick(3).buttonCount, 2);
}

}  // namespace
}  // namespace plat
