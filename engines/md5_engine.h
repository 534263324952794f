#pragma once
// The MD5 message digest (RFC 1321) for MD5 lists. Takes data in pieces,
// keeps the digest cached until more data comes, and can give the digest at
// any point without ending the message: more data may follow.

#include <array>
#include <atomic>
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

// Set by the MD5 run window's Cancel; a file digest stops after the block in
// which it sees it. Atomic, so that any thread may set or read it.
extern std::atomic<std::uint8_t> MD5CancelRequested;

// Where a file digest shows its progress, gives the windows their turn and
// asks whether to stop. The MD5 run window puts its progress bar behind it;
// this default shows nothing, lets the windows handle their messages before
// every block and adds no reason to stop beyond MD5CancelRequested.
class MD5Progress {
 public:
  virtual ~MD5Progress() = default;
  virtual void LetWindowsRun();
  virtual void SetPosition(std::int32_t /*percent*/) {}
  virtual bool CancelRequested() { return false; }
};

// The reads of a file digest. Large enough that the read calls and the
// windows' turn before each of them cost little beside the digest itself
// (with 8192-byte reads they took a third of an MD5 run's time), small enough
// that Cancel is seen within a fraction of a millisecond.
constexpr std::size_t MD5FileBlockSize = 65536;

class TMD5 : public TCustomMD5 {
 public:
  // Adds the file's bytes, read in blocks of MD5FileBlockSize, and gives the
  // windows their turn (Progress.LetWindowsRun) before each block. A file that cannot be found, opened or
  // read gives an error box with the system's text and sets Error.
  void DigestFile(const std::string& FileName);
  void DigestFile(const std::string& FileName, MD5Progress& Progress);

 private:
  void FileFailed(const std::string& FileName, int Code);
};

// The file's digest text, or "ERROR" when the file could not be digested.
std::string MD5OfFile(const std::string& FileName);
std::string MD5OfFile(const std::string& FileName, MD5Progress& Progress);
