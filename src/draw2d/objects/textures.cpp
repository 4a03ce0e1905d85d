// Textures of images and their alpha: the image's own alpha, a mask image's blue channel, or the
// texture key value.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/float_to_int.h"
#include "draw2d/draw_object_access.h"
#include "draw2d/objects/draw_objects.h"
#include "engine.h"
#include "platform/game_path.h"
#include "shell/input/input_layer.h"

namespace tsl::vnDraw {
namespace {

// A locked texture or mask: its pixels and how many of them the entry covers.
struct LockedObject {
  plat::Surface* surface = nullptr;
  plat::SurfaceView view;
  int width = 0;
  int height = 0;
};

// Locks entry `object`; the size is the entry's, cut to the surface's.
bool LockObject(Engine& e, int object, LockedObject& out) {
  DrawObject* o = ObjectEntry(e, object);
  plat::Surfaces* surfaces = e.draw2d.display.surfaces.get();
  if (o == nullptr || o->surface == nullptr || surfaces == nullptr) return false;
  if (surfaces->Lock(*o->surface, &out.view) != plat::SurfaceResult::Ok) return false;
  out.surface = o->surface;
  out.width = std::min<int>(o->width, out.view.width);
  out.height = std::min<int>(o->height, out.view.height);
  return true;
}

void Unlock(Engine& e, LockedObject& l) {
  if (l.surface != nullptr) e.draw2d.display.surfaces->Unlock(*l.surface);
  l.surface = nullptr;
}

uint32_t ReadPixel(const plat::SurfaceView& v, int x, int y) {
  const uint8_t* p = v.pixels + static_cast<ptrdiff_t>(y) * v.pitch;
  if (plat::BytesPerPixel(v.format) == 2) {
    uint16_t h;
    std::memcpy(&h, p + 2 * x, 2);
    return h;
  }
  uint32_t w;
  std::memcpy(&w, p + 4 * x, 4);
  return w;
}

void WritePixel(plat::SurfaceView& v, int x, int y, uint32_t value) {
  uint8_t* p = v.pixels + static_cast<ptrdiff_t>(y) * v.pitch;
  if (plat::BytesPerPixel(v.format) == 2) {
    const uint16_t h = static_cast<uint16_t>(value);
    std::memcpy(p + 2 * x, &h, 2);
  } else {
    std::memcpy(p + 4 * x, &value, 4);
  }
}

// The texture's pixels are of the texture format's size (16 bits, else 32).
bool HasTextureFormat(const TextureFormat& f, const plat::SurfaceView& v) {
  return plat::BytesPerPixel(v.format) == (f.bitCount == 16 ? 2 : 4);
}

int LowestSetBit(uint32_t v) {
  if (v == 0) return 0;
  int s = 0;
  while ((v & 1) == 0) v >>= 1, ++s;
  return s;
}

// Whether a file of that game name exists, looked up where the loads look.
bool GameFileExists(Engine& e, const std::string& name) {
  struct stat st;
  return stat(plat::ResolveGamePath(name, e.host.ProgramDir()).c_str(), &st) == 0;
}

}  // namespace

int LoadTexture(Engine& e, std::string_view name, int* hasAlpha) {
  // A texture needs the 3D device; 3D drawing, the only asker, is off without one.
  if (!e.draw3d.deviceExists) return 0;
  const std::string maskName = std::string(name) + "a.png";
  int mask = 0;
  if (GameFileExists(e, std::string(vnSystem::GetModuleDir(e)) + maskName)) {
    mask = LoadObject(e, maskName, kSystemMemory, nullptr);
  }
  int is32 = 0;
  const int texture = LoadObject(e, name, kTextureMemory, &is32);
  if (texture == 0) {
    if (mask != 0) ReleaseObject(e, mask);
    return 0;
  }
  int alpha = 0;
  if (is32 == 1 && e.draw3d.textureFormat.bitCount == 32) {
    alpha = 1;  // the image's own alpha bytes stay
  } else if (mask != 0 && AlphaFromMask(e, texture, mask) == 1) {
    alpha = 1;
  } else {
    // Also when the mask does not fit the texture: keyed rather than wholly transparent.
    AlphaFromColorKey(e, texture);
  }
  if (hasAlpha != nullptr) *hasAlpha = alpha;
  if (mask != 0) ReleaseObject(e, mask);
  return texture;
}

void ColorFromRGB(Engine& e, float red, float green, float blue) {
  const TextureFormat& f = e.draw3d.textureFormat;
  auto channel = [](float c, uint32_t max, uint16_t shift) {
    return static_cast<uint32_t>(TruncToInt(c * static_cast<float>(max))) << shift;
  };
  e.draw2d.objects.textureKeyValue = channel(green, f.greenMax, f.greenShift) |
                                     channel(red, f.redMax, f.redShift) |
                                     channel(blue, f.blueMax, f.blueShift);
}

int AlphaFromColorKey(Engine& e, int texture) {
  const TextureFormat& f = e.draw3d.textureFormat;
  LockedObject t;
  if (!LockObject(e, texture, t)) return 0;
  if (!HasTextureFormat(f, t.view)) {
    Unlock(e, t);
    return 0;
  }
  const uint32_t a = f.alphaMask;
  const uint32_t key = e.draw2d.objects.textureKeyValue;
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      uint32_t p = ReadPixel(t.view, x, y) & ~a;
      if (p != key) p |= a;
      WritePixel(t.view, x, y, p);
    }
  }
  Unlock(e, t);
  return 1;
}

int AlphaFromMask(Engine& e, int texture, int mask) {
  const TextureFormat& f = e.draw3d.textureFormat;
  LockedObject m;
  LockedObject t;
  const DrawObject* to = ObjectEntry(e, texture);
  const DrawObject* mo = ObjectEntry(e, mask);
  const bool ok = LockObject(e, mask, m) && LockObject(e, texture, t) && to->width == mo->width &&
                  to->height == mo->height && m.width == t.width && m.height == t.height &&
                  HasTextureFormat(f, t.view);
  if (!ok) {
    Unlock(e, t);
    Unlock(e, m);
    return 0;
  }
  const uint32_t a = f.alphaMask;
  const uint32_t b = f.blueMask;
  const int shift = LowestSetBit(a);
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      const uint32_t p = ReadPixel(t.view, x, y);
      const uint32_t mp = ReadPixel(m.view, x, y);
      if (f.bitCount == 16) {
        WritePixel(t.view, x, y, (p & ~a) | ((mp & b) != 0 ? a : 0));
      } else {
        WritePixel(t.view, x, y, ((mp & b) << shift) | (p & ~a));
      }
    }
  }
  Unlock(e, t);
  Unlock(e, m);
  return 1;
}

}  // namespace tsl::vnDraw
