// The list reader over files of any bytes. The first byte picks ErrorMode
// (1, 2, 3 or one outside them), whether comment blocks are read, and whether
// the file is also loaded as a comment text file.

#include "checking/comment_editor.h"
#include "lists/comment_memo.h"
#include "base/data_store.h"
#include "lists/list_files.h"
#include "settings/option_file.h"
#include "base/run_state.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// An empty text does not count as digits; all_of alone would accept it.
bool IsDigitText(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects a store that was cleared before the read, so "as it was" means empty here. modeBefore is
// the value ChecksumMode had before the read.
void CheckStore(bool read, bool halted, std::uint8_t modeBefore) {
  const auto& names = InfoData.lbPreStoredFilename.Items();
  const auto& checksums = InfoData.lbPreStoredChecksum.Items();
  fuzz::Require(names.size() == checksums.size(), "names and checksums pair up");
  fuzz::Require(read || (names.empty() && InfoData.lbPreStoredFilesize.Count() == 0),
                "a failed or halted read leaves the store as it was");
  fuzz::Require(!halted || OptionRecord.ErrorMode == 2, "only ErrorMode 2 ends the program");
  for (const std::string& checksum : checksums)
    fuzz::Require(checksum.size() == 8 || checksum.size() == 32, "a checksum has 8 or 32 characters");
  for (const std::string& size : InfoData.lbPreStoredFilesize.Items())
    fuzz::Require(IsDigitText(size), "a size text is digits");
  // Every entry line sets the mode, a refused one too.
  fuzz::Require(ChecksumMode <= 1 || (names.empty() && ChecksumMode == modeBefore), "the mode comes from an entry");
}

// Every line of a loaded text file becomes one comment line.
void CheckCommentFile() {
  // Emptying the memo first makes sure that the lines checked below come from this load.
  CommentMemo.SetLines({});
  fuzz::Require(LoadCommentFile(fuzz::DrivePath("LIST.SFV")), "a file that is there loads");
  const std::vector<std::string> lines = CommentMemo.Lines();
  fuzz::Require(!lines.empty(), "a text file gives at least one line");
  for (const std::string& line : lines) {
    fuzz::Require(!line.empty() && line[0] == ';', "a loaded line is a comment line");
    fuzz::Require(line.find_first_of("\r\n") == std::string::npos, "a loaded line holds no line end");
    fuzz::Require(line.size() <= kMaxCommentLine + 1, "a loaded line is cut");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The last value lies outside the valid modes. A first byte of 13 (8 + 4 + 1) picks ErrorMode 2,
  // sets IgnoreSfvComments and also runs the comment file check.
  constexpr std::uint8_t kModes[] = {1, 2, 3, 0};
  InfoData.ClearData();
  CommentMemo.SetLines({});
  OptionRecord.ErrorMode = kModes[data[0] & 3];
  OptionRecord.IgnoreSfvComments = (data[0] & 4) != 0;
  // A value no entry line sets, so CheckStore can see whether an entry was met.
  constexpr std::uint8_t kNoMode = 7;
  ChecksumMode = kNoMode;

  // The first byte is only the selector; the file gets the rest and is empty when size is 1.
  fuzz::WriteFile("LIST.SFV", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  bool read = false;
  bool halted = false;
  try {
    read = ReadChecksumFile(fuzz::DrivePath("LIST.SFV"));
  } catch (const fuzz::Halted&) {
    // A halt is a valid outcome, but CheckStore accepts it only under ErrorMode 2.
    halted = true;
  }
  CheckStore(read, halted, kNoMode);
  // An input of one byte makes an empty file, the only case in which a read may fail without a
  // halt.
  fuzz::Require(read || halted || size == 1, "a file that is there and not empty is read");
  InfoData.ClearData();
  if ((data[0] & 8) != 0) CheckCommentFile();
  return 0;
}
