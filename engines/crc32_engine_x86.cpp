// CRC-32 by carry-less multiplication on x86-64: the data is folded 128, 256
// or 512 bits at a time into a few running remainders, and the last 16 bytes
// of remainder plus the tail go through the table version. Only called when
// the processor reports the instructions.

#include "engines/crc32_engine.h"

#if defined(__x86_64__)

#include <immintrin.h>

#define TARVELO_CLMUL __attribute__((target("pclmul,sse4.1")))
#define TARVELO_CLMUL_256 __attribute__((target("avx2,vpclmulqdq,pclmul,sse4.1")))
#define TARVELO_CLMUL_WIDE __attribute__((target("avx512f,vpclmulqdq,pclmul,sse4.1")))
// The folding loop has no instruction set of its own; each entry point takes
// it, with the register operations of its width, into its own body.
#define TARVELO_FLATTEN __attribute__((flatten))

namespace {

// Below these lengths the set-up costs more than a narrower variant.
constexpr std::size_t ClmulMinimum = 256;
constexpr std::size_t Minimum256 = 512;
constexpr std::size_t WideMinimum = 1024;

constexpr std::size_t Lanes = 8;  // running remainders kept by the folding loop
constexpr unsigned ChunkBits = 128;

// Every multiplier is worked out by the compiler.
template <std::size_t N>
constexpr std::array<CRCFoldPair, N> MovesBy(unsigned bits) {
  std::array<CRCFoldPair, N> moves{};
  for (std::size_t i = 0; i < N; ++i) moves[i] = CRCFoldConstants(static_cast<unsigned>(N - i) * bits);
  return moves;
}
// Entry i moves a 16-byte remainder on by Lanes - i chunks.
constexpr auto ChunkMoves = MovesBy<Lanes>(ChunkBits);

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

// The table version started at zero over the remainder's 16 bytes gives
// remainder times x^32 modulo the polynomial, which is exactly the CRC
// register it stands for; the tail follows it.
TARVELO_CLMUL inline std::uint32_t Reduce(__m128i acc, const unsigned char* p, std::size_t length) {
  unsigned char bytes[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), acc);
  return UpdateCRCBlockTable(UpdateCRCBlockTable(0, bytes, sizeof bytes), p, length);
}

// One register of remainders for each width: Bytes / 16 chunks side by side.
// The folding loop below is written once over these. They change their value
// in place rather than pass vectors by value, so no vector crosses a call
// between code built for different instruction sets; the entry points flatten
// everything into themselves.
struct Chunks128 {
  static constexpr std::size_t Bytes = 16;
  __m128i v;

  TARVELO_CLMUL void Load(const unsigned char* p) { v = ::Load(p); }
  TARVELO_CLMUL void SetMultipliers(CRCFoldPair k) { v = Multipliers(k); }
  TARVELO_CLMUL void AddCrc(std::uint32_t crc) { v = _mm_xor_si128(v, _mm_cvtsi32_si128(static_cast<int>(crc))); }
  // Moved on by k, then the next bytes added.
  TARVELO_CLMUL void Fold(const Chunks128& k, const unsigned char* p) { v = _mm_xor_si128(Move(v, k.v), ::Load(p)); }
  TARVELO_CLMUL void AddMoved(const Chunks128& other, const Chunks128& k) { v = _mm_xor_si128(v, Move(other.v, k.v)); }
  TARVELO_CLMUL __m128i Narrow() const { return v; }
};

struct Chunks256 {
  static constexpr std::size_t Bytes = 32;
  __m256i v;

  TARVELO_CLMUL_256 static __m256i Move(__m256i acc, __m256i k) {
    return _mm256_xor_si256(_mm256_clmulepi64_epi128(acc, k, 0x00), _mm256_clmulepi64_epi128(acc, k, 0x11));
  }
  TARVELO_CLMUL_256 void Load(const unsigned char* p) { v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  TARVELO_CLMUL_256 void SetMultipliers(CRCFoldPair k) {
    const auto low = static_cast<long long>(k.low);
    const auto high = static_cast<long long>(k.high);
    v = _mm256_set_epi64x(high, low, high, low);
  }
  TARVELO_CLMUL_256 void AddCrc(std::uint32_t crc) {
    v = _mm256_xor_si256(v, _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(crc))));
  }
  TARVELO_CLMUL_256 void Fold(const Chunks256& k, const unsigned char* p) {
    v = _mm256_xor_si256(Move(v, k.v), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
  }
  TARVELO_CLMUL_256 void AddMoved(const Chunks256& other, const Chunks256& k) {
    v = _mm256_xor_si256(v, Move(other.v, k.v));
  }
  // The two 16-byte lanes as one: the first moves on by the chunk that follows it.
  TARVELO_CLMUL_256 __m128i Narrow() const {
    return _mm_xor_si128(::Move(_mm256_castsi256_si128(v), Multipliers(ChunkMoves[Lanes - 1])),
                         _mm256_extracti128_si256(v, 1));
  }
};

struct Chunks512 {
  static constexpr std::size_t Bytes = 64;
  __m512i v;

  TARVELO_CLMUL_WIDE static __m512i Move(__m512i acc, __m512i k) {
    return _mm512_xor_si512(_mm512_clmulepi64_epi128(acc, k, 0x00), _mm512_clmulepi64_epi128(acc, k, 0x11));
  }
  TARVELO_CLMUL_WIDE void Load(const unsigned char* p) { v = _mm512_loadu_si512(p); }
  TARVELO_CLMUL_WIDE void SetMultipliers(CRCFoldPair k) {
    const auto low = static_cast<long long>(k.low);
    const auto high = static_cast<long long>(k.high);
    v = _mm512_set_epi64(high, low, high, low, high, low, high, low);
  }
  TARVELO_CLMUL_WIDE void AddCrc(std::uint32_t crc) {
    v = _mm512_xor_si512(v, _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc))));
  }
  TARVELO_CLMUL_WIDE void Fold(const Chunks512& k, const unsigned char* p) {
    constexpr int ThreeWayXor = 0x96;
    v = _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(v, k.v, 0x00), _mm512_clmulepi64_epi128(v, k.v, 0x11),
                                  _mm512_loadu_si512(p), ThreeWayXor);
  }
  TARVELO_CLMUL_WIDE void AddMoved(const Chunks512& other, const Chunks512& k) {
    v = _mm512_xor_si512(v, Move(other.v, k.v));
  }
  // The four 16-byte lanes as one: lane j moves on by the 3 - j chunks that follow it.
  TARVELO_CLMUL_WIDE __m128i Narrow() const {
    constexpr CRCFoldPair k3 = ChunkMoves[Lanes - 3];
    constexpr CRCFoldPair k2 = ChunkMoves[Lanes - 2];
    constexpr CRCFoldPair k1 = ChunkMoves[Lanes - 1];
    const __m512i k = _mm512_set_epi64(0, 0, static_cast<long long>(k1.high), static_cast<long long>(k1.low),
                                       static_cast<long long>(k2.high), static_cast<long long>(k2.low),
                                       static_cast<long long>(k3.high), static_cast<long long>(k3.low));
    constexpr __mmask8 LastLane = 0xC0;
    const __m512i moved = _mm512_mask_blend_epi64(LastLane, Move(v, k), v);
    unsigned char lanes[64];
    _mm512_storeu_si512(lanes, moved);
    return _mm_xor_si128(_mm_xor_si128(::Load(lanes), ::Load(lanes + 16)),
                         _mm_xor_si128(::Load(lanes + 32), ::Load(lanes + 48)));
  }
};

// The data, from an address aligned to the register width (aligned loads never
// straddle two cache lines; the table takes the head), is folded Lanes
// registers at a time; the registers are then folded into one, the remaining
// whole registers into it, and it is narrowed to 16 bytes and reduced with the
// tail. Needs at least Lanes + 1 registers' worth of bytes.
template <class Chunks>
std::uint32_t FoldCRC(std::uint32_t crc, const unsigned char* p, std::size_t length) {
  constexpr std::size_t Width = Chunks::Bytes;
  constexpr std::size_t Stride = Lanes * Width;
  constexpr auto Moves = MovesBy<Lanes>(8 * Width);
  const std::size_t head = AlignmentGap(p, Width);
  crc = UpdateCRCBlockTable(crc, p, head);
  p += head;
  length -= head;

  Chunks acc[Lanes];
#pragma GCC unroll 8
  for (std::size_t i = 0; i < Lanes; ++i) acc[i].Load(p + Width * i);
  // The running value stands for the first 32 bits of the message.
  acc[0].AddCrc(crc);
  p += Stride;
  length -= Stride;

  Chunks kStride;
  kStride.SetMultipliers(CRCFoldConstants(8 * Stride));
  for (; length >= Stride; p += Stride, length -= Stride) {
#pragma GCC unroll 8
    for (std::size_t i = 0; i < Lanes; ++i) acc[i].Fold(kStride, p + Width * i);
  }

  Chunks sum = acc[Lanes - 1];
#pragma GCC unroll 8
  for (std::size_t i = 0; i < Lanes - 1; ++i) {
    Chunks k;
    k.SetMultipliers(Moves[i + 1]);
    sum.AddMoved(acc[i], k);
  }
  Chunks kOne;
  kOne.SetMultipliers(Moves[Lanes - 1]);
  for (; length >= Width; p += Width, length -= Width) sum.Fold(kOne, p);
  return Reduce(sum.Narrow(), p, length);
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

TARVELO_CLMUL TARVELO_FLATTEN std::uint32_t UpdateCRCBlockClmul(std::uint32_t crc, const void* data,
                                                                std::size_t length) {
  auto p = static_cast<const unsigned char*>(data);
  if (length < ClmulMinimum) return UpdateCRCBlockTable(crc, p, length);
  return FoldCRC<Chunks128>(crc, p, length);
}

TARVELO_CLMUL_256 TARVELO_FLATTEN std::uint32_t UpdateCRCBlockClmul256(std::uint32_t crc, const void* data,
                                                                       std::size_t length) {
  auto p = static_cast<const unsigned char*>(data);
  if (length < Minimum256) return UpdateCRCBlockClmul(crc, p, length);
  return FoldCRC<Chunks256>(crc, p, length);
}

TARVELO_CLMUL_WIDE TARVELO_FLATTEN std::uint32_t UpdateCRCBlockClmulWide(std::uint32_t crc, const void* data,
                                                                         std::size_t length) {
  auto p = static_cast<const unsigned char*>(data);
  if (length < WideMinimum) return UpdateCRCBlockClmul(crc, p, length);
  return FoldCRC<Chunks512>(crc, p, length);
}

#endif
