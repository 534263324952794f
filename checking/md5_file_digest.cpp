#include "checking/md5_file_digest.h"

#include "base/error_text.h"
#include "base/utilities.h"
#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"

#include <vector>

std::atomic<std::uint8_t> MD5CancelRequested{0};

namespace {

const dos::StateReset kReset(dos::ResetStage::Program, [] { MD5CancelRequested = 0; });

// What a lookup does not find may still be there as no plain file (a pipe, a
// device): the open says why it is refused. What is not there is code 2.
int NotFoundCode(const std::string& FileName) {
  dos::File file;
  const int rc = file.OpenExact(FileName);
  return rc == dos::NO_ERROR || rc == dos::ERROR_PATH_NOT_FOUND ? dos::ERROR_FILE_NOT_FOUND : rc;
}

void FileFailed(TMD5& Engine, const std::string& FileName, int Code, MD5Progress& Progress) {
  Progress.ShowPending();
  ui::ErrorBox(ErrorCodeText(Code) + "\r" + FileName);
  Engine.Error = true;
}

// The digest of the file into Engine, read through Buffer; answers with the
// file's information as it was found before reading.
TFileInfo DigestInto(TMD5& Engine, const std::string& FileName, MD5Progress& Progress,
                     std::vector<std::uint8_t>& Buffer) {
  // Its own record: a handler that runs between two reads may look at another file.
  const TFileInfo info = GetExactFileInfo(FileName);
  FileInfo = info;
  if (info.Found == 0) {
    FileFailed(Engine, FileName, NotFoundCode(FileName), Progress);
    return info;
  }
  Engine.Error = false;
  dos::File file;
  if (const int rc = file.OpenExact(FileName); rc != dos::NO_ERROR) {
    FileFailed(Engine, FileName, rc, Progress);
    return info;
  }
  if (Buffer.size() < MD5FileBlockSize) Buffer.resize(MD5FileBlockSize);
  std::int64_t position = 0;
  for (;;) {
    Progress.LetWindowsRun();  // once per block, so the percentage need not do it again
    Progress.SetPosition(PercentOfTotal(position, info.Size));
    std::size_t got = 0;
    if (const int rc = file.Read(Buffer.data(), MD5FileBlockSize, got); rc != dos::NO_ERROR) {
      FileFailed(Engine, FileName, rc, Progress);
      return info;
    }
    // Only an empty read ends the file: a read that comes short and a next
    // one that fails is a file that could not be read.
    if (got == 0) break;
    Engine.MD5Update(Buffer.data(), got);
    position += static_cast<std::int64_t>(got);
    if (MD5CancelRequested != 0 || Progress.CancelRequested()) break;
  }
  return info;
}

}  // namespace

void MD5Progress::LetWindowsRun() { ui::ProcessMessages(); }

void DigestFile(TMD5& Engine, const std::string& FileName) {
  MD5Progress quiet;
  DigestFile(Engine, FileName, quiet);
}

void DigestFile(TMD5& Engine, const std::string& FileName, MD5Progress& Progress) {
  std::vector<std::uint8_t> buffer;
  DigestInto(Engine, FileName, Progress, buffer);
}

std::string MD5OfFile(const std::string& FileName) {
  MD5Progress quiet;
  return MD5OfFile(FileName, quiet);
}

std::string MD5OfFile(const std::string& FileName, MD5Progress& Progress) {
  TFileInfo info;
  std::vector<std::uint8_t> buffer;
  return MD5OfFile(FileName, Progress, info, buffer);
}

std::string MD5OfFile(const std::string& FileName, MD5Progress& Progress, TFileInfo& Info,
                      std::vector<std::uint8_t>& Buffer) {
  TMD5 engine;
  Info = DigestInto(engine, FileName, Progress, Buffer);
  return engine.Error ? "ERROR" : engine.DigestText();
}
