/*
 * Turns BMP bytes into a DibImage in two stages: the info header is read into a checked DibLayout,
 * then the pixel bits are decoded into an image made to that size. The two file entry points check
 * the marker and work out where the info header and the bits start; ReadDib does the rest. Offsets
 * are 64-bit and pass HasBytes before bytes are read, because U16 and U32 check nothing
 * themselves. A failed check gives nullopt rather than an image.
 */
#include "draw2d/image_files/bmp_reader.h"

#include <algorithm>

#include "draw2d/image_files/bmp_layout.h"

namespace tsl {

using bmp::DibLayout;
using bmp::HasBytes;
using bmp::U16;
using bmp::U32;

namespace {

bool IsKnownInfoSize(uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool DepthFitsCompression(int32_t bpp, uint32_t compression) {
  switch (compression) {
    case bmp::kRgb:
      return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case bmp::kRle8:
      return bpp == 8;
    case bmp::kRle4:
      return bpp == 4;
    case bmp::kBitFields:
      return bpp == 16 || bpp == 32;
    default:
      return false;
  }
}

// Reads and checks the info header, its masks and its colour table.
std::optional<DibLayout> ReadLayout(std::span<const uint8_t> file, uint64_t at) {
  if (!HasBytes(file, at, 4)) return std::nullopt;
  const uint32_t headerSize = U32(file, at);
  DibLayout layout;
  uint32_t planes = 0;
  uint32_t coloursUsed = 0;
  uint64_t entryBytes = 4;
  // The 12-byte header has unsigned 16-bit sides, so it is never top-down, and 3-byte colour
  // entries. coloursUsed stays 0, which asks for the full table: 256 * 3 = 768 bytes at 8 bits.
  if (headerSize == 12) {
    if (!HasBytes(file, at, 12)) return std::nullopt;
    layout.width = U16(file, at + 4);
    layout.height = U16(file, at + 6);
    planes = U16(file, at + 8);
    layout.bitsPerPixel = U16(file, at + 10);
    entryBytes = 3;
    if (layout.bitsPerPixel == 16 || layout.bitsPerPixel == 32) return std::nullopt;
  } else if (IsKnownInfoSize(headerSize)) {
    if (!HasBytes(file, at, headerSize)) return std::nullopt;
    // The cast restores the sign: a stored height of 0xFFFFFFFE becomes -2, two rows from the top
    // down.
    layout.width = static_cast<int32_t>(U32(file, at + 4));
    layout.height = static_cast<int32_t>(U32(file, at + 8));
    planes = U16(file, at + 12);
    layout.bitsPerPixel = U16(file, at + 14);
    layout.compression = U32(file, at + 16);
    coloursUsed = U32(file, at + 32);
    if (headerSize >= 52) {
      for (int i = 0; i < 3; ++i) layout.masks[i] = U32(file, at + 40 + 4 * i);
    }
    if (headerSize >= 56) layout.masks[3] = U32(file, at + 52);
  } else {
    return std::nullopt;
  }
  if (planes != 1 || !DepthFitsCompression(layout.bitsPerPixel, layout.compression)) {
    return std::nullopt;
  }
  if (layout.height < 0) {
    // Compressed bitmaps cannot be top-down.
    if (layout.compression == bmp::kRle8 || layout.compression == bmp::kRle4) return std::nullopt;
    layout.topDown = true;
    // Negating in 64 bits cannot overflow: -2^31 becomes 2^31, which the side limit below refuses.
    layout.height = -layout.height;
  }
  if (layout.width < 1 || layout.height < 1 || layout.width > kMaxImageSide ||
      layout.height > kMaxImageSide) {
    return std::nullopt;
  }

  uint64_t tableAt = at + headerSize;
  // Only the 40-byte header keeps its masks behind it, so the colour table position moves on by
  // 12. Alpha stays 0 here.
  if (layout.compression == bmp::kBitFields && headerSize == 40) {
    if (!HasBytes(file, tableAt, 12)) return std::nullopt;
    for (int i = 0; i < 3; ++i) layout.masks[i] = U32(file, tableAt + 4 * i);
    tableAt += 12;
  } else if (layout.compression == bmp::kRgb && layout.bitsPerPixel == 16) {
    layout.masks = {0x7C00, 0x03E0, 0x001F, 0};
  }

  if (layout.bitsPerPixel <= 8) {
    const uint32_t full = uint32_t{1} << layout.bitsPerPixel;
    // Zero means a full table, and larger counts are capped: 300 at 4 bits gives 16.
    const uint32_t count = coloursUsed == 0 ? full : std::min(coloursUsed, full);
    if (!HasBytes(file, tableAt, uint64_t{count} * entryBytes)) return std::nullopt;
    layout.colours.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
      const uint64_t e = tableAt + i * entryBytes;
      layout.colours[i] = RgbQuad{file[e], file[e + 1], file[e + 2], 0};
    }
  }
  return layout;
}

int32_t OutputDepth(int32_t bpp) {
  return bpp == 16 ? 24 : bpp;
}

}  // namespace

std::optional<DibImage> ReadDib(std::span<const uint8_t> file, uint64_t infoOffset,
                                uint64_t bitsOffset) {
  const std::optional<DibLayout> layout = ReadLayout(file, infoOffset);
  // A count of 0 tests only that the offset is not past the end, which subspan requires; the
  // decoders check the length.
  if (!layout || !HasBytes(file, bitsOffset, 0)) return std::nullopt;
  std::optional<DibImage> image =
      MakeDibImage(layout->width, layout->height, OutputDepth(layout->bitsPerPixel));
  if (!image) return std::nullopt;
  // Fits because ReadLayout caps the table at the palette's size; entries beyond a short table
  // stay black.
  std::copy(layout->colours.begin(), layout->colours.end(), image->palette.begin());
  const std::span<const uint8_t> bits = file.subspan(static_cast<size_t>(bitsOffset));
  const bool ok = layout->compression == bmp::kRle8 || layout->compression == bmp::kRle4
                      ? bmp::DecodeRle(bits, layout->compression == bmp::kRle4, *image)
                      : bmp::DecodeRows(*layout, bits, *image);
  if (!ok) return std::nullopt;
  return image;
}

std::optional<DibImage> ReadBmpFile(std::span<const uint8_t> file) {
  if (!HasBytes(file, 0, 14) || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  return ReadDib(file, 14, U32(file, 10));
}

std::optional<DibImage> ReadPrefixedBmpFile(std::span<const uint8_t> file) {
  if (!HasBytes(file, 0, 15) || file[0] != 'Q') return std::nullopt;
  // Adding in 64 bits keeps an offset of 0xFFFFFFFF from wrapping to 0.
  return ReadDib(file, 15, uint64_t{1} + U32(file, 11));
}

}  // namespace tsl
