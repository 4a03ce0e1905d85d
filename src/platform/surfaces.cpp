/*
 * Creates pixel surfaces in ordinary memory, owns them in one list and decides who may touch their
 * pixels at a given moment. Create hands out plain pointers to surfaces that stay owned by the
 * list until Release. Lock and GetDC both go through Check, which may first turn an injected fault
 * into the loss of all video surfaces and then refuses a lost or busy one. A single access field
 * per surface makes a lock and a device context exclude each other, and each has to be ended by
 * its own counterpart.
 */
#include "platform/surfaces.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace plat {

namespace {

// A surface above this many bytes is refused as out of memory rather than attempted.
constexpr int64_t kMaxSurfaceBytes = int64_t{256} << 20;
constexpr int kMaxSide = 16384;

}  // namespace

FormatInfo DescribeFormat(SurfaceFormat f) {
  switch (f) {
    case SurfaceFormat::R5G6B5:
      return {16, 0xF800, 0x07E0, 0x001F, 0};
    case SurfaceFormat::A1R5G5B5:
      return {16, 0x7C00, 0x03E0, 0x001F, 0x8000};
    case SurfaceFormat::A4R4G4B4:
      return {16, 0x0F00, 0x00F0, 0x000F, 0xF000};
    case SurfaceFormat::X8R8G8B8:
      return {32, 0xFF0000, 0xFF00, 0xFF, 0};
    case SurfaceFormat::A8R8G8B8:
      return {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  }
  // A value outside the enum gets zero bits per pixel, which Create relies on to reject an unknown
  // format.
  return {};
}

int BytesPerPixel(SurfaceFormat f) {
  return DescribeFormat(f).bitsPerPixel / 8;
}

uint32_t SurfaceResultCode(SurfaceResult r) {
  switch (r) {
    case SurfaceResult::Ok:
      return 0;
    case SurfaceResult::InvalidRect:
      return 0x88760096;
    case SurfaceResult::InvalidPixelFormat:
      return 0x88760091;
    case SurfaceResult::SurfaceLost:
      return 0x887601C2;
    case SurfaceResult::Locked:
      return 0x887601AE;
    case SurfaceResult::InvalidParams:
      return 0x80070057;
    case SurfaceResult::OutOfMemory:
      return 0x8007000E;
    case SurfaceResult::CantCreateDC:
      return 0x88760195;
    case SurfaceResult::Failed:
      return 0x80004005;
  }
  return 0x80004005;
}

void Surface::SetColorKey(uint32_t low, uint32_t high) {
  keyed_ = true;
  keyLow_ = low;
  keyHigh_ = high;
}

uint32_t Surface::PixelAt(int x, int y) const {
  // Outside the surface the result is 0, which a caller cannot tell from a stored pixel of value
  // 0.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = Row(y);
  if (BytesPerPixel(format_) == 2) {
    uint16_t v;
    std::memcpy(&v, p + x * 2, 2);
    return v;
  }
  uint32_t v;
  std::memcpy(&v, p + x * 4, 4);
  return v;
}

SurfaceView Surface::View() {
  return {pixels_.data(), width_, height_, pitch_, format_};
}

// The names must match the strings passed to ShouldFail in this code exactly, since they are the
// only link between the two.
void RegisterSurfaceFaults(FaultRegistry& faults) {
  faults.Register("CreateSurface", "creating a surface fails (out of memory)");
  faults.Register("LockSurface", "locking a surface fails");
  faults.Register("GetSurfaceDC", "a device context on a surface cannot be made");
  faults.Register("SurfaceLost",
                  "the video-memory surfaces (primary, back buffer, video off-screen) are lost");
}

SurfaceResult Surfaces::Create(const SurfaceDesc& desc, Surface** out) {
  if (!out) return SurfaceResult::InvalidParams;
  *out = nullptr;
  const int bpp = BytesPerPixel(desc.format);
  if (bpp == 0 || desc.width <= 0 || desc.height <= 0) return SurfaceResult::InvalidParams;
  // Bounding the sides first keeps the row size small enough for int: at most 16384 * 4 = 65536
  // bytes.
  if (desc.width > kMaxSide || desc.height > kMaxSide) return SurfaceResult::OutOfMemory;
  const int rowBytes = desc.width * bpp;
  // Rounds up to a multiple of 4: 5 pixels of 2 bytes make 10, and (10 + 3) & ~3 gives 12. A pitch
  // given by the caller is not rounded, only checked below.
  int pitch = desc.pitch == 0 ? (rowBytes + 3) & ~3 : desc.pitch;
  if (pitch < rowBytes || pitch % 4 != 0) return SurfaceResult::InvalidParams;
  if (desc.role == SurfaceRole::Primary) {
    for (const auto& s : surfaces_) {
      if (s->role_ == SurfaceRole::Primary) return SurfaceResult::InvalidParams;
    }
  }
  // The product needs 64 bits because a caller's pitch has no upper limit of its own. Sides within
  // the limit can still be too much together: 16384 x 16384 at 4 bytes is 1 GiB, above the 256 MiB
  // cap.
  const int64_t bytes = int64_t{pitch} * desc.height;
  if (bytes > kMaxSurfaceBytes) return SurfaceResult::OutOfMemory;
  // Asked only after validation, so a malformed request reports its own error and does not consult
  // the fault.
  if (faults_.ShouldFail("CreateSurface")) return SurfaceResult::OutOfMemory;

  auto s = std::make_unique<Surface>();
  try {
    s->pixels_.assign(static_cast<size_t>(bytes), 0);
  } catch (const std::bad_alloc&) {
    return SurfaceResult::OutOfMemory;
  }
  s->format_ = desc.format;
  s->role_ = desc.role;
  s->memory_ = (desc.role == SurfaceRole::Primary || desc.role == SurfaceRole::BackBuffer)
                   ? MemoryKind::Video
                   : desc.memory;
  s->width_ = desc.width;
  s->height_ = desc.height;
  s->pitch_ = pitch;
  *out = s.get();
  // The list stores owning pointers, so its growth moves those and not the surfaces, and the
  // address given to the caller stays valid.
  surfaces_.push_back(std::move(s));
  return SurfaceResult::Ok;
}

// Matches by address, so null or a pointer not in the list does nothing. A match destroys the
// surface with its pixels even while it is locked, leaving any view of it dangling.
void Surfaces::Release(Surface* s) {
  auto it = std::find_if(surfaces_.begin(), surfaces_.end(),
                         [s](const std::unique_ptr<Surface>& p) { return p.get() == s; });
  if (it != surfaces_.end()) surfaces_.erase(it);
}

// Only sets the flag: pixels and a lock in progress stay as they are.
void Surfaces::LoseVideoSurfaces() {
  for (auto& s : surfaces_) {
    if (s->memory_ == MemoryKind::Video) s->lost_ = true;
  }
}

SurfaceResult Surfaces::Check(Surface& a, Surface* b) {
  const bool video = a.memory_ == MemoryKind::Video || (b && b->memory_ == MemoryKind::Video);
  // The fault is asked before the flags are read, so the call that triggers the loss already
  // reports it. Lost also takes precedence over Locked.
  if (video && faults_.ShouldFail("SurfaceLost")) LoseVideoSurfaces();
  if (a.lost_ || (b && b->lost_)) return SurfaceResult::SurfaceLost;
  if (a.Busy() || (b && b->Busy())) return SurfaceResult::Locked;
  return SurfaceResult::Ok;
}

SurfaceResult Surfaces::Lock(Surface& s, SurfaceView* out) {
  if (!out) return SurfaceResult::InvalidParams;
  *out = {};
  if (SurfaceResult r = Check(s, nullptr); r != SurfaceResult::Ok) return r;
  if (faults_.ShouldFail("LockSurface")) return SurfaceResult::Failed;
  s.access_ = Surface::Access::Lock;
  *out = s.View();
  return SurfaceResult::Ok;
}

SurfaceResult Surfaces::Unlock(Surface& s) {
  // Loss is not checked here, so a surface lost while locked can still be unlocked. Restore does
  // not end the lock, so without this step the surface would stay busy.
  if (s.access_ != Surface::Access::Lock) return SurfaceResult::InvalidParams;
  s.access_ = Surface::Access::None;
  return SurfaceResult::Ok;
}

SurfaceResult Surfaces::GetDC(Surface& s, SurfaceView* out) {
  if (!out) return SurfaceResult::InvalidParams;
  *out = {};
  if (SurfaceResult r = Check(s, nullptr); r != SurfaceResult::Ok) return r;
  if (faults_.ShouldFail("GetSurfaceDC")) return SurfaceResult::CantCreateDC;
  s.access_ = Surface::Access::DeviceContext;
  *out = s.View();
  return SurfaceResult::Ok;
}

SurfaceResult Surfaces::ReleaseDC(Surface& s) {
  if (s.access_ != Surface::Access::DeviceContext) return SurfaceResult::InvalidParams;
  s.access_ = Surface::Access::None;
  return SurfaceResult::Ok;
}

SurfaceResult Surfaces::IsLost(Surface& s) {
  // Asking about loss can itself cause it, for the other video surfaces too. A busy surface is no
  // obstacle here, unlike in Check.
  if (s.memory_ == MemoryKind::Video && faults_.ShouldFail("SurfaceLost")) LoseVideoSurfaces();
  return s.lost_ ? SurfaceResult::SurfaceLost : SurfaceResult::Ok;
}

SurfaceResult Surfaces::Restore(Surface& s) {
  // Clears the flag of this surface alone and keeps its old pixels; others lost with it need their
  // own call.
  s.lost_ = false;
  return SurfaceResult::Ok;
}

}  // namespace plat
