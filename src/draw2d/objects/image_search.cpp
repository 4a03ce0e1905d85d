/*
 * Finds an image by name in the program's bitmap resources or in data files, decodes it to a
 * bitmap and makes a surface for it. A source that has nothing gives null, which sends the search
 * on to the next one. CreateSurfaceFromBitmap goes the whole way from name to filled surface; the
 * other routines are single steps, which a caller can chain for a PNG file and finish with
 * CopyBitmap.
 */
#include "draw2d/objects/image_search.h"

#include <optional>
#include <vector>

#include "draw2d/draw_object_access.h"
#include "draw2d/image_files/bmp_reader.h"
#include "draw2d/image_files/png_reader.h"
#include "engine.h"
#include "resources/resources.h"
#include "runtime/scene_files/file_reading.h"

namespace tsl::vnDraw {
namespace {

// The whole file; nullopt when it cannot be opened or read, or is larger than any data file may be.
std::optional<std::vector<uint8_t>> ReadImageFile(Engine& e, std::string_view path) {
  FileHandle f = OpenDataFile(e, path);
  if (f == nullptr) return std::nullopt;
  const int64_t size = RemainingBytes(f.get());
  // A negative size must be refused before the cast to size_t, which would make it enormous.
  if (size < 0 || size > kMaxDataFileBytes) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!ReadBytes(f.get(), bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

plat::BitmapHandle FromDib(std::optional<DibImage> dib) {
  return dib ? plat::MakeBitmap(std::move(*dib)) : nullptr;
}

}  // namespace

plat::BitmapHandle LoadResourceBitmap(std::string_view name) {
  return FromDib(resources::LoadBitmapResource(name));
}

plat::Surface* CreateSurfaceFromBitmap(Engine& e, std::string_view path, uint16_t* width,
                                       uint16_t* height, int kind, const TextureFlags& flags,
                                       const TextureFormat* textureFormat, int object) {
  plat::BitmapHandle bitmap = LoadResourceBitmap(path);
  if (bitmap == nullptr) {
    if (std::optional<std::vector<uint8_t>> file = ReadImageFile(e, path)) {
      bitmap = FromDib(ReadBmpFile(*file));
      // The "Q" form is tried only after the plain BMP reader has refused the bytes; the empty
      // test must come before the look at byte 0.
      if (bitmap == nullptr && !file->empty() && (*file)[0] == 'Q') {
        bitmap = FromDib(ReadPrefixedBmpFile(*file));
      }
    }
  }
  if (bitmap == nullptr) return nullptr;

  plat::Surface* surface = nullptr;
  if (CreateSurfaceForBitmap(e, *bitmap, object, kind, flags, textureFormat, width, height,
                             &surface) != plat::SurfaceResult::Ok) {
    return nullptr;
  }
  // The surface can be larger than the bitmap, so the copy stretches: a 300 x 200 image in a
  // power-of-two texture fills 512 x 256, limits permitting.
  CopyBitmap(e, bitmap.get(), surface);
  return surface;
}

plat::SurfaceResult CreateSurfaceForBitmap(Engine& e, const plat::Bitmap& bitmap, int object,
                                           int kind, const TextureFlags& flags,
                                           const TextureFormat* textureFormat, uint16_t* width,
                                           uint16_t* height, plat::Surface** out) {
  const plat::BitmapInfo info = plat::GetBitmapInfo(bitmap);
  // This records the bitmap's own size, before the size rules change it; an index outside the
  // table only skips the record.
  if (object >= 0 && object < kDrawObjectCount) {
    e.draw2d.objects.imageSize[static_cast<size_t>(object)] = {info.width, info.height};
  }
  ObjectSurfaceRequest request;
  request.width = static_cast<uint32_t>(info.width);
  request.height = static_cast<uint32_t>(info.height);
  request.kind = kind;
  request.flags = flags;
  request.textureFormat = textureFormat;
  return CreateObjectSurface(e, request, width, height, out);
}

plat::BitmapHandle LoadPngBitmap(Engine& e, std::string_view path) {
  std::optional<std::vector<uint8_t>> file = ReadImageFile(e, path);
  if (!file) return nullptr;
  return FromDib(ReadPngFile(*file));
}

}  // namespace tsl::vnDraw
