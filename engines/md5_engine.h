#pragma once
// The MD5 message digest (RFC 1321) for MD5 lists. Takes data in pieces,
// keeps the digest cached until more data comes, and can give the digest at
// any point without ending the message: more data may follow. Reading files
// is the checking side's work (checking/md5_file_digest.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

using TMD5Digest = std::array<std::uint8_t, 16>;

class TCustomMD5 {
 public:
  TCustomMD5() { MD5Init(); }

  void MD5Init();
  void MD5Update(const void* Data, std::size_t Count);
  // Digest of everything added since MD5Init; the running state stays as it is.
  TMD5Digest MD5Final();
  // The digest as 32 upper-case hex digits.
  std::string DigestText();

  bool Error = false;  // the file to digest could not be found, opened or read

 protected:
  TMD5Digest Digest{};                    // valid while Dirty is false
  std::array<std::uint32_t, 4> State{};   // A, B, C, D
  std::uint32_t BitCountLo = 0;
  std::uint32_t BitCountHi = 0;
  std::array<std::uint8_t, 64> Buffer{};  // the incomplete block
  std::uint32_t BufferLen = 0;            // 0 to 63 between calls
  bool Dirty = true;
};

// The engine as the file digest uses it (checking/md5_file_digest.h); the
// bytes' digest is all it holds.
class TMD5 : public TCustomMD5 {};
