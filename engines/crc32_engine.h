#pragma once
// The CRC-32 that SFV lists carry (reflected, polynomial 0xEDB88320), shown as
// eight upper-case hex digits. The engine keeps no state: the caller holds the
// running value, starts it at CRCStartValue, feeds the file's bytes in order
// and complements the value at the end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::uint32_t CRCPolynomial = 0xEDB88320u;
constexpr std::uint32_t CRCStartValue = 0xFFFFFFFFu;

constexpr std::array<std::uint32_t, 256> MakeCRCTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? (c >> 1) ^ CRCPolynomial : c >> 1;
    table[n] = c;
  }
  return table;
}

inline constexpr std::array<std::uint32_t, 256> CRCTable = MakeCRCTable();

constexpr std::uint32_t UpdateCRC(std::uint8_t B, std::uint32_t Crc) {
  return CRCTable[(Crc ^ B) & 0xFFu] ^ (Crc >> 8);
}

// Always eight characters, most significant digit first, leading zeros kept.
std::string CRCToHex(std::uint32_t Value);

// Feeds length bytes at data into the running value; the same result as
// UpdateCRC byte by byte, only much faster. The fastest variant this
// processor runs is chosen on the first call.
std::uint32_t UpdateCRCBlock(std::uint32_t crc, const void* data, std::size_t length);

// x^n modulo the CRC polynomial, in the normal (not reflected) bit order.
constexpr std::uint32_t CRCXPowMod(unsigned n) {
  std::uint64_t r = 1;
  for (unsigned i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x100000000u) r ^= 0x104C11DB7u;
  }
  return static_cast<std::uint32_t>(r);
}

constexpr std::uint32_t CRCReflect32(std::uint32_t v) {
  std::uint32_t r = 0;
  for (int i = 0; i < 32; ++i) r |= ((v >> i) & 1u) << (31 - i);
  return r;
}

// The multipliers that move a 16-byte chunk, loaded little-endian, on by
// distanceBits in carry-less arithmetic: the chunk's low half goes times
// low, its high half times high, and the two products added are congruent to
// the chunk times x^distanceBits. The extra x that a reflected carry-less
// product carries is taken out of the exponents.
struct CRCFoldPair {
  std::uint64_t low;
  std::uint64_t high;
};

constexpr CRCFoldPair CRCFoldConstants(unsigned distanceBits) {
  return {std::uint64_t{CRCReflect32(CRCXPowMod(distanceBits + 63))} << 32,
          std::uint64_t{CRCReflect32(CRCXPowMod(distanceBits - 1))} << 32};
}

using CRCBlockFunction = std::uint32_t (*)(std::uint32_t crc, const void* data, std::size_t length);

struct CRCBlockVariant {
  const char* name;
  CRCBlockFunction update;
};

// The variants this processor can run, the portable table version first and
// the one UpdateCRCBlock uses last.
std::vector<CRCBlockVariant> CRCBlockVariants();

// Slicing by sixteen tables; runs everywhere.
std::uint32_t UpdateCRCBlockTable(std::uint32_t crc, const void* data, std::size_t length);

#if defined(__x86_64__)
// Carry-less multiplication folding; needs PCLMULQDQ and SSE4.1.
std::uint32_t UpdateCRCBlockClmul(std::uint32_t crc, const void* data, std::size_t length);
// The same folding two lanes wide; needs AVX2 and VPCLMULQDQ (many processors
// have these without AVX-512).
std::uint32_t UpdateCRCBlockClmul256(std::uint32_t crc, const void* data, std::size_t length);
// The same folding four lanes wide; needs AVX-512F and VPCLMULQDQ.
std::uint32_t UpdateCRCBlockClmulWide(std::uint32_t crc, const void* data, std::size_t length);
bool ProcessorHasClmul();
bool ProcessorHasClmul256();
bool ProcessorHasClmulWide();
#elif defined(__aarch64__)
// The CRC32 instructions with PMULL folding; needs the CRC and PMULL extensions.
std::uint32_t UpdateCRCBlockArm(std::uint32_t crc, const void* data, std::size_t length);
bool ProcessorHasArmCRC();
#endif
