// The PNG reader (with or without "Q") on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "draw2d/image_files/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<tsl::DibImage> image = tsl::ReadPngFile(std::span<const uint8_t>(data, size));
  if (!image) return 0;
  // Whatever was read, the pixels and the colour table must cover the image's own size.
  const uint64_t rows = uint64_t(image->stride) * uint64_t(image->height);
  if (image->width < 1 || image->height < 1 || rows != image->bits.size()) abort();
  if (tsl::DibStride(image->width, image->bitsPerPixel) != uint64_t(image->stride)) abort();
  if (image->bitsPerPixel <= 8 && image->palette.size() != (size_t{1} << image->bitsPerPixel)) {
    abort();
  }
  return 0;
}
