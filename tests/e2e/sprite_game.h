// A small game whose characters use several display types over a background sprite, and the
// colour arithmetic that says what the screen must then hold, for the end-to-end drawing tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "kit/kit.h"

namespace sprite_game {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kCell = 16;

// Display types.
constexpr int kKeyed = 0;
constexpr int kPlain = 1;
constexpr int kZoomedKeyed = 2;
constexpr int kAlpha = 4;
constexpr int kHalf = 5;
constexpr int kAdd = 20;
constexpr int kRotZoom = 7;

constexpr kit::Rgb kBackground{10, 20, 30};
constexpr kit::Rgb kSprite{200, 100, 50};
constexpr kit::Rgb kOther{40, 80, 120};

// Scene image 0: the background, image 1: two cells, the first with a black (transparent)
// top-left pixel.
inline kit::RgbImage Cells() {
  kit::RgbImage img = kit::RgbImage::Filled(2 * kCell, kCell, kSprite);
  for (int y = 0; y < kCell; ++y) {
    for (int x = kCell; x < 2 * kCell; ++x) img.set(x, y, kOther);
  }
  img.set(0, 0, kit::Rgb{0, 0, 0});
  return img;
}

inline kit::Event Sprite(int drawFn, int image, int cell, int x, int y, int w = kCell,
                         int h = kCell) {
  kit::Event e = kit::Character();
  e.set("cXpos", x).set("cXnpos", x).set("cInitX", x);
  e.set("cYpos", y).set("cYnpos", y).set("cInitY", y);
  e.set("dDrawFn", drawFn).set("dBMPID", image).set("dZoom", 100).set("dBlend", 100);
  e.set("frameWidth", w).set("frameHeight", h).set("framesPerRow", 2).set("cNowFrm", cell);
  // No animation: the start fills the source rectangle from the base fields.
  e.set("baseX1", cell * w).set("cAnimY", 0).set("baseX2", cell * w + w).set("baseY2", h);
  return e;
}

inline void WriteGame(const kit::GameDir& dir, bool color32) {
  kit::SceneList list;
  list.setting(kit::kSettingScreenWidth, std::to_string(kWidth))
      .setting(kit::kSettingScreenHeight, std::to_string(kHeight))
      .setting(kit::kSettingColor32, color32 ? "1" : "0")
      .add(1, kit::kKindImage, "bg.bmp")
      .add(1, kit::kKindImage, "cells.bmp")
      .add(1, kit::kKindEventFile, "sprites.evt");
  dir.writeSceneList(list);
  dir.writeBmp24("bg.bmp", kit::RgbImage::Filled(kWidth, kHeight, kBackground));
  dir.writeBmp24("cells.bmp", Cells());

  kit::EventFile events;
  events.events = {
      Sprite(kPlain, 0, 0, 0, 0, kWidth, kHeight),  // the background
      Sprite(kPlain, 1, 1, 4, 4),                   // the other cell, unkeyed
      Sprite(kKeyed, 1, 0, 8, 8),                   // keyed over it
      Sprite(kAlpha, 1, 0, 40, 8).set("dBlend", 50),
      Sprite(kAdd, 1, 0, 70, 8),
      Sprite(kHalf, 1, 0, 100, 8),
      Sprite(kZoomedKeyed, 1, 0, 48, 60).set("dSXsize", 32).set("dSYsize", 32),
      Sprite(kRotZoom, 1, 0, 120, 60),  // no turn, full size: the cell as it is
  };
  events.trailer = {0, 0, kWidth, kHeight, 0};
  dir.writeEventFile("sprites.evt", events);
}

// A colour as the screen holds it and as the frame dump widens it back to 8 bits a channel.
struct Screen {
  bool color32;
  int rMax() const { return color32 ? 255 : 31; }
  int gMax() const { return color32 ? 255 : 63; }
  int bMax() const { return rMax(); }
  int rBits() const { return color32 ? 0 : 3; }
  int gBits() const { return color32 ? 0 : 2; }
  // 8-bit channel -> the screen's channel (truncation), and back (bit replication).
  int R(uint8_t c) const { return c >> rBits(); }
  int G(uint8_t c) const { return c >> gBits(); }
  int B(uint8_t c) const { return c >> rBits(); }
  kit::Rgb Out(int r, int g, int b) const {
    if (color32) return {uint8_t(r), uint8_t(g), uint8_t(b)};
    return {uint8_t(r << 3 | r >> 2), uint8_t(g << 2 | g >> 4), uint8_t(b << 3 | b >> 2)};
  }
  kit::Rgb Stored(kit::Rgb c) const { return Out(R(c.r), G(c.g), B(c.b)); }
};

inline int AlphaChannel(int d, int s, float f, int max) {
  const float g = 1.0f - f;
  return std::min(static_cast<int>(static_cast<float>(d) * g + static_cast<float>(s) * f), max);
}

inline int AddChannel(int d, int s, float f, int max) {
  return std::min(d + static_cast<int>(static_cast<float>(s) * f), max);
}

}  // namespace sprite_game
