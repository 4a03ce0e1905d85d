// The scene-0 settings and the late options that override them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine.h"
#include "runtime/scene_files/scene_list.h"
#include "runtime/test_host.h"
#include "shell/settings.h"

namespace tsl {
namespace {

// A scene list record in the short form the case tables use; Load widens it to a zeroed
// SceneRecord.
struct Rec {
  int scene;
  int kind;
  const char* name;
};

class ShellSettings : public ::testing::Test {
 protected:
  test::TestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);

  // Replaces the whole scene list and puts the settings back to their defaults before applying the
  // records, so a value from an earlier case or an earlier Load cannot show through.
  void Load(const std::vector<Rec>& recs) {
    std::vector<SceneRecord>& list = engine->runtime.scene.sceneList;
    list.clear();
    for (const Rec& r : recs) {
      SceneRecord s{};
      s.scene = r.scene;
      s.kind = r.kind;
      // Copies no terminator. A shorter name ends at the zeros left by the empty initialiser, and
      // a longer one is cut at the size of the field.
      std::memcpy(s.name, r.name, std::min(std::strlen(r.name), sizeof s.name));
      list.push_back(s);
    }
    engine->shell.settings = StartupSettings{};
    ApplySceneSettings(*engine);
  }
};

TEST_F(ShellSettings, RecordValuesReadAsLeadingDecimals) {
  struct Case {
    const char* what;
    std::vector<Rec> recs;
    int width, height, startMode, color32, full3d;
  };
  // A record that is present replaces the default even when it holds no number: "abc" gives width
  // 0, not 640. In " 0320xyz" the blank and the leading zero are passed over and reading stops at
  // the x, giving 320.
  const Case cases[] = {
      {"defaults", {}, 640, 480, 1, 0, 0},
      {"blanks and trailing text",
       {{0, 10100, " 0320xyz"}, {0, 10110, "240px"}},
       320,
       240,
       1,
       0,
       0},
      {"signed value", {{0, 10100, "-1"}, {0, 10110, "-7"}}, -1, -7, 1, 0, 0},
      {"no digits reads 0", {{0, 10100, "abc"}, {0, 10200, ""}}, 0, 480, 0, 0, 0},
      {"a later record of a kind wins",
       {{0, 10100, "800"}, {0, 10100, "1024"}},
       1024,
       480,
       1,
       0,
       0},
      {"other scenes are not settings", {{1, 10100, "800"}, {2, 10200, "2"}}, 640, 480, 1, 0, 0},
      {"colour flag of any non-zero value", {{0, 10300, "7"}}, 640, 480, 1, 1, 0},
      {"3D mode stored unchanged", {{0, 10400, "2"}, {0, 30000, "5"}}, 640, 480, 1, 0, 2},
      {"start mode", {{0, 10200, "2"}}, 640, 480, 2, 0, 0},
  };
  for (const Case& c : cases) {
    Load(c.recs);
    const StartupSettings& s = engine->shell.settings;
    EXPECT_EQ(s.screenWidth, c.width) << c.what;
    EXPECT_EQ(s.screenHeight, c.height) << c.what;
    EXPECT_EQ(s.startMode, c.startMode) << c.what;
    EXPECT_EQ(s.color32, c.color32) << c.what;
    EXPECT_EQ(s.full3DMode, c.full3d) << c.what;
  }
}

TEST_F(ShellSettings, AngleUnitsSetTheResolution) {
  Load({{0, 11000, "4096"}});
  // The reference stays bound to the engine's own field, so after the second Load the same name
  // reads the new resolution. For 4096 units the mask is 4096 - 1 and the half turn 4096 / 2.
  const AngleResolution& r = engine->shell.angles.resolution;
  EXPECT_EQ(r.units, 4096);
  EXPECT_EQ(r.mask, 4095);
  EXPECT_EQ(r.halfTurn, 2048);
  EXPECT_EQ(r.shift, 4);
  Load({{0, 11000, "64"}});
  EXPECT_EQ(r.units, 64);
  EXPECT_EQ(r.mask, 63);
  EXPECT_EQ(r.halfTurn, 32);
  EXPECT_EQ(r.shift, 0);
}

TEST_F(ShellSettings, LateOptionsOverrideTheRecords) {
  struct Case {
    const char* what;
    const char* options;
    int width, height, color32, full3d, offX, offY;
  };
  // Sizes from options are raised to at least 1, while a record's -1 is stored as it is. In "-3d
  // -dd" the result is 0 although the record asks for 1.
  const Case cases[] = {
      {"none", "", 800, 600, 1, 1, 0, 0},
      {"sizes", "-ww 320 -wh 200", 320, 200, 1, 1, 0, 0},
      {"sizes below 1 give 1", "-ww 0 -wh -5", 1, 1, 1, 1, 0, 0},
      {"-dd after -3d", "-3d -dd", 800, 600, 1, 0, 0, 0},
      {"16-bit colour request", "-color 16", 800, 600, 0, 1, 0, 0},
      {"offsets of any sign", "-ox -12 -oy 7", 800, 600, 1, 1, -12, 7},
  };
  for (const Case& c : cases) {
    Load({{0, 10100, "800"}, {0, 10110, "600"}, {0, 10300, "1"}, {0, 10400, "1"}});
    // The offsets lie outside shell.settings, which is all that Load itself resets, so they are
    // zeroed here to keep the cases independent of their order.
    engine->runtime.eventStep.outside.sOffsX = 0;
    engine->runtime.eventStep.outside.sOffsY = 0;
    engine->shell.options = ParseLaunchOptions(c.options, "game.exe");
    ApplyLateOptions(*engine);
    const StartupSettings& s = engine->shell.settings;
    EXPECT_EQ(s.screenWidth, c.width) << c.what;
    EXPECT_EQ(s.screenHeight, c.height) << c.what;
    EXPECT_EQ(s.color32, c.color32) << c.what;
    EXPECT_EQ(s.full3DMode, c.full3d) << c.what;
    EXPECT_EQ(engine->runtime.eventStep.outside.sOffsX, c.offX) << c.what;
    EXPECT_EQ(engine->runtime.eventStep.outside.sOffsY, c.offY) << c.what;
  }
}

}  // namespace
}  // namespace tsl
