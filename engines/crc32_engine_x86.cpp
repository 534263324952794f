// CRC-32 by carry-less multiplication on x86-64: the data is folded 128 bits
// at a time into a few running remainders, and the last 16 bytes of remainder
// plus the tail go through the table version. Only called when the processor
// reports the instructions.

#include "engines/crc32_engine.h"

#if defined(__x86_64__)

#include <immintrin.h>

#define TARVELO_CLMUL __attribute__((target("pclmul,sse4.1")))
#define TARVELO_CLMUL_256 __attribute__((target("avx2,vpclmulqdq,pclmul,sse4.1")))
#define TARVELO_CLMUL_WIDE __attribute__((target("avx512f,vpclmulqdq,pclmul,sse4.1")))

namespace {

// Below this the set-up costs more than the table version.
constexpr std::size_t ClmulMinimum = 256;
constexpr std::size_t Minimum256 = 512;
constexpr std::size_t WideMinimum = 1024;

constexpr int Lanes = 8;         // 16-byte remainders kept by the narrow loop
constexpr int Lanes256 = 8;      // 32-byte remainders kept by the 256-bit loop
constexpr int WideLanes = 8;     // 64-byte remainders kept by the wide loop
constexpr unsigned ChunkBits = 128;
constexpr unsigned Bits256 = 2 * ChunkBits;
constexpr unsigned WideBits = 4 * ChunkBits;

// Every multiplier is worked out by the compiler.
template <int N>
constexpr std::array<CRCFoldPair, N> MovesBy(unsigned bits) {
  std::array<CRCFoldPair, N> moves{};
  for (int i = 0; i < N; ++i) moves[static_cast<std::size_t>(i)] = CRCFoldConstants(static_cast<unsigned>(N - i) * bits);
  return moves;
}
// Entry i moves a remainder on by N - i steps of the given size.
constexpr auto ChunkMoves = MovesBy<Lanes>(ChunkBits);
constexpr auto Moves256 = MovesBy<Lanes256>(Bits256);
constexpr auto WideMoves = MovesBy<WideLanes>(WideBits);
constexpr CRCFoldPair OneChunk = ChunkMoves[Lanes - 1];
constexpr CRCFoldPair One256 = Moves256[Lanes256 - 1];
constexpr CRCFoldPair OneWide = WideMoves[WideLanes - 1];
constexpr CRCFoldPair NarrowStride = CRCFoldConstants(Lanes * ChunkBits);
constexpr CRCFoldPair Stride256 = CRCFoldConstants(Lanes256 * Bits256);
constexpr CRCFoldPair WideStride = CRCFoldConstants(WideLanes * WideBits);

// Bytes from p up to the next multiple of alignment.
std::size_t AlignmentGap(const void* p, std::size_t alignment) {
  return (alignment - reinterpret_cast<std::uintptr_t>(p) % alignment) % alignment;
}

TARVELO_CLMUL inline __m128i Multipliers(CRCFoldPair k) {
  return _mm_set_epi64x(static_cast<long long>(k.high), static_cast<long long>(k.low));
}

TARVELO_CLMUL inline __m128i Load(const unsigned char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The remainder moved on by the multipliers' distance.
TARVELO_CLMUL inline __m128i Move(__m128i acc, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(acc, k, 0x00), _mm_clmulepi64_si128(acc, k, 0x11));
}

TARVELO_CLMUL inline __m128i Fold(__m128i acc, __m128i k, __m128i next) {
  return _mm_xor_si128(Move(acc, k), next);
}

// Folds the remaining whole chunks into acc, then reduces: the table version
// started at zero over the remainder's 16 bytes gives remainder times x^32
// modulo the polynomial, which is exactly the CRC register it stands for.
TARVELO_CLMUL inline std::uint32_t FinishNarrow(__m128i acc, const unsigned char* p, std::size_t length) {
  const __m128i k1 = Multipliers(OneChunk);
  for (; length >= 16; p += 16, length -= 16) acc = Fold(acc, k1, Load(p));
  unsigned char bytes[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), acc);
  return UpdateCRCBlockTable(UpdateCRCBlockTable(0, bytes, sizeof bytes), p, length);
}

TARVELO_CLMUL_256 inline __m256i Load256(const unsigned char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

TARVELO_CLMUL_256 inline __m256i Multipliers256(CRCFoldPair k) {
  const auto low = static_cast<long long>(k.low);
  const auto high = static_cast<long long>(k.high);
  return _mm256_set_epi64x(high, low, high, low);
}

TARVELO_CLMUL_256 inline __m256i Move256(__m256i acc, __m256i k) {
  return _mm256_xor_si256(_mm256_clmulepi64_epi128(acc, k, 0x00), _mm256_clmulepi64_epi128(acc, k, 0x11));
}

TARVELO_CLMUL_256 inline __m256i Fold256(__m256i acc, __m256i k, __m256i next) {
  return _mm256_xor_si256(Move256(acc, k), next);
}

// The two 16-byte lanes of one 32-byte remainder as one: the first moves on
// by the chunk that follows it.
TARVELO_CLMUL_256 inline __m128i Narrow256(__m256i acc) {
  return _mm_xor_si128(Move(_mm256_castsi256_si128(acc), Multipliers(OneChunk)), _mm256_extracti128_si256(acc, 1));
}

TARVELO_CLMUL_WIDE inline __m512i LoadWide(const unsigned char* p) { return _mm512_loadu_si512(p); }

TARVELO_CLMUL_WIDE inline __m512i WideMultipliers(CRCFoldPair k) {
  const auto low = static_cast<long long>(k.low);
  const auto high = static_cast<long long>(k.high);
  return _mm512_set_epi64(high, low, high, low, high, low, high, low);
}

TARVELO_CLMUL_WIDE inline __m512i MoveWide(__m512i acc, __m512i k) {
  return _mm512_xor_si512(_mm512_clmulepi64_epi128(acc, k, 0x00), _mm512_clmulepi64_epi128(acc, k, 0x11));
}

TARVELO_CLMUL_WIDE inline __m512i FoldWide(__m512i acc, __m512i k, __m512i next) {
  constexpr int ThreeWayXor = 0x96;
  return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(acc, k, 0x00), _mm512_clmulepi64_epi128(acc, k, 0x11),
                                   next, ThreeWayXor);
}

// The four 16-byte lanes of one 64-byte remainder as one 16-byte remainder:
// lane j moves on by the 3 - j chunks that follow it.
TARVELO_CLMUL_WIDE inline __m128i Narrow(__m512i acc) {
  constexpr CRCFoldPair k3 = ChunkMoves[Lanes - 3];
  constexpr CRCFoldPair k2 = ChunkMoves[Lanes - 2];
  constexpr CRCFoldPair k1 = ChunkMoves[Lanes - 1];
  const __m512i k = _mm512_set_epi64(0, 0, static_cast<long long>(k1.high), static_cast<long long>(k1.low),
                                     static_cast<long long>(k2.high), static_cast<long long>(k2.low),
                                     static_cast<long long>(k3.high), static_cast<long long>(k3.low));
  constexpr __mmask8 LastLane = 0xC0;
  const __m512i moved = _mm512_mask_blend_epi64(LastLane, MoveWide(acc, k), acc);
  unsigned char lanes[64];
  _mm512_storeu_si512(lanes, moved);
  return _mm_xor_si128(_mm_xor_si128(Load(lanes), Load(lanes + 16)), _mm_xor_si128(Load(lanes + 32), Load(lanes + 48)));
}

}  // namespace

bool ProcessorHasClmul() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

bool ProcessorHasClmul256() {
  __builtin_cpu_init();
  return ProcessorHasClmul() && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vpclmulqdq");
}

bool ProcessorHasClmulWide() {
  __builtin_cpu_init();
  return ProcessorHasClmul() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
}

TARVELO_CLMUL std::uint32_t UpdateCRCBlockClmul(std::uint32_t crc, const void* data, std::size_t length) {
  auto p = static_cast<const unsigned char*>(data);
  if (length < ClmulMinimum) return UpdateCRCBlockTable(crc, p, length);
  const std::size_t head = AlignmentGap(p, 16);
  crc = UpdateCRCBlockTable(crc, p, head);
  p += head;
  length -= head;

  constexpr std::size_t Stride = Lanes * 16;
  __m128i acc[Lanes];
#pragma GCC unroll 8
  for (int i = 0; i < Lanes; ++i) acc[i] = Load(p + 16 * i);
  // The running value stands for the first 32 bits of the message.
  acc[0] = _mm_xor_si128(acc[0], _mm_cvtsi32_si128(static_cast<int>(crc)));
  p += Stride;
  length -= Stride;

  const __m128i kStride = Multipliers(NarrowStride);
  for (; length >= Stride; p += Stride, length -= Stride) {
#pragma GCC unroll 8
    for (int i = 0; i < Lanes; ++i) acc[i] = Fold(acc[i], kStride, Load(p + 16 * i));
  }

  __m128i sum = acc[Lanes - 1];
#pragma GCC unroll 8
  for (int i = 0; i < Lanes - 1; ++i)
    sum = _mm_xor_si128(sum, Move(acc[i], Multipliers(ChunkMoves[static_cast<std::size_t>(i + 1)])));
  return FinishNarrow(sum, p, length);
}

TARVELO_CLMUL_256 std::uint32_t UpdateCRCBlockClmul256(std::uint32_t crc, const void* data, std::size_t length) {
  auto p = static_cast<const unsigned char*>(data);
  if (length < Minimum256) return UpdateCRCBlockClmul(crc, p, length);
  // Aligned 32-byte loads never straddle two cache lines.
  const std::size_t head = AlignmentGap(p, 32);
  crc = UpdateCRCBlockTable(crc, p, head);
  p += head;
  length -= head;

  constexpr std::size_t Stride = Lanes256 * 32;
  __m256i acc[Lanes256];
#pragma GCC unroll 8
  for (int i = 0; i < Lanes256; ++i) acc[i] = Load256(p + 32 * i);
  acc[0] = _mm256_xor_si256(acc[0], _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(crc))));
  p += Stride;
  length -= Stride;

  const __m256i kStride = Multipliers256(Stride256);
  for (; length >= Stride; p += Stride, length -= Stride) {
#pragma GCC unroll 8
    for (int i = 0; i < Lanes256; ++i) acc[i] = Fold256(acc[i], kStride, Load256(p + 32 * i));
  }

  __m256i sum = acc[Lanes256 - 1];
#pragma GCC unroll 8
  for (int i = 0; i < Lanes256 - 1; ++i)
    sum = _mm256_xor_si256(sum, Move256(acc[i], Multipliers256(Moves256[static_cast<std::size_t>(i + 1)])));
  const __m256i k256 = Multipliers256(One256);
  for (; length >= 32; p += 32, length -= 32) sum = Fold256(sum, k256, Load256(p));
  return FinishNarrow(Narrow256(sum), p, length);
}

TARVELO_CLMUL_WIDE std::uint32_t UpdateCRCBlockClmulWide(std::uint32_t crc, const void* data,
                                                         std::size_t length) {
  auto p = static_cast<const unsigned char*>(data);
  if (length < WideMinimum) return UpdateCRCBlockClmul(crc, p, length);
  // Loads that straddle two cache lines cost double; the table takes the head.
  const std::size_t head = AlignmentGap(p, 64);
  crc = UpdateCRCBlockTable(crc, p, head);
  p += head;
  length -= head;

  constexpr std::size_t Stride = WideLanes * 64;
  __m512i acc[WideLanes];
#pragma GCC unroll 8
  for (int i = 0; i < WideLanes; ++i) acc[i] = LoadWide(p + 64 * i);
  acc[0] = _mm512_xor_si512(acc[0], _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc))));
  p += Stride;
  length -= Stride;

  const __m512i kStride = WideMultipliers(WideStride);
  for (; length >= Stride; p += Stride, length -= Stride) {
#pragma GCC unroll 8
    for (int i = 0; i < WideLanes; ++i) acc[i] = FoldWide(acc[i], kStride, LoadWide(p + 64 * i));
  }

  __m512i sum = acc[WideLanes - 1];
#pragma GCC unroll 8
  for (int i = 0; i < WideLanes - 1; ++i)
    sum = _mm512_xor_si512(sum, MoveWide(acc[i], WideMultipliers(WideMoves[static_cast<std::size_t>(i + 1)])));
  const __m512i kWide = WideMultipliers(OneWide);
  for (; length >= 64; p += 64, length -= 64) sum = FoldWide(sum, kWide, LoadWide(p));
  return FinishNarrow(Narrow(sum), p, length);
}

#endif
