/*
 * Keeps the window setting apart from the added records, so it can be replaced or dropped at any
 * time; records() joins them and bytes() serialises the result.
 */
#include "kit/scene_list.h"

namespace kit {

Bytes SceneRecordBytes(const SceneRecord& r) {
  ByteWriter w;
  w.i32(r.scene).i32(r.kind).fixedText(r.name, kSceneNameSize);
  return w.take();
}

SceneList& SceneList::add(int32_t scene, int32_t kind, std::string_view name) {
  records_.push_back(SceneRecord{scene, kind, std::string(name)});
  return *this;
}

SceneList& SceneList::withoutWindowSetting() {
  window_.reset();
  return *this;
}

SceneList& SceneList::windowSetting(std::string_view value) {
  // Also brings the setting back after withoutWindowSetting(); the later call wins.
  window_ = std::string(value);
  return *this;
}

SceneList& SceneList::lastIndex(int32_t n) {
  lastIndex_ = n;
  return *this;
}

std::vector<SceneRecord> SceneList::records() const {
  std::vector<SceneRecord> all;
  if (window_) all.push_back(SceneRecord{0, kSettingStartMode, *window_});
  all.insert(all.end(), records_.begin(), records_.end());
  return all;
}

Bytes SceneList::bytes() const {
  const std::vector<SceneRecord> all = records();
  ByteWriter w;
  // The cast precedes the subtraction, so an empty list gives -1. The window setting counts: with
  // two added records the word is 2.
  w.i32(lastIndex_.value_or(static_cast<int32_t>(all.size()) - 1));
  for (const SceneRecord& r : all) w.bytes(SceneRecordBytes(r));
  return w.take();
}

}  // namespace kit
