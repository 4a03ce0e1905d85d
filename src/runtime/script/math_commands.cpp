/*
 * Computes values for script variables: limits, bit operations, digits, shifts, remainders,
 * multiples, table sines and the standard mathematical functions. A command finds its event with
 * EventAt and does nothing without it, reads operands through V, VO or IO, and stores the result
 * with SetV. Families with the same shape share a helper, so the commands of such a family are
 * thin calls that supply an operation, a sign or a table. Operands are read before the result is
 * written, which lets the destination also be a source.
 */
#include "runtime/script/math_commands.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "runtime/script/operands.h"

namespace tsl {

namespace {

// Integer results wrap as the 32-bit arithmetic of the scripts does, without undefined overflow.
int32_t Wrap(int64_t v) {
  // Keeps the low 32 bits, so 2147483648 becomes -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// V(p1) := op(trunc V(p2), IO(p4, p3)).
template <typename Op>
void Bits(Engine& e, int ev, int p1, int p2, int p3, int p4, Op op) {
  // The operation works on integers, so fractions are dropped from V(p2) first: 6.9 AND 3 gives 6
  // & 3 = 2.
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t a = TruncToInt(V(e, run->body, p2));
  const int32_t b = IO(e, run->body, p4, p3);
  SetV(e, run->body, p1, op(a, b));
}

// r = V(p1) +/- VO(p2, p3), held by L = p4 hundredths on the side the sign of L chooses.
void Limited(Engine& e, int ev, int p1, int p2, int p3, int p4, double sign, bool addition) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double x = V(e, run->body, p1);
  const double r = x + sign * VO(e, run->body, p2, p3);
  const double limit = p4 * 0.01;
  // Adding holds below a positive limit and above a negative one; subtracting the other way.
  const bool below = (limit >= 0) == addition;
  SetV(e, run->body, p1, below ? (r < limit ? r : limit) : (r > limit ? r : limit));
}

// V(p1) := f(VO(p2, p3)) with the library's double function.
template <double (*F)(double)>
void Unary(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  SetV(e, run->body, p1, F(VO(e, run->body, p2, p3)));
}

// These wrappers give Unary plain double functions as template arguments, since the library names
// are overloaded. Angles are in radians, unlike the step counts of the table sines.
double Sine(double x) {
  return std::sin(x);
}
double Cosine(double x) {
  return std::cos(x);
}
double Tangent(double x) {
  return std::tan(x);
}
// Arguments outside -1 to 1 give NaN here and in ArcCosine, and it is handed to SetV as it is.
double ArcSine(double x) {
  return std::asin(x);
}
double ArcCosine(double x) {
  return std::acos(x);
}
double ArcTangent(double x) {
  return std::atan(x);
}
double ToRadians(double x) {
  return x * std::numbers::pi / 180;
}
double ToDegrees(double x) {
  return x * 180 / std::numbers::pi;
}
// A negative argument gives NaN.
double SquareRoot(double x) {
  return std::sqrt(x);
}
double Exponential(double x) {
  return std::exp(x);
}
// Zero gives minus infinity and a negative argument NaN; Logarithm10 does the same.
double Logarithm(double x) {
  return std::log(x);
}
double Logarithm10(double x) {
  return std::log10(x);
}
double Ceiling(double x) {
  return std::ceil(x);
}
// Rounds toward minus infinity, so -1.5 gives -2, whereas TruncToInt commands drop the fraction.
double Flooring(double x) {
  return std::floor(x);
}

// V(p1) := table[(IO(p2, p3) AND mask) + offset]; the tables reach a quarter turn past one turn.
template <int kMask, int kOffset, bool kLarge>
void TableSine(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // The mask wraps negative angles too: -1 & 255 is 255. With offset 64 the highest index is 319,
  // so the 256-step table needs 320 entries; the 4096-step one needs 5120.
  const int i = (IO(e, run->body, p2, p3) & kMask) + kOffset;
  const AngleState& a = e.shell.angles;
  SetV(e, run->body, p1, kLarge ? a.sineTable4096[i] : a.sineTable256[i]);
}

// q = trunc(V(p1) / m) with the quotient in extended precision; dest (p4 or p1) := (q + step) * m.
void Multiple(Engine& e, int ev, int p1, int p2, int p3, int p4, int32_t step) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // The source stays untouched when p4 names another variable.
  const int dest = p4 != 0 ? p4 : p1;
  const float x = V(e, run->body, p1);
  const int32_t m = IO(e, run->body, p2, p3);
  // A zero divisor stores 0 instead of dividing.
  if (m == 0) {
    SetV(e, run->body, dest, 0.0);
    return;
  }
  const long double quotient = static_cast<long double>(x) / m;
  // The range test comes before the cast, which is undefined for values that do not fit. NaN fails
  // both comparisons and so also ends up as kIntIndefinite.
  const int32_t q = quotient > -2147483649.0L && quotient < 2147483648.0L
                        ? static_cast<int32_t>(quotient)
                        : kIntIndefinite;
  // Both the step and the product can leave 32 bits, so each is computed in 64 bits and then
  // wrapped.
  SetV(e, run->body, dest, Wrap(static_cast<int64_t>(Wrap(int64_t{q} + step)) * m));
}

// Indexed by digit position from 1 for the units; position 0 repeats the units. The eleven entries
// match the 0 to 10 check in Cmd_DecimalDigit.
constexpr int32_t kPowersOfTen[11] = {1,      1,       10,       100,       1000,      10000,
                                      100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

void Cmd_And(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Bits(e, ev, p1, p2, p3, p4, [](int32_t a, int32_t b) { return a & b; });
}

void Cmd_Xor(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Bits(e, ev, p1, p2, p3, p4, [](int32_t a, int32_t b) { return a ^ b; });
}

void Cmd_Or(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Bits(e, ev, p1, p2, p3, p4, [](int32_t a, int32_t b) { return a | b; });
}

void Cmd_AddLimit(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Limited(e, ev, p1, p2, p3, p4, 1.0, true);
}

void Cmd_SubLimit(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Limited(e, ev, p1, p2, p3, p4, -1.0, false);
}

// Moves x toward zero by d but not closer than the limit. With limit 1 and d 1, 1.5 becomes 1 and
// -1.5 becomes -1. A zero x takes the positive branch, and a value already inside the limit is
// pushed out to it: 0.5 gives 1.
void Cmd_TowardZero(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  double x = V(e, run->body, p1);
  const double d = VO(e, run->body, p2, p3);
  const double limit = p4 * 0.01;
  if (x < 0) {
    x += d;
    if (x > -limit) x = -limit;
  } else {
    x -= d;
    if (x < limit) x = limit;
  }
  SetV(e, run->body, p1, x);
}

void Cmd_DecimalDigit(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  // A position outside the table leaves both the destination and cRetVal unchanged.
  if (run == nullptr || p2 < 0 || p2 > 10) return;
  // In 64 bits, so that the indefinite value of a NaN or huge float has a magnitude.
  const int64_t v = std::abs(static_cast<int64_t>(TruncToInt(V(e, run->body, p1))));
  const int64_t t = kPowersOfTen[p2];
  // For 1234 and position 3 this is 1234 / 100 % 10 = 2; the sign was dropped above.
  SetV(e, run->body, p3, static_cast<double>(v / t % 10));
  // Reports 0 for a position beyond the leading digit, such as position 5 of 1234. The t > 1 test
  // keeps the units digit of 0 a real digit, so a script can print a plain zero.
  run->body.character.cRetVal = t > v && t > 1 ? 0 : 1;
}

void Cmd_ShiftRight(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t v = TruncToInt(V(e, run->body, p1));
  // The sign is kept, so -8 shifted by 1 gives -4. Only the low five bits of the count are used:
  // 33 shifts by 1.
  SetV(e, run->body, p3 != 0 ? p3 : p1, v >> (p2 & 31));
}

void Cmd_ShiftLeft(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // Shifted as unsigned so that bits pass through the sign position and drop off the top:
  // 1073741824 shifted by 1 gives -2147483648.
  const uint32_t v = static_cast<uint32_t>(TruncToInt(V(e, run->body, p1)));
  SetV(e, run->body, p3 != 0 ? p3 : p1, static_cast<int32_t>(v << (p2 & 31)));
}

// The sign of x picks the one bound tested, so a negative limit sends every value across zero;
// games may rely on it.
void Cmd_Clamp(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  double x = V(e, run->body, p1);
  const double limit = VO(e, run->body, p2, p3);
  // With limit 10, -12 becomes -10 and 12 becomes 10. With limit -5, 3 becomes -5 and -3 becomes
  // 5.
  if (x < 0) {
    if (x < -limit) x = -limit;
  } else if (x > limit) {
    x = limit;
  }
  SetV(e, run->body, p1, x);
}

void Cmd_MulAdd(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double x = V(e, run->body, p1);
  const double add = VO(e, run->body, p2, p3);
  const double factor = V(e, run->body, p4);
  // The sum is added after the product: x = 3, factor 2 and add 1 give 7.
  SetV(e, run->body, p1, x * factor + add);
}

void Cmd_Abs(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  SetV(e, run->body, p1, std::fabs(V(e, run->body, p2)));
}

void Cmd_Mod(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t a = TruncToInt(V(e, run->body, p2));
  const int32_t b = TruncToInt(VO(e, run->body, p3, p4));
  // Both cases would be undefined in the division, so p1 keeps its old value.
  if (b == 0 || (a == INT32_MIN && b == -1)) return;
  // The remainder takes the sign of the dividend: -7 by 3 gives -1.
  SetV(e, run->body, p1, a % b);
}

void Cmd_Sin256(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  TableSine<255, 0, false>(e, ev, p1, p2, p3, p4);
}
void Cmd_Cos256(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  // The cosine is the sine table read a quarter turn ahead: 64 of 256 steps here, 1024 of 4096
  // below.
  TableSine<255, 64, false>(e, ev, p1, p2, p3, p4);
}
void Cmd_Sin4096(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  TableSine<4095, 0, true>(e, ev, p1, p2, p3, p4);
}
void Cmd_Cos4096(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  TableSine<4095, 1024, true>(e, ev, p1, p2, p3, p4);
}

void Cmd_Sin(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<Sine>(e, ev, p1, p2, p3, p4);
}
void Cmd_Cos(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<Cosine>(e, ev, p1, p2, p3, p4);
}
void Cmd_Tan(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<Tangent>(e, ev, p1, p2, p3, p4);
}
void Cmd_Asin(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<ArcSine>(e, ev, p1, p2, p3, p4);
}
void Cmd_Acos(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<ArcCosine>(e, ev, p1, p2, p3, p4);
}
void Cmd_Atan(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<ArcTangent>(e, ev, p1, p2, p3, p4);
}
void Cmd_Radians(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<ToRadians>(e, ev, p1, p2, p3, p4);
}
void Cmd_Degrees(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<ToDegrees>(e, ev, p1, p2, p3, p4);
}
void Cmd_Sqrt(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<SquareRoot>(e, ev, p1, p2, p3, p4);
}
void Cmd_Exp(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<Exponential>(e, ev, p1, p2, p3, p4);
}
void Cmd_Log(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<Logarithm>(e, ev, p1, p2, p3, p4);
}
void Cmd_Log10(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<Logarithm10>(e, ev, p1, p2, p3, p4);
}
void Cmd_Ceil(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<Ceiling>(e, ev, p1, p2, p3, p4);
}
void Cmd_Floor(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Unary<Flooring>(e, ev, p1, p2, p3, p4);
}

// Atan2, Hypot and Pow read p3 before p2: reading a random variable draws.
void Cmd_Atan2(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double y = V(e, run->body, p3);
  const double x = V(e, run->body, p2);
  // p3 is the y part and p2 the x part; using both signs gives the full circle, from -pi to pi.
  SetV(e, run->body, p1, std::atan2(y, x));
}

void Cmd_Hypot(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double b = V(e, run->body, p3);
  const double a = V(e, run->body, p2);
  SetV(e, run->body, p1, std::sqrt(a * a + b * b));
}

void Cmd_Pow(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double exponent = VO(e, run->body, p3, p4);
  const double base = V(e, run->body, p2);
  // A negative base with a fractional exponent gives NaN.
  SetV(e, run->body, p1, std::pow(base, exponent));
}

void Cmd_Max(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const float a = V(e, run->body, p2);
  const float b = V(e, run->body, p3);
  // When either value is NaN the comparison fails and b is stored; Cmd_Min behaves the same way.
  SetV(e, run->body, p1, a > b ? a : b);
}

void Cmd_Min(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const float a = V(e, run->body, p2);
  const float b = V(e, run->body, p3);
  SetV(e, run->body, p1, a < b ? a : b);
}

void Cmd_Sign(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double v = VO(e, run->body, p2, p3);
  SetV(e, run->body, p1, v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0);
}

// The step is added even to an exact multiple: with m = 5, 7 gives 10 and 10 gives 15.
void Cmd_CeilMultiple(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Multiple(e, ev, p1, p2, p3, p4, 1);
}

// The quotient is truncated toward zero, so with m = 5, 7 gives 5 and -7 gives -5.
void Cmd_FloorMultiple(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Multiple(e, ev, p1, p2, p3, p4, 0);
}

}  // namespace tsl
