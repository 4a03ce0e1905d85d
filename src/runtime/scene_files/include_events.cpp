/*
 * Walks the scene's event array once by index and overwrites each include event it meets, plus the
 * events after it, with a run of records read from another event file. The file name and the range
 * come from the include event's own body. The array keeps its size, so a run has to fit in the
 * events that remain, and records copied to later indexes are visited by the same walk. The first
 * failure ends the walk and leaves earlier replacements in place.
 */
#include "runtime/scene_files/include_events.h"

#include <cstring>
#include <string>

#include "engine.h"
#include "runtime/event_numbers.h"
#include "runtime/scene_files/event_file.h"
#include "runtime/scene_files/file_failure.h"
#include "runtime/scene_files/file_reading.h"

namespace tsl {
namespace {

// Body offsets of an include event.
constexpr size_t kFirstAt = 0x000;
constexpr size_t kCountAt = 0x004;
constexpr size_t kNameAt = 0x380;
constexpr size_t kNameCapacity = sizeof(EventBody) - kNameAt;

// "イベントデータファイルが開けませんでした。(インクルードイベント)\nアプリケーションを終了します。"
constexpr char kIncludeFailure[] =
    "\x83\x43\x83\x78\x83\x93\x83\x67\x83\x66\x81\x5b\x83\x5e\x83\x74\x83\x40\x83\x43\x83\x8b"
    "\x82\xaa\x8a\x4a\x82\xaf\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd\x81\x42"
    "\x28\x83\x43\x83\x93\x83\x4e\x83\x8b\x81\x5b\x83\x68\x83\x43\x83\x78\x83\x93\x83\x67\x29\n"
    "\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93\x82\xf0\x8f\x49\x97\xb9"
    "\x82\xb5\x82\xdc\x82\xb7\x81\x42";

}  // namespace

void ResolveIncludeEvents(Engine& e) {
  SceneData& d = e.runtime.scene;
  for (int64_t i = 0; i < d.EventCount(); ++i) {
    EventRecord& ev = d.events[static_cast<size_t>(i)];
    if (ev.kind != kKindInclude) continue;
    const int32_t first = BodyInt32(ev.body.raw, kFirstAt);
    const int32_t count = BodyInt32(ev.body.raw, kCountAt);
    // The copy below overwrites the body that holds the name.
    const std::string name(
        StoredName(reinterpret_cast<const char*>(ev.body.raw + kNameAt), kNameCapacity));

    FileHandle f = OpenDataFile(e, name);
    EventData data;
    if (!f || !ReadEventData(f.get(), false, data)) {
      ReportFileFailure(e, kIncludeFailure);
      return;
    }
    f.reset();
    // The sum is taken in 64 bits, so a huge first plus count cannot wrap past the check.
    // EventCount leaves out the spare record: with 10 events, an include at index 8 may bring at
    // most 2 records.
    if (first < 0 || count < 0 || int64_t{first} + count > data.count ||
        i + count > d.EventCount()) {
      ShowDataWarning(e, name);
      ReportFileFailure(e, kIncludeFailure);
      return;
    }
    std::memcpy(&ev, data.Record(first), static_cast<size_t>(count) * sizeof(EventRecord));
  }
}

}  // namespace tsl
