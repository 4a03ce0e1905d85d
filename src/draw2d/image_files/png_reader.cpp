#include "draw2d/image_files/png_reader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace tsl {

namespace {

// Everything a read shares with the library's callbacks and the two jump targets: plain data
// only, so nothing needs destroying when the library jumps back after an error.
struct PngJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_infop endInfo = nullptr;
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colourType = 0;
  png_bytepp rows = nullptr;
};

void ReadCallback(png_structp png, png_bytep out, size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (length > job->size - job->pos) png_error(png, "file ends early");
  std::memcpy(out, job->data + job->pos, length);
  job->pos += length;
}

// Errors go back to the setjmp of the step that runs; no message is shown.
void ErrorCallback(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void WarningCallback(png_structp, png_const_charp) {}

void Unpack2To4Callback(png_structp, png_row_infop row, png_bytep bytes) {
  if (row->bit_depth != 2) return;
  PngUnpack2To4(bytes, row->width);
  row->bit_depth = 4;
  row->pixel_depth = 4;
  row->rowbytes = (row->width + 1) / 2;
}

// The two steps that call into the library keep their setjmp in a frame of their own with no
// C++ object alive across it.
bool ReadHeaderStep(PngJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_user_limits(job->png, kMaxImageSide, kMaxImageSide);
  png_set_read_fn(job->png, job, ReadCallback);
  png_read_info(job->png, job->info);
  int interlace = 0;
  png_get_IHDR(job->png, job->info, &job->width, &job->height, &job->bitDepth, &job->colourType,
               &interlace, nullptr, nullptr);
  if (job->bitDepth == 2) {
    png_set_read_user_transform_fn(job->png, Unpack2To4Callback);
    // Tells the library its rows grow to 4 bits a pixel, so it sizes its row buffers for that.
    png_set_user_transform_info(job->png, nullptr, 4, 1);
  }
  if (job->bitDepth == 16) png_set_strip_16(job->png);
  if (job->colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_strip_alpha(job->png);
  if (job->colourType == PNG_COLOR_TYPE_RGB || job->colourType == PNG_COLOR_TYPE_RGB_ALPHA) {
    png_set_bgr(job->png);
  }
  png_set_interlace_handling(job->png);
  png_read_update_info(job->png, job->info);
  return true;
}

bool ReadPixelsStep(PngJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_read_image(job->png, job->rows);
  png_read_end(job->png, job->endInfo);
  return true;
}

int OutputDepth(int colourType, int bitDepth) {
  if (colourType == PNG_COLOR_TYPE_RGB_ALPHA) return 32;
  if (colourType == PNG_COLOR_TYPE_RGB) return 24;
  if (bitDepth == 2) return 4;
  if (bitDepth == 16) return 8;
  return bitDepth;
}

void FillPalette(PngJob& job, DibImage& image) {
  if (job.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(job.png, job.info, &colours, &count) == 0 || colours == nullptr) return;
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), image.palette.size());
    for (size_t i = 0; i < n; ++i) {
      image.palette[i] = RgbQuad{colours[i].blue, colours[i].green, colours[i].red, 0};
    }
    return;
  }
  const int greyDepth = job.bitDepth == 16 ? 8 : job.bitDepth;
  png_color greys[256] = {};
  png_build_grayscale_palette(greyDepth, greys);
  const size_t n = std::min(size_t{1} << greyDepth, image.palette.size());
  for (size_t i = 0; i < n; ++i)
    image.palette[i] = RgbQuad{greys[i].blue, greys[i].green, greys[i].red, 0};
}

std::optional<DibImage> ReadPixels(PngJob& job) {
  std::optional<DibImage> image =
      MakeDibImage(job.width, job.height, OutputDepth(job.colourType, job.bitDepth));
  if (!image) return std::nullopt;
  // The library writes a row of its own size into each row pointer: it must fit ours.
  if (png_get_rowbytes(job.png, job.info) > static_cast<size_t>(image->stride)) {
    return std::nullopt;
  }
  if (image->bitsPerPixel <= 8) FillPalette(job, *image);
  std::vector<png_bytep> rows(static_cast<size_t>(image->height));
  for (int32_t r = 0; r < image->height; ++r) rows[static_cast<size_t>(r)] = image->TopRow(r);
  job.rows = rows.data();
  if (!ReadPixelsStep(&job)) return std::nullopt;
  return image;
}

}  // namespace

std::optional<DibImage> ReadPngFile(std::span<const uint8_t> file) {
  if (file.empty()) return std::nullopt;
  const size_t skip = file[0] == 'Q' ? 1 : 0;
  PngJob job;
  job.data = file.data() + skip;
  job.size = file.size() - skip;
  // The header's version string: the library refuses it when the one installed differs in kind.
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorCallback, WarningCallback);
  if (job.png == nullptr) return std::nullopt;
  job.info = png_create_info_struct(job.png);
  job.endInfo = png_create_info_struct(job.png);
  std::optional<DibImage> image;
  if (job.info != nullptr && job.endInfo != nullptr && ReadHeaderStep(&job)) {
    image = ReadPixels(job);
  }
  png_destroy_read_struct(&job.png, job.info != nullptr ? &job.info : nullptr,
                          job.endInfo != nullptr ? &job.endInfo : nullptr);
  return image;
}

}  // namespace tsl
