/*
 * Computes the MD5 digest of a message that arrives in pieces of any size. MD5Update counts the
 * bits, completes a partly filled Buffer first, hands whole blocks from the caller's memory to
 * MD5Transform and keeps the rest in Buffer for the next call. MD5Final pads a copy of that rest
 * and runs it through the same transform on a copy of State, which leaves the message open. Dirty
 * tells it whether the cached Digest still holds.
 */
#include "engines/md5_engine.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// MD5 reads its words low byte first: bytes 01 02 03 04 give 0x04030201. The memcpy lets p have
// any alignment, which matters because MD5Transform reads the caller's data in place.
std::uint32_t LoadWord(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}

void StoreWord(std::uint8_t* p, std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  std::memcpy(p, &v, sizeof v);
}

template <int S>
std::uint32_t RotateLeft(std::uint32_t x) {
  return std::rotl(x, S);
}

// The step functions. Each adds the message word and the constant first and
// the newest state word last, so the work that does not wait for it can run
// ahead. G's two terms share no bits, so adding them is the same as or-ing.
template <int S>
void FF(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, std::uint32_t k) {
  // The last term takes a bit from c where b has a 1 and from d where b has a 0. The sums wrap
  // modulo 2^32, as MD5 requires.
  a = RotateLeft<S>(a + x + k + (((c ^ d) & b) ^ d)) + b;
}

template <int S>
void GG(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, std::uint32_t k) {
  a = RotateLeft<S>(a + x + k + (c & ~d) + (b & d)) + b;
}

template <int S>
void HH(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, std::uint32_t k) {
  a = RotateLeft<S>(a + x + k + ((c ^ d) ^ b)) + b;
}

template <int S>
void II(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, std::uint32_t k) {
  a = RotateLeft<S>(a + x + k + (c ^ (b | ~d))) + b;
}

// Whole 64-byte blocks straight from the caller's data; the state stays in
// registers from one block to the next.
void MD5Transform(std::array<std::uint32_t, 4>& State, const std::uint8_t* data, std::size_t blocks) {
  std::uint32_t a = State[0], b = State[1], c = State[2], d = State[3];
  for (; blocks > 0; --blocks, data += 64) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = LoadWord(data + 4 * i);
    const std::uint32_t a0 = a, b0 = b, c0 = c, d0 = d;

    // A call changes just its first argument; the names shift by one place each time instead of
    // the values being moved. Each step uses the result of the one before, so the order of the
    // calls is fixed.
    FF<7>(a, b, c, d, x[0], 0xd76aa478);
    FF<12>(d, a, b, c, x[1], 0xe8c7b756);
    FF<17>(c, d, a, b, x[2], 0x242070db);
    FF<22>(b, c, d, a, x[3], 0xc1bdceee);
    FF<7>(a, b, c, d, x[4], 0xf57c0faf);
    FF<12>(d, a, b, c, x[5], 0x4787c62a);
    FF<17>(c, d, a, b, x[6], 0xa8304613);
    FF<22>(b, c, d, a, x[7], 0xfd469501);
    FF<7>(a, b, c, d, x[8], 0x698098d8);
    FF<12>(d, a, b, c, x[9], 0x8b44f7af);
    FF<17>(c, d, a, b, x[10], 0xffff5bb1);
    FF<22>(b, c, d, a, x[11], 0x895cd7be);
    FF<7>(a, b, c, d, x[12], 0x6b901122);
    FF<12>(d, a, b, c, x[13], 0xfd987193);
    FF<17>(c, d, a, b, x[14], 0xa679438e);
    FF<22>(b, c, d, a, x[15], 0x49b40821);

    // The later rounds take the message words in other orders. Step i, counted from 0, uses word
    // (5i + 1) mod 16 here, (3i + 5) mod 16 in the HH round and 7i mod 16 in the II round: step 3
    // takes x[0], x[14] and x[5].
    GG<5>(a, b, c, d, x[1], 0xf61e2562);
    GG<9>(d, a, b, c, x[6], 0xc040b340);
    GG<14>(c, d, a, b, x[11], 0x265e5a51);
    GG<20>(b, c, d, a, x[0], 0xe9b6c7aa);
    GG<5>(a, b, c, d, x[5], 0xd62f105d);
    GG<9>(d, a, b, c, x[10], 0x02441453);
    GG<14>(c, d, a, b, x[15], 0xd8a1e681);
    GG<20>(b, c, d, a, x[4], 0xe7d3fbc8);
    GG<5>(a, b, c, d, x[9], 0x21e1cde6);
    GG<9>(d, a, b, c, x[14], 0xc33707d6);
    GG<14>(c, d, a, b, x[3], 0xf4d50d87);
    GG<20>(b, c, d, a, x[8], 0x455a14ed);
    GG<5>(a, b, c, d, x[13], 0xa9e3e905);
    GG<9>(d, a, b, c, x[2], 0xfcefa3f8);
    GG<14>(c, d, a, b, x[7], 0x676f02d9);
    GG<20>(b, c, d, a, x[12], 0x8d2a4c8a);

    HH<4>(a, b, c, d, x[5], 0xfffa3942);
    HH<11>(d, a, b, c, x[8], 0x8771f681);
    HH<16>(c, d, a, b, x[11], 0x6d9d6122);
    HH<23>(b, c, d, a, x[14], 0xfde5380c);
    HH<4>(a, b, c, d, x[1], 0xa4beea44);
    HH<11>(d, a, b, c, x[4], 0x4bdecfa9);
    HH<16>(c, d, a, b, x[7], 0xf6bb4b60);
    HH<23>(b, c, d, a, x[10], 0xbebfbc70);
    HH<4>(a, b, c, d, x[13], 0x289b7ec6);
    HH<11>(d, a, b, c, x[0], 0xeaa127fa);
    HH<16>(c, d, a, b, x[3], 0xd4ef3085);
    HH<23>(b, c, d, a, x[6], 0x04881d05);
    HH<4>(a, b, c, d, x[9], 0xd9d4d039);
    HH<11>(d, a, b, c, x[12], 0xe6db99e5);
    HH<16>(c, d, a, b, x[15], 0x1fa27cf8);
    HH<23>(b, c, d, a, x[2], 0xc4ac5665);

    II<6>(a, b, c, d, x[0], 0xf4292244);
    II<10>(d, a, b, c, x[7], 0x432aff97);
    II<15>(c, d, a, b, x[14], 0xab9423a7);
    II<21>(b, c, d, a, x[5], 0xfc93a039);
    II<6>(a, b, c, d, x[12], 0x655b59c3);
    II<10>(d, a, b, c, x[3], 0x8f0ccc92);
    II<15>(c, d, a, b, x[10], 0xffeff47d);
    II<21>(b, c, d, a, x[1], 0x85845dd1);
    II<6>(a, b, c, d, x[8], 0x6fa87e4f);
    II<10>(d, a, b, c, x[15], 0xfe2ce6e0);
    II<15>(c, d, a, b, x[6], 0xa3014314);
    II<21>(b, c, d, a, x[13], 0x4e0811a1);
    II<6>(a, b, c, d, x[4], 0xf7537e82);
    II<10>(d, a, b, c, x[11], 0xbd3af235);
    II<15>(c, d, a, b, x[2], 0x2ad7d2bb);
    II<21>(b, c, d, a, x[9], 0xeb86d391);

    a += a0;
    b += b0;
    c += c0;
    d += d0;
  }
  State = {a, b, c, d};
}

}  // namespace

void TCustomMD5::MD5Init() {
  BitCountLo = 0;
  BitCountHi = 0;
  BufferLen = 0;
  State = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  Dirty = true;
}

void TCustomMD5::MD5Update(const void* Data, std::size_t Count) {
  Dirty = true;
  // The bit count wraps modulo 2^64, as MD5 asks, and is kept in two halves: 0x20000000 bytes make
  // 0x100000000 bits, so BitCountLo is 0 and BitCountHi is 1.
  const std::uint64_t bits = ((std::uint64_t{BitCountHi} << 32) | BitCountLo) + (std::uint64_t{Count} << 3);
  BitCountLo = static_cast<std::uint32_t>(bits);
  BitCountHi = static_cast<std::uint32_t>(bits >> 32);
  if (Count == 0) return;

  auto p = static_cast<const std::uint8_t*>(Data);
  if (BufferLen > 0) {
    // With 60 bytes waiting and 10 arriving, 4 complete the block, it is transformed, and the
    // other 6 end up at the start of Buffer. If the new data cannot fill the block, it waits there
    // and State is untouched.
    const std::size_t taken = std::min<std::size_t>(64 - BufferLen, Count);
    std::memcpy(Buffer.data() + BufferLen, p, taken);
    BufferLen += static_cast<std::uint32_t>(taken);
    if (BufferLen < 64) return;
    MD5Transform(State, Buffer.data(), 1);
    BufferLen = 0;
    p += taken;
    Count -= taken;
  }
  const std::size_t whole = Count / 64;
  MD5Transform(State, p, whole);
  p += whole * 64;
  Count -= whole * 64;
  if (Count > 0) std::memcpy(Buffer.data(), p, Count);
  BufferLen = static_cast<std::uint32_t>(Count);
}

TMD5Digest TCustomMD5::MD5Final() {
  if (Dirty) {
    // Pads a copy, so the running state can take more data afterwards.
    std::array<std::uint32_t, 4> state = State;
    std::uint8_t tail[128] = {};
    std::memcpy(tail, Buffer.data(), BufferLen);
    tail[BufferLen] = 0x80;
    // The 0x80 byte and the 8-byte bit count must fit after the waiting bytes. With 55 waiting,
    // 0x80 sits at 55 and the count at 56 to 63, in one block. With 56 a second block is needed,
    // and the count goes to 120 to 127.
    const std::size_t blocks = BufferLen + 1 > 56 ? 2 : 1;
    StoreWord(tail + blocks * 64 - 8, BitCountLo);
    StoreWord(tail + blocks * 64 - 4, BitCountHi);
    MD5Transform(state, tail, blocks);
    for (std::size_t i = 0; i < state.size(); ++i) StoreWord(Digest.data() + 4 * i, state[i]);
    Dirty = false;
  }
  return Digest;
}

std::string TCustomMD5::DigestText() {
  static constexpr char Digits[] = "0123456789ABCDEF";
  const TMD5Digest digest = MD5Final();
  std::string text;
  text.reserve(2 * digest.size());
  for (std::uint8_t byte : digest) {
    text += Digits[byte >> 4];
    text += Digits[byte & 0xFu];
  }
  return text;
}
