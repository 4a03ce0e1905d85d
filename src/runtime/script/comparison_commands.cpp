/*
 * Evaluates script conditions on the running event and turns the outcome into a jump or a flag.
 * The six relations go through IfCompare, which has Compare compute the truth and Report act on
 * it; the two bit tests feed Report from BitsOf. In both paths a nonzero p2 names a variable for
 * the right side, and p2 0 makes p3 the literal.
 */
#include "runtime/script/comparison_commands.h"

#include "runtime/script/operands.h"

namespace tsl {

namespace {

enum class Relation { kNotEqual, kEqual, kGreater, kLess, kGreaterEqual, kLessEqual };

template <typename T>
bool Holds(Relation r, T a, T b) {
  switch (r) {
    case Relation::kNotEqual:
      return a != b;
    case Relation::kEqual:
      return a == b;
    case Relation::kGreater:
      return a > b;
    case Relation::kLess:
      return a < b;
    case Relation::kGreaterEqual:
      return a >= b;
    case Relation::kLessEqual:
      return a <= b;
  }
  return false;
}

void Report(EventBody& b, bool truth, int p4) {
  if (truth) {
    // With a jump target, cRetVal keeps its old value whether the condition holds or not.
    if (p4 != 0) {
      Jump(b, p4);
    } else {
      b.character.cRetVal = 1;
    }
  } else if (p4 == 0) {
    b.character.cRetVal = 0;
  }
}

// Near zero, equality and the non-strict orders compare whole hundredths, with the product taken
// in float so that a value stored from a literal compares equal to that literal. NaN fails every
// relation but "differs", which the float path gives by itself.
bool Compare(Engine& e, EventBody& b, Relation r, int p1, int p2, int p3) {
  const float a = V(e, b, p1);
  // NaN fails both range tests and so takes the float path. The bounds apply to the left value
  // only and keep its hundredths within 409600.
  const bool hundredths =
      r != Relation::kGreater && r != Relation::kLess && a > -4096.0f && a < 4096.0f;
  if (hundredths) {
    // In float, 0.29 times 100 rounds to 29; in double the same stored value gives 28.999999,
    // which would truncate to 28. Values such as 1.001 and 1.004 both become 100 and count as
    // equal.
    const int32_t left = TruncToInt(a * 100.0f);
    const int32_t right = p2 != 0 ? TruncToInt(V(e, b, p2) * 100.0f) : p3;
    return Holds(r, left, right);
  }
  // The literal is in hundredths, so 150 means 1.5. It is narrowed to float to match the precision
  // of the left value.
  const float right = p2 != 0 ? V(e, b, p2) : static_cast<float>(p3 * 0.01);
  return Holds(r, a, right);
}

void IfCompare(Engine& e, int ev, Relation r, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  Report(run->body, Compare(e, run->body, r, p1, p2, p3), p4);
}

// The literal mask is used as it stands, not as hundredths. A variable holding 6.9 is tested as 6.
int32_t BitsOf(Engine& e, EventBody& b, int p1, int p2, int p3) {
  const int32_t v = TruncToInt(V(e, b, p1));
  return v & (p2 != 0 ? TruncToInt(V(e, b, p2)) : p3);
}

}  // namespace

void Cmd_IfNotEqual(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfCompare(e, ev, Relation::kNotEqual, p1, p2, p3, p4);
}
void Cmd_IfEqual(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfCompare(e, ev, Relation::kEqual, p1, p2, p3, p4);
}
void Cmd_IfGreater(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfCompare(e, ev, Relation::kGreater, p1, p2, p3, p4);
}
void Cmd_IfLess(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfCompare(e, ev, Relation::kLess, p1, p2, p3, p4);
}
void Cmd_IfGreaterEqual(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfCompare(e, ev, Relation::kGreaterEqual, p1, p2, p3, p4);
}
void Cmd_IfLessEqual(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfCompare(e, ev, Relation::kLessEqual, p1, p2, p3, p4);
}

// One shared bit is enough: value 5 with mask 6 gives 4, which is true. A mask of 0 is never true
// here and holds in Cmd_IfBitsClear.
void Cmd_IfBitsSet(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  Report(run->body, BitsOf(e, run->body, p1, p2, p3) != 0, p4);
}

void Cmd_IfBitsClear(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  Report(run->body, BitsOf(e, run->body, p1, p2, p3) == 0, p4);
}

}  // namespace tsl
