#pragma once
// The MD5 digest of a whole file for the MD5 run: reads the file in blocks,
// gives the windows their turn between them, shows an error box for a file
// that cannot be read, and keeps the file's information in FileInfo.

#include "base/utilities.h"
#include "engines/md5_engine.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
  // Before an error box waits for the user: what the window holds back for
  // its next turn is shown first.
  virtual void ShowPending() {}
  virtual void SetPosition(std::int32_t /*percent*/) {}
  virtual bool CancelRequested() { return false; }
};

// The reads of a file digest. Large enough that the read calls and the
// windows' turn before each of them cost little beside the digest itself
// (with 8192-byte reads they took a third of an MD5 run's time), small enough
// that Cancel is seen within a fraction of a millisecond.
constexpr std::size_t MD5FileBlockSize = 65536;

// Adds the file's bytes to Engine, read in blocks of MD5FileBlockSize until a
// read gives none, and gives the windows their turn (Progress.LetWindowsRun)
// before each block. A file that cannot be found, opened or read gives an
// error box with the system's text and sets Engine.Error. The file read is
// the one of exactly that name, never another spelling of it.
void DigestFile(TMD5& Engine, const std::string& FileName);
void DigestFile(TMD5& Engine, const std::string& FileName, MD5Progress& Progress);

// The file's digest text, or "ERROR" when the file could not be digested.
// Info: the file's information as the digest found it before reading.
// Buffer: the reads' buffer, the caller's, so that a run of many files
// allocates it once; it grows to MD5FileBlockSize at first use.
std::string MD5OfFile(const std::string& FileName);
std::string MD5OfFile(const std::string& FileName, MD5Progress& Progress);
std::string MD5OfFile(const std::string& FileName, MD5Progress& Progress, TFileInfo& Info,
                      std::vector<std::uint8_t>& Buffer);
