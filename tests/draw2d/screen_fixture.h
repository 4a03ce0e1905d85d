// A 2D screen for in-process tests: a back buffer of a chosen format with a padded pitch, the pixel
// format of that screen written out by hand, the degree sines, and draw objects made from pixels
// the test gives. Independent of the screen set-up, so drawing is tested on its own.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/draw2d_state.h"
#include "engine.h"

namespace tsl::test {

inline ScreenPixelFormat HandPixelFormat(plat::SurfaceFormat f) {
  ScreenPixelFormat p;
  if (f == plat::SurfaceFormat::R5G6B5) {
    p.redMax = 31, p.greenMax = 63, p.blueMax = 31;
    p.redShift = 11, p.greenShift = 5, p.blueShift = 0;
    p.red5Shift = 11, p.green5Shift = 6, p.blue5Shift = 0;
    p.halfMask = 0x7BEF, p.pairMask = 0x7BEF7BEF, p.white = 0xFFFF;
  } else {
    p.redMax = 255, p.greenMax = 255, p.blueMax = 255;
    p.redShift = 16, p.greenShift = 8, p.blueShift = 0;
    p.red5Shift = 16, p.green5Shift = 8, p.blue5Shift = 0;
    p.halfMask = 0x7F7F7F, p.pairMask = 0x7F7F7F7F, p.white = 0xFFFFFF;
  }
  return p;
}

// Makes the display object (if none) and a back buffer of w x h; the clip is the whole screen.
inline void MakeTestScreen(Engine& e, plat::SurfaceFormat f, int w, int h, int padBytes = 12) {
  ScreenState& d = e.draw2d.display;
  if (d.surfaces == nullptr) d.surfaces = std::make_unique<plat::Surfaces>(e.host.Faults());
  plat::SurfaceDesc desc;
  desc.role = plat::SurfaceRole::BackBuffer;
  desc.memory = plat::MemoryKind::Video;
  desc.format = f;
  desc.width = w;
  desc.height = h;
  desc.pitch = (w * plat::BytesPerPixel(f) + padBytes + 3) & ~3;  // rows stay 4-aligned
  plat::Surface* s = nullptr;
  if (d.surfaces->Create(desc, &s) != plat::SurfaceResult::Ok) std::abort();
  d.backBuffer = d.realBackBuffer = s;
  d.width = w;
  d.height = h;
  d.bitsPerPixel = plat::BytesPerPixel(f) * 8;
  d.presentSource = {0, 0, w, h};
  e.draw2d.pixelFormat = HandPixelFormat(f);
  for (int i = 0; i < kernels::kDegreeSineCount; ++i) {
    e.draw2d.degreeSines[static_cast<size_t>(i)] =
        static_cast<int32_t>(360.0 * std::sin(i * 2.0 * M_PI / 360.0));
  }
  e.draw2d.clip = {0, 0, w, h};
  e.shell.settings.screenWidth = w;
  e.shell.settings.screenHeight = h;
}

// A system-memory draw object of w x h in entry `index` (padded pitch), all pixels 0.
inline plat::Surface& MakeTestObject(Engine& e, int index, int w, int h,
                                     const std::string& name = "obj", int padBytes = 8) {
  ScreenState& d = e.draw2d.display;
  plat::SurfaceDesc desc;
  desc.role = plat::SurfaceRole::OffScreen;
  desc.memory = plat::MemoryKind::System;
  desc.format = d.backBuffer->Format();
  desc.width = w;
  desc.height = h;
  desc.pitch = (w * plat::BytesPerPixel(desc.format) + padBytes + 3) & ~3;
  plat::Surface* s = nullptr;
  if (d.surfaces->Create(desc, &s) != plat::SurfaceResult::Ok) std::abort();
  DrawObject& o = e.draw2d.objects.entries[static_cast<size_t>(index)];
  o.surface = s;
  std::snprintf(o.name, sizeof o.name, "%s", name.c_str());
  o.width = static_cast<uint16_t>(w);
  o.height = static_cast<uint16_t>(h);
  return *s;
}

// Writes pixel values through a lock (the surface must not be busy).
inline void PokePixel(Engine& e, plat::Surface& s, int x, int y, uint32_t v) {
  plat::SurfaceView view;
  if (e.draw2d.display.surfaces->Lock(s, &view) != plat::SurfaceResult::Ok) std::abort();
  uint8_t* p = view.pixels + static_cast<size_t>(y) * view.pitch +
               static_cast<size_t>(x) * plat::BytesPerPixel(view.format);
  if (plat::BytesPerPixel(view.format) == 4) {
    std::memcpy(p, &v, 4);
  } else {
    const uint16_t h = static_cast<uint16_t>(v);
    std::memcpy(p, &h, 2);
  }
  e.draw2d.display.surfaces->Unlock(s);
}

inline void FillPixels(Engine& e, plat::Surface& s, uint32_t v) {
  e.draw2d.display.surfaces->Fill(s, nullptr, v);
}

}  // namespace tsl::test
