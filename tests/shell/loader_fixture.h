// An engine on the in-process host with a small back buffer, working in a temporary game folder
// (the scene's files are opened relative to the current directory), and helpers that build a
// scene with the fixture kit and drive the loader.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen_display_fixture.h"
#include "engine.h"
#include "kit/kit.h"
#include "resources/resources.h"
#include "runtime/scene_files/scene_list.h"
#include "runtime/test_host.h"
#include "shell/loader/scene_loader.h"

namespace tsl::test {

class PresentCountingHost : public TestHost {
 public:
  int presents = 0;
  void PresentFrame(const plat::FrameView&) override { ++presents; }
};

// The warnings the loader's paths show, as a person reads them.
inline constexpr char kEndLine[] = "\nアプリケーションを終了します。";
inline const std::string kEventFileWarning =
    std::string("イベントデータファイルが開けませんでした。") + kEndLine;
inline const std::string kMapWarning = std::string("マップファイルが開けませんでした。") + kEndLine;
inline const std::string kTextWarning =
    std::string("テキストファイルが開けませんでした。") + kEndLine;

class LoaderTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kUnpainted = 0x1234;

  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    ResetEngine();
  }
  void TearDown() override { std::filesystem::current_path(previousDir_); }

  // A fresh engine, as after the screen set-up: a back buffer, scene 1 about to load.
  void ResetEngine() {
    host_ = std::make_unique<PresentCountingHost>();
    engine_ = std::make_unique<Engine>(*host_);
    Engine& e = *engine_;
    const StartupSettings settings = e.shell.settings;
    MakeTestDisplay(e, plat::SurfaceFormat::R5G6B5, 4, 4);
    e.shell.settings = settings;
    e.shell.screenHeight = 480;
    e.shell.currentScene = 1;
    e.shell.loadingFlag = 1;
  }

  void WriteScene(const kit::SceneList& list) {
    dir_.writeSceneList(list);
    LoadSceneList(E(), "scene.scn");
    ASSERT_FALSE(E().runtime.scene.sceneList.empty());
  }
  void WriteEvents(const std::string& name, const kit::EventFile& f) {
    dir_.writeEventFile(name, f);
  }

  // Loader calls until one returns other than 0 (at most `limit` calls): their results.
  std::vector<int> RunLoader(int limit = 200) {
    std::vector<int> results;
    for (int k = 0; k < limit; ++k) {
      results.push_back(LoadSceneStep(E()));
      if (results.back() != 0) break;
    }
    return results;
  }

  // A back buffer tall enough for the progress line (drawn at y = 480 - 13) and the system font,
  // as the engine initialisation loads it.
  void UseProgressScreen() {
    Engine& e = E();
    const StartupSettings settings = e.shell.settings;
    MakeTestScreen(e, plat::SurfaceFormat::R5G6B5, 256, 480);
    e.shell.settings = settings;
    e.draw2d.objects.sysFontObject = vnDraw::LoadObject(e, "SYSFONT", 2);
    ASSERT_NE(e.draw2d.objects.sysFontObject, 0);
  }
  // Paints the back buffer with a value no glyph pixel has, so a line drawn later shows.
  void ClearProgressStrip() { FillPixels(E(), *E().draw2d.display.backBuffer, kUnpainted); }
  // The progress line on the back buffer: its cells from (4, 467) read back as the characters
  // whose system-font glyphs they show, up to the first unpainted cell; the leading 0x7F glyph
  // is checked and dropped. "" when nothing was drawn; '?' for a cell that is no glyph.
  std::string ProgressText() {
    const std::optional<DibImage> font = resources::LoadBitmapResource("SYSFONT");
    EXPECT_TRUE(font.has_value());
    if (!font) return "?";
    const plat::Surface& back = *E().draw2d.display.backBuffer;
    auto cellIs = [&](int x0, int glyph) {
      const int g = glyph - 0x20;
      for (int y = 0; y < 8; ++y) {
        const uint8_t* row = font->TopRow(g / 16 * 8 + y);
        for (int x = 0; x < 8; ++x) {
          const RgbQuad q = font->palette[row[g % 16 * 8 + x]];
          const uint32_t want = q.red != 0 ? 0xFFFFu : 0u;  // the font is black and white
          if (back.PixelAt(x0 + x, 467 + y) != want) return false;
        }
      }
      return true;
    };
    // The lead glyph first (the font draws it blank, as the space), then the text.
    if (back.PixelAt(4, 467) == kUnpainted) return "";
    EXPECT_TRUE(cellIs(4, 0x7F)) << "the line starts with glyph 0x7F";
    std::string text;
    for (int x0 = 12; x0 + 8 <= back.Width(); x0 += 8) {
      if (back.PixelAt(x0, 467) == kUnpainted) break;
      char c = '?';
      for (int glyph = 0x20; glyph <= 0x7E; ++glyph) {
        if (cellIs(x0, glyph)) {
          c = static_cast<char>(glyph);
          break;
        }
      }
      text += c;
    }
    return text;
  }

  // The UTF-8 texts of the boxes shown; each must be a warning with the engine's caption.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> texts;
    for (const TestHost::Box& b : host_->boxes) {
      EXPECT_EQ(b.style, plat::MsgBoxStyle::Warning);
      EXPECT_EQ(b.caption, "Tessaline v2.6.6");
      texts.push_back(b.text);
    }
    return texts;
  }

  Engine& E() { return *engine_; }
  LoaderState& L() { return engine_->shell.loader; }
  SceneData& Scene() { return engine_->runtime.scene; }
  PresentCountingHost& Host() { return *host_; }
  kit::GameDir& Dir() { return dir_; }

 private:
  kit::GameDir dir_;
  std::filesystem::path previousDir_;
  std::unique_ptr<PresentCountingHost> host_;
  std::unique_ptr<Engine> engine_;
};

// A character drawn by draw kind `drawFn` from scene image `image`.
inline kit::Event DrawnCharacter(int drawFn, int image) {
  return kit::Character().set("dDrawFn", drawFn).set("dBMPID", image);
}

// A map layer of map `map` drawn by map draw kind `drawFn`.
inline kit::Event MapLayer(int map, int drawFn) {
  return kit::Event(12, kit::kStateActive).set("b0", map).set("dDrawFn", drawFn);
}

}  // namespace tsl::test
