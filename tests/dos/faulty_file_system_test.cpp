#include "support/faulty_file_system.h"

#include "platform/dos/result_codes.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <string>

using namespace dos;
using Op = FaultyFileSystem::Op;

TEST(FaultyFileSystem, FailsTheNamedOperationsOnly) {
  TempDrive c('C');
  c.WriteFile("LIST.SFV", "x");
  c.WriteFile("OTHER", "y");
  FaultyFileSystem faults;
  // The fault is set with a full lower-case path and hit by the relative name LIST.SFV, so paths
  // are compared in full and without case.
  faults.Fail(Op::Open, "c:\\list.sfv", ERROR_ACCESS_DENIED);
  faults.Fail(Op::Replace, "C:\\TARGET", ERROR_WRITE_PROTECT);
  faults.Fail(Op::MakeDir, "", ERROR_NOT_READY);
  File f;
  EXPECT_EQ(f.Open("LIST.SFV"), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(f.Open("OTHER"), NO_ERROR);
  EXPECT_EQ(Replace("C:\\OTHER", "C:\\target"), ERROR_WRITE_PROTECT);  // matched by its target
  EXPECT_TRUE(c.Exists("OTHER"));
  EXPECT_EQ(MakeDir("C:\\ANY"), ERROR_NOT_READY);
  // The refused open counts as a call but leaves no handle: two calls, one handle.
  EXPECT_EQ(faults.Calls(Op::Open), 2);
  EXPECT_EQ(faults.Calls(Op::Open, "C:\\LIST.SFV"), 1);
  EXPECT_EQ(faults.OpenHandles(), 1);
  EXPECT_EQ(f.Close(), NO_ERROR);
  EXPECT_EQ(faults.OpenHandles(), 0);
}

TEST(FaultyFileSystem, WritesFillTheDiskAfterTheLimit) {
  TempDrive c('C');
  FaultyFileSystem faults;
  faults.LimitWrites("C:\\OUT", 5);
  File f;
  ASSERT_EQ(f.Create("C:\\OUT"), NO_ERROR);
  EXPECT_EQ(f.Write("abc"), NO_ERROR);
  // "abc" uses 3 of the 5 bytes, so only "de" still fits. The call writes those two and reports
  // the full disk, and the next write adds nothing.
  EXPECT_EQ(f.Write("defg"), ERROR_DISK_FULL);
  EXPECT_EQ(f.Write("h"), ERROR_DISK_FULL);
  ASSERT_EQ(f.Close(), NO_ERROR);
  EXPECT_EQ(c.ReadFile("OUT"), "abcde");
}

TEST(FaultyFileSystem, ReadsFailAfterTheLimit) {
  TempDrive c('C');
  c.WriteFile("IN", "0123456789");
  FaultyFileSystem faults;
  faults.LimitReads("C:\\IN", 4, ERROR_READ_FAULT);
  File f;
  ASSERT_EQ(f.Open("C:\\IN"), NO_ERROR);
  char buffer[3];
  std::size_t got = 0;
  EXPECT_EQ(f.Read(buffer, 3, got), NO_ERROR);
  EXPECT_EQ(got, 3u);
  // Of the 4 bytes allowed, one is left. A short read succeeds, and only the read after it reports
  // the fault.
  EXPECT_EQ(f.Read(buffer, 3, got), NO_ERROR);
  EXPECT_EQ(got, 1u);
  EXPECT_EQ(f.Read(buffer, 3, got), ERROR_READ_FAULT);
}

TEST(FaultyFileSystem, CloseAndFlushFailuresStillClose) {
  TempDrive c('C');
  FaultyFileSystem faults;
  faults.Fail(Op::Flush, "C:\\F", ERROR_WRITE_PROTECT);
  faults.Fail(Op::Close, "C:\\F", ERROR_DISK_FULL);
  {
    // The block ends f before the handles are counted, so its destructor is covered as well as the
    // failed Close.
    File f;
    ASSERT_EQ(f.Create("C:\\F"), NO_ERROR);
    EXPECT_EQ(f.Flush(), ERROR_WRITE_PROTECT);
    EXPECT_EQ(f.Close(), ERROR_DISK_FULL);
    EXPECT_FALSE(f.IsOpen());
  }
  EXPECT_EQ(faults.OpenHandles(), 0);
}

TEST(FaultyFileSystem, PutsBackTheRealFileSystem) {
  {
    FaultyFileSystem faults;
    EXPECT_EQ(&CurrentFileSystem(), &faults);
  }
  EXPECT_EQ(&CurrentFileSystem(), &RealFileSystem());
}
