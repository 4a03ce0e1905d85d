// What the loads and creations of draw objects share: claiming a free entry, the surface size
// rules and the surface description, creating and releasing object surfaces, and keying a new
// object with the current key colour.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw3d/draw3d_state.h"
#include "engine_fwd.h"
#include "platform/surfaces.h"

namespace tsl::vnDraw {

// What the device asks of a texture request.
struct TextureFlags {
  bool managed = false;
  bool powerOfTwo = false;
  bool square = false;
};

// The memory kind a request is made with: 2 video memory, 3 texture (only while a device
// exists; without one a texture request is a plain system-memory surface), anything else 1.
int ObjectMemoryKind(Engine& e, int kind);
// The device's texture flags; all off without a device.
TextureFlags TextureFlagsOf(Engine& e);

// The size rules on (width, height), compared unsigned as the device limits are: textures are
// rounded up to powers of two, bounded by the limits and made square as the flags ask; blank
// objects (creation) are bounded by the limits whatever their kind; loaded plain images keep
// their size.
void ApplySizeRules(const TextureCaps& caps, const TextureFlags& flags, bool texture, bool creation,
                    uint32_t& width, uint32_t& height);

struct ObjectSurfaceRequest {
  uint32_t width = 0;  // the image's or the requested size
  uint32_t height = 0;
  int kind = 1;  // as ObjectMemoryKind gives it
  TextureFlags flags;
  const TextureFormat* textureFormat = nullptr;  // texture loads: the pixel format
  bool creation = false;
};

// Applies the size rules, stores the final size through width and height, and creates the
// surface in the display's format (textures loaded from images in the texture format).
plat::SurfaceResult CreateObjectSurface(Engine& e, const ObjectSurfaceRequest& request,
                                        uint16_t* width, uint16_t* height, plat::Surface** out);
void ReleaseObjectSurface(Engine& e, plat::Surface* surface);

// The lowest free entry from 4, claimed at once with the name (source 0, reload kind 2); 0 when
// the table is full.
int ClaimFreeEntry(Engine& e, std::string_view name);
// Names the entry (at most 31 bytes kept), source 0, reload kind 2.
void ClaimEntry(Engine& e, int object, std::string_view name);

// End of every load and creation: key colour := the current key colour, the surface's source
// key from it (the top-left pixel, read now, when it is -1).
void KeyObject(Engine& e, int object);

// The C string a name is: up to its first NUL byte.
std::string_view NameText(std::string_view name);

}  // namespace tsl::vnDraw
