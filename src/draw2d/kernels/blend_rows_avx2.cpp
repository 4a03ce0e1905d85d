/*
 * Blends the pixels of one row with AVX2 for the four 1 : 1 rules, in both pixel formats. A row
 * function supplies a blend of two vectors, and Rows8, Rows16 or Row32 loads the pixels, calls it,
 * puts the old destination back where the source is 0 and stores the result. Rules with a factor
 * widen channels to 32-bit lanes for float arithmetic; the integer rules stay in packed pixels or
 * 16-bit lanes. CpuHasAvx2 has to be true before a row function is called, and the caller must
 * finish the pixels beyond the returned count.
 */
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
  // The pack works within 128-bit halves, so packing v with itself gives the quarters low, low,
  // high, high; 0x08 picks quarters 0 and 2 to bring the eight pixels together in order. Lanes
  // hold at most 0xFFFF here, so the pack's saturation changes nothing.
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0x08);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(packed));
}

// Source pixels of value 0 leave the destination as it was.
TSL_AVX2 inline __m256i KeepWhereSourceZero(__m256i result, __m256i d, __m256i s) {
  // The test is on the whole pixel: a 32-bit 0xFF000000 is not 0 and does get blended, although
  // its three channels are.
  return _mm256_blendv_epi8(result, d, _mm256_cmpeq_epi32(s, _mm256_setzero_si256()));
}

template <int Shift, uint32_t Max>
TSL_AVX2 inline __m256i ChannelOf(__m256i p) {
  return _mm256_and_si256(_mm256_srli_epi32(p, Shift), _mm256_set1_epi32(Max));
}

template <int Shift, uint32_t Max>
TSL_AVX2 inline __m256i AddChannel(__m256i d, __m256i s, __m256 f) {
  // The product is truncated before the integer add, as in AddPixel. For five-bit channels with d
  // = 20, s = 31 and f = 0.5, 15.5 becomes 15 and the sum 35 is clamped to 31.
  const __m256i scaled =
      _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(ChannelOf<Shift, Max>(s)), f));
  const __m256i sum = _mm256_add_epi32(ChannelOf<Shift, Max>(d), scaled);
  // The unsigned minimum matters: a negative sum reads as a huge value and becomes Max, just as
  // ClampChannel does it. Clamping before the shift keeps the channel out of its neighbour's bits.
  return _mm256_slli_epi32(_mm256_min_epu32(sum, _mm256_set1_epi32(Max)), Shift);
}

template <int Shift, uint32_t Max>
TSL_AVX2 inline __m256i AlphaChannel(__m256i d, __m256i s, __m256 f, __m256 g) {
  const __m256 fromD = _mm256_mul_ps(_mm256_cvtepi32_ps(ChannelOf<Shift, Max>(d)), g);
  const __m256 fromS = _mm256_mul_ps(_mm256_cvtepi32_ps(ChannelOf<Shift, Max>(s)), f);
  // Both products are added as floats and truncated once. With d = s = 5 and f = g = 0.5 this
  // gives 2.5 + 2.5 = 5, where truncating them separately would give 4.
  const __m256i sum = _mm256_cvttps_epi32(_mm256_add_ps(fromD, fromS));
  return _mm256_slli_epi32(_mm256_min_epu32(sum, _mm256_set1_epi32(Max)), Shift);
}

// Eight pixels a vector, two vectors a step; returns how many pixels were done.
template <typename Pixel, typename Blend>
TSL_AVX2 inline int Rows8(Pixel* d, const Pixel* s, int n, Blend blend) {
  // For n = 29 the first loop does 16 pixels, the second 8, and 24 is returned; at most 7 are left
  // over. A row shorter than 8 returns 0 untouched.
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i sv0 = Load8(s + i), dv0 = Load8(d + i);
    const __m256i sv1 = Load8(s + i + 8), dv1 = Load8(d + i + 8);
    const __m256i r0 = blend(dv0, sv0), r1 = blend(dv1, sv1);
    // The old destination vector is passed along as well as the blended one, because it supplies
    // the pixels whose source is 0.
    Store8(d + i, KeepWhereSourceZero(r0, dv0, sv0));
    Store8(d + i + 8, KeepWhereSourceZero(r1, dv1, sv1));
  }
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load8(s + i), dv = Load8(d + i);
    Store8(d + i, KeepWhereSourceZero(blend(dv, sv), dv, sv));
  }
  return i;
}

template <typename F>
TSL_AVX2 int AddRow(typename F::Pixel* d, const typename F::Pixel* s, int n, float f) {
  const __m256 vf = _mm256_set1_ps(f);
  // The lambda carries the target attribute itself, since it is a function of its own and the AVX2
  // intrinsics can only be inlined into code built for that target.
  auto blend = [&](__m256i dv, __m256i sv) TSL_AVX2 {
    return _mm256_or_si256(_mm256_or_si256(AddChannel<F::kRedShift, F::kRedMax>(dv, sv, vf),
                                           AddChannel<F::kGreenShift, F::kGreenMax>(dv, sv, vf)),
                           AddChannel<F::kBlueShift, F::kBlueMax>(dv, sv, vf));
  };
  return Rows8(d, s, n, blend);
}

template <typename F>
TSL_AVX2 int AlphaRow(typename F::Pixel* d, const typename F::Pixel* s, int n, float f, float g) {
  const __m256 vf = _mm256_set1_ps(f), vg = _mm256_set1_ps(g);
  auto blend = [&](__m256i dv, __m256i sv) TSL_AVX2 {
    return _mm256_or_si256(
        _mm256_or_si256(AlphaChannel<F::kRedShift, F::kRedMax>(dv, sv, vf, vg),
                        AlphaChannel<F::kGreenShift, F::kGreenMax>(dv, sv, vf, vg)),
        AlphaChannel<F::kBlueShift, F::kBlueMax>(dv, sv, vf, vg));
  };
  return Rows8(d, s, n, blend);
}

// X8R8G8B8 with its channels taken by byte shuffles, and the row's last pixels through masked
// loads and stores, so a row of any width is done here. Lanes the mask leaves out load as 0,
// which the zero test keeps as they were, and are never stored.
TSL_AVX2 inline __m256i ByteChannel(__m256i p, int byte) {
  const int8_t z = -128;
  const auto b = static_cast<int8_t>(byte);
  const __m128i lane = _mm_setr_epi8(b, z, z, z, b + 4, z, z, z, b + 8, z, z, z, b + 12, z, z, z);
  return _mm256_shuffle_epi8(p, _mm256_broadcastsi128_si256(lane));
}

TSL_AVX2 inline __m256i TailMask(int left) {
  const __m256i index = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // Lane i is all ones when i < left, so left = 3 selects lanes 0, 1 and 2. The masked load and
  // store look at the top bit of a lane.
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(left), index);
}

template <typename Blend>
TSL_AVX2 inline void Row32(uint32_t* d, const uint32_t* s, int n, Blend blend) {
  const int i = Rows8(d, s, n, blend);
  if (i < n) {
    // Between 1 and 7 pixels remain here. For n = 13, Rows8 does 8 and the mask covers 5 lanes; a
    // full vector would run 3 pixels past the end of the row.
    const __m256i m = TailMask(n - i);
    const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), m);
    const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), m);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), m,
                           KeepWhereSourceZero(blend(dv, sv), dv, sv));
  }
}

// Expects channels already limited to 255, otherwise they would spill into the next byte. The
// fourth byte of the result is 0.
TSL_AVX2 inline __m256i Merge32(__m256i b, __m256i g, __m256i r) {
  return _mm256_or_si256(_mm256_or_si256(b, _mm256_slli_epi32(g, 8)), _mm256_slli_epi32(r, 16));
}

TSL_AVX2 int AlphaRow32(uint32_t* d, const uint32_t* s, int n, float f, float g) {
  const __m256 vf = _mm256_set1_ps(f), vg = _mm256_set1_ps(g);
  const __m256i max = _mm256_set1_epi32(255);
  Row32(d, s, n, [&](__m256i dv, __m256i sv) TSL_AVX2 {
    auto one = [&](int byte) TSL_AVX2 {
      const __m256 fromD = _mm256_mul_ps(_mm256_cvtepi32_ps(ByteChannel(dv, byte)), vg);
      const __m256 fromS = _mm256_mul_ps(_mm256_cvtepi32_ps(ByteChannel(sv, byte)), vf);
      // Same order as AlphaChannel: one truncation of the float sum, then an unsigned clamp that
      // also turns a negative result into 255.
      return _mm256_min_epu32(_mm256_cvttps_epi32(_mm256_add_ps(fromD, fromS)), max);
    };
    return Merge32(one(0), one(1), one(2));
  });
  // Row32 has handled the tail too, so the count is the full width and nothing remains for a
  // scalar loop.
  return n;
}

TSL_AVX2 int AddRow32(uint32_t* d, const uint32_t* s, int n, float f) {
  const __m256 vf = _mm256_set1_ps(f);
  const __m256i max = _mm256_set1_epi32(255);
  Row32(d, s, n, [&](__m256i dv, __m256i sv) TSL_AVX2 {
    auto one = [&](int byte) TSL_AVX2 {
      const __m256i scaled =
          _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(ByteChannel(sv, byte)), vf));
      return _mm256_min_epu32(_mm256_add_epi32(ByteChannel(dv, byte), scaled), max);
    };
    return Merge32(one(0), one(1), one(2));
  });
  return n;
}

TSL_AVX2 int AddSatRow32(uint32_t* d, const uint32_t* s, int n) {
  // Eight-bit channels: the clamped sum is the saturating byte add; the fourth byte becomes 0.
  const __m256i channels = _mm256_set1_epi32(0x00FFFFFF);
  // The byte add saturates on its own, so 200 + 100 gives 255 with no carry into the next channel.
  // Pixels with a zero source keep their old fourth byte, as the mask is applied before the zero
  // test restores them.
  return Rows8(d, s, n, [&](__m256i dv, __m256i sv) TSL_AVX2 {
    return _mm256_and_si256(_mm256_adds_epu8(dv, sv), channels);
  });
}

// R5G6B5 rules without floats work on sixteen 16-bit lanes at once.
TSL_AVX2 inline __m256i Load16(const uint16_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
TSL_AVX2 inline void Store16(uint16_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
TSL_AVX2 inline __m256i KeepWhereSourceZero16(__m256i result, __m256i d, __m256i s) {
  return _mm256_blendv_epi8(result, d, _mm256_cmpeq_epi16(s, _mm256_setzero_si256()));
}

template <typename Blend>
TSL_AVX2 inline int Rows16(uint16_t* d, const uint16_t* s, int n, Blend blend) {
  // A step is sixteen pixels with no eight-pixel loop behind it, so up to 15 pixels can be left to
  // the caller.
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i sv = Load16(s + i), dv = Load16(d + i);
    Store16(d + i, KeepWhereSourceZero16(blend(dv, sv), dv, sv));
  }
  return i;
}

template <int Shift, uint16_t Max>
TSL_AVX2 inline __m256i AddSatChannel16(__m256i d, __m256i s) {
  const __m256i max = _mm256_set1_epi16(static_cast<int16_t>(Max));
  const __m256i dc = _mm256_and_si256(_mm256_srli_epi16(d, Shift), max);
  const __m256i sc = _mm256_and_si256(_mm256_srli_epi16(s, Shift), max);
  // Two channels add up to at most 126, well within a 16-bit lane, so the clamp can follow the
  // add. Green 40 + 30 = 70 becomes 63.
  return _mm256_slli_epi16(_mm256_min_epu16(_mm256_add_epi16(dc, sc), max), Shift);
}

TSL_AVX2 int AddSatRow16(uint16_t* d, const uint16_t* s, int n) {
  using F = R5G6B5;
  return Rows16(d, s, n, [&](__m256i dv, __m256i sv) TSL_AVX2 {
    return _mm256_or_si256(_mm256_or_si256(AddSatChannel16<F::kRedShift, F::kRedMax>(dv, sv),
                                           AddSatChannel16<F::kGreenShift, F::kGreenMax>(dv, sv)),
                           AddSatChannel16<F::kBlueShift, F::kBlueMax>(dv, sv));
  });
}

TSL_AVX2 int HalfRow16(uint16_t* d, const uint16_t* s, int n) {
  // Shifting a whole pixel right drops the lowest bit of red and of green into the top bit of the
  // channel below; the mask clears those bits. The halves then add without a carry between
  // channels. Both are rounded down first, so 5 and 7 give 2 + 3 = 5.
  const __m256i mask = _mm256_set1_epi16(static_cast<int16_t>(R5G6B5::kHalfMask));
  return Rows16(d, s, n, [&](__m256i dv, __m256i sv) TSL_AVX2 {
    return _mm256_add_epi16(_mm256_and_si256(_mm256_srli_epi16(dv, 1), mask),
                            _mm256_and_si256(_mm256_srli_epi16(sv, 1), mask));
  });
}

TSL_AVX2 int HalfRow32(uint32_t* d, const uint32_t* s, int n) {
  // Halved bytes are at most 127 and sum to at most 254, so a plain 32-bit add cannot carry across
  // bytes. Unlike the add and alpha rows, this one halves and keeps the fourth byte.
  const __m256i mask = _mm256_set1_epi32(static_cast<int32_t>(X8R8G8B8::kHalfMask));
  return Rows8(d, s, n, [&](__m256i dv, __m256i sv) TSL_AVX2 {
    return _mm256_add_epi32(_mm256_and_si256(_mm256_srli_epi32(dv, 1), mask),
                            _mm256_and_si256(_mm256_srli_epi32(sv, 1), mask));
  });
}

}  // namespace

bool CpuHasAvx2() {
  // A run-time question to the processor, needed because only the functions marked TSL_AVX2 use
  // these instructions; running them on a processor without AVX2 would fault.
  return __builtin_cpu_supports("avx2");
}

int AddRowAvx2(uint32_t* d, const uint32_t* s, int n, float f) {
  return AddRow32(d, s, n, f);
}
int AddRowAvx2(uint16_t* d, const uint16_t* s, int n, float f) {
  return AddRow<R5G6B5>(d, s, n, f);
}
int AddSatRowAvx2(uint32_t* d, const uint32_t* s, int n) {
  return AddSatRow32(d, s, n);
}
// Leaves up to 15 pixels, where the 32-bit overload leaves up to 7, so callers must rely on the
// returned count and not on a fixed step.
int AddSatRowAvx2(uint16_t* d, const uint16_t* s, int n) {
  return AddSatRow16(d, s, n);
}
int AlphaRowAvx2(uint32_t* d, const uint32_t* s, int n, float f, float g) {
  return AlphaRow32(d, s, n, f, g);
}
int AlphaRowAvx2(uint16_t* d, const uint16_t* s, int n, float f, float g) {
  return AlphaRow<R5G6B5>(d, s, n, f, g);
}
int HalfRowAvx2(uint32_t* d, const uint32_t* s, int n) {
  return HalfRow32(d, s, n);
}
int HalfRowAvx2(uint16_t* d, const uint16_t* s, int n) {
  return HalfRow16(d, s, n);
}

}  // namespace tsl::kernels
