// BMP reading: the files the program's image search loads as bitmap files, and the bitmap behind
// the marker byte "Q". Every header field is checked against the bytes before it is used; a file
// that does not fit gives nullopt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "draw2d/image_files/dib_image.h"

namespace tsl {

// A whole BMP file ("BM", file header, info header, colour table, pixel bits). Takes the core,
// info, V4 and V5 headers; 1, 4, 8, 16, 24 and 32 bits; uncompressed, RLE8, RLE4 and bit fields;
// bottom-up and top-down rows. Palette depths stay palette images (RLE8 gives 8 bits, RLE4 4),
// 16-bit pixels widen to 24 bits, 32-bit bit fields become blue-green-red with the alpha field
// (or 0) in byte 3; uncompressed 32-bit pixels keep their byte 3.
std::optional<DibImage> ReadBmpFile(std::span<const uint8_t> file);

// The byte "Q" followed by a BMP file: the bit offset is the word at file offset 11, the info
// header starts at 15 and the bits at 1 + bit offset. The "BM" after the marker is not required.
std::optional<DibImage> ReadPrefixedBmpFile(std::span<const uint8_t> file);

// An info header at `infoOffset`, its colour table after it and the pixel bits at `bitsOffset`.
std::optional<DibImage> ReadDib(std::span<const uint8_t> file, uint64_t infoOffset,
                                uint64_t bitsOffset);

}  // namespace tsl
