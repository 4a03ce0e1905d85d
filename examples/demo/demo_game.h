// The demo game: a 640x480 window in 32-bit colour, one scene with a tile map that scrolls over
// the whole of a map twice the screen's size, and 34 characters that bounce, follow paths, turn,
// zoom and blend by their scripts. Built in memory, then written as the game's files.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kit/bytes.h"
#include "kit/event_file.h"
#include "kit/map_file.h"
#include "kit/scene_list.h"

namespace demo {

struct DemoGame {
  kit::SceneList scenes;
  kit::EventFile events;
  kit::MapFile map;
  std::vector<std::pair<std::string, kit::Bytes>> images;  // file name and bytes, in image order
};

DemoGame BuildDemo();

// Every file of the game, by name: the scene list, the event data file, the map and the images.
std::vector<std::pair<std::string, kit::Bytes>> GameFiles(const DemoGame& game);

// Writes the game's files into `dir` (made when missing); throws std::runtime_error when a file
// cannot be written.
void WriteDemo(const std::filesystem::path& dir);

}  // namespace demo
