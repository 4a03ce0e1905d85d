// A temporary game folder for one test: created under the system temp directory, removed at
// destruction unless the environment variable TSL_KEEP_FIXTURES is set.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "kit/bytes.h"
#include "kit/event_file.h"
#include "kit/images.h"
#include "kit/map_file.h"
#include "kit/save_file.h"
#include "kit/scene_list.h"
#include "kit/wav_file.h"

namespace kit {

class GameDir {
 public:
  GameDir();  // throws std::runtime_error when the directory cannot be made
  ~GameDir();
  GameDir(const GameDir&) = delete;
  GameDir& operator=(const GameDir&) = delete;

  // The game folder: current and program directory of a run.
  const std::filesystem::path& path() const { return game_; }
  // Beside the game folder, for what the runner hands the host (report, logs, dumps).
  const std::filesystem::path& runPath() const { return run_; }

  // The host path of a file in the game folder; absolute names and names that climb out throw
  // std::invalid_argument. '/' separates folders.
  std::filesystem::path file(std::string_view name) const;
  void write(std::string_view name, std::span<const uint8_t> bytes) const;
  std::optional<Bytes> read(std::string_view name) const;
  bool exists(std::string_view name) const;

  void writeSceneList(const SceneList& list) const { write("scene.scn", list.bytes()); }
  void writeEventFile(std::string_view name, const EventFile& f) const { write(name, f.bytes()); }
  void writeMap(std::string_view name, const MapFile& m) const { write(name, m.bytes()); }
  void writeText(std::string_view name, std::string_view text, bool inverted = false) const;
  void writeSave(std::string_view name, const SaveFile& s) const { write(name, s.bytes()); }
  void writeWave(std::string_view name, const Wave& w) const { write(name, w.bytes()); }
  void writeBmp24(std::string_view name, const RgbImage& image, bool qMarker = false) const;
  void writeBmp8(std::string_view name, const IndexedImage& image, bool qMarker = false) const;
  void writePngRgb(std::string_view name, const RgbImage& image, bool qMarker = false) const;
  void writePngRgba(std::string_view name, const RgbaImage& image, bool qMarker = false) const;
  void writePngPalette(std::string_view name, const IndexedImage& image,
                       bool qMarker = false) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path game_;
  std::filesystem::path run_;
};

}  // namespace kit
