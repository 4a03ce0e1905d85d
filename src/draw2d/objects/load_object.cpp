// Loading an image into the first free entry, and reloading an entry in place.
#include <cstdio>
#include <string>

#include "draw2d/draw_object_access.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/objects/image_search.h"
#include "draw2d/objects/object_messages.h"
#include "draw2d/objects/object_surfaces.h"
#include "draw2d/screen/screen.h"
#include "engine.h"
#include "shell/input/input_layer.h"

namespace tsl::vnDraw {
namespace {

constexpr size_t kMaxNameLength = 30;
constexpr size_t kMaxPathLength = 255;
// The code shown when no form of the image was found (no call failed).
constexpr uint32_t kNotFoundCode = 0x80004005;  // E_FAIL

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", v);
  return buf;
}

void ShowUnreadable(Engine& e, std::string_view name, uint32_t code, const char* where) {
  ShowError(e, std::string(kImageUnreadable) + std::string(name) + kCodeFollows + Hex(code), where);
}

// Fills the claimed entry `object` from the image `name`: true when it has its surface; false
// after the message, the entry keeping its name and no surface.
bool FillEntry(Engine& e, int object, std::string_view name, int kind, int* is32bit,
               const char* where) {
  DrawObject& o = *ObjectEntry(e, object);
  std::string path = std::string(vnSystem::GetModuleDir(e)) + std::string(name);
  if (path.size() > kMaxPathLength) path.resize(kMaxPathLength);
  const int memory = ObjectMemoryKind(e, kind);
  const bool texture = memory == kTextureMemory;
  const TextureFlags flags = texture ? TextureFlagsOf(e) : TextureFlags{};
  const TextureFormat* format = texture ? &e.draw3d.textureFormat : nullptr;

  o.surface = CreateSurfaceFromBitmap(e, path, &o.width, &o.height, memory, flags, format, object);
  if (o.surface != nullptr) {
    KeyObject(e, object);
    return true;
  }

  plat::BitmapHandle bitmap = LoadResourceBitmap(name);
  if (bitmap == nullptr) bitmap = LoadPngBitmap(e, path);
  if (bitmap == nullptr) {
    ShowUnreadable(e, name, kNotFoundCode, where);
    return false;
  }
  if (is32bit != nullptr && plat::GetBitmapInfo(*bitmap).bitsPerPixel == 32) *is32bit = 1;
  const plat::SurfaceResult r = CreateSurfaceForBitmap(e, *bitmap, object, memory, flags, format,
                                                       &o.width, &o.height, &o.surface);
  if (r != plat::SurfaceResult::Ok) {
    ShowUnreadable(e, name, plat::SurfaceResultCode(r), where);
    return false;
  }
  if (const uint32_t code = CopyBitmap(e, bitmap.get(), o.surface); code != 0) {
    // A failed load leaves its entry without a surface.
    ReleaseObjectSurface(e, o.surface);
    o.surface = nullptr;
    ShowUnreadable(e, name, code, where);
    return false;
  }
  KeyObject(e, object);
  return true;
}

}  // namespace

int LoadObject(Engine& e, std::string_view name, int kind, int* is32bit) {
  if (is32bit != nullptr) *is32bit = 0;
  name = NameText(name);
  if (name.size() > kMaxNameLength) {
    ShowError(e, std::string(kNameTooLong) + kNameFollows + std::string(name), kWhereLoadObject);
    return 0;
  }
  const int object = ClaimFreeEntry(e, name);
  if (object == 0) {
    ShowError(e, kTooManyObjects, kWhereLoadObject);
    return 0;
  }
  return FillEntry(e, object, name, kind, is32bit, kWhereLoadObject) ? object : 0;
}

int SwapObject(Engine& e, int object, std::string_view name, int kind) {
  DrawObject* o = ObjectEntry(e, object);
  if (o == nullptr) return 0;
  // The name may be the entry's own: keep a copy before the entry changes.
  const std::string text(NameText(name));
  if (text.size() > kMaxNameLength) {
    ShowError(e, kNameTooLong, kWhereSwapObject);
    return 0;
  }
  if (o->surface != nullptr) {
    ReleaseObjectSurface(e, o->surface);
    o->surface = nullptr;
  }
  ClaimEntry(e, object, text);
  return FillEntry(e, object, text, kind, nullptr, kWhereSwapObject) ? 1 : 0;
}

}  // namespace tsl::vnDraw
