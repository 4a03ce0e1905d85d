// An engine on the in-process host with a small back buffer, working in a temporary game folder
// (the scene's files are opened relative to the current directory), and helpers that build a
// scene with the fixture kit and drive the loader.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine.h"
#include "kit/kit.h"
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
    e.draw2d.screen.width = 4;
    e.draw2d.screen.height = 4;
    e.draw2d.screen.pitch = 8;
    e.draw2d.screen.pixels.assign(32, 0);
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

  // The lines the loader asked the system font to draw, since the load began.
  std::vector<std::string> TextLines() const {
    std::vector<std::string> lines;
    for (const std::string& c : engine_->shell.loader.drawLog.calls) {
      if (c.rfind("DrawSysText ", 0) == 0) lines.push_back(c.substr(12));
    }
    return lines;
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
