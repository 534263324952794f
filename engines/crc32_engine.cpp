/*
 * Computes the running CRC-32 over blocks with look-up tables built at compile time, or with a
 * faster routine where the processor has one. CRCBlockVariants lists the routines that can run and
 * UpdateCRCBlock keeps the last, so the order of that list decides the choice. The running value
 * goes in and out without complement, so a file can be fed in pieces.
 */
#include "engines/crc32_engine.h"

#include <bit>
#include <cstring>

namespace {

using SliceTables = std::array<std::array<std::uint32_t, 256>, 16>;

// Table k gives the effect of a byte followed by k zero bytes, so sixteen
// bytes cost sixteen independent look-ups instead of a chain of sixteen.
constexpr SliceTables MakeSliceTables() {
  SliceTables t{};
  t[0] = CRCTable;
  // Feeds one more zero byte to the entry of the table before: the step of UpdateCRC with B = 0.
  for (std::size_t k = 1; k < t.size(); ++k)
    for (std::size_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ CRCTable[t[k - 1][n] & 0xFFu];
  return t;
}

constexpr SliceTables Slices = MakeSliceTables();

std::uint32_t LoadLE32(const unsigned char* p) {
  std::uint32_t v;
  // The copy allows any alignment; the swap puts the first byte in memory lowest on big-endian
  // machines too.
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}

std::uint32_t SliceWord(std::uint32_t w, std::size_t firstTable) {
  // The lowest byte came first and has the most bytes after it, so it takes the highest table. In
  // a sixteen-byte step the first byte uses table 15 and the last table 0.
  return Slices[firstTable][w & 0xFFu] ^ Slices[firstTable - 1][(w >> 8) & 0xFFu] ^
         Slices[firstTable - 2][(w >> 16) & 0xFFu] ^ Slices[firstTable - 3][w >> 24];
}

}  // namespace

std::string CRCToHex(std::uint32_t Value) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text(8, '0');
  for (int pos = 7; pos >= 0; --pos) {
    text[static_cast<std::size_t>(pos)] = Digits[Value & 0xFu];
    Value >>= 4;
  }
  return text;
}

std::uint32_t UpdateCRCBlockTable(std::uint32_t crc, const void* data, std::size_t length) {
  auto p = static_cast<const unsigned char*>(data);
  for (; length >= 16; p += 16, length -= 16) {
    // The register is four bytes wide, so the old value enters through the first word only.
    crc = SliceWord(LoadLE32(p) ^ crc, 15) ^ SliceWord(LoadLE32(p + 4), 11) ^ SliceWord(LoadLE32(p + 8), 7) ^
          SliceWord(LoadLE32(p + 12), 3);
  }
  // The rest in at most three steps and three bytes, not a chain of fifteen.
  if (length >= 8) {
    crc = SliceWord(LoadLE32(p) ^ crc, 7) ^ SliceWord(LoadLE32(p + 4), 3);
    p += 8;
    length -= 8;
  }
  if (length >= 4) {
    crc = SliceWord(LoadLE32(p) ^ crc, 3);
    p += 4;
    length -= 4;
  }
  for (; length > 0; --length) crc = UpdateCRC(*p++, crc);
  return crc;
}

std::vector<CRCBlockVariant> CRCBlockVariants() {
  std::vector<CRCBlockVariant> variants{{"table", &UpdateCRCBlockTable}};
#if defined(__x86_64__)
  // Later entries win, so a new variant belongs after the ones it outruns.
  if (ProcessorHasClmul()) variants.push_back({"clmul", &UpdateCRCBlockClmul});
  if (ProcessorHasClmul256()) variants.push_back({"clmul-256", &UpdateCRCBlockClmul256});
  if (ProcessorHasClmulWide()) variants.push_back({"clmul-wide", &UpdateCRCBlockClmulWide});
#elif defined(__aarch64__)
  if (ProcessorHasArmCRC()) variants.push_back({"arm-crc", &UpdateCRCBlockArm});
#endif
  return variants;
}

std::uint32_t UpdateCRCBlock(std::uint32_t crc, const void* data, std::size_t length) {
  // Chosen once, then kept. The table version is in every list, so back() has an entry.
  static const CRCBlockFunction fastest = CRCBlockVariants().back().update;
  return fastest(crc, data, length);
}
