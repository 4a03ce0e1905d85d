// Fixed tables of plain routine pointers indexed by small integers from data or scripts. Every
// lookup goes through Slot, so an index outside the table finds no routine and runs nothing.
#pragma once

#include <cstddef>

namespace tsl {

template <typename Fn, size_t N>
struct RoutineTable {
  Fn slots[N] = {};

  static constexpr int kSize = static_cast<int>(N);
  Fn Slot(int index) const { return index >= 0 && index < kSize ? slots[index] : nullptr; }
  void Set(int index, Fn fn) {
    if (index >= 0 && index < kSize) slots[index] = fn;
  }
  void Fill(Fn fn) {
    for (Fn& s : slots) s = fn;
  }
};

}  // namespace tsl
