/*
 * Loads the scene list: one word holding the index of the last record, then the fixed-size records
 * themselves. The old list is dropped first and the new records are gathered in a local vector
 * that is moved in only when complete, so a failure at any step leaves the list empty.
 */
#include "runtime/scene_files/scene_list.h"

#include <bit>
#include <vector>

#include "engine.h"
#include "runtime/scene_files/file_failure.h"
#include "runtime/scene_files/file_reading.h"

namespace tsl {
namespace {

static_assert(std::endian::native == std::endian::little, "records are read as stored");

// "シーンファイルが開けませんでした。\nアプリケーションを終了します。"
constexpr char kSceneListFailure[] =
    "\x83\x56\x81\x5b\x83\x93\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x8a\x4a\x82\xaf\x82\xdc"
    "\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd\x81\x42\n"
    "\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93\x82\xf0\x8f\x49\x97\xb9"
    "\x82\xb5\x82\xdc\x82\xb7\x81\x42";

}  // namespace

std::string_view RecordName(const SceneRecord& r) {
  return StoredName(r.name, sizeof r.name);
}

void LoadSceneList(Engine& e, std::string_view path) {
  std::vector<SceneRecord>& list = e.runtime.scene.sceneList;
  list = {};
  FileHandle f = OpenDataFile(e, path);
  int32_t last = 0;
  if (!f || !ReadInt32(f.get(), last) || last < 0) {
    ReportFileFailure(e, kSceneListFailure);
    return;
  }
  // The count is checked against the file before anything is allocated.
  const int64_t bytes = (int64_t{last} + 1) * int64_t{sizeof(SceneRecord)};
  const int64_t remaining = RemainingBytes(f.get());
  // The stored word is an index, so 2 means 3 records and 408 bytes. An unknown remaining size is
  // refused here, while bytes left over after the records are accepted.
  if (remaining < 0 || bytes > remaining || bytes > kMaxDataFileBytes) {
    ReportFileFailure(e, kSceneListFailure);
    return;
  }
  std::vector<SceneRecord> records(static_cast<size_t>(last) + 1);
  if (!ReadBytes(f.get(), records.data(), static_cast<size_t>(bytes))) {
    ReportFileFailure(e, kSceneListFailure);
    return;
  }
  list = std::move(records);
}

}  // namespace tsl
