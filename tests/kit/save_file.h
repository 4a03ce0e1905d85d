// Save files (and the temporary state file): scene number, 100 globals, event header, N records,
// trailer, then sections each introduced by 'S' and a letter. A plain byte builder: sections are
// written in the order given, so tests can build odd files.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "kit/bytes.h"
#include "kit/event.h"
#include "kit/event_file.h"
#include "kit/map_file.h"

namespace kit {

inline constexpr size_t kSaveFixedSize = 448;  // plus N x 1032
inline constexpr size_t kParticleRecordSize = 40;
inline constexpr size_t kPadRecordSize = 184;
inline constexpr int kPadRecords = 7;

struct SaveFile {
  int32_t scene = 1;
  std::array<int32_t, 100> globals{};
  EventHeader header;  // word 0 defaults to the number of records
  std::vector<Event> events;
  EventTrailer trailer;
  std::vector<Bytes> sections;  // whole sections, tag bytes included, in file order

  Bytes bytes() const;
};

// 'S', the letter, the payload.
Bytes SaveSection(char letter, std::span<const uint8_t> payload);
// 'S' 'P', event index, particle count, the particle bytes as given (count x 40 expected).
Bytes SaveSectionSP(int32_t event, int32_t count, std::span<const uint8_t> particles);
// 'S' 'N', per map: header, cells, flag (0 when the map has none), the 4096-byte table always.
Bytes SaveSectionSN(const std::vector<MapFile>& maps);
// 'S' 'M', per map: header and cells only.
Bytes SaveSectionSM(const std::vector<MapFile>& maps);
// 'S' 'J' and the pad records as given (7 x 184 expected).
Bytes SaveSectionSJ(std::span<const uint8_t> pads);
// The pad table as start-up leaves it: all zero except button mask i = 1 << i in every record.
Bytes StartupPadTable();

}  // namespace kit
