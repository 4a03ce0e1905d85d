/*
 * Turns a presented back buffer into tightly packed RGB and an RGB frame into a PNG held in
 * memory. CaptureFrame checks the view's geometry before it reads a pixel and drops the row
 * padding. EncodePng checks the buffer's length, builds a table of row pointers and has libpng
 * append its output to a byte vector through a write callback. No file is written here.
 */
#include "platform/headless/frame_capture.h"

#include <png.h>

#include <cstring>

namespace plat {
namespace {

constexpr int kMaxSide = 16384;

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Kept free of objects with destructors: libpng leaves through longjmp on an error.
bool EncodeRows(const RgbFrame& frame, png_bytep* rows, std::vector<uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // A libpng error in any call below returns here with a nonzero value. The row table and the
  // output vector belong to the caller, so the jump skips no destructor.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, &AppendBytes, &NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
               static_cast<png_uint_32>(frame.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool CaptureFrame(const FrameView& v, RgbFrame& out) {
  const int bytesPerPixel = v.format == PixelFormat::R5G6B5 ? 2 : 4;
  // The side limit keeps width * bytesPerPixel within int. A 640-pixel row of 16-bit pixels needs
  // a pitch of at least 1280; a negative pitch fails the same test.
  if (v.pixels == nullptr || v.width <= 0 || v.height <= 0 || v.width > kMaxSide ||
      v.height > kMaxSide || v.pitch < v.width * bytesPerPixel) {
    return false;
  }
  out.width = v.width;
  out.height = v.height;
  out.rgb.resize(static_cast<size_t>(v.width) * v.height * 3);
  uint8_t* dst = out.rgb.data();
  for (int y = 0; y < v.height; ++y) {
    const uint8_t* row = v.pixels + static_cast<size_t>(y) * v.pitch;
    for (int x = 0; x < v.width; ++x) {
      if (bytesPerPixel == 2) {
        uint16_t p;
        // Example: 0x8410 splits into 16, 32 and 16 and is stored as 132, 130, 132.
        std::memcpy(&p, row + x * 2, 2);
        const uint8_t r = (p >> 11) & 0x1F;
        const uint8_t g = (p >> 5) & 0x3F;
        const uint8_t b = p & 0x1F;
        *dst++ = static_cast<uint8_t>(r << 3 | r >> 2);
        *dst++ = static_cast<uint8_t>(g << 2 | g >> 4);
        *dst++ = static_cast<uint8_t>(b << 3 | b >> 2);
      } else {
        uint32_t p;
        std::memcpy(&p, row + x * 4, 4);
        *dst++ = static_cast<uint8_t>(p >> 16);
        *dst++ = static_cast<uint8_t>(p >> 8);
        *dst++ = static_cast<uint8_t>(p);
      }
    }
  }
  return true;
}

std::vector<uint8_t> EncodePng(const RgbFrame& frame) {
  std::vector<uint8_t> out;
  // The row pointers below rely on this exact length.
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.rgb.size() != static_cast<size_t>(frame.width) * frame.height * 3) {
    return out;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(frame.height));
  for (int y = 0; y < frame.height; ++y) {
    rows[y] = const_cast<png_bytep>(frame.rgb.data() + static_cast<size_t>(y) * frame.width * 3);
  }
  // An error midway leaves the bytes already appended, so the partial image is dropped.
  if (!EncodeRows(frame, rows.data(), &out)) out.clear();
  return out;
}

}  // namespace plat
