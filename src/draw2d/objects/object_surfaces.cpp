/*
 * Manages the entries of the draw-object table and the surfaces behind them. A load or creation
 * first claims an entry by writing its name, then has CreateObjectSurface fix the final size and
 * make the surface, and calls KeyObject last. The device limits, the display surface and the
 * current key colour are read from the engine state at the time of each call.
 */
#include "draw2d/objects/object_surfaces.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "draw2d/draw_object_access.h"
#include "draw2d/objects/draw_objects.h"
#include "engine.h"

namespace tsl::vnDraw {
namespace {

uint32_t RoundUpToPowerOfTwo(uint32_t v) {
  // 64 bits let the loop end for values above 0x80000000, where a 32-bit p would wrap to 0 and
  // never stop. 300 gives 512; 0 and 1 give 1.
  uint64_t p = 1;
  while (p < v) p <<= 1;
  return p > 0x80000000u ? 0x80000000u : static_cast<uint32_t>(p);
}

// The surface format whose channel masks the texture format has.
std::optional<plat::SurfaceFormat> SurfaceFormatOf(const TextureFormat& t) {
  for (plat::SurfaceFormat f :
       {plat::SurfaceFormat::A8R8G8B8, plat::SurfaceFormat::X8R8G8B8, plat::SurfaceFormat::A1R5G5B5,
        plat::SurfaceFormat::A4R4G4B4, plat::SurfaceFormat::R5G6B5}) {
    const plat::FormatInfo i = plat::DescribeFormat(f);
    // The alpha mask has to match too, since it alone separates A8R8G8B8 from X8R8G8B8.
    if (i.bitsPerPixel == t.bitCount && i.redMask == t.redMask && i.greenMask == t.greenMask &&
        i.blueMask == t.blueMask && i.alphaMask == t.alphaMask) {
      return f;
    }
  }
  return std::nullopt;
}

plat::Surface* DisplaySurface(Engine& e) {
  const ScreenState& d = e.draw2d.display;
  return d.realBackBuffer != nullptr ? d.realBackBuffer : d.backBuffer;
}

}  // namespace

int ObjectMemoryKind(Engine& e, int kind) {
  if (kind == kVideoMemory) return kVideoMemory;
  if (kind == kTextureMemory && e.draw3d.deviceExists) return kTextureMemory;
  return kSystemMemory;
}

TextureFlags TextureFlagsOf(Engine& e) {
  TextureFlags f;
  if (!e.draw3d.deviceExists) return f;
  const TextureCaps& c = e.draw3d.textureCaps;
  f.managed = c.managed;
  f.powerOfTwo = c.powerOfTwo;
  f.square = c.square;
  return f;
}

void ApplySizeRules(const TextureCaps& caps, const TextureFlags& flags, bool texture, bool creation,
                    uint32_t& width, uint32_t& height) {
  if (!texture && !creation) return;
  // The order matters: rounding can pass a limit, so the limits come after it, and squaring takes
  // the larger bounded side. With both flags and limits of 1 to 2048, 300 x 200 becomes 512 x 256,
  // then 512 x 512.
  if (texture && flags.powerOfTwo) {
    width = RoundUpToPowerOfTwo(width);
    height = RoundUpToPowerOfTwo(height);
  }
  width = std::min(std::max(width, caps.minWidth), caps.maxWidth);
  height = std::min(std::max(height, caps.minHeight), caps.maxHeight);
  if (texture && flags.square) width = height = std::max(width, height);
}

// The out pointer is cleared first, so a failure leaves the caller's entry without a surface; the
// final size is stored even then.
plat::SurfaceResult CreateObjectSurface(Engine& e, const ObjectSurfaceRequest& request,
                                        uint16_t* width, uint16_t* height, plat::Surface** out) {
  *out = nullptr;
  const bool texture = request.kind == kTextureMemory;
  uint32_t w = request.width;
  uint32_t h = request.height;
  ApplySizeRules(e.draw3d.textureCaps, request.flags, texture, request.creation, w, h);
  *width = static_cast<uint16_t>(w);
  *height = static_cast<uint16_t>(h);

  ScreenState& d = e.draw2d.display;
  plat::Surface* display = DisplaySurface(e);
  if (d.surfaces == nullptr || display == nullptr) return plat::SurfaceResult::Failed;
  plat::SurfaceDesc desc;
  desc.format = display->Format();
  if (texture) {
    // Managed or not, a texture lives in system memory and is never lost.
    desc.role = plat::SurfaceRole::Texture;
    desc.memory = plat::MemoryKind::System;
    if (request.textureFormat != nullptr) {
      const std::optional<plat::SurfaceFormat> f = SurfaceFormatOf(*request.textureFormat);
      if (!f) return plat::SurfaceResult::InvalidPixelFormat;
      desc.format = *f;
    }
  } else {
    desc.role = plat::SurfaceRole::OffScreen;
    desc.memory = request.kind == kVideoMemory ? plat::MemoryKind::Video : plat::MemoryKind::System;
  }
  // The description holds signed sizes, so larger values are refused before the casts.
  if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return plat::SurfaceResult::InvalidParams;
  desc.width = static_cast<int>(w);
  desc.height = static_cast<int>(h);
  return d.surfaces->Create(desc, out);
}

// The caller must clear its own pointer afterwards.
void ReleaseObjectSurface(Engine& e, plat::Surface* surface) {
  if (surface != nullptr && e.draw2d.display.surfaces != nullptr) {
    e.draw2d.display.surfaces->Release(surface);
  }
}

int ClaimFreeEntry(Engine& e, std::string_view name) {
  auto& entries = e.draw2d.objects.entries;
  for (int i = kFirstFreeObject; i < kDrawObjectCount; ++i) {
    // An empty name is what marks an entry as free, so claiming with an empty name leaves it free.
    if (entries[static_cast<size_t>(i)].name[0] == '\0') {
      ClaimEntry(e, i, name);
      return i;
    }
  }
  return 0;
}

void ClaimEntry(Engine& e, int object, std::string_view name) {
  DrawObject* o = ObjectEntry(e, object);
  if (o == nullptr) return;
  name = NameText(name);
  const size_t n = std::min(name.size(), sizeof o->name - 1);
  // The name must not point into this entry, as it is wiped before the copy; SwapObject passes its
  // own copy for this reason. The wipe also supplies the closing NUL.
  std::memset(o->name, 0, sizeof o->name);
  std::memcpy(o->name, name.data(), n);
  o->source = 0;
  // RestoreSurfaces passes this kind to SwapObject when it reloads a lost image.
  o->reloadKind = kVideoMemory;
}

void KeyObject(Engine& e, int object) {
  DrawObject* o = ObjectEntry(e, object);
  if (o == nullptr) return;
  const uint32_t key = static_cast<uint32_t>(e.draw2d.objects.currentKeyColor);
  o->keyColor = static_cast<int32_t>(key);
  // For key -1 the image must already be in the surface, because its top-left pixel is read here.
  // The entry keeps the -1 itself, so a reload reads the pixel afresh.
  SetColorKey(e, o->surface, key);
}

std::string_view NameText(std::string_view name) {
  const size_t end = name.find('\0');
  return end == std::string_view::npos ? name : name.substr(0, end);
}

}  // namespace tsl::vnDraw
