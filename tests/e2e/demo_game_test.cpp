// The demo game, written by the demo's own writer and run headless for 300 frames: it loads, ends
// by the frame limit without a message, and the characters whose scripts draw no random numbers
// stand where their scripts put them. Each script is worked through below frame by frame, from the
// commands' definitions, to the values the event dump must hold after the last frame.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "demo/demo_game.h"
#include "demo/demo_layout.h"
#include "kit/kit.h"

namespace {

constexpr int kFrames = 300;

// Frames 1 to kFrames ran when the dump was taken.
class DemoGameRun : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = std::make_unique<demo::DemoGame>(demo::BuildDemo());
    dir_ = std::make_unique<kit::GameDir>();
    for (const auto& [name, bytes] : demo::GameFiles(*game_)) dir_->write(name, bytes);
    kit::RunOptions options;
    options.frames = kFrames;
    options.dumpEvents = true;
    options.dumpEventsFrame = kFrames;
    run_ = std::make_unique<kit::RunResult>(kit::RunHost(*dir_, options));
    image_ = kit::ParseEventImage(run_->events);
  }
  static void TearDownTestSuite() {
    run_.reset();
    dir_.reset();
    game_.reset();
  }

  void SetUp() override {
    ASSERT_TRUE(run_->ok()) << run_->describe();
    ASSERT_TRUE(image_.has_value()) << "event dump of " << run_->events.size() << " bytes";
    ASSERT_EQ(image_->events.size(), static_cast<size_t>(demo::kEventCount) + 1);
  }

  // As the event file holds it, and as the dump holds it after the last frame.
  static const kit::Event& Loaded(int index) { return game_->events.events.at(index); }
  static const kit::Event& Dumped(int index) { return image_->events.at(index); }

  static inline std::unique_ptr<demo::DemoGame> game_;
  static inline std::unique_ptr<kit::GameDir> dir_;
  static inline std::unique_ptr<kit::RunResult> run_;
  static inline std::optional<kit::EventImage> image_;
};

float F(const kit::Event& e, const char* field) {
  return static_cast<float>(e.get(field));
}
int I(const kit::Event& e, const char* field) {
  return static_cast<int>(e.get(field));
}

// The angle table of 256 units per turn: entry i = sin(i x pi x 0.0078125), with the quarter
// turns exact.
std::array<double, 320> SineTable256() {
  std::array<double, 320> t{};
  for (int i = 0; i < 320; ++i) t[i] = std::sin(i * std::numbers::pi * 0.0078125);
  t[64] = 1.0;
  t[128] = 0.0;
  t[192] = -1.0;
  t[256] = 0.0;
  return t;
}

// A literal operand of hundredths, formed in double.
double Literal(int hundredths) {
  return hundredths * 0.01;
}

struct Motion {
  float x, y, vx, vy;
};

TEST_F(DemoGameRun, EndsByTheFrameLimitWithoutAMessage) {
  ASSERT_TRUE(run_->report.has_value()) << run_->describe();
  EXPECT_EQ(run_->exitStatus, 3);
  EXPECT_EQ(run_->report->string("reason").value_or(""), "frames");
  EXPECT_EQ(run_->report->integer("frames").value_or(-1), kFrames);
  EXPECT_EQ(run_->report->integer("scene").value_or(-1), 1);
  EXPECT_EQ(run_->report->string("title").value_or(""), "Tessaline demo");
  EXPECT_EQ(run_->report->integer("messages").value_or(-1), 0);
  EXPECT_TRUE(run_->messages.empty()) << run_->messages.front();
  for (int i = 0; i < demo::kCharacterEnd; ++i) {
    EXPECT_EQ(Dumped(i).state(), kit::kStateActive) << "event " << i;
  }
}

// Move kind 1 adds the velocity before the script runs. Frame 1 initialises the ball at its start
// (velocity 0), and the script's first run sets the velocity (f0, f1); from frame 2 on the ball
// moves by it. After each move the called bounce script turns an axis's velocity inwards when the
// top-left corner is left of 0 or right of 640 - 32 (top of 0, below 480 - 32).
TEST_F(DemoGameRun, FixedBouncersBounceOffTheScreenEdges) {
  int bounces = 0;
  for (int i = demo::kFixedBouncers.first; i < demo::kFixedBouncers.end(); ++i) {
    const kit::Event& e = Loaded(i);
    Motion m{static_cast<float>(I(e, "cInitX")), static_cast<float>(I(e, "cInitY")), F(e, "f0"),
             F(e, "f1")};
    for (int frame = 1; frame <= kFrames; ++frame) {
      if (frame > 1) {
        m.x += m.vx;
        m.y += m.vy;
      }
      const Motion before = m;
      if (m.x < 0.0f) {
        m.vx = std::fabs(m.vx);
      } else if (m.x > 608.0f) {
        m.vx = -std::fabs(m.vx);
      }
      if (m.y < 0.0f) {
        m.vy = std::fabs(m.vy);
      } else if (m.y > 448.0f) {
        m.vy = -std::fabs(m.vy);
      }
      bounces += (m.vx != before.vx) + (m.vy != before.vy);
    }
    const kit::Event& d = Dumped(i);
    EXPECT_EQ(F(d, "cXnpos"), m.x) << "bouncer " << i;
    EXPECT_EQ(F(d, "cYnpos"), m.y) << "bouncer " << i;
    EXPECT_EQ(F(d, "cXadd"), m.vx) << "bouncer " << i;
    EXPECT_EQ(F(d, "cYadd"), m.vy) << "bouncer " << i;
  }
  EXPECT_GT(bounces, 0) << "no ball reached an edge: the run shows nothing of the bounce";
}

// The drifters move as the bouncers do, but wrap: past x 640 they reappear at -32, before -32 at
// 640 (likewise y with 480). Every frame, frame 1 included, turns them by i0 units and keeps the
// angle within one turn: dAngle := (dAngle + i0 + 256) mod 256.
TEST_F(DemoGameRun, SpinningDriftersTurnAndWrapRoundTheScreen) {
  int wraps = 0;
  for (int i = demo::kSpinningDrifters.first; i < demo::kSpinningDrifters.end(); ++i) {
    const kit::Event& e = Loaded(i);
    Motion m{static_cast<float>(I(e, "cInitX")), static_cast<float>(I(e, "cInitY")), F(e, "f0"),
             F(e, "f1")};
    int angle = I(e, "dAngle");
    for (int frame = 1; frame <= kFrames; ++frame) {
      if (frame > 1) {
        m.x += m.vx;
        m.y += m.vy;
      }
      angle = (angle + I(e, "i0") + 256) % 256;
      const Motion before = m;
      if (m.x > 640.0f) {
        m.x = -32.0f;
      } else if (m.x < -32.0f) {
        m.x = 640.0f;
      }
      if (m.y > 480.0f) {
        m.y = -32.0f;
      } else if (m.y < -32.0f) {
        m.y = 480.0f;
      }
      wraps += (m.x != before.x) + (m.y != before.y);
    }
    const kit::Event& d = Dumped(i);
    EXPECT_EQ(I(d, "dAngle"), angle) << "drifter " << i;
    EXPECT_EQ(F(d, "cXnpos"), m.x) << "drifter " << i;
    EXPECT_EQ(F(d, "cYnpos"), m.y) << "drifter " << i;
  }
  EXPECT_GT(wraps, 0) << "no star left the screen: the run shows nothing of the wrap";
}

// Frame 1 sets the polar velocity (direction i0, speed f0); every frame, the first included, then
// turns the direction by i1 (masked to 0..255) and steps forward: velocity = (sin a x speed,
// -cos a x speed), each product of the table's double and the float speed rounded to float, then
// added to the float position. The blend follows: f1 := cos a; f1 := f1 x 45; dBlend := trunc(f1 +
// 55), each result rounded to float as it is stored.
TEST_F(DemoGameRun, CirclersStepRoundTheirCirclesByTheSineTable) {
  const std::array<double, 320> sine = SineTable256();
  for (int i = demo::kCirclers.first; i < demo::kCirclers.end(); ++i) {
    const kit::Event& e = Loaded(i);
    float x = static_cast<float>(I(e, "cInitX"));
    float y = static_cast<float>(I(e, "cInitY"));
    const float speed = F(e, "f0");
    int angle = I(e, "i0") & 255;
    for (int frame = 1; frame <= kFrames; ++frame) {
      angle = (angle + I(e, "i1")) & 255;
      x += static_cast<float>(sine[angle] * speed);
      y += static_cast<float>(-sine[angle + 64] * speed);
    }
    float f1 = static_cast<float>(sine[angle + 64]);
    f1 = static_cast<float>(f1 * Literal(4500));
    const int blend = static_cast<int>(static_cast<float>(f1 + Literal(5500)));

    const kit::Event& d = Dumped(i);
    EXPECT_EQ(I(d, "cMAngle"), angle) << "circler " << i;
    EXPECT_EQ(F(d, "cXnpos"), x) << "circler " << i;
    EXPECT_EQ(F(d, "cYnpos"), y) << "circler " << i;
    EXPECT_EQ(I(d, "dBlend"), blend) << "circler " << i;
  }
}

// Every frame: i0 += i1; f0 := sin256(i0); dZoom := f0 x 35; dZoom += 65 (so 30 to 100, inside
// what the rotate-and-zoom kind accepts); dAngle := (dAngle - 2 + 256) mod 256.
TEST_F(DemoGameRun, ZoomersSwingTheirZoomBetweenThirtyAndAHundred) {
  const std::array<double, 320> sine = SineTable256();
  for (int i = demo::kZoomers.first; i < demo::kZoomers.end(); ++i) {
    const kit::Event& e = Loaded(i);
    const int phase = I(e, "i0") + kFrames * I(e, "i1");
    const float f0 = static_cast<float>(sine[phase & 255]);
    float zoom = static_cast<float>(f0 * Literal(3500));
    zoom = static_cast<float>(zoom + Literal(6500));
    const int angle = ((I(e, "dAngle") - 2 * kFrames) % 256 + 256) % 256;

    const kit::Event& d = Dumped(i);
    EXPECT_EQ(I(d, "i0"), phase) << "zoomer " << i;
    EXPECT_EQ(F(d, "dZoom"), zoom) << "zoomer " << i;
    EXPECT_GE(F(d, "dZoom"), 30.0f) << "zoomer " << i;
    EXPECT_LE(F(d, "dZoom"), 100.0f) << "zoomer " << i;
    EXPECT_EQ(I(d, "dAngle"), angle) << "zoomer " << i;
    EXPECT_EQ(F(d, "cXnpos"), static_cast<float>(I(e, "cInitX"))) << "zoomer " << i;
  }
}

}  // namespace
