/*
 * Digests files on a temporary drive and compares the text with that of the same bytes fed
 * straight to the engine. A progress object records the percentages and the windows' turns, while
 * a faulty file system counts calls or makes an open or read fail. The fixture's recorders collect
 * the error boxes and beeps a failure causes. Cancelling, by the global flag or by the progress
 * object, ends a digest early without making it an error.
 */
#include "base/error_text.h"
#include "base/utilities.h"
#include "checking/md5_file_digest.h"
#include "platform/dos/result_codes.h"
#include "support/beep_counter.h"
#include "support/box_recorder.h"
#include "support/faulty_file_system.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

// The product alone repeats every 256 bytes, so blocks could look alike. The quotient breaks that:
// byte 0 is 0, but byte 256 is 0 + 1 = 1. A block skipped or read twice then changes the digest.
std::string Bytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
  return bytes;
}

std::string DigestOf(const std::string& bytes) {
  TCustomMD5 engine;
  engine.MD5Update(bytes.data(), bytes.size());
  return engine.DigestText();
}

class Positions : public MD5Progress {
 public:
  void LetWindowsRun() override { ++turns; }
  void SetPosition(std::int32_t percent) override { seen.push_back(percent); }
  int turns = 0;
  bool CancelRequested() override { return cancel; }
  std::vector<std::int32_t> seen;
  bool cancel = false;
};

class MD5FileTest : public ProgramTest {
 protected:
  TempDrive drive_;
  BoxRecorder boxes_;
  BeepCounter beeps_;
};

// Two full reads cannot tell that the file has ended, so a third, empty one follows. The
// percentage counts the blocks already digested: 0, then 1 of 2, then 2 of 2.
TEST_F(MD5FileTest, AFileOfWholeBlocksEndsWithAnEmptyRead) {
  const std::string bytes = Bytes(2 * MD5FileBlockSize);
  drive_.WriteFile("TWO.BIN", bytes);
  FaultyFileSystem counting;
  Positions progress;
  EXPECT_EQ(MD5OfFile("TWO.BIN", progress), DigestOf(bytes));
  EXPECT_EQ(counting.Calls(FaultyFileSystem::Op::Read), 3);
  EXPECT_EQ(progress.seen, (std::vector<std::int32_t>{0, 50, 100}));
  EXPECT_EQ(progress.turns, 3);  // the windows' turn comes before every read
  EXPECT_EQ(FileInfo.Size, static_cast<std::int32_t>(2 * MD5FileBlockSize));
  EXPECT_TRUE(boxes_.shown.empty());
}

// A handler that runs at the windows' turn (the details of a row) looks at
// another file; the digest's percentages still follow the file it reads.
TEST_F(MD5FileTest, AHandlerLookingAtAnotherFileLeavesThePercentagesAlone) {
  const std::string bytes = Bytes(3 * MD5FileBlockSize);
  drive_.WriteFile("BIG.BIN", bytes);
  drive_.WriteFile("SMALL.BIN", "s");
  class LookingElsewhere : public Positions {
   public:
    // Replaces the global file information at every turn with that of a one-byte file. Percentages
    // worked out from that global would no longer be 33 and 66, which are 1/3 and 2/3 cut to whole
    // numbers.
    void LetWindowsRun() override { FileInfo = GetFileInfo("SMALL.BIN"); }
  } progress;
  EXPECT_EQ(MD5OfFile("BIG.BIN", progress), DigestOf(bytes));
  EXPECT_EQ(progress.seen, (std::vector<std::int32_t>{0, 33, 66, 100}));
}

TEST_F(MD5FileTest, SizesAroundABlockDigestLikeTheEngine) {
  constexpr std::size_t B = MD5FileBlockSize;
  // Covers an empty file, a last read just short of a block, and one byte or a few bytes left over
  // after whole blocks.
  for (std::size_t size : std::vector<std::size_t>{0, 1, 99, B - 1, B + 1, 3 * B + 17}) {
    drive_.WriteFile("F.BIN", Bytes(size));
    EXPECT_EQ(MD5OfFile("F.BIN"), DigestOf(Bytes(size))) << size;
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(MD5FileTest, AMissingFileIsErrorWithOneBox) {
  EXPECT_EQ(MD5OfFile("GONE.BIN"), "ERROR");
  EXPECT_EQ(boxes_.Texts(), std::vector<std::string>{ErrorCodeText(dos::ERROR_FILE_NOT_FOUND) + "\rGONE.BIN"});
  EXPECT_EQ(beeps_.beeps, 1);
}

struct FaultCase {
  const char* what;
  FaultyFileSystem::Op op;
  int code;
};

class MD5FileFaults : public MD5FileTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(MD5FileFaults, GiveErrorWithTheRealCode) {
  drive_.WriteFile("BAD.BIN", Bytes(3 * MD5FileBlockSize));
  FaultyFileSystem faults;
  if (GetParam().op == FaultyFileSystem::Op::Read)
    faults.LimitReads("BAD.BIN", MD5FileBlockSize, GetParam().code);
  else
    faults.Fail(GetParam().op, "BAD.BIN", GetParam().code);
  // The file is digested twice, by the engine directly and by name, and each pass shows its own
  // box. That is why two equal texts are expected below.
  TMD5 engine;
  DigestFile(engine, "BAD.BIN");
  EXPECT_TRUE(engine.Error);
  EXPECT_EQ(MD5OfFile("BAD.BIN"), "ERROR");
  EXPECT_EQ(boxes_.Texts(), std::vector<std::string>(2, ErrorCodeText(GetParam().code) + "\rBAD.BIN"));
  EXPECT_EQ(faults.OpenHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Digest, MD5FileFaults,
                         testing::Values(FaultCase{"Open", FaultyFileSystem::Op::Open, dos::ERROR_ACCESS_DENIED},
                                         FaultCase{"Read", FaultyFileSystem::Op::Read, dos::ERROR_READ_FAULT}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

// Only what is not there is "not found"; a pipe is there and refused.
TEST_F(MD5FileTest, APipeGivesTheCodeOfItsRefusalAndAMissingFileCodeTwo) {
  // A plain blocking open of a pipe without a writer would hang, so the refusal has to come
  // without waiting for one.
  ASSERT_EQ(mkfifo(drive_.Linux("PIPE.BIN").c_str(), 0600), 0);
  for (const char* name : {"PIPE.BIN", "MISSING.BIN", "NOFOLDER\\MISSING.BIN"}) EXPECT_EQ(MD5OfFile(name), "ERROR");
  EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{ErrorCodeText(dos::ERROR_ACCESS_DENIED) + "\rPIPE.BIN",
                                                       ErrorCodeText(dos::ERROR_FILE_NOT_FOUND) + "\rMISSING.BIN",
                                                       ErrorCodeText(dos::ERROR_FILE_NOT_FOUND) +
                                                           "\rNOFOLDER\\MISSING.BIN"}));
}

TEST_F(MD5FileTest, AFolderIsError) {
  drive_.WriteFile("DIR/inside", "x");
  EXPECT_EQ(MD5OfFile("DIR"), "ERROR");
  EXPECT_EQ(boxes_.shown.size(), 1u);
}

TEST_F(MD5FileTest, ACancelAlreadySetStillDigestsTheFirstBlock) {
  const std::string bytes = Bytes(3 * MD5FileBlockSize);
  drive_.WriteFile("THREE.BIN", bytes);
  // The flag is set before the digest starts and is looked at only after a block has gone in. The
  // result is a valid digest of part of the file with Error unset, so a caller must check for the
  // cancel itself.
  MD5CancelRequested = 1;
  TMD5 byFlag;
  DigestFile(byFlag, "THREE.BIN");
  EXPECT_FALSE(byFlag.Error);
  EXPECT_EQ(byFlag.DigestText(), DigestOf(bytes.substr(0, MD5FileBlockSize)));

  // Cleared so that the second half is stopped by the progress object alone.
  MD5CancelRequested = 0;
  Positions progress;
  progress.cancel = true;
  TMD5 byProgress;
  DigestFile(byProgress, "THREE.BIN", progress);
  EXPECT_EQ(byProgress.DigestText(), DigestOf(bytes.substr(0, MD5FileBlockSize)));
  EXPECT_EQ(progress.seen, std::vector<std::int32_t>{0});
}

}  // namespace
