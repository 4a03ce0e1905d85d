// The factor blends over a run of pixels of one row, as the 1 : 1 kernels and the blending
// rotations both apply them: the AVX2 rows where the CPU has them, the scalar rule for the rest.
// The per-factor tables are only worth building when no wide rows do the work.
#pragma once

#include <optional>

#include "draw2d/kernels/blend_rows_avx2.h"
#include "draw2d/kernels/blend_rules.h"

namespace tsl::kernels {

template <typename F>
struct AlphaRowRule {
  float f, g;
  bool wide = CpuHasAvx2();
  std::optional<AlphaTables> tables;
  explicit AlphaRowRule(float factor) : f(factor), g(1.0f - factor) {
    if (!wide) tables.emplace(f, g);
  }
  void Row(typename F::Pixel* d, const typename F::Pixel* s, int n) const {
    if (wide) {
      for (int i = AlphaRowAvx2(d, s, n, f, g); i < n; ++i)
        if (s[i] != 0) d[i] = AlphaPixel<F>(d[i], s[i], f, g);
      return;
    }
    for (int i = 0; i < n; ++i)
      if (s[i] != 0) d[i] = AlphaPixel<F>(d[i], s[i], *tables);
  }
};

template <typename F>
struct AddRowRule {
  float f;
  bool wide = CpuHasAvx2();
  std::optional<AddTable> table;
  explicit AddRowRule(float factor) : f(factor) {
    if (!wide) table.emplace(f);
  }
  void Row(typename F::Pixel* d, const typename F::Pixel* s, int n) const {
    if (wide) {
      for (int i = AddRowAvx2(d, s, n, f); i < n; ++i)
        if (s[i] != 0) d[i] = AddPixel<F>(d[i], s[i], f);
      return;
    }
    for (int i = 0; i < n; ++i)
      if (s[i] != 0) d[i] = AddPixel<F>(d[i], s[i], *table);
  }
};

}  // namespace tsl::kernels
