// RLE8 and RLE4 pixel data. Runs past the right edge are clipped, a delta or end of line that
// leaves the image ends the decoding; pixels no run reaches stay index 0.
#include <algorithm>

#include "draw2d/image_files/bmp_layout.h"

namespace tsl::bmp {

namespace {

class RleTarget {
 public:
  RleTarget(DibImage& image, bool fourBits) : image_(image), fourBits_(fourBits) {}

  void Put(uint8_t index) {
    if (x_ < image_.width && y_ < image_.height) {
      // RLE rows run bottom-up like the stored bits.
      uint8_t* row = image_.bits.data() + static_cast<size_t>(y_) * image_.stride;
      if (fourBits_) {
        uint8_t& b = row[x_ / 2];
        b = (x_ & 1) ? static_cast<uint8_t>((b & 0xF0) | (index & 0x0F))
                     : static_cast<uint8_t>((b & 0x0F) | (index << 4));
      } else {
        row[x_] = index;
      }
    }
    ++x_;
  }
  void EndLine() {
    x_ = 0;
    ++y_;
  }
  void Move(int dx, int dy) {
    x_ += dx;
    y_ += dy;
  }
  bool Done() const { return y_ >= image_.height; }

 private:
  DibImage& image_;
  bool fourBits_;
  int64_t x_ = 0;
  int64_t y_ = 0;
};

}  // namespace

bool DecodeRle(std::span<const uint8_t> data, bool fourBits, DibImage& image) {
  RleTarget target(image, fourBits);
  size_t pos = 0;
  // Every pass consumes at least two bytes, so the data bounds the loop.
  while (!target.Done()) {
    if (!HasBytes(data, pos, 2)) return false;
    const uint8_t count = data[pos];
    const uint8_t value = data[pos + 1];
    pos += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i) {
        target.Put(fourBits ? ((i & 1) ? value & 0x0F : value >> 4) : value);
      }
      continue;
    }
    switch (value) {
      case 0:
        target.EndLine();
        break;
      case 1:
        return true;
      case 2:
        if (!HasBytes(data, pos, 2)) return false;
        target.Move(data[pos], data[pos + 1]);
        pos += 2;
        break;
      default: {
        const size_t bytes = fourBits ? (value + 1u) / 2 : value;
        if (!HasBytes(data, pos, bytes)) return false;
        for (int i = 0; i < value; ++i) {
          const uint8_t b = data[pos + (fourBits ? i / 2 : i)];
          target.Put(fourBits ? ((i & 1) ? b & 0x0F : b >> 4) : b);
        }
        // Absolute runs are padded to a 16-bit boundary; a missing last pad byte is tolerated.
        pos = std::min(data.size(), pos + ((bytes + 1) & ~size_t{1}));
        break;
      }
    }
  }
  return true;
}

}  // namespace tsl::bmp
