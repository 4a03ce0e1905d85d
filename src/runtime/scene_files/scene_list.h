// The scene list "scene.scn": per scene, the data files it needs and, in scene 0, the start-up
// settings. Read whole at start-up.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine_fwd.h"

namespace tsl {

// Kinds of scene records (`ResourceKind`); 10000 to 30000 are start-up settings in scene 0.
enum ResourceKind : int32_t {
  kResourceImage = 100,
  kResourceEffectImage = 110,
  kResourceSound = 200,
  kResourceAudio = 300,
  kResourceMap = 500,
  kResourceEventFile = 600,
  kResourceText = 700,
  kResourceSaveName = 800,
  kResourceMessageList = 900,
};

struct SceneRecord {
  int32_t scene;   // 0 = start-up settings; scenes are numbered from 1
  int32_t kind;    // ResourceKind
  char name[128];  // a file name or the decimal text of a setting; need not be terminated
};
static_assert(sizeof(SceneRecord) == 136);

// The record's name: up to its terminator, or all 128 bytes.
std::string_view RecordName(const SceneRecord& r);

// Reads the scene list from `path` into the scene data. A list that cannot be opened, or that
// holds fewer records than its count promises, leaves no list, a warning and the quit flag.
void LoadSceneList(Engine& e, std::string_view path);

}  // namespace tsl
