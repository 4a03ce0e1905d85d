#include "draw2d/kernels/blend_rows_avx2.h"

#include <immintrin.h>

#include "draw2d/kernels/pixel_formats.h"

// Per function rather than for the file, so that the rest of the program keeps the base ISA and
// every compiler we build with accepts it.
#define TSL_AVX2 __attribute__((target("avx2")))

namespace tsl::kernels {
namespace {

// Eight pixels, one per 32-bit lane.
TSL_AVX2 inline __m256i Load8(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
TSL_AVX2 inline __m256i Load8(const uint16_t* p) {
  return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}
TSL_AVX2 inline void Store8(uint32_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
TSL_AVX2 inline void Store8(uint16_t* p, __m256i v) {
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0x08);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(packed));
}

// Source pixels of value 0 leave the destination as it was.
TSL_AVX2 inline __m256i KeepWhereSourceZero(__m256i result, __m256i d, __m256i s) {
  return _mm256_blendv_epi8(result, d, _mm256_cmpeq_epi32(s, _mm256_setzero_si256()));
}

template <int Shift, uint32_t Max>
TSL_AVX2 inline __m256i ChannelOf(__m256i p) {
  return _mm256_and_si256(_mm256_srli_epi32(p, Shift), _mm256_set1_epi32(Max));
}

template <int Shift, uint32_t Max>
TSL_AVX2 inline __m256i AddChannel(__m256i d, __m256i s, __m256 f) {
  const __m256i scaled =
      _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(ChannelOf<Shift, Max>(s)), f));
  const __m256i sum = _mm256_add_epi32(ChannelOf<Shift, Max>(d), scaled);
  return _mm256_slli_epi32(_mm256_min_epu32(sum, _mm256_set1_epi32(Max)), Shift);
}

template <int Shift, uint32_t Max>
TSL_AVX2 inline __m256i AddSatChannel(__m256i d, __m256i s) {
  const __m256i sum = _mm256_add_epi32(ChannelOf<Shift, Max>(d), ChannelOf<Shift, Max>(s));
  return _mm256_slli_epi32(_mm256_min_epu32(sum, _mm256_set1_epi32(Max)), Shift);
}

template <int Shift, uint32_t Max>
TSL_AVX2 inline __m256i AlphaChannel(__m256i d, __m256i s, __m256 f, __m256 g) {
  const __m256 fromD = _mm256_mul_ps(_mm256_cvtepi32_ps(ChannelOf<Shift, Max>(d)), g);
  const __m256 fromS = _mm256_mul_ps(_mm256_cvtepi32_ps(ChannelOf<Shift, Max>(s)), f);
  const __m256i sum = _mm256_cvttps_epi32(_mm256_add_ps(fromD, fromS));
  return _mm256_slli_epi32(_mm256_min_epu32(sum, _mm256_set1_epi32(Max)), Shift);
}

template <typename F>
TSL_AVX2 int AddRow(typename F::Pixel* d, const typename F::Pixel* s, int n, float f) {
  const __m256 vf = _mm256_set1_ps(f);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    const __m256i r =
        _mm256_or_si256(_mm256_or_si256(AddChannel<F::kRedShift, F::kRedMax>(dv, sv, vf),
                                        AddChannel<F::kGreenShift, F::kGreenMax>(dv, sv, vf)),
                        AddChannel<F::kBlueShift, F::kBlueMax>(dv, sv, vf));
    Store8(d + i, KeepWhereSourceZero(r, dv, sv));
  }
  return i;
}

template <typename F>
TSL_AVX2 int AlphaRow(typename F::Pixel* d, const typename F::Pixel* s, int n, float f, float g) {
  const __m256 vf = _mm256_set1_ps(f), vg = _mm256_set1_ps(g);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    const __m256i r =
        _mm256_or_si256(_mm256_or_si256(AlphaChannel<F::kRedShift, F::kRedMax>(dv, sv, vf, vg),
                                        AlphaChannel<F::kGreenShift, F::kGreenMax>(dv, sv, vf, vg)),
                        AlphaChannel<F::kBlueShift, F::kBlueMax>(dv, sv, vf, vg));
    Store8(d + i, KeepWhereSourceZero(r, dv, sv));
  }
  return i;
}

TSL_AVX2 int AddSatRow32(uint32_t* d, const uint32_t* s, int n) {
  // Eight-bit channels: the clamped sum is the saturating byte add; the fourth byte becomes 0.
  const __m256i channels = _mm256_set1_epi32(0x00FFFFFF);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    const __m256i r = _mm256_and_si256(_mm256_adds_epu8(dv, sv), channels);
    Store8(d + i, KeepWhereSourceZero(r, dv, sv));
  }
  return i;
}

TSL_AVX2 int AddSatRow16(uint16_t* d, const uint16_t* s, int n) {
  using F = R5G6B5;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    const __m256i r =
        _mm256_or_si256(_mm256_or_si256(AddSatChannel<F::kRedShift, F::kRedMax>(dv, sv),
                                        AddSatChannel<F::kGreenShift, F::kGreenMax>(dv, sv)),
                        AddSatChannel<F::kBlueShift, F::kBlueMax>(dv, sv));
    Store8(d + i, KeepWhereSourceZero(r, dv, sv));
  }
  return i;
}

template <typename F>
TSL_AVX2 int HalfRow(typename F::Pixel* d, const typename F::Pixel* s, int n) {
  const __m256i mask = _mm256_set1_epi32(static_cast<int32_t>(uint32_t{F::kHalfMask}));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    const __m256i r = _mm256_add_epi32(_mm256_and_si256(_mm256_srli_epi32(dv, 1), mask),
                                       _mm256_and_si256(_mm256_srli_epi32(sv, 1), mask));
    Store8(d + i, KeepWhereSourceZero(r, dv, sv));
  }
  return i;
}

}  // namespace

bool CpuHasAvx2() {
  return __builtin_cpu_supports("avx2");
}

int AddRowAvx2(uint32_t* d, const uint32_t* s, int n, float f) {
  return AddRow<X8R8G8B8>(d, s, n, f);
}
int AddRowAvx2(uint16_t* d, const uint16_t* s, int n, float f) {
  return AddRow<R5G6B5>(d, s, n, f);
}
int AddSatRowAvx2(uint32_t* d, const uint32_t* s, int n) {
  return AddSatRow32(d, s, n);
}
int AddSatRowAvx2(uint16_t* d, const uint16_t* s, int n) {
  return AddSatRow16(d, s, n);
}
int AlphaRowAvx2(uint32_t* d, const uint32_t* s, int n, float f, float g) {
  return AlphaRow<X8R8G8B8>(d, s, n, f, g);
}
int AlphaRowAvx2(uint16_t* d, const uint16_t* s, int n, float f, float g) {
  return AlphaRow<R5G6B5>(d, s, n, f, g);
}
int HalfRowAvx2(uint32_t* d, const uint32_t* s, int n) {
  return HalfRow<X8R8G8B8>(d, s, n);
}
int HalfRowAvx2(uint16_t* d, const uint16_t* s, int n) {
  return HalfRow<R5G6B5>(d, s, n);
}

}  // namespace tsl::kernels
