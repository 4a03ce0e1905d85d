/*
 * Encodes images to PNG bytes and decodes them again, entirely in memory. The writers pack their
 * pixels into an Encoding and pass it to Finish, which runs Encode; the readers fill a Decoding,
 * run Decode and regroup its bytes into pixels. When libpng meets an error it calls Fail, which
 * jumps to the setjmp in Encode or Decode. Those return false, which Finish turns into an
 * exception and the readers into nullopt.
 */
#include "kit/png_file.h"

#include <png.h>

#include <stdexcept>

namespace kit {
namespace {

// What one encode needs, prepared before libpng runs: objects with destructors stay in the
// caller's frame, so an error jump out of libpng leaves nothing half-built.
struct Encoding {
  int width = 0;
  int height = 0;
  int colorType = 0;
  // Pointers into a buffer owned by the caller, which must outlive the Encode call.
  std::vector<png_bytep> rows;
  std::vector<png_color> palette;
  std::vector<png_byte> alpha;
  Bytes out;
};

// Appends to whatever `out` already holds, which is how a 'Q' pushed beforehand stays in front of
// the PNG signature.
void Append(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// Memory output has nothing to flush, but libpng would fall back to its own stdio flush if given a
// null function here.
void Flush(png_structp) {}

// Errors come back as results; libpng's own handlers would print them.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
  // An error handler must not return to libpng; the 1 is what setjmp then yields in Encode or
  // Decode.
  png_longjmp(png, 1);
}
void Quiet(png_structp, png_const_charp) {}

bool Encode(Encoding* e) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 when first called and 1 after a jump from Fail, so this branch cleans up for
  // both a missing info struct and any later error. Neither png nor info is changed after the
  // setjmp, so both still hold valid values here.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &e->out, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(e->width), static_cast<png_uint_32>(e->height),
               8, e->colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Palette and transparency have to be set before png_write_info, which writes their chunks ahead
  // of the image data.
  if (!e->palette.empty())
    png_set_PLTE(png, info, e->palette.data(), static_cast<int>(e->palette.size()));
  if (!e->alpha.empty())
    png_set_tRNS(png, info, e->alpha.data(), static_cast<int>(e->alpha.size()), nullptr);
  png_write_info(png, info);
  png_write_image(png, e->rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

Bytes Finish(Encoding& e, bool qMarker) {
  if (qMarker) e.out.push_back('Q');
  if (!Encode(&e)) throw std::runtime_error("kit: PNG encoding failed");
  // e is a reference, so without the move the whole output would be copied.
  return std::move(e.out);
}

void CheckSize(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("kit: empty image");
}

template <typename Pixel>
Bytes EncodePixels(const Image<Pixel>& image, int colorType, bool qMarker) {
  // Each pixel is copied as raw bytes, so its size has to equal the channel count, with no
  // padding.
  static_assert(sizeof(Pixel) == 3 || sizeof(Pixel) == 4);
  CheckSize(image.width, image.height);
  Encoding e;
  e.width = image.width;
  e.height = image.height;
  e.colorType = colorType;
  std::vector<uint8_t> packed(image.pixels.size() * sizeof(Pixel));
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&image.pixels[i]);
    for (size_t c = 0; c < sizeof(Pixel); ++c) packed[i * sizeof(Pixel) + c] = p[c];
  }
  // Row y starts at y * width * sizeof(Pixel): with 5 RGB pixels a row, row 2 starts at byte 30.
  // The buffer is sized from image.pixels, so that must hold width * height pixels.
  for (int y = 0; y < image.height; ++y)
    e.rows.push_back(packed.data() + static_cast<size_t>(y) * image.width * sizeof(Pixel));
  return Finish(e, qMarker);
}

struct Reader {
  std::span<const uint8_t> data;
  size_t at = 0;
};

void Take(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  // `at` never passes the end of the data, so the subtraction cannot wrap. With 10 bytes left a
  // request for 12 ends in Fail, and nothing is copied.
  if (n > r->data.size() - r->at) png_error(png, "short file");
  for (size_t k = 0; k < n; ++k) out[k] = r->data[r->at + k];
  r->at += n;
}

// Kept in the reader function's frame so that the vectors are still destroyed normally after an
// error jump.
struct Decoding {
  Reader reader;
  bool alpha = false;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // 3 or 4 bytes a pixel
  std::vector<png_bytep> rows;
};

bool Decode(Decoding* d) {
  // The length test comes first because png_sig_cmp reads 8 bytes. A file with 'Q' in front fails
  // here, as the marker is not skipped.
  if (d->reader.data.size() < 8 || png_sig_cmp(d->reader.data.data(), 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &d->reader, Take);
  png_read_info(png, info);
  // Expansion also turns tRNS transparency into an alpha channel; the filler below then applies
  // only to images that still have none.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if (d->alpha) {
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  } else {
    png_set_strip_alpha(png);
  }
  png_set_interlace_handling(png);
  // Applies the transformations requested above to info; png_get_rowbytes would otherwise report
  // the row size as stored in the file.
  png_read_update_info(png, info);
  const size_t channels = d->alpha ? 4 : 3;
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  // The row size must match the buffer layout exactly, or png_read_image would write past a row.
  // The pixel count is multiplied in 64 bits and capped at 67108864, so 8192 x 8192 just passes;
  // the cap also keeps the 32-bit y * w below from overflowing.
  if (png_get_rowbytes(png, info) != w * channels || static_cast<uint64_t>(w) * h > (1u << 26)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  d->width = static_cast<int>(w);
  d->height = static_cast<int>(h);
  d->pixels.resize(static_cast<size_t>(w) * h * channels);
  d->rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) d->rows[y] = d->pixels.data() + y * w * channels;
  png_read_image(png, d->rows.data());
  // Reads on to the end chunk, so a file cut off after its pixel data is refused too.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

Bytes PngRgb(const RgbImage& image, bool qMarker) {
  return EncodePixels(image, PNG_COLOR_TYPE_RGB, qMarker);
}

Bytes PngRgba(const RgbaImage& image, bool qMarker) {
  return EncodePixels(image, PNG_COLOR_TYPE_RGB_ALPHA, qMarker);
}

Bytes PngPalette(const IndexedImage& image, bool qMarker) {
  // alpha may be shorter than the palette; PNG treats the colours without an entry as opaque.
  if (image.palette.empty() || image.palette.size() > 256 ||
      image.alpha.size() > image.palette.size())
    throw std::invalid_argument("kit: a palette holds 1 to 256 colours");
  const Image<uint8_t>& px = image.indices;
  CheckSize(px.width, px.height);
  Encoding e;
  e.width = px.width;
  e.height = px.height;
  e.colorType = PNG_COLOR_TYPE_PALETTE;
  for (const Rgb& c : image.palette) e.palette.push_back(png_color{c.r, c.g, c.b});
  e.alpha.assign(image.alpha.begin(), image.alpha.end());
  // The copy provides the non-const bytes that the row pointers need.
  std::vector<uint8_t> packed(px.pixels.begin(), px.pixels.end());
  for (int y = 0; y < px.height; ++y)
    e.rows.push_back(packed.data() + static_cast<size_t>(y) * px.width);
  return Finish(e, qMarker);
}

std::optional<RgbImage> ReadPngRgb(std::span<const uint8_t> png) {
  Decoding d;
  d.reader.data = png;
  if (!Decode(&d)) return std::nullopt;
  RgbImage image{d.width, d.height, {}};
  image.pixels.resize(static_cast<size_t>(d.width) * d.height);
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = Rgb{d.pixels[3 * i], d.pixels[3 * i + 1], d.pixels[3 * i + 2]};
  return image;
}

std::optional<RgbaImage> ReadPngRgba(std::span<const uint8_t> png) {
  Decoding d;
  d.reader.data = png;
  d.alpha = true;
  if (!Decode(&d)) return std::nullopt;
  RgbaImage image{d.width, d.height, {}};
  image.pixels.resize(static_cast<size_t>(d.width) * d.height);
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] =
        Rgba{d.pixels[4 * i], d.pixels[4 * i + 1], d.pixels[4 * i + 2], d.pixels[4 * i + 3]};
  return image;
}

}  // namespace kit
