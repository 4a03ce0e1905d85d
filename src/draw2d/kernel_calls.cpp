/*
 * Runs the software blending kernels on locked surfaces. Each public call wraps one kernel and its
 * arguments in a lambda and hands it to OneToOne or Rotating, which first test visibility against
 * the clip rectangle. Only then does Locked look up the two surfaces, compare their depth with the
 * pixel type, lock them and call the lambda with typed views. The clip rectangle, the back buffer
 * and the sine table are read from e.draw2d at each call, so a change there takes effect with the
 * next blend.
 */
#include "draw2d/kernel_calls.h"

#include <cstdint>

#include "draw2d/draw_object_access.h"
#include "draw2d/kernels/blend_kernels.h"
#include "draw2d/kernels/kernel_frame.h"
#include "draw2d/kernels/rotate_kernels.h"
#include "draw2d/objects/draw_objects.h"
#include "engine.h"

namespace tsl::vnDraw {
namespace {

using kernels::Rect;

template <typename Pixel>
kernels::PixelView<Pixel> ViewOf(const plat::SurfaceView& v) {
  // The pitch is passed on as the surface gives it, apart from the width, since rows may be
  // padded.
  return {reinterpret_cast<Pixel*>(v.pixels), v.width, v.height, v.pitch};
}

// Locks the object's surface, then the render target, runs the kernel on the two views and
// unlocks them in that order.
template <typename Pixel, typename Kernel>
int Locked(Engine& e, int object, Kernel kernel) {
  ScreenState& d = e.draw2d.display;
  plat::Surface* src = ObjectSurface(e, object);
  plat::Surface* dst = d.backBuffer;
  // These refusals come before any lock, so there is nothing to undo. The last test keeps one
  // surface from being locked twice.
  if (d.surfaces == nullptr || src == nullptr || dst == nullptr || src == dst) return 0;
  constexpr int kBytes = static_cast<int>(sizeof(Pixel));
  // The views reinterpret raw memory as Pixel, so both formats must have its size: a 4-byte object
  // on a 2-byte target is refused, not converted.
  if (plat::BytesPerPixel(src->Format()) != kBytes || plat::BytesPerPixel(dst->Format()) != kBytes)
    return 0;
  plat::SurfaceView sv, dv;
  plat::SurfaceResult r = d.surfaces->Lock(*src, &sv);
  if (r == plat::SurfaceResult::Ok) {
    r = d.surfaces->Lock(*dst, &dv);
    // The source is already locked here and must be released before leaving; r carries the failure
    // to the test below.
    if (r != plat::SurfaceResult::Ok) d.surfaces->Unlock(*src);
  }
  if (r != plat::SurfaceResult::Ok) {
    // Restoring does not retry the blend: this call still returns 0, and drawing again is up to
    // the caller.
    if (r == plat::SurfaceResult::SurfaceLost) RestoreSurfaces(e);
    return 0;
  }
  kernel(ViewOf<Pixel>(dv), ViewOf<const Pixel>(sv));
  d.surfaces->Unlock(*src);
  d.surfaces->Unlock(*dst);
  return 1;
}

// The visibility test comes before the object is looked up, so an unusable object outside the clip
// rectangle still gives 1.
template <typename Pixel, typename Kernel>
int OneToOne(Engine& e, int x, int y, int object, Rect source, Kernel kernel) {
  if (!kernels::OneToOneVisible(x, y, source, e.draw2d.clip)) return 1;
  const Rect clip = e.draw2d.clip;
  // Capturing by reference is sound because Locked runs the lambda before it returns.
  return Locked<Pixel>(e, object, [&](auto dst, auto src) { kernel(dst, clip, src); });
}

// Like OneToOne, but visibility depends on the destination and the zoom; the source rectangle
// reaches only the kernel.
template <typename Pixel, typename Kernel>
int Rotating(Engine& e, Rect destination, float zoom, int object, Kernel kernel) {
  if (!kernels::RotatingVisible(destination, e.draw2d.clip, zoom)) return 1;
  const Rect clip = e.draw2d.clip;
  const kernels::DegreeSines sines(e.draw2d.degreeSines);
  return Locked<Pixel>(e, object, [&](auto dst, auto src) { kernel(dst, clip, sines, src); });
}

}  // namespace

// The same rectangle s serves the visibility test and the kernel, so both judge the same source
// area.
int BlitAdd32(Engine& e, int x, int y, float f, int object, int sl, int st, int sr, int sb) {
  const Rect s{sl, st, sr, sb};
  return OneToOne<uint32_t>(e, x, y, object, s, [&](auto dst, Rect clip, auto src) {
    kernels::BlitAdd32(dst, clip, x, y, f, src, s);
  });
}

// Differs from the 32-bit call only in the pixel type and the kernel; the two must be changed
// together.
int BlitAdd16(Engine& e, int x, int y, float f, int object, int sl, int st, int sr, int sb) {
  const Rect s{sl, st, sr, sb};
  return OneToOne<uint16_t>(e, x, y, object, s, [&](auto dst, Rect clip, auto src) {
    kernels::BlitAdd16(dst, clip, x, y, f, src, s);
  });
}

int BlitAddSat32(Engine& e, int x, int y, int object, int sl, int st, int sr, int sb) {
  const Rect s{sl, st, sr, sb};
  return OneToOne<uint32_t>(e, x, y, object, s, [&](auto dst, Rect clip, auto src) {
    kernels::BlitAddSat32(dst, clip, x, y, src, s);
  });
}

int BlitAddSat16(Engine& e, int x, int y, int object, int sl, int st, int sr, int sb) {
  const Rect s{sl, st, sr, sb};
  return OneToOne<uint16_t>(e, x, y, object, s, [&](auto dst, Rect clip, auto src) {
    kernels::BlitAddSat16(dst, clip, x, y, src, s);
  });
}

// f plays no part in the visibility test, so surfaces are locked whatever its value.
int BlitAlpha32(Engine& e, int x, int y, float f, int object, int sl, int st, int sr, int sb) {
  const Rect s{sl, st, sr, sb};
  return OneToOne<uint32_t>(e, x, y, object, s, [&](auto dst, Rect clip, auto src) {
    kernels::BlitAlpha32(dst, clip, x, y, f, src, s);
  });
}

int BlitAlpha16(Engine& e, int x, int y, float f, int object, int sl, int st, int sr, int sb) {
  const Rect s{sl, st, sr, sb};
  return OneToOne<uint16_t>(e, x, y, object, s, [&](auto dst, Rect clip, auto src) {
    kernels::BlitAlpha16(dst, clip, x, y, f, src, s);
  });
}

int BlitHalf32(Engine& e, int x, int y, int object, int sl, int st, int sr, int sb) {
  const Rect s{sl, st, sr, sb};
  return OneToOne<uint32_t>(e, x, y, object, s, [&](auto dst, Rect clip, auto src) {
    kernels::BlitHalf32(dst, clip, x, y, src, s);
  });
}

int BlitHalf16(Engine& e, int x, int y, int object, int sl, int st, int sr, int sb) {
  const Rect s{sl, st, sr, sb};
  return OneToOne<uint16_t>(e, x, y, object, s, [&](auto dst, Rect clip, auto src) {
    kernels::BlitHalf16(dst, clip, x, y, src, s);
  });
}

// This kernel takes no zoom, so the visibility test gets 1.0f.
int BlitRot32(Engine& e, Rect destination, int angle, int object, Rect source) {
  return Rotating<uint32_t>(e, destination, 1.0f, object,
                            [&](auto dst, Rect clip, auto sines, auto src) {
                              kernels::BlitRot32(dst, clip, sines, destination, angle, src, source);
                            });
}

int BlitRot16(Engine& e, Rect destination, int angle, int object, Rect source) {
  return Rotating<uint16_t>(e, destination, 1.0f, object,
                            [&](auto dst, Rect clip, auto sines, auto src) {
                              kernels::BlitRot16(dst, clip, sines, destination, angle, src, source);
                            });
}

// The zoom given to the visibility test must be the one the kernel draws with, or the test would
// judge a different area.
int BlitRotZoom32(Engine& e, Rect destination, int angle, float zoom, int object, Rect source) {
  return Rotating<uint32_t>(
      e, destination, zoom, object, [&](auto dst, Rect clip, auto sines, auto src) {
        kernels::BlitRotZoom32(dst, clip, sines, destination, angle, zoom, src, source);
      });
}

int BlitRotZoom16(Engine& e, Rect destination, int angle, float zoom, int object, Rect source) {
  return Rotating<uint16_t>(
      e, destination, zoom, object, [&](auto dst, Rect clip, auto sines, auto src) {
        kernels::BlitRotZoom16(dst, clip, sines, destination, angle, zoom, src, source);
      });
}

// zoom and f are neighbouring floats, so swapping them compiles without complaint; f goes only to
// the kernel.
int BlitRotZoomAlpha32(Engine& e, Rect destination, int angle, float zoom, float f, int object,
                       Rect source) {
  return Rotating<uint32_t>(
      e, destination, zoom, object, [&](auto dst, Rect clip, auto sines, auto src) {
        kernels::BlitRotZoomAlpha32(dst, clip, sines, destination, angle, zoom, f, src, source);
      });
}

int BlitRotZoomAlpha16(Engine& e, Rect destination, int angle, float zoom, float f, int object,
                       Rect source) {
  return Rotating<uint16_t>(
      e, destination, zoom, object, [&](auto dst, Rect clip, auto sines, auto src) {
        kernels::BlitRotZoomAlpha16(dst, clip, sines, destination, angle, zoom, f, src, source);
      });
}

// Takes the same parameters and path as BlitRotZoomAlpha32; only the kernel differs.
int BlitRotZoomAdd32(Engine& e, Rect destination, int angle, float zoom, float f, int object,
                     Rect source) {
  return Rotating<uint32_t>(
      e, destination, zoom, object, [&](auto dst, Rect clip, auto sines, auto src) {
        kernels::BlitRotZoomAdd32(dst, clip, sines, destination, angle, zoom, f, src, source);
      });
}

int BlitRotZoomAdd16(Engine& e, Rect destination, int angle, float zoom, float f, int object,
                     Rect source) {
  return Rotating<uint16_t>(
      e, destination, zoom, object, [&](auto dst, Rect clip, auto sines, auto src) {
        kernels::BlitRotZoomAdd16(dst, clip, sines, destination, angle, zoom, f, src, source);
      });
}

}  // namespace tsl::vnDraw
