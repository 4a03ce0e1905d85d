// The shape of the one slot table: each row gives a slot (or a run of slots for a numbered
// family such as b0 to b63), the name, and the getter and setter of every slot it covers. Both
// routine tables are filled from these rows, so no slot number is written twice.
#pragma once

#include <utility>

#include "runtime/runtime_state.h"

namespace tsl {

struct VariableRow {
  int first;
  int count;
  const char* name;  // a numbered family: the prefix, followed by 0 to count - 1
  const VariableGetFn* get;
  const VariableSetFn* set;  // a null entry: read only
};

template <int N>
struct RoutineBlock {
  VariableGetFn get[N];
  VariableSetFn set[N];
};

template <VariableGetFn G, VariableSetFn S>
inline constexpr RoutineBlock<1> kSingleBlock{{G}, {S}};

template <template <int> class F, int... K>
constexpr RoutineBlock<sizeof...(K)> MakeFamilyBlock(std::integer_sequence<int, K...>) {
  return {{F<K>::Get...}, {F<K>::Set...}};
}

template <template <int> class F, int N>
inline constexpr RoutineBlock<N> kFamilyBlock =
    MakeFamilyBlock<F>(std::make_integer_sequence<int, N>{});

// A slot with a getter and a setter (nullptr: read only).
template <VariableGetFn G, VariableSetFn S = nullptr>
constexpr VariableRow Routines(int slot, const char* name) {
  return {slot, 1, name, kSingleBlock<G, S>.get, kSingleBlock<G, S>.set};
}

// A slot whose routines are the Get and Set of a variable type.
template <typename V>
constexpr VariableRow Var(int slot, const char* name) {
  return Routines<V::Get, V::Set>(slot, name);
}

// Slots first to first + N - 1 named prefix0 to prefix(N - 1), variable K being F<K>.
template <template <int> class F, int N>
constexpr VariableRow Family(int first, const char* prefix) {
  return {first, N, prefix, kFamilyBlock<F, N>.get, kFamilyBlock<F, N>.set};
}

// True when every row lies in 1 to 679 and no two rows share a slot.
template <size_t N>
constexpr bool RowsAreDisjoint(const VariableRow (&rows)[N]) {
  bool used[kVariableSlotCount] = {};
  for (const VariableRow& r : rows) {
    if (r.first < 1 || r.count < 1 || r.first + r.count > kVariableSlotCount) return false;
    for (int s = r.first; s < r.first + r.count; ++s) {
      if (used[s]) return false;
      used[s] = true;
    }
  }
  return true;
}

}  // namespace tsl
