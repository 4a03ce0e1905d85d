/*
 * Loads a scene's events from a packed file. ReadEventData unpacks into a separate buffer and
 * checks that header, records and trailer fit; only then does LoadEventFile copy them into the
 * scene, so a bad file leaves the old data untouched.
 */
#include "runtime/scene_files/event_file.h"

#include <cstring>

#include "engine.h"
#include "runtime/scene_files/file_failure.h"
#include "runtime/scene_files/file_reading.h"
#include "runtime/scene_files/zero_run.h"
#include "runtime/spare_event.h"

namespace tsl {
namespace {

// "イベントデータファイルが開けませんでした。\nアプリケーションを終了します。"
constexpr char kEventFileFailure[] =
    "\x83\x43\x83\x78\x83\x93\x83\x67\x83\x66\x81\x5b\x83\x5e\x83\x74\x83\x40\x83\x43\x83\x8b"
    "\x82\xaa\x8a\x4a\x82\xaf\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd\x81\x42\n"
    "\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93\x82\xf0\x8f\x49\x97\xb9"
    "\x82\xb5\x82\xdc\x82\xb7\x81\x42";

}  // namespace

bool ReadEventData(FILE* f, bool roomForEnd, EventData& out) {
  int32_t size = 0;
  // The size comes from the file, so it is bounded before it decides an allocation.
  if (!ReadInt32(f, size) || size < 0 || size > kMaxDataFileBytes) return false;
  int64_t capacity = int64_t{size} + (roomForEnd ? 1 : 0);
  // Two packed bytes give at most 255, so a buffer beyond that bound would only stay empty.
  const int64_t packed = RemainingBytes(f);
  // With 10 packed bytes left the buffer is at most 1281 bytes, whatever size the file claims.
  if (packed >= 0 && packed * 128 + 1 < capacity) capacity = packed * 128 + 1;
  std::vector<uint8_t> bytes(static_cast<size_t>(capacity), 0);
  const size_t length = ZeroRunUnpack(f, bytes);
  // The count is read from the header, so the whole header has to be there first.
  if (length < sizeof(EventFileHeader)) return false;
  const int32_t count = BodyInt32(bytes.data(), 0);
  // The sum is formed in 64 bits so that a huge count cannot wrap to a small one. A count of 0
  // still needs 24 + 20 = 44 bytes.
  const int64_t needed = int64_t{sizeof(EventFileHeader)} +
                         int64_t{count} * int64_t{sizeof(EventRecord)} +
                         int64_t{sizeof(EventFileTrailer)};
  // Data ending before the trailer does is refused like S too small for it.
  if (count < 0 || needed > size || needed > static_cast<int64_t>(length)) return false;
  out.bytes = std::move(bytes);
  out.count = count;
  return true;
}

void LoadEventFile(Engine& e, std::string_view name) {
  FileHandle f = OpenDataFile(e, name);
  EventData data;
  if (!f || !ReadEventData(f.get(), true, data)) {
    ReportFileFailure(e, kEventFileFailure);
    return;
  }
  f.reset();
  SceneData& d = e.runtime.scene;
  std::memcpy(&d.header, data.bytes.data(), sizeof d.header);
  const size_t n = static_cast<size_t>(data.count);
  // The extra record at index n is the spare event; it is not in the file, so the copy below
  // covers n records only.
  d.events.assign(n + 1, EventRecord{});
  std::memcpy(d.events.data(), data.Record(0), n * sizeof(EventRecord));
  ClearSpareEvent(e);
  // The trailer follows the last record directly, so the address of record `count` is where it
  // begins.
  std::memcpy(&d.trailer, data.Record(data.count), sizeof d.trailer);
}

}  // namespace tsl
