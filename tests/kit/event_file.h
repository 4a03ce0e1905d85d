// Event data files: header (6 int32), N records, trailer (5 int32), zero-run packed behind the
// unpacked size; and the unpacked event image the test host dumps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kit/bytes.h"
#include "kit/event.h"

namespace kit {

struct EventHeader {
  std::optional<int32_t> count;      // word 0; default: the number of records written
  std::optional<int32_t> mainCount;  // word 1, events of the main pass; default: the count
  int32_t word2 = 0;
  int32_t word3 = 0;
  int32_t preFirst = 0;  // word 4: first event of the pre-pass
  int32_t preCount = 0;  // word 5
  std::array<int32_t, 6> words(size_t records) const;
};

struct EventTrailer {
  int32_t left = 0;  // view rectangle in screen pixels
  int32_t top = 0;
  int32_t right = 640;
  int32_t bottom = 480;
  uint32_t colorKey = 0;  // byte 0 mode (0 black, 1 top-left pixel, 2 RGB of bytes 1 to 3)
  std::array<int32_t, 5> words() const;
};

struct EventFile {
  EventHeader header;
  std::vector<Event> events;
  EventTrailer trailer;

  Bytes unpacked() const;  // header, records, trailer
  Bytes bytes() const;     // the file: unpacked size, then the packed data
};

// A file for any unpacked data: int32 size of `unpacked`, then PackZeroRuns(unpacked).
Bytes EventFileBytes(std::span<const uint8_t> unpacked);

// The event image the host dumps: header, N + 1 records (the spare one last), trailer.
struct EventImage {
  std::array<int32_t, 6> header{};
  std::vector<Event> events;  // N + 1
  std::array<int32_t, 5> trailer{};
};

// Parses a dump; nullopt when its size does not match its event count.
std::optional<EventImage> ParseEventImage(std::span<const uint8_t> dump);

}  // namespace kit
