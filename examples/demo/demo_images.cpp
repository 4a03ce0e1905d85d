/*
 * Computes the demo's pictures pixel by pixel from formulas and hashed noise. Tile painters take a
 * position inside one cell and are picked from a table by tile number; sprite painters take a
 * frame number and an offset from the frame's centre, and one shared loop places their frames side
 * by side. Painted colours pass through a clamp that keeps them off black, so a painter leaves a
 * pixel transparent by returning an empty kit::Rgb.
 */
#include "demo_images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "demo_layout.h"

namespace demo {
namespace {

constexpr double kPi = std::numbers::pi;

// Truncates, then clamps: 0.7 becomes 1 and 300 becomes 255. The lower bound keeps a dark painted
// pixel from turning transparent.
uint8_t Channel(double v) {
  return static_cast<uint8_t>(std::clamp(static_cast<int>(v), 1, 255));
}

kit::Rgb Color(double r, double g, double b) {
  return kit::Rgb{Channel(r), Channel(g), Channel(b)};
}

// Integer noise for texture; the same cell always gets the same grain.
uint32_t Grain(int x, int y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h ^= salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Gives a whole number from -spread to spread: for 14 the remainder runs from 0 to 28, less 14.
int Noise(int x, int y, uint32_t salt, int spread) {
  return static_cast<int>(Grain(x, y, salt) % static_cast<uint32_t>(2 * spread + 1)) - spread;
}

kit::Rgb Water(int x, int y) {
  const double wave = 2.5 * std::sin((x / 32.0) * 2 * kPi);
  // The wave's period is 32 pixels and the rows repeat every 8, so crests meet across tile edges.
  // A negative sum still lands in 0 to 7: -3 & 7 is 5.
  const int row = static_cast<int>(std::floor(y + wave)) & 7;
  if (row == 0) return Color(80, 140, 215);
  if (row == 1) return Color(50, 100, 185);
  return Color(24, 64 + y / 2, 150 + y / 4);
}

kit::Rgb Grass(int x, int y) {
  const int n = Noise(x, y, 2, 14);
  if (Grain(x, y, 20) % 23 == 0) return Color(90, 170, 80);
  return Color(46 + n / 2, 128 + n, 58 + n / 2);
}

kit::Rgb Meadow(int x, int y) {
  const bool light = ((x >> 3) + (y >> 3)) % 2 == 0;
  const int n = Noise(x, y, 3, 6);
  return light ? Color(52 + n, 140 + n, 64 + n) : Color(38 + n, 110 + n, 50 + n);
}

kit::Rgb Sand(int x, int y) {
  if (Grain(x, y, 4) % 9 == 0) return Color(170, 148, 100);
  const int n = Noise(x, y, 40, 8);
  return Color(206 + n, 184 + n, 128 + n);
}

kit::Rgb Bricks(int x, int y) {
  const int course = y >> 3;
  // Mortar ends each 8-pixel course and each 16-pixel brick; odd courses shift by 8, which puts
  // their joints at x = 7 and 23 instead of 15 and 31.
  const bool mortar = (y & 7) == 7 || ((x + (course & 1) * 8) & 15) == 15;
  if (mortar) return Color(88, 84, 92);
  const int n = Noise(x >> 2, y >> 2, 5 + static_cast<uint32_t>(course), 12);
  return Color(150 + n, 72 + n / 2, 58 + n / 2);
}

kit::Rgb Flowers(int x, int y) {
  struct Bloom {
    int x, y;
    kit::Rgb petal;
  };
  static const Bloom kBlooms[] = {{6, 7, Color(240, 200, 230)},
                                  {21, 5, Color(250, 250, 240)},
                                  {12, 21, Color(180, 200, 255)},
                                  {26, 25, Color(240, 200, 230)}};
  for (const Bloom& b : kBlooms) {
    const int d2 = (x - b.x) * (x - b.x) + (y - b.y) * (y - b.y);
    if (d2 == 0) return Color(250, 215, 60);
    if (d2 <= 5) return b.petal;
  }
  return Grass(x, y);
}

kit::Rgb Frame(int x, int y) {
  if (x < 2 || y < 2) return Color(124, 92, 156);
  if (x > 29 || y > 29) return Color(40, 22, 60);
  const double d = std::abs(x - 15.5) + std::abs(y - 15.5);
  if (d >= 9 && d < 11) return Color(104, 72, 136);
  return Color(70, 40, 96);
}

using TilePainter = kit::Rgb (*)(int, int);
// Indexed by tile number, so the order must match the Tile enum in demo_map.cpp.
constexpr TilePainter kTiles[kTileKinds] = {nullptr, Water,  Grass,   Meadow,
                                            Sand,    Bricks, Flowers, Frame};

kit::RgbImage Sheet() {
  return kit::RgbImage::Filled(kFrames * kCell, kCell, kit::Rgb{});
}

// The pixel centre of (x, y) in a frame, relative to the frame's centre.
double Centred(int v) {
  return v + 0.5 - kCell / 2.0;
}

kit::Rgb BallPixel(int frame, double dx, double dy) {
  constexpr double kRadius = 13.5;
  const double d2 = dx * dx + dy * dy;
  if (d2 > kRadius * kRadius) return kit::Rgb{};
  const double nx = dx / kRadius;
  const double ny = dy / kRadius;
  const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
  // Six stripes round the ball; four frames move them by one stripe pair's quarter.
  const double longitude = std::atan2(nx, nz) + frame * (kPi / 6);
  const int stripe = static_cast<int>(std::floor(longitude / (kPi / 3)));
  const kit::Rgb base = (stripe & 1) != 0 ? Color(220, 50, 40) : Color(240, 228, 196);
  // The light comes from the upper left front, at nearly unit length; adding 1 to its z below
  // gives the half-way vector towards the viewer.
  const double lx = -0.4, ly = -0.5, lz = 0.768;
  const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
  const double hz = lz + 1, hl = std::sqrt(lx * lx + ly * ly + hz * hz);
  const double highlight = std::max(0.0, (nx * lx + ny * ly + nz * hz) / hl);
  const double gloss = 0.6 * std::pow(highlight, 24);
  const double shade = 0.3 + 0.7 * diffuse;
  return Color(base.r * shade + 255 * gloss, base.g * shade + 255 * gloss,
               base.b * shade + 255 * gloss);
}

bool InsideStar(double x, double y, double turn) {
  constexpr int kCorners = 10;
  double px[kCorners], py[kCorners];
  for (int k = 0; k < kCorners; ++k) {
    const double r = (k % 2 == 0) ? 14.5 : 6.0;
    const double a = -kPi / 2 + k * (kPi / 5) + turn;
    px[k] = r * std::cos(a);
    py[k] = r * std::sin(a);
  }
  bool inside = false;
  for (int k = 0, j = kCorners - 1; k < kCorners; j = k++) {
    // Even-odd test: each edge crossed to the right of the point flips the result. The first
    // condition also rules out level edges, which would divide by zero.
    if ((py[k] > y) != (py[j] > y) && x < (px[j] - px[k]) * (y - py[k]) / (py[j] - py[k]) + px[k])
      inside = !inside;
  }
  return inside;
}

kit::Rgb StarPixel(int frame, double dx, double dy) {
  // Four turns of 18 degrees make 72, a fifth of a circle, which maps the star onto itself, so the
  // frames loop.
  if (!InsideStar(dx, dy, frame * (kPi / 10))) return kit::Rgb{};
  const double t = std::sqrt(dx * dx + dy * dy) / 14.5;
  return Color(255, 242 - 110 * t, 130 - 120 * t);
}

kit::Rgb GlowPixel(int frame, double dx, double dy) {
  static constexpr double kRadius[kFrames] = {15.0, 13.5, 12.0, 13.5};
  const double k = 1 - std::sqrt(dx * dx + dy * dy) / kRadius[frame];
  if (k < 0.06) return kit::Rgb{};
  const double i = std::pow(k, 0.9);
  // At i = 1 the sums reach 255 (140 + 115, 210 + 45), which is white; towards the rim the cubed
  // terms fade first and leave blue.
  return Color(140 * i + 115 * i * i * i, 210 * i + 45 * i * i * i, 255 * i);
}

kit::RgbImage DrawSheet(kit::Rgb (*pixel)(int, double, double)) {
  kit::RgbImage sheet = Sheet();
  for (int f = 0; f < kFrames; ++f) {
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) sheet.set(f * kCell + x, y, pixel(f, Centred(x), Centred(y)));
    }
  }
  return sheet;
}

}  // namespace

kit::RgbImage DrawTileSet() {
  kit::RgbImage tiles = kit::RgbImage::Filled(kTileKinds * kCell, kCell, kit::Rgb{});
  // Starts at 1 because tile 0 has no painter; it keeps the black fill.
  for (int t = 1; t < kTileKinds; ++t) {
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) tiles.set(t * kCell + x, y, kTiles[t](x, y));
    }
  }
  return tiles;
}

kit::RgbImage DrawBallSheet() {
  return DrawSheet(BallPixel);
}

kit::RgbImage DrawStarSheet() {
  return DrawSheet(StarPixel);
}

kit::RgbImage DrawGlowSheet() {
  return DrawSheet(GlowPixel);
}

}  // namespace demo
