#include "shell/math/sine_tables.h"

#include <cmath>

namespace tsl {

void FillSineTables(AngleState& s) {
  constexpr double pi = std::numbers::pi;
  for (int i = 0; i < kSineTable256Size; ++i) s.sineTable256[i] = std::sin(i * pi * 0.0078125);
  for (int i = 0; i < kSineTable4096Size; ++i)
    s.sineTable4096[i] = std::sin(i * pi * 0.00048828125);
  // The quarter turns are exact, so steps along the axes carry no stray fraction.
  s.sineTable256[64] = 1.0;
  s.sineTable256[128] = 0.0;
  s.sineTable256[192] = -1.0;
  s.sineTable256[256] = 0.0;
  s.sineTable4096[1024] = 1.0;
  s.sineTable4096[2048] = 0.0;
  s.sineTable4096[3072] = -1.0;
  s.sineTable4096[4096] = 0.0;
}

// The resolution is limited to 1 to 256 or 4096 units, so a masked angle plus a quarter turn
// stays inside its table.
double SinOf(const AngleState& s, int angle) {
  const int i = angle & s.resolution.mask;
  return s.resolution.units == 4096 ? s.sineTable4096[i] : s.sineTable256[i];
}

double NegCosOf(const AngleState& s, int angle) {
  const int i = angle & s.resolution.mask;
  return s.resolution.units == 4096 ? -s.sineTable4096[i + 1024] : -s.sineTable256[i + 64];
}

}  // namespace tsl
