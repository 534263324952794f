/*
 * Checks every block variant of the CRC-32 engine against zlib, and the table and bytewise update
 * against known values. A run starts from CRCStartValue, passes the uncomplemented running value
 * from block to block and complements it once at the end, and the helpers here follow that order.
 * Lengths, start offsets and splits are varied because fast block code tends to go wrong at its
 * edges. The random data comes from fixed seeds, so a failure repeats.
 */
#include "engines/crc32_engine.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<unsigned char> bytes(n);
  // The generator yields 32 bits, of which the cast keeps the low eight.
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(gen());
  return bytes;
}

std::uint32_t ZlibCrc(const unsigned char* p, std::size_t n) {
  // zlib complements the value on entry and on return, so its result compares with FinalCrc and
  // not with the raw value an update returns.
  return static_cast<std::uint32_t>(crc32(0, p, static_cast<uInt>(n)));
}

// The whole run as the worker does it: start value, blocks, complement.
std::uint32_t FinalCrc(CRCBlockFunction update, const unsigned char* p, std::size_t n) {
  return ~update(CRCStartValue, p, n);
}

std::uint32_t BytewiseCrc(const std::string& text) {
  std::uint32_t crc = CRCStartValue;
  for (char c : text) crc = UpdateCRC(static_cast<std::uint8_t>(c), crc);
  // For an empty text the loop does nothing and the complement of the start value has to be 0,
  // which is the "00000000" row below.
  return ~crc;
}

}  // namespace

TEST(Crc32Engine, TableIsTheStandardOne) {
  // zlib's table has 256 entries, so CRCTable must not be longer than that for the loop to stay
  // inside it.
  const z_crc_t* zlibTable = get_crc_table();
  for (std::size_t n = 0; n < CRCTable.size(); ++n) EXPECT_EQ(CRCTable[n], zlibTable[n]) << "entry " << n;
}

TEST(Crc32Engine, KnownTextsByteByByteAndInBlocks) {
  struct Case {
    std::string text;
    const char* crc;
  } cases[] = {
      {"123456789", "CBF43926"},
      {"", "00000000"},
      {"The quick brown fox jumps over the lazy dog", "414FA339"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CRCToHex(BytewiseCrc(c.text)), c.crc) << c.text;
    for (const CRCBlockVariant& v : CRCBlockVariants())
      EXPECT_EQ(CRCToHex(FinalCrc(v.update, reinterpret_cast<const unsigned char*>(c.text.data()), c.text.size())),
                c.crc)
          << v.name << ": " << c.text;
  }
}

TEST(Crc32Engine, HexTextKeepsLeadingZerosAndUpperCase) {
  struct Case {
    std::uint32_t value;
    const char* text;
  } cases[] = {
      {0, "00000000"},          {0x1A, "0000001A"},       {0x0ABCDEF0, "0ABCDEF0"},
      {0xDEADBEEF, "DEADBEEF"}, {0xFFFFFFFF, "FFFFFFFF"}, {0x00100000, "00100000"},
  };
  for (const Case& c : cases) EXPECT_EQ(CRCToHex(c.value), c.text);
}

// Which variants there are is the engine's business; what counts is that
// every one of them, checked against zlib below, is the CRC-32, and that the
// engine uses the last one.
TEST(Crc32Engine, PortableVariantComesFirstAndTheChosenOneLast) {
  const std::vector<CRCBlockVariant> variants = CRCBlockVariants();
  ASSERT_FALSE(variants.empty());
  EXPECT_EQ(std::string(variants.front().name), "table");
  const auto data = RandomBytes(100000, 7);
  // Starting from a value other than CRCStartValue shows that the running value passed in is
  // really used.
  EXPECT_EQ(UpdateCRCBlock(0x12345678, data.data(), data.size()),
            variants.back().update(0x12345678, data.data(), data.size()));
}

TEST(Crc32Engine, EveryVariantMatchesZlibForEveryLengthUpToFourKilobytes) {
  const auto data = RandomBytes(4096 + 64, 1);
  for (const CRCBlockVariant& v : CRCBlockVariants()) {
    // Length 0 is included: the update must hand back the start value untouched. ASSERT leaves the
    // test at the first mismatch instead of reporting thousands.
    for (std::size_t n = 0; n <= 4096; ++n) {
      ASSERT_EQ(FinalCrc(v.update, data.data(), n), ZlibCrc(data.data(), n)) << v.name << " length " << n;
    }
  }
}

TEST(Crc32Engine, EveryVariantMatchesZlibAtMisalignedStarts) {
  const auto data = RandomBytes(70000, 2);
  // Most of these lie on or next to 16, 256, 512 and 1024, where a loop over wide blocks would
  // hand over to a tail. The farthest read ends at 63 + 65539 = 65602, inside the 70000 bytes.
  const std::size_t lengths[] = {1,    15,   16,   17,   255,  256,  257,  511,  512,       513,
                                 543,  544,  1023, 1024, 1025, 1500, 4099, 65536 + 3};
  for (const CRCBlockVariant& v : CRCBlockVariants()) {
    // 64 consecutive starts meet every alignment within 64 bytes, wherever the vector's storage
    // begins.
    for (std::size_t offset = 0; offset < 64; ++offset) {
      for (std::size_t n : lengths) {
        const unsigned char* p = data.data() + offset;
        ASSERT_EQ(FinalCrc(v.update, p, n), ZlibCrc(p, n)) << v.name << " offset " << offset << " length " << n;
      }
    }
  }
}

TEST(Crc32Engine, BlocksOfTheRunAddUpToTheWholeAcrossTheReadEdges) {
  // The odd block size shifts the alignment with each block, as they start at 0, 32769, 65538 and
  // so on.
  constexpr std::size_t RunBlock = 32769;
  const auto data = RandomBytes(4 * RunBlock + 5, 3);
  // 65537 ends one byte short of two blocks, 65538 fills them exactly and 65539 leaves a third
  // block of a single byte.
  const std::size_t lengths[] = {32767, 32768, 32769, 32770, 65537, 65538, 65539, 3 * RunBlock, 4 * RunBlock + 5};
  for (const CRCBlockVariant& v : CRCBlockVariants()) {
    for (std::size_t n : lengths) {
      std::uint32_t crc = CRCStartValue;
      for (std::size_t at = 0; at < n; at += RunBlock) crc = v.update(crc, data.data() + at, std::min(RunBlock, n - at));
      EXPECT_EQ(~crc, ZlibCrc(data.data(), n)) << v.name << " length " << n;
      EXPECT_EQ(FinalCrc(v.update, data.data(), n), ZlibCrc(data.data(), n)) << v.name << " whole " << n;
    }
  }
}

TEST(Crc32Engine, RunningValueCarriesOverBetweenPiecesOfAnySize) {
  const auto data = RandomBytes(20000, 4);
  std::mt19937 gen(5);
  for (const CRCBlockVariant& v : CRCBlockVariants()) {
    for (int round = 0; round < 50; ++round) {
      std::uint32_t crc = CRCStartValue;
      for (std::size_t at = 0; at < data.size();) {
        // A piece may be 0 bytes long; the update must then leave the value alone, and the loop
        // goes on with the next draw.
        const std::size_t piece = std::min<std::size_t>(data.size() - at, gen() % 3000);
        crc = v.update(crc, data.data() + at, piece);
        at += piece;
      }
      ASSERT_EQ(~crc, ZlibCrc(data.data(), data.size())) << v.name << " round " << round;
    }
  }
}

TEST(Crc32Engine, LargeBufferMatchesZlib) {
  const auto data = RandomBytes((1u << 20) + 77, 6);
  // Starting 3 bytes in misaligns the buffer, and the length shrinks by the same 3 to stop at its
  // end.
  for (const CRCBlockVariant& v : CRCBlockVariants())
    EXPECT_EQ(FinalCrc(v.update, data.data() + 3, data.size() - 3), ZlibCrc(data.data() + 3, data.size() - 3))
        << v.name;
}
