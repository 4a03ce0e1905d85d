/*
 * Builds event data files from a header, records and a trailer, and reads the dumped event image
 * back. Writing flattens everything to one byte run, then packs it behind its unpacked size;
 * parsing expects plain, unpacked data.
 */
#include "kit/event_file.h"

#include "kit/zero_run_packing.h"

namespace kit {

std::array<int32_t, 6> EventHeader::words(size_t records) const {
  // An explicit count is written as given, even if it differs from the number of records, and
  // mainCount follows it unless set too.
  const int32_t n = count.value_or(static_cast<int32_t>(records));
  return {n, mainCount.value_or(n), word2, word3, preFirst, preCount};
}

std::array<int32_t, 5> EventTrailer::words() const {
  return {left, top, right, bottom, static_cast<int32_t>(colorKey)};
}

Bytes EventFile::unpacked() const {
  ByteWriter w;
  for (int32_t v : header.words(events.size())) w.i32(v);
  for (const Event& e : events) w.bytes(e.record());
  for (int32_t v : trailer.words()) w.i32(v);
  return w.take();
}

Bytes EventFile::bytes() const {
  return EventFileBytes(unpacked());
}

Bytes EventFileBytes(std::span<const uint8_t> unpacked) {
  ByteWriter w;
  w.i32(static_cast<int32_t>(unpacked.size())).bytes(PackZeroRuns(unpacked));
  return w.take();
}

std::optional<EventImage> ParseEventImage(std::span<const uint8_t> dump) {
  auto n = ReadI32(dump, 0);
  if (!n || *n < 0) return std::nullopt;
  const size_t records = static_cast<size_t>(*n) + 1;
  // The exact size match keeps the unchecked reads below in range. A count of 2 needs 24 + 3 *
  // kEventRecordSize + 20 bytes.
  if (dump.size() != 24 + records * kEventRecordSize + 20) return std::nullopt;
  EventImage image;
  for (size_t k = 0; k < 6; ++k) image.header[k] = *ReadI32(dump, 4 * k);
  image.events.reserve(records);
  for (size_t r = 0; r < records; ++r)
    image.events.push_back(
        Event::FromRecord(dump.subspan(24 + r * kEventRecordSize, kEventRecordSize)));
  const size_t trailer = 24 + records * kEventRecordSize;
  for (size_t k = 0; k < 5; ++k) image.trailer[k] = *ReadI32(dump, trailer + 4 * k);
  return image;
}

}  // namespace kit
