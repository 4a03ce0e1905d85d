// AVX2 forms of the 1 : 1 blends over one row. Each returns how many pixels it did (the 32-bit
// add and alpha rows all of them, the others the leading multiple of eight); the rest is left to
// the scalar rules. The float rules use separate multiplies and adds in single precision and the
// truncating conversion, so they give the scalar results bit for bit.
#pragma once

#include <cstdint>

namespace tsl::kernels {

bool CpuHasAvx2();

int AddRowAvx2(uint32_t* d, const uint32_t* s, int n, float f);
int AddRowAvx2(uint16_t* d, const uint16_t* s, int n, float f);
int AddSatRowAvx2(uint32_t* d, const uint32_t* s, int n);
int AddSatRowAvx2(uint16_t* d, const uint16_t* s, int n);
int AlphaRowAvx2(uint32_t* d, const uint32_t* s, int n, float f, float g);
int AlphaRowAvx2(uint16_t* d, const uint16_t* s, int n, float f, float g);
int HalfRowAvx2(uint32_t* d, const uint32_t* s, int n);
int HalfRowAvx2(uint16_t* d, const uint16_t* s, int n);

}  // namespace tsl::kernels
