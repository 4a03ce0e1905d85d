/*
 * Makes the zeroed image that the BMP and PNG readers fill, refusing bad sizes and depths before
 * it allocates.
 */
#include "draw2d/image_files/dib_image.h"

namespace tsl {

std::optional<DibImage> MakeDibImage(int64_t width, int64_t height, int32_t bitsPerPixel) {
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
    return std::nullopt;
  }
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 &&
      bitsPerPixel != 32) {
    return std::nullopt;
  }
  const uint64_t stride = DibStride(static_cast<uint64_t>(width), bitsPerPixel);
  // Cannot overflow, as both sides are capped above: 16384 x 16384 at 32 bits is 2^30 bytes, which
  // the 2^28 limit then refuses.
  const uint64_t bytes = stride * static_cast<uint64_t>(height);
  if (bytes > kMaxImageBytes) return std::nullopt;
  DibImage image;
  image.width = static_cast<int32_t>(width);
  image.height = static_cast<int32_t>(height);
  image.bitsPerPixel = bitsPerPixel;
  image.stride = static_cast<int32_t>(stride);
  if (bitsPerPixel <= 8) image.palette.resize(size_t{1} << bitsPerPixel);
  image.bits.assign(static_cast<size_t>(bytes), 0);
  return image;
}

}  // namespace tsl
