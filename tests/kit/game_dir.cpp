/*
 * Creates a unique temporary folder with separate game and run subfolders, and writes and reads
 * test files in the game one. Each write helper encodes its data to bytes and passes them to
 * write(), so names are checked in one place, file(). The destructor deletes the whole tree unless
 * told to keep it.
 */
#include "kit/game_dir.h"

#include <stdlib.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "kit/bmp_file.h"
#include "kit/png_file.h"
#include "kit/text_file.h"

namespace kit {

GameDir::GameDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tsl-fixture-XXXXXX").string();
  // mkdtemp replaces the X characters in the string itself, so pattern holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("kit: cannot make " + pattern);
  root_ = pattern;
  game_ = root_ / "game";
  run_ = root_ / "run";
  std::filesystem::create_directories(game_);
  std::filesystem::create_directories(run_);
}

GameDir::~GameDir() {
  if (std::getenv("TSL_KEEP_FIXTURES")) {
    std::cerr << "kit: fixture kept in " << root_.string() << "\n";
    return;
  }
  // With an error code remove_all reports a failure without throwing a filesystem error, which
  // would end the program if it left a destructor.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

std::filesystem::path GameDir::file(std::string_view name) const {
  const std::filesystem::path rel(name);
  if (name.empty() || rel.is_absolute()) throw std::invalid_argument("kit: not a relative name");
  int depth = 0;
  // The depth is checked after every part, not just at the end: "a/../b" stays at 0 or above,
  // while "../a" drops to -1 at once although it ends at 0.
  for (const auto& part : rel) {
    if (part == "..")
      --depth;
    else if (part != "." && !part.empty())
      ++depth;
    if (depth < 0) throw std::invalid_argument("kit: name climbs out of the game folder");
  }
  return game_ / rel;
}

void GameDir::write(std::string_view name, std::span<const uint8_t> bytes) const {
  WriteFileWhole(file(name), bytes);
}

std::optional<Bytes> GameDir::read(std::string_view name) const {
  return ReadFileBytes(file(name));
}

bool GameDir::exists(std::string_view name) const {
  // A failed lookup counts as not existing, but a bad name still throws from file().
  std::error_code ec;
  return std::filesystem::exists(file(name), ec);
}

void GameDir::writeText(std::string_view name, std::string_view text, bool inverted) const {
  write(name, TextFileBytes(text, inverted));
}

void GameDir::writeBmp24(std::string_view name, const RgbImage& image, bool qMarker) const {
  write(name, Bmp24(image, qMarker));
}

void GameDir::writeBmp8(std::string_view name, const IndexedImage& image, bool qMarker) const {
  write(name, Bmp8(image, qMarker));
}

void GameDir::writePngRgb(std::string_view name, const RgbImage& image, bool qMarker) const {
  write(name, PngRgb(image, qMarker));
}

void GameDir::writePngRgba(std::string_view name, const RgbaImage& image, bool qMarker) const {
  write(name, PngRgba(image, qMarker));
}

void GameDir::writePngPalette(std::string_view name, const IndexedImage& image,
                              bool qMarker) const {
  write(name, PngPalette(image, qMarker));
}

}  // namespace kit
