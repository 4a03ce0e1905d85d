// Shared by the scene-file tests: an engine on the test host whose program directory is a fresh
// temporary directory, and builders of the files' bytes written independently of the readers.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine.h"
#include "platform/game_path.h"
#include "runtime/test_host.h"

namespace tsl::test {

using Bytes = std::vector<uint8_t>;

// The warnings the readers must show, as a person reads them.
inline constexpr char kQuitLine[] = "\nアプリケーションを終了します。";
inline const std::string kSceneListMessage =
    std::string("シーンファイルが開けませんでした。") + kQuitLine;
inline const std::string kEventFileMessage =
    std::string("イベントデータファイルが開けませんでした。") + kQuitLine;
inline const std::string kIncludeMessage =
    std::string("イベントデータファイルが開けませんでした。(インクルードイベント)") + kQuitLine;
inline const std::string kMapMessage =
    std::string("マップファイルが開けませんでした。") + kQuitLine;
inline const std::string kTextMessage =
    std::string("テキストファイルが開けませんでした。") + kQuitLine;

inline void Put32(Bytes& b, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(u >> (8 * k)));
}

inline void Poke32(uint8_t* at, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(u >> (8 * k));
}

inline int32_t Peek32(const uint8_t* at) {
  return static_cast<int32_t>(uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 |
                              uint32_t{at[3]} << 24);
}

// One event record: state, 1024 body bytes, kind.
struct Rec {
  int32_t state = 400;
  int32_t kind = 0;
  uint8_t body[1024] = {};
  Rec& Word(size_t offset, int32_t v) {
    Poke32(body + offset, v);
    return *this;
  }
  Rec& Text(size_t offset, const std::string& s) {
    std::memcpy(body + offset, s.data(), s.size());
    return *this;
  }
};

inline void PutRecord(Bytes& b, const Rec& r) {
  Put32(b, r.state);
  b.insert(b.end(), r.body, r.body + sizeof r.body);
  Put32(b, r.kind);
}

// Header {N, N, 0, 0, 0, 0} unless given, the records, trailer words.
inline Bytes EventData(const std::vector<Rec>& recs, std::vector<int32_t> header = {},
                       std::vector<int32_t> trailer = {0, 0, 640, 480, 0}) {
  if (header.empty()) {
    const int32_t n = static_cast<int32_t>(recs.size());
    header = {n, n, 0, 0, 0, 0};
  }
  Bytes b;
  for (int32_t w : header) Put32(b, w);
  for (const Rec& r : recs) PutRecord(b, r);
  for (int32_t w : trailer) Put32(b, w);
  return b;
}

// The simplest valid packing: every zero byte as 00 01.
inline Bytes PackEachZero(const Bytes& data) {
  Bytes out;
  for (uint8_t c : data) {
    out.push_back(c);
    if (c == 0) out.push_back(1);
  }
  return out;
}

// An event data file: S (default: the data's size), then the packed data.
inline Bytes EventFile(const Bytes& data, std::optional<int32_t> size = std::nullopt) {
  Bytes b;
  Put32(b, size.value_or(static_cast<int32_t>(data.size())));
  const Bytes packed = PackEachZero(data);
  b.insert(b.end(), packed.begin(), packed.end());
  return b;
}

// The game name of a file in the program directory.
inline std::string Name(const std::string& file) {
  return std::string(plat::kProgramDirPrefix) + file;
}

class SceneFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tsl-scene-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    host_ = std::make_unique<TestHost>();
    host_->SetProgramDir(dir_);
    engine_ = std::make_unique<Engine>(*host_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  Engine& E() { return *engine_; }
  TestHost& Host() { return *host_; }
  SceneData& Scene() { return engine_->runtime.scene; }

  void Write(const std::string& file, const Bytes& bytes) {
    std::ofstream(dir_ + "/" + file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // The UTF-8 texts of the boxes shown so far; each must be a warning with the engine's caption.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> texts;
    for (const TestHost::Box& b : host_->boxes) {
      EXPECT_EQ(b.style, plat::MsgBoxStyle::Warning);
      EXPECT_EQ(b.caption, "Tessaline v2.6.6");
      texts.push_back(b.text);
    }
    return texts;
  }
  // Clears what a case left, so a table can reuse the engine.
  void Reset() {
    host_->boxes.clear();
    engine_->shell.quitFlag = 0;
    engine_->runtime.scene = SceneData{};
  }

 private:
  std::string dir_;
  std::unique_ptr<TestHost> host_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace tsl::test
