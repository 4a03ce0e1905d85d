// Software surfaces standing in for the display interface: the primary, the back buffer,
// off-screen surfaces and textures as plain pixel rows. Blits validate every rectangle and refuse
// the whole call when one lies outside its surface, because the engine passes rectangles from
// game data unchecked and relies on that refusal.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/fault_registry.h"
#include "platform/host.h"

namespace plat {

enum class SurfaceFormat { R5G6B5, X8R8G8B8, A8R8G8B8, A1R5G5B5, A4R4G4B4 };

struct FormatInfo {
  int bitsPerPixel = 0;
  uint32_t redMask = 0;
  uint32_t greenMask = 0;
  uint32_t blueMask = 0;
  uint32_t alphaMask = 0;
};
FormatInfo DescribeFormat(SurfaceFormat f);
int BytesPerPixel(SurfaceFormat f);

enum class SurfaceResult {
  Ok,
  InvalidRect,
  InvalidPixelFormat,  // a blit between surfaces of different depths
  SurfaceLost,
  Locked,
  InvalidParams,
  OutOfMemory,
  CantCreateDC,
  Failed,
};
// The result as the 32-bit code that messages show ("code:").
uint32_t SurfaceResultCode(SurfaceResult r);

enum class SurfaceRole { Primary, BackBuffer, OffScreen, Texture };
enum class MemoryKind { System, Video };

struct SurfaceDesc {
  SurfaceRole role = SurfaceRole::OffScreen;
  MemoryKind memory = MemoryKind::System;  // the primary and the back buffer are always video
  SurfaceFormat format = SurfaceFormat::X8R8G8B8;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes per row; 0 = the row rounded up to 4 bytes
};

// Pixels handed out by a lock or a device context; valid until the matching release.
struct SurfaceView {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  SurfaceFormat format = SurfaceFormat::X8R8G8B8;
};

class Surface {
 public:
  SurfaceFormat Format() const { return format_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return pitch_; }
  SurfaceRole Role() const { return role_; }
  MemoryKind Memory() const { return memory_; }
  bool Lost() const { return lost_; }
  bool Busy() const { return access_ != Access::None; }

  // Source key: a pixel whose colour bits lie in [low, high] is not copied by keyed blits.
  void SetColorKey(uint32_t low, uint32_t high);
  void ClearColorKey() { keyed_ = false; }
  bool HasColorKey() const { return keyed_; }
  uint32_t ColorKeyLow() const { return keyLow_; }
  uint32_t ColorKeyHigh() const { return keyHigh_; }

  // The pixels without a lock, for presenting and for tests; never while the engine holds them.
  const uint8_t* Pixels() const { return pixels_.data(); }
  const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * pitch_; }
  uint32_t PixelAt(int x, int y) const;

 private:
  friend class Surfaces;
  enum class Access { None, Lock, DeviceContext };

  SurfaceView View();
  uint8_t* MutableRow(int y) { return pixels_.data() + static_cast<size_t>(y) * pitch_; }

  SurfaceFormat format_ = SurfaceFormat::X8R8G8B8;
  SurfaceRole role_ = SurfaceRole::OffScreen;
  MemoryKind memory_ = MemoryKind::System;
  int width_ = 0;
  int height_ = 0;
  int pitch_ = 0;
  std::vector<uint8_t> pixels_;
  bool keyed_ = false;
  uint32_t keyLow_ = 0;
  uint32_t keyHigh_ = 0;
  Access access_ = Access::None;
  bool lost_ = false;
};

enum BltFlags : uint32_t {
  kBltNone = 0,
  kBltSourceKey = 1,  // skip source pixels matching the source surface's key
};

// The set of surfaces of one display object. Loss injected through the "SurfaceLost" fault hits
// every video-memory surface at once (as a mode switch does) and is asked only by calls that
// touch a video-memory surface.
class Surfaces {
 public:
  explicit Surfaces(FaultRegistry& faults) : faults_(faults) {}
  Surfaces(const Surfaces&) = delete;
  Surfaces& operator=(const Surfaces&) = delete;

  // *out is null unless the result is Ok. One primary at a time.
  SurfaceResult Create(const SurfaceDesc& desc, Surface** out);
  void Release(Surface* s);
  size_t Count() const { return surfaces_.size(); }

  SurfaceResult Lock(Surface& s, SurfaceView* out);
  SurfaceResult Unlock(Surface& s);
  // A device context's pixels for the GDI layer; the surface is busy until ReleaseDC.
  SurfaceResult GetDC(Surface& s, SurfaceView* out);
  SurfaceResult ReleaseDC(Surface& s);
  SurfaceResult IsLost(Surface& s);
  SurfaceResult Restore(Surface& s);

  // Copies src's rectangle (whole surface when null) to dst at (x, y), unscaled, never clipped.
  SurfaceResult BltFast(Surface& dst, int x, int y, Surface& src, const Rect* srcRect,
                        uint32_t flags);
  // Copies with nearest-neighbour stretch; null rectangles mean the whole surface.
  SurfaceResult Blt(Surface& dst, const Rect* dstRect, Surface& src, const Rect* srcRect,
                    uint32_t flags);
  // Fills with the raw pixel value (cut to the pixel size); null means the whole surface.
  SurfaceResult Fill(Surface& dst, const Rect* dstRect, uint32_t value);

 private:
  // Asks the loss fault when a video-memory surface is involved; Lost or Locked otherwise.
  SurfaceResult Check(Surface& a, Surface* b);
  void LoseVideoSurfaces();

  FaultRegistry& faults_;
  std::vector<std::unique_ptr<Surface>> surfaces_;
};

// Declares the failable surface calls; the host calls this once.
void RegisterSurfaceFaults(FaultRegistry& faults);

}  // namespace plat
