// Writes the placeholder demo game into a folder: a scene list with the window setting, the
// title and a 640x480 screen, and scene 1 with one event data file of a few characters.
#include <exception>
#include <filesystem>
#include <iostream>

#include "kit/bytes.h"
#include "kit/event.h"
#include "kit/event_file.h"
#include "kit/scene_list.h"

namespace {

constexpr const char* kEventFileName = "demo1.evt";

kit::Event PlacedCharacter(int x, int y, int depth) {
  kit::Event e = kit::Character();
  e.set("cInitX", x).set("cInitY", y).set("startDepth", depth);
  for (const char* axis : {"cXpos", "cXnpos"}) e.set(axis, x);
  for (const char* axis : {"cYpos", "cYnpos"}) e.set(axis, y);
  e.set("dZoom", 100).set("dBlend", 100);
  return e;
}

void WriteDemo(const std::filesystem::path& dir) {
  kit::SceneList list;  // starts with the window setting
  list.setting(kit::kSettingTitle, "Tessaline demo")
      .setting(kit::kSettingScreenWidth, "640")
      .setting(kit::kSettingScreenHeight, "480")
      .add(1, kit::kKindEventFile, kEventFileName);

  kit::EventFile events;
  events.events = {PlacedCharacter(160, 120, 0), PlacedCharacter(320, 240, 1),
                   PlacedCharacter(480, 360, 2)};
  events.trailer = {0, 0, 640, 480, 0};

  kit::WriteFileWhole(dir / "scene.scn", list.bytes());
  kit::WriteFileWhole(dir / kEventFileName, events.bytes());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_demo DIR\n";
    return 2;
  }
  try {
    WriteDemo(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "make_demo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
