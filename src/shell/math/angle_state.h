// Angle units, the sine tables and the direction lookup tables: filled once at start-up, then
// read by the commands, the particles and the 3D quads.
#pragma once

#include <array>
#include <cstdint>
#include <numbers>

namespace tsl {

// Units per turn and the values derived from them. Direction 0 points up, directions grow
// clockwise, and a unit step in direction a is (sin a, -cos a).
struct AngleResolution {
  int32_t units = 256;
  int32_t mask = 255;
  int32_t halfTurn = 128;
  double radiansPerUnit = std::numbers::pi / (256 * 0.5);
  float radiansPerUnitF = static_cast<float>(std::numbers::pi / (256 * 0.5));
  int32_t shift = 0;  // between 256 and 4096 units
};

inline constexpr int kSineTable256Size = 320;
inline constexpr int kSineTable4096Size = 5120;

// Entry [dy + 127][dx + 127], row-major, holds the direction of (dx, dy) in N steps per turn.
inline constexpr int kDirectionSpan = 255;
inline constexpr int kDirectionOrigin = 127;
using DirectionTable = std::array<uint8_t, kDirectionSpan * kDirectionSpan>;

// Steps per turn of the five direction tables, in the order they are held.
inline constexpr std::array<int, 5> kDirectionSteps = {128, 64, 32, 16, 8};

struct AngleState {
  AngleResolution resolution;
  std::array<double, kSineTable256Size> sineTable256{};
  std::array<double, kSineTable4096Size> sineTable4096{};
  std::array<DirectionTable, kDirectionSteps.size()> directionTables{};
};

}  // namespace tsl
