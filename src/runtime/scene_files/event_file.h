// Event data files: the unpacked size, then zero-run-packed data holding the header, N event
// records and the trailer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine_fwd.h"
#include "runtime/event_record.h"

namespace tsl {

struct EventFileHeader {
  int32_t eventCount;  // N
  int32_t mainCount;   // events 0 to this count - 1 run in the main pass
  int32_t word2;       // not interpreted; kept and saved
  int32_t word3;
  int32_t preFirst;  // first event of the pre-pass (and of the layers' member range)
  int32_t preCount;
};
static_assert(sizeof(EventFileHeader) == 24);

struct EventFileTrailer {
  int32_t viewLeft;  // view rectangle in screen pixels
  int32_t viewTop;
  int32_t viewRight;
  int32_t viewBottom;
  // Byte 0: transparent-colour mode (0 black, 1 each image's top-left pixel, 2 the RGB of bytes
  // 1 to 3); bytes 1, 2, 3: red, green, blue.
  int32_t colorKey;
};
static_assert(sizeof(EventFileTrailer) == 20);

inline constexpr size_t kEventDataRecordsAt = sizeof(EventFileHeader);

// The unpacked data of an event data file whose sizes fit: header, `count` records and trailer
// lie inside `bytes`.
struct EventData {
  std::vector<uint8_t> bytes;
  int32_t count = 0;
  const uint8_t* Record(int32_t index) const {
    return bytes.data() + kEventDataRecordsAt + static_cast<size_t>(index) * sizeof(EventRecord);
  }
};

// Reads the unpacked size S and unpacks the rest of `f` into S bytes, plus one byte of room for
// the end-of-file value when `roomForEnd`. False when S is negative or absurd, when the header's
// count is negative, or when the header, the records and the trailer do not fit in S bytes or
// in the data the file holds.
bool ReadEventData(FILE* f, bool roomForEnd, EventData& out);

// Loads the scene's event array (N + 1 records, the spare one last), header and trailer.
// A file that cannot be opened or does not fit leaves the event data as it was, a warning and
// the quit flag.
void LoadEventFile(Engine& e, std::string_view name);

}  // namespace tsl
