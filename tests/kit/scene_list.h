// The scene list "scene.scn": int32 index of the last record, then 136-byte records (int32 scene,
// int32 kind, 128-byte name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/bytes.h"

namespace kit {

// Record kinds.
inline constexpr int32_t kKindImage = 100;
inline constexpr int32_t kKindEffectImage = 110;
inline constexpr int32_t kKindSound = 200;
inline constexpr int32_t kKindAudio = 300;
inline constexpr int32_t kKindMap = 500;
inline constexpr int32_t kKindEventFile = 600;
inline constexpr int32_t kKindText = 700;
inline constexpr int32_t kKindSaveName = 800;
inline constexpr int32_t kKindMessageList = 900;
// Start-up settings (scene 0).
inline constexpr int32_t kSettingTitle = 10000;
inline constexpr int32_t kSettingScreenWidth = 10100;
inline constexpr int32_t kSettingScreenHeight = 10110;
inline constexpr int32_t kSettingStartMode = 10200;
inline constexpr int32_t kSettingColor32 = 10300;
inline constexpr int32_t kSettingFull3D = 10400;
inline constexpr int32_t kSettingAngleUnits = 11000;

inline constexpr size_t kSceneRecordSize = 136;
inline constexpr size_t kSceneNameSize = 128;

struct SceneRecord {
  int32_t scene = 0;
  int32_t kind = 0;
  std::string name;  // Shift-JIS bytes; up to 128 (128 leaves no terminator), longer throws
};

Bytes SceneRecordBytes(const SceneRecord& r);

// A scene list that starts with the window-mode setting {0, 10200, "2"}, so no start-up question
// is asked, unless it is left out or replaced.
class SceneList {
 public:
  SceneList& add(int32_t scene, int32_t kind, std::string_view name);
  SceneList& setting(int32_t kind, std::string_view value) { return add(0, kind, value); }
  SceneList& withoutWindowSetting();
  SceneList& windowSetting(std::string_view value);  // replaces the "2"
  // Word 0 as written; default: the index of the last record.
  SceneList& lastIndex(int32_t n);

  std::vector<SceneRecord> records() const;  // as written, the window setting first
  Bytes bytes() const;

 private:
  std::optional<std::string> window_ = "2";
  std::vector<SceneRecord> records_;
  std::optional<int32_t> lastIndex_;
};

}  // namespace kit
