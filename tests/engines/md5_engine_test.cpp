/*
 * Checks the MD5 engine against fixed digests, for messages given whole, in pieces and with a
 * digest taken halfway. Data goes in through MD5Update, which may be called any number of times,
 * and DigestText gives the result without closing the message. The engine keeps a bit count, a
 * partly filled block and a flag for a stale digest between calls, and the later tests look at how
 * these change.
 */
#include "engines/md5_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Vector {
  std::string message;
  const char* digest;
};

const Vector RfcSuite[] = {
    {"", "D41D8CD98F00B204E9800998ECF8427E"},
    {"a", "0CC175B9C0F1B6A831C399E269772661"},
    {"abc", "900150983CD24FB0D6963F7D28E17F72"},
    {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57EDF4A22BE3C955AC49DA2E2107B67A"},
};

// Byte i is (31 i + 7) mod 256; the digests below came from md5sum.
std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  // Masking before the cast keeps the value within a byte; for i = 9 it is 286 & 0xFF = 30.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 31 + 7) & 0xFF);
  return s;
}

std::string DigestOf(const std::string& data) {
  TMD5 md5;
  md5.MD5Update(data.data(), data.size());
  return md5.DigestText();
}

// Feeds the data in pieces of the given sizes, cycling through them.
std::string DigestInPieces(const std::string& data, const std::vector<std::size_t>& pieces) {
  TMD5 md5;
  std::size_t at = 0;
  // The loop ends only if some piece size is above zero. An empty message never enters it, so its
  // digest is that of a fresh engine.
  for (std::size_t i = 0; at < data.size(); ++i) {
    const std::size_t n = std::min(pieces[i % pieces.size()], data.size() - at);
    md5.MD5Update(data.data() + at, n);
    at += n;
  }
  return md5.DigestText();
}

// Opens the engine's fields to the tests.
struct OpenMD5 : TCustomMD5 {
  using TCustomMD5::BitCountHi;
  using TCustomMD5::BitCountLo;
  using TCustomMD5::BufferLen;
  using TCustomMD5::Dirty;
};

}  // namespace

TEST(Md5Engine, RfcSuiteWhole) {
  for (const Vector& v : RfcSuite) EXPECT_EQ(DigestOf(v.message), v.digest) << '"' << v.message << '"';
}

TEST(Md5Engine, PaddingEdgesAndLongerMessages) {
  // Padding adds one byte and an 8-byte length: 55 bytes fill one block exactly (55 + 1 + 8 = 64),
  // while 56 need a second. 119 and 120 are the same edge one block later.
  const Vector cases[] = {
      {Pattern(1), "89E74E640B8C46257A29DE0616794D5D"},    {Pattern(55), "C9E512626618C9980EF21A96597AF94C"},
      {Pattern(56), "ECDE7CAA08E9F5657C863DF107CAC60A"},   {Pattern(57), "B17B1A018DD6A4D1EDDA8ACA15F17846"},
      {Pattern(63), "2F0301069E1C40AF7F6C8F843B1B13F2"},   {Pattern(64), "B6BF87C24B1BC334E2541387A92B981B"},
      {Pattern(65), "F168246F08B6134D66BD2A10343FA9F1"},   {Pattern(119), "D5DC3D8264DE3AA24DEE105910EE27FE"},
      {Pattern(120), "BCC139B3848923904860D1EEFD6E5923"},  {Pattern(121), "10AAC7FE9E1DEF45870B0AA1C3A2FAF0"},
      {Pattern(127), "27670172396247FA5F68637F13F8933D"},  {Pattern(128), "3E85B70FFC8DF5C735ECF2A8F14F1BEE"},
      {Pattern(129), "E45ECAC9930FE93DE302F98BA673BA36"},  {Pattern(1000), "2B1E78D5765DE9E10495A01412A1CF22"},
      {std::string(1 << 20, '\0'), "B6D81B360A5672D80C27430F39153E2C"},
  };
  for (const Vector& v : cases) EXPECT_EQ(DigestOf(v.message), v.digest) << v.message.size() << " bytes";
}

TEST(Md5Engine, PiecesOfAnySizeGiveTheWholeDigest) {
  // The splits reach the different ways through the buffer. With {7, 13, 120}, 20 bytes wait when
  // the 120 arrive: 44 complete the block, 64 make a whole one and 12 stay behind. 8192 exceeds
  // each message, so it is one call.
  const std::vector<std::vector<std::size_t>> splits = {{1}, {63}, {64}, {65}, {1, 63, 64}, {7, 13, 120}, {0, 5}, {8192}};
  std::vector<Vector> messages(std::begin(RfcSuite), std::end(RfcSuite));
  messages.push_back({Pattern(1000), "2B1E78D5765DE9E10495A01412A1CF22"});
  for (const Vector& v : messages)
    for (const auto& split : splits)
      EXPECT_EQ(DigestInPieces(v.message, split), v.digest) << v.message.size() << " bytes, first piece " << split[0];
}

TEST(Md5Engine, DigestTwiceIsCachedAndAnEmptyUpdateRecomputesTheSame) {
  OpenMD5 md5;
  md5.MD5Update("abc", 3);
  const std::string first = md5.DigestText();
  EXPECT_FALSE(md5.Dirty);
  EXPECT_EQ(md5.DigestText(), first);
  // A null pointer is acceptable with length 0. The call still marks the digest stale, and
  // computing it again gives the same text only if the first digest left the message state
  // unpadded.
  md5.MD5Update(nullptr, 0);
  EXPECT_TRUE(md5.Dirty);
  EXPECT_EQ(md5.DigestText(), first);
  EXPECT_FALSE(md5.Dirty);
  EXPECT_EQ(first, "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Md5Engine, DigestInTheMiddleLeavesTheMessageOpen) {
  const std::string data = Pattern(1000);
  // The cuts include both sides of the padding edge, 55 and 56, a full block and an empty start.
  for (std::size_t cut : {0u, 1u, 55u, 56u, 64u, 100u, 999u}) {
    TMD5 md5;
    md5.MD5Update(data.data(), cut);
    // Taking this digest must not add padding or length to the running state, or the final digest
    // after the rest of the data would differ.
    EXPECT_EQ(md5.DigestText(), DigestOf(data.substr(0, cut)));
    md5.MD5Update(data.data() + cut, data.size() - cut);
    EXPECT_EQ(md5.DigestText(), "2B1E78D5765DE9E10495A01412A1CF22") << "cut at " << cut;
  }
}

TEST(Md5Engine, InitEmptiesTheEngine) {
  TMD5 md5;
  md5.MD5Update("message digest", 14);
  EXPECT_EQ(md5.DigestText(), "F96B697D7CB7938D525A2F31AAF161D0");
  // The digest just read is cached, so MD5Init has to drop it along with the message, or the old
  // text would come back.
  md5.MD5Init();
  EXPECT_EQ(md5.DigestText(), "D41D8CD98F00B204E9800998ECF8427E");
  md5.MD5Update("a", 1);
  EXPECT_EQ(md5.DigestText(), "0CC175B9C0F1B6A831C399E269772661");
}

TEST(Md5Engine, BitCountCarriesIntoTheHighWord) {
  OpenMD5 md5;
  const std::string data = Pattern(100);
  md5.MD5Update(data.data(), 70);
  // 70 bytes are 560 bits; one block of 64 is consumed and 6 bytes wait in the buffer.
  EXPECT_EQ(md5.BitCountLo, 560u);
  EXPECT_EQ(md5.BitCountHi, 0u);
  EXPECT_EQ(md5.BufferLen, 6u);
  md5.BitCountLo = 0xFFFFFFF0u;  // as after half a gigabyte
  // 3 bytes add 24 bits: 0xFFFFFFF0 + 0x18 = 0x100000008, so the low word wraps to 8 and carries
  // 1. The buffer goes from 6 to 9 because its fill is kept apart from the bit count altered here.
  md5.MD5Update(data.data(), 3);
  EXPECT_EQ(md5.BitCountLo, 0x8u);
  EXPECT_EQ(md5.BitCountHi, 1u);
  EXPECT_EQ(md5.BufferLen, 9u);
}
