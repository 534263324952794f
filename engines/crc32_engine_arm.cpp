// CRC-32 on 64-bit ARM: long runs are folded 128 bits at a time with PMULL,
// and the CRC32 instructions, which compute exactly this CRC, take the rest
// and the final 16 bytes of remainder.

#include "engines/crc32_engine.h"

#if defined(__aarch64__)

#include <arm_acle.h>
#include <arm_neon.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

// Lets single functions use these instructions while the rest is built for the plain processor.
// They may run only after ProcessorHasArmCRC has said yes.
#define TARVELO_ARM_CRC __attribute__((target("+crc+crypto")))

namespace {

// Shorter input goes to the CRC instructions alone. The minimum must not fall below the 64 bytes
// that the four lanes load unconditionally.
constexpr std::size_t PmullMinimum = 256;
constexpr int Lanes = 4;
constexpr unsigned ChunkBits = 128;
constexpr CRCFoldPair OneChunk = CRCFoldConstants(ChunkBits);
constexpr CRCFoldPair TwoChunks = CRCFoldConstants(2 * ChunkBits);
constexpr CRCFoldPair ThreeChunks = CRCFoldConstants(3 * ChunkBits);
// A lane's next chunk lies four chunks further on, so the main loop moves it by 512 bits.
constexpr CRCFoldPair Stride = CRCFoldConstants(Lanes * ChunkBits);

TARVELO_ARM_CRC std::uint32_t CrcInstructions(std::uint32_t crc, const unsigned char* p, std::size_t length) {
  for (; length >= 8; p += 8, length -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // Neither instruction complements the value, so this continues the same running value as
    // UpdateCRC.
    crc = __crc32d(crc, word);
  }
  for (; length > 0; --length) crc = __crc32b(crc, *p++);
  return crc;
}

TARVELO_ARM_CRC inline uint64x2_t Load(const unsigned char* p) { return vreinterpretq_u64_u8(vld1q_u8(p)); }

TARVELO_ARM_CRC inline uint64x2_t Move(uint64x2_t acc, CRCFoldPair k) {
  const poly128_t low = vmull_p64(static_cast<poly64_t>(vgetq_lane_u64(acc, 0)), static_cast<poly64_t>(k.low));
  const poly128_t high = vmull_p64(static_cast<poly64_t>(vgetq_lane_u64(acc, 1)), static_cast<poly64_t>(k.high));
  // The sum is still 128 bits wide, congruent but not reduced, so the next chunk can be added to
  // it directly.
  return veorq_u64(vreinterpretq_u64_p128(low), vreinterpretq_u64_p128(high));
}

// Linux lists what the processor has on the "Features" line of /proc/cpuinfo.
[[maybe_unused]] bool CpuInfoLists(const char* path, std::initializer_list<const char*> wanted) {
  // If the file cannot be opened, no line is read and the answer is false, which leaves the table
  // version in use.
  std::ifstream cpuinfo(path);
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("Features", 0) != 0) continue;
    std::istringstream words(line.substr(line.find(':') + 1));
    const std::set<std::string> have{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    // Whole words are compared, so a longer name that merely contains a wanted one does not count.
    // The first "Features" line decides.
    for (const char* feature : wanted)
      if (have.count(feature) == 0) return false;
    return true;
  }
  return false;
}

}  // namespace

bool ProcessorHasArmCRC() {
#if defined(__ARM_FEATURE_CRC32) && (defined(__ARM_FEATURE_CRYPTO) || defined(__ARM_FEATURE_AES))
  // The build already requires these instructions, so there is nothing to ask at run time.
  return true;
#elif defined(__has_builtin) && __has_builtin(__builtin_cpu_supports)
  return __builtin_cpu_supports("crc") && __builtin_cpu_supports("aes");
#else
  return CpuInfoLists("/proc/cpuinfo", {"crc32", "pmull"});
#endif
}

TARVELO_ARM_CRC std::uint32_t UpdateCRCBlockArm(std::uint32_t crc, const void* data, std::size_t length) {
  auto p = static_cast<const unsigned char*>(data);
  if (length < PmullMinimum) return CrcInstructions(crc, p, length);

  uint64x2_t acc[Lanes];
  for (int i = 0; i < Lanes; ++i) acc[i] = Load(p + 16 * i);
  // The running value is added to the first four bytes of data, as the table version does with its
  // first word.
  acc[0] = veorq_u64(acc[0], vsetq_lane_u64(crc, vdupq_n_u64(0), 0));
  p += Lanes * 16;
  length -= Lanes * 16;
  // With 300 bytes, 64 are loaded and 236 remain; three rounds here leave 44, two single chunks
  // leave 12, and the CRC instructions take those as one word and four bytes.
  for (; length >= Lanes * 16; p += Lanes * 16, length -= Lanes * 16) {
    for (int i = 0; i < Lanes; ++i) acc[i] = veorq_u64(Move(acc[i], Stride), Load(p + 16 * i));
  }

  // The lanes hold neighbouring chunks, so the first is moved by three chunks, the second by two
  // and the third by one to line up with the last.
  uint64x2_t sum =
      veorq_u64(veorq_u64(Move(acc[0], ThreeChunks), Move(acc[1], TwoChunks)), veorq_u64(Move(acc[2], OneChunk), acc[3]));
  for (; length >= 16; p += 16, length -= 16) sum = veorq_u64(Move(sum, OneChunk), Load(p));
  // Started at zero, the instructions over the remainder give it times x^32
  // modulo the polynomial: the CRC register it stands for.
  crc = __crc32d(__crc32d(0, vgetq_lane_u64(sum, 0)), vgetq_lane_u64(sum, 1));
  return CrcInstructions(crc, p, length);
}

#endif
