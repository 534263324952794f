/*
 * Runs ReadOptionFile and SaveOptionFile on real files of a temporary drive and checks the bytes
 * left on disk, the message boxes shown and whether the program halted. The fixture points
 * ProgramDir at a folder there, answers boxes through a modal driver and turns a halt into an
 * exception that Halted catches. OptionRecord is the global that both operations work on, so tests
 * set or clear it before a call and compare its encoded form with the file. The later tests vary
 * ProgramDir, file rights and XDG_CONFIG_HOME to see whether the settings live beside the program
 * or in the user's folder.
 */
#include "settings/option_file.h"
#include "base/run_state.h"
#include "support/bind_mount.h"
#include "support/faulty_file_system.h"
#include "support/fixed_clock.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/fonts.h"
#include "platform/ui/modal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Op = FaultyFileSystem::Op;

// One message box as the driver saw it. The defaulted comparison lets a test check a whole list of
// boxes at once, their order and number included.
struct Box {
  ui::BoxKind kind;
  std::string text;
  bool operator==(const Box&) const = default;
};

// Lets GoogleTest print a readable box when two lists differ; the kind is shown as its number.
std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << static_cast<int>(box.kind) << " \"" << box.text << '"';
}

constexpr const char* kFile = "PROG\\OptionFile.OPT";
constexpr const char* kCreated = "New Option File created successfuly";
const std::string kSizeQuestion =
    "The size of the option file is invalid, maybe it belongs to a diffrent version of TARVELO.\r"
    "Delete the old and create a new one ?";

// The record as the file should hold it, for comparing with what was read from the drive.
std::string Bytes(const TOptionRecord& record) {
  const TOptionBytes bytes = EncodeOptionRecord(record);
  return std::string(bytes.begin(), bytes.end());
}

// The array starts as zeros and the copy stops at the shorter length, so a short text is filled up
// with zeros and a long one is cut.
TOptionRecord RecordOf(const std::string& text) {
  TOptionBytes bytes{};
  std::copy_n(text.begin(), std::min(text.size(), bytes.size()), bytes.begin());
  return DecodeOptionRecord(bytes);
}

// What the catalog offers when a record's face is unknown or its size unusable. The expected
// values "System Proportional" and 10 in the tests below come from here.
ui::TFont DefaultFont() {
  ui::TFont font;
  font.FaceName = "System Proportional";
  font.PointSize = 10;
  font.Attributes = ui::FontBold;
  return font;
}

// A program folder on a temporary drive, a fixed font catalog, halts that
// throw, and every message box recorded and answered with `answer`
// (confirmations) or OK.
class OptionFileTest : public ProgramTest {
 protected:
  void SetUp() override {
    // Makes the PROG folder exist without an option file in it, so that a read with nothing else
    // prepared is a first start.
    drive_.WriteFile("PROG/keep", "");
    ProgramDir = drive_.Os2("PROG\\");
    ui::SetFontCatalog(&fonts_);
  }

  void WriteOptionFile(const std::string& bytes) { drive_.WriteFile(kFile, bytes); }
  std::string FileBytes() const { return drive_.ReadFile(kFile); }
  // Looks for the temporary file that a save writes beside the option file before replacing it; it
  // must be gone after success and after failure.
  bool LeftoverFiles() const { return drive_.Exists("PROG/OptionFile.OPT.new"); }
  std::string Path() const { return drive_.Os2(kFile); }

  // Runs the operation; true when it ended in a halt with exit code 0.
  bool Halted(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const HaltCalled& halt) {
      // A halt with another exit code still returns true, but marks the test as failed here.
      EXPECT_EQ(halt.exitCode, 0);
      return true;
    }
    return false;
  }

  ui::FixedFontCatalog fonts_{{{"Helv", 8, 8, 8, false}, {"Times New Roman", 1, 200, 12, true}}, DefaultFont()};
  TempDrive drive_;
  RecordingHalt halt_;
  std::vector<Box> boxes_;
  // Read when a box is shown, not when the driver is built, so a test can still change it in its
  // body.
  int answer_ = ui::cmYes;
  // Declared last, so it is destroyed before boxes_ and answer_, which its callback uses. A modal
  // window that is not a message box fails the test.
  ui::ScopedModalDriver driver_{[this](ui::ModalShowing& showing) {
    EXPECT_EQ(showing.kind, ui::ModalShowing::Kind::MessageBox);
    boxes_.push_back({showing.boxKind, showing.text});
    return showing.boxKind == ui::BoxKind::Confirmation ? answer_ : static_cast<int>(ui::cmOK);
  }};
};

TEST_F(OptionFileTest, FirstStartWritesTheDefaultsAndReadsThem) {
  ASSERT_FALSE(Halted(ReadOptionFile));

  const std::string bytes = FileBytes();
  // The fixed size of the format: the wrong-size tests below use 2849, one byte less.
  ASSERT_EQ(bytes.size(), 2850u);
  EXPECT_EQ(bytes[0x000], 0);
  EXPECT_EQ(bytes[0x002], 1);
  // A text field begins with its length: 0x21 is 33, the number of characters that follow, so 34
  // bytes are compared.
  EXPECT_EQ(bytes.substr(0x004, 34), "\x21Tarvelo All Files checked 100% OK");
  // Two-byte numbers with the low byte first: 0x8A + 256 * 0x01 = 394, and 0x56 + 256 * 0x02 =
  // 598.
  EXPECT_EQ(bytes.substr(0x109, 4), std::string("\x8A\x01\x56\x02", 4));  // 394 and 598
  EXPECT_EQ(bytes[0x90D], 1);
  EXPECT_EQ(bytes[0x910], 1);
  // The length 4 is given because the text holds zero bytes; without it the string would end after
  // 0x1E. The field is the number 30 in four bytes.
  EXPECT_EQ(bytes.substr(0xA12, 4), std::string("\x1E\0\0\0", 4));
  EXPECT_EQ(bytes[0xB1E], 1);
  EXPECT_EQ(bytes[0xB20], 1);
  // Length byte 0x13 is 19, then the 19 characters of the face, then one zero byte from the unused
  // rest of the field: 21 in all.
  EXPECT_EQ(bytes.substr(0xA16, 21), std::string("\x13System Proportional\0", 21));
  // Size 10 and attribute bits 16, both taken from the catalog's default font. They start 256
  // bytes after the face field, at 0xA16 + 0x100 = 0xB16.
  EXPECT_EQ(bytes.substr(0xB16, 8), std::string("\x0A\0\0\0\x10\0\0\0", 8));
  // Memory and disk must agree in every byte, which covers the offsets not checked one by one
  // above.
  EXPECT_EQ(bytes, Bytes(OptionRecord));
  EXPECT_EQ(boxes_, (std::vector<Box>{{ui::BoxKind::Information, kCreated}}));
  EXPECT_FALSE(LeftoverFiles());
  ASSERT_TRUE(ProgramFont.has_value());
  EXPECT_EQ(ProgramFont->FaceName, "System Proportional");
  EXPECT_EQ(ProgramFont->PointSize, 10);
  EXPECT_EQ(ProgramFont->Attributes, ui::FontBold);
}

struct FontCase {
  const char* name;
  std::string face;
  std::int32_t size;
  std::uint32_t attributes;
  std::string expectedFace;
  int expectedSize;
};
void PrintTo(const FontCase& c, std::ostream* out) { *out << c.name; }

// The fixture is not a parameterized one itself, so the parameter comes in through a second base
// class. The wrong-size, fault and moved-settings suites do the same.
class OptionFileFont : public OptionFileTest, public testing::WithParamInterface<FontCase> {};

TEST_P(OptionFileFont, ProgramFontComesFromTheRecord) {
  const auto& c = GetParam();
  TOptionRecord record;
  record.ProgramFontName = c.face;
  record.ProgramFontSize = c.size;
  record.ProgramFontAttributes = c.attributes;
  WriteOptionFile(Bytes(record));
  ASSERT_FALSE(Halted(ReadOptionFile));
  ASSERT_TRUE(ProgramFont.has_value());
  EXPECT_EQ(ProgramFont->FaceName, c.expectedFace);
  EXPECT_EQ(ProgramFont->PointSize, c.expectedSize);
  // The bits come from the record in every case, even where face or size is replaced. For
  // "Helv.Bold" with FontUnderscore the suffix is dropped from the face and gives no bold bit.
  EXPECT_EQ(ProgramFont->Attributes, c.attributes);
}

// Face and size are judged apart. Times New Roman at 72 is kept as it is; at 73 the face stays and
// the size becomes 10, that of the default font. Zero and negative sizes go the same way, while an
// unknown face keeps a usable size such as 9.
INSTANTIATE_TEST_SUITE_P(
    Faces, OptionFileFont,
    testing::Values(FontCase{"Known", "Times New Roman", 14, ui::FontItalic, "Times New Roman", 14},
                    FontCase{"AttributesReplaced", "Helv.Bold", 8, ui::FontUnderscore, "Helv", 8},
                    // a record from another machine: the default face at the record's size
                    FontCase{"UnknownFace", "Warpsans", 9, ui::FontStrikeOut, "System Proportional", 9},
                    FontCase{"NoSize", "Helv", 0, 0, "Helv", 10},
                    FontCase{"ZeroRecord", "", 0, 0, "System Proportional", 10},
                    FontCase{"NegativeSize", "Helv", -8, 0, "Helv", 10},
                    // sizes the windows cannot show usably
                    FontCase{"LargestUsableSize", "Times New Roman", 72, 0, "Times New Roman", 72},
                    FontCase{"TooLarge", "Times New Roman", 73, 0, "Times New Roman", 10},
                    FontCase{"Huge", "Helv", 100000, 0, "Helv", 10},
                    FontCase{"LargestNumber", "Helv", 2147483647, 0, "Helv", 10}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(OptionFileTest, EveryFieldIsReadAndSavedBack) {
  TOptionRecord record;
  SetDefaultOptions();
  // The global keeps the defaults while the file gets the changed copy, so a changed field that
  // the read missed would show as a difference.
  record = OptionRecord;
  record.CreateDirMessage = record.SaveWindowPos = record.ShowStatistic = record.SoundEnabled = true;
  record.DirMessage = "ALL OK";
  record.IconCX = 32;
  record.IconCY = 40;
  record.SoundPathIndex = 2;
  record.ProgressHeight = 500;
  record.ProgressWidth = 700;
  record.WaveBadFile = "C:\\SND\\BAD.WAV";
  record.SoundPaths[3] = "C:\\SND";
  record.TimerPath = "C:\\LISTS";
  record.TimerMinutes = 90;
  record.ProgramFontName = "Helv";
  record.ProgramFontSize = 12;
  record.ProgramFontAttributes = 16;
  record.ErrorMode = 3;
  record.DisableStopTimer = true;
  WriteOptionFile(Bytes(record));

  ASSERT_FALSE(Halted(ReadOptionFile));
  EXPECT_EQ(OptionRecord, record);
  EXPECT_TRUE(boxes_.empty());

  // One field changes after the read; the comparison below then shows that the save wrote this
  // change and left the other fields alone.
  OptionRecord.IgnoreSfvComments = true;
  ASSERT_FALSE(Halted(SaveOptionFile));
  record.IgnoreSfvComments = true;
  EXPECT_EQ(FileBytes(), Bytes(record));
  EXPECT_FALSE(LeftoverFiles());
}

// Saved at the link's target, beside a file of the temporary's name that stays as it is.
TEST_F(OptionFileTest, ALinkedOptionFileIsSavedAtItsTargetWithItsBits) {
  TOptionRecord record;
  SetDefaultOptions();
  record = OptionRecord;
  drive_.WriteFile("REAL/options.opt", Bytes(record));
  drive_.WriteFile("REAL/options.opt.new", "the user's own file");
  // Bits that a newly created file would not normally have, so a save that lost them would be
  // noticed.
  ASSERT_EQ(chmod(drive_.Linux("REAL/options.opt").c_str(), 0600), 0);
  // A relative target is resolved from the folder of the link, PROG, so the leading ".." leads to
  // the root of the drive.
  ASSERT_EQ(symlink("../REAL/options.opt", drive_.Linux(kFile).c_str()), 0);
  ASSERT_FALSE(Halted(ReadOptionFile));
  OptionRecord.TimerMinutes = 77;
  ASSERT_FALSE(Halted(SaveOptionFile));
  record.TimerMinutes = 77;
  EXPECT_TRUE(boxes_.empty());
  struct stat st {};
  // lstat looks at the link itself. A save that put a regular file in place of the link would fail
  // the next check, though the content might be right.
  ASSERT_EQ(lstat(drive_.Linux(kFile).c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(drive_.ReadFile("REAL/options.opt"), Bytes(record));
  EXPECT_EQ(drive_.ReadFile("REAL/options.opt.new"), "the user's own file");
  ASSERT_EQ(stat(drive_.Linux("REAL/options.opt").c_str(), &st), 0);
  // The mask removes the file type and leaves the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(OptionFileTest, ExactSizeFileIsReadWhateverItHolds) {
  // The size is the one condition for being read without a question. A zero length byte gives an
  // empty DirMessage, and the zeros give ErrorMode 0.
  WriteOptionFile(std::string(2850, '\0'));
  ASSERT_FALSE(Halted(ReadOptionFile));
  EXPECT_EQ(OptionRecord.ErrorMode, 0);
  EXPECT_EQ(OptionRecord.DirMessage, "");
  EXPECT_TRUE(boxes_.empty());
}

struct WrongSizeCase {
  const char* name;
  int answer;
  bool halts;
  std::vector<Box> boxes;
  bool replaced;
};
void PrintTo(const WrongSizeCase& c, std::ostream* out) { *out << c.name; }

class OptionFileWrongSize : public OptionFileTest, public testing::WithParamInterface<WrongSizeCase> {};

TEST_P(OptionFileWrongSize, IsOfferedForReplacement) {
  const auto& c = GetParam();
  const std::string old(2849, '\x07');
  WriteOptionFile(old);
  answer_ = c.answer;

  EXPECT_EQ(Halted(ReadOptionFile), c.halts);
  // The question comes first for each answer; the case lists just the boxes that follow it.
  std::vector<Box> expected{{ui::BoxKind::Confirmation, kSizeQuestion}};
  expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
  EXPECT_EQ(boxes_, expected);
  if (c.replaced) {
    // Overwrites OptionRecord to get the expected bytes, so nothing after this can check what the
    // read had put there.
    SetDefaultOptions();
    EXPECT_EQ(FileBytes(), Bytes(OptionRecord));
  } else {
    EXPECT_EQ(FileBytes(), old);
  }
}

// Yes writes a new file with the defaults and goes on. No and Closed both halt and leave the 2849
// old bytes in place, but with different boxes.
INSTANTIATE_TEST_SUITE_P(
    Answers, OptionFileWrongSize,
    testing::Values(
        WrongSizeCase{"Yes", ui::cmYes, false, {{ui::BoxKind::Information, kCreated}}, true},
        WrongSizeCase{"No", ui::cmNo, true,
                      {{ui::BoxKind::Information, "Program cannot continue without a valid option file."}}, false},
        // Closed: the file is read as it stands, and is too short.
        WrongSizeCase{"Closed", ui::cmCancel, true,
                      {{ui::BoxKind::Error, "Error during Reading Option File\rError Code : 38"}}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FaultCase {
  const char* name;
  bool fileExists;
  // Gets the path when the test runs, because the temporary drive does not exist yet when the
  // table is built.
  std::function<void(FaultyFileSystem&, const std::string& file)> inject;
  std::function<void()> operation;
  std::string message;
  bool halts;
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class OptionFileFault : public OptionFileTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(OptionFileFault, ShowsItsMessageAndKeepsTheOldFile) {
  const auto& c = GetParam();
  TOptionRecord old;
  old.DirMessage = "MINE";
  old.TimerMinutes = 7;
  // Read before any fault is set, so that a save case starts from a file that was loaded normally.
  if (c.fileExists) {
    WriteOptionFile(Bytes(old));
    ASSERT_FALSE(Halted(ReadOptionFile));
  }
  // Memory now holds 8 and the file 7: a failed save that still reached the old file would change
  // the bytes compared below.
  OptionRecord.TimerMinutes = 8;

  bool halted = false;
  {
    // Lives just for this block, so the checks after it see the drive without faults.
    FaultyFileSystem faults;
    c.inject(faults, Path());
    halted = Halted(c.operation);
    // The halt leaves the operation by an exception, yet a handle opened before it must have been
    // closed.
    EXPECT_EQ(faults.OpenHandles(), 0);
  }
  EXPECT_EQ(halted, c.halts);
  EXPECT_EQ(boxes_, (std::vector<Box>{{ui::BoxKind::Error, c.message}}));
  EXPECT_FALSE(LeftoverFiles());
  if (c.fileExists) {
    EXPECT_EQ(FileBytes(), Bytes(old));
  } else {
    EXPECT_FALSE(drive_.Exists(kFile));
  }
}

// The name of the temporary file. A fault set on it strikes the new file, while one on the plain
// name strikes the existing option file.
const auto kNew = [](const std::string& file) { return file + ".new"; };

// The rows without a file reach the creation inside ReadOptionFile; the Save rows first load a
// file and then fail at one step each: open, write, flush, close or replace. The limits of 100 and
// 1000 bytes lie below 2850, so reading or writing breaks off inside the record. Running out of
// room gives code 112, the same as ERROR_DISK_FULL in the flush case.
INSTANTIATE_TEST_SUITE_P(
    Faults, OptionFileFault,
    testing::Values(
        FaultCase{"CreateFails", false,
                  [](auto& f, auto& file) { f.Fail(Op::Open, kNew(file), dos::ERROR_ACCESS_DENIED); },
                  ReadOptionFile, "Unable to create OPTIONFILE\rError Code : 5", true},
        FaultCase{"CreateWriteFails", false, [](auto& f, auto& file) { f.LimitWrites(kNew(file), 100); },
                  ReadOptionFile, "Unable to write into OPTIONFILE\rError Code : 112", true},
        FaultCase{"CreateCloseFails", false,
                  [](auto& f, auto& file) { f.Fail(Op::Close, kNew(file), dos::ERROR_READ_FAULT); },
                  ReadOptionFile, "Error on closing OPTIONFILE\rError Code : 158", true},
        FaultCase{"ReadFails", true,
                  [](auto& f, auto& file) { f.LimitReads(file, 1000, dos::ERROR_READ_FAULT); },
                  ReadOptionFile, "Error during Reading Option File\rError Code : 158", true},
        FaultCase{"ReadCloseFails", true,
                  [](auto& f, auto& file) { f.Fail(Op::Close, file, dos::ERROR_INVALID_HANDLE); },
                  ReadOptionFile, "Error on closing Option File \rErrorcode : 6", true},
        FaultCase{"SaveCreateFails", true,
                  [](auto& f, auto& file) { f.Fail(Op::Open, kNew(file), dos::ERROR_ACCESS_DENIED); },
                  SaveOptionFile, "Error on creating Option File\rError Code : 5", true},
        FaultCase{"SaveWriteFails", true, [](auto& f, auto& file) { f.LimitWrites(kNew(file), 1000); },
                  SaveOptionFile, "Error during SAVING Option File\rError Code : 112", true},
        FaultCase{"SaveFlushFails", true,
                  [](auto& f, auto& file) { f.Fail(Op::Flush, kNew(file), dos::ERROR_DISK_FULL); },
                  SaveOptionFile, "Error during SAVING Option File\rError Code : 112", true},
        FaultCase{"SaveCloseFails", true,
                  [](auto& f, auto& file) { f.Fail(Op::Close, kNew(file), dos::ERROR_READ_FAULT); },
                  SaveOptionFile, "Error during closing for SAVING of Option File\rError Code : 158", true},
        FaultCase{"SaveReplaceFails", true,
                  [](auto& f, auto& file) { f.Fail(Op::Replace, file, dos::ERROR_ACCESS_DENIED); },
                  SaveOptionFile, "Error during SAVING Option File\rError Code : 5", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(OptionFileTest, UnopenableFileGoesOnWithDefaultsAndIsNeverOverwritten) {
  TOptionRecord mine;
  mine.DirMessage = "MINE";
  WriteOptionFile(Bytes(mine));
  {
    FaultyFileSystem faults;
    faults.Fail(Op::Open, Path(), dos::ERROR_ACCESS_DENIED);
    ASSERT_FALSE(Halted(ReadOptionFile));
  }
  EXPECT_EQ(boxes_, (std::vector<Box>{{ui::BoxKind::Error, "Unable to open Option File\rError Code : 5"}}));
  EXPECT_FALSE(ProgramFont.has_value());
  // Copied first, because SetDefaultOptions overwrites the very global that is to be compared.
  const TOptionRecord inMemory = OptionRecord;
  SetDefaultOptions();
  EXPECT_EQ(inMemory, OptionRecord);
  // While this is true, the save below ends without a halt and without touching the file.
  // Otherwise the defaults in memory would replace the user's settings.
  EXPECT_TRUE(OptionFileKept());

  OptionRecord.SoundEnabled = true;  // the settings changed something; the exit saves
  ASSERT_FALSE(Halted(SaveOptionFile));
  EXPECT_EQ(FileBytes(), Bytes(mine));
  EXPECT_FALSE(LeftoverFiles());

  // Once the file reads again, saving works again.
  ASSERT_FALSE(Halted(ReadOptionFile));
  OptionRecord.TimerMinutes = 45;
  ASSERT_FALSE(Halted(SaveOptionFile));
  // The expected bytes are the user's own record with 45 minutes. The second read had therefore
  // replaced the defaults in memory, along with the SoundEnabled change made to them.
  mine.TimerMinutes = 45;
  EXPECT_EQ(FileBytes(), Bytes(mine));
}

}  // namespace

namespace {

// A variable of the environment set for the lifetime of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv runs, since the pointer from getenv may no longer be
    // valid afterwards.
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed again, not left as an empty one.
  ~ScopedEnv() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }
  // A copy would restore the old value twice, the first time while the other object is still in
  // use.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Kept as a pointer and used again in the destructor, so the name must outlive the object; the
  // tests pass literals.
  const char* name_;
  std::optional<std::string> before_;
};

// A folder that takes no new files for the lifetime of the object: its bits,
// and for root (whom the bits do not stop) a read-only mount of itself.
class ReadOnlyFolder {
 public:
  // Members are initialized in the order of their declaration: the write bits go first and the
  // mount follows. The other way round, a read-only mount would refuse the chmod.
  explicit ReadOnlyFolder(const std::string& path) : path_(path), bits_(chmod(path.c_str(), 0555) == 0), mount_(path, path, geteuid() == 0) {}
  ~ReadOnlyFolder() { chmod(path_.c_str(), 0755); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  // Asks the system whether the folder can be written instead of relying on the steps above. Tests
  // skip themselves when it still can, as neither step may work in a given environment.
  bool Made() const { return access(path_.c_str(), W_OK) != 0; }

 private:
  std::string path_;
  bool bits_;
  BindMount mount_;
};

// An installed program: its folder takes no new files, so the settings live
// in the user's configuration folder.
TEST_F(OptionFileTest, AProgramFolderThatCannotBeWrittenKeepsTheSettingsInTheUsersFolder) {
  const ReadOnlyFolder program(drive_.Linux("PROG"));
  if (!program.Made()) GTEST_SKIP() << "the folder stays writable here";
  const ScopedEnv config("XDG_CONFIG_HOME", drive_.Linux("CONF"));

  ASSERT_FALSE(Halted(ReadOptionFile));
  OptionRecord.TimerMinutes = 7;
  // Not wrapped in Halted: a halt would leave the test as an exception and fail it.
  SaveOptionFile();

  EXPECT_FALSE(drive_.Exists("PROG/OptionFile.OPT"));
  ASSERT_TRUE(drive_.Exists("CONF/tarvelo/OptionFile.OPT"));
  EXPECT_EQ(drive_.ReadFile("CONF/tarvelo/OptionFile.OPT"), Bytes(OptionRecord));
}

// Root can write /usr/bin, yet an installed program's settings belong to the
// user; a program run from its build folder keeps them beside itself.
TEST_F(OptionFileTest, AnInstalledProgramKeepsTheSettingsInTheUsersFolderEvenWhereItCouldWriteItsOwn) {
  const ScopedEnv config("XDG_CONFIG_HOME", drive_.Linux("CONF"));
  drive_.WriteFile("usr/bin/keep", "");
  // The folder exists and can be written, so it is the place, usr\bin, that has to send the
  // settings to the user's folder.
  ProgramDir = drive_.Os2("usr\\bin\\");

  ASSERT_FALSE(Halted(ReadOptionFile));
  SaveOptionFile();

  EXPECT_FALSE(drive_.Exists("usr/bin/OptionFile.OPT"));
  EXPECT_TRUE(drive_.Exists("CONF/tarvelo/OptionFile.OPT"));
}

// A program kept in ~/bin: the settings beside it are used when they can be
// saved again, installed or not; otherwise they live in the user's folder,
// which starts from them.
TEST_F(OptionFileTest, AWritableOptionFileBesideAnInstalledProgramIsUsed) {
  struct Case {
    const char* name;
    mode_t bits;
    bool beside;
  } cases[] = {
      {"writable", 0644, true},
      {"read-only", 0444, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own configuration and home folder, so the second does not find files saved
    // by the first.
    const ScopedEnv config("XDG_CONFIG_HOME", drive_.Linux(std::string("CONF-") + c.name));
    ProgramDir = drive_.Os2(std::string("home\\") + c.name + "\\bin\\");
    const std::string beside = std::string("home/") + c.name + "/bin/OptionFile.OPT";
    SetDefaultOptions();
    TOptionRecord mine = OptionRecord;
    mine.TimerMinutes = 7;
    drive_.WriteFile(beside, Bytes(mine));
    ASSERT_EQ(chmod(drive_.Linux(beside).c_str(), c.bits), 0);
    // Cleared, so that the 7 expected after the read can come from nowhere but the file.
    OptionRecord = TOptionRecord{};

    ASSERT_FALSE(Halted(ReadOptionFile));
    EXPECT_EQ(OptionRecord.TimerMinutes, 7);
    OptionRecord.TimerMinutes = 9;
    ASSERT_FALSE(Halted(SaveOptionFile));

    const std::string saved = Bytes(OptionRecord);
    // Where the file beside the program is in use it takes the 9; where it is read-only it keeps
    // the 7, and the 9 must be in the user's file.
    mine.TimerMinutes = c.beside ? 9 : 7;
    EXPECT_TRUE(drive_.ReadFile(beside) == Bytes(mine)) << "the file beside the program";
    const std::string users = std::string("CONF-") + c.name + "/tarvelo/OptionFile.OPT";
    // The two places exclude each other: a user's file beside a usable one would be as wrong as
    // none beside a read-only one.
    ASSERT_EQ(drive_.Exists(users), !c.beside);
    if (!c.beside) {
      EXPECT_TRUE(drive_.ReadFile(users) == saved) << "the user's file";
    }
  }
  EXPECT_TRUE(boxes_.empty());
}

// The case: a copy of the settings kept on a read-only mount beside
// the program. The user's folder starts from it, silently, and takes the saves.
TEST_F(OptionFileTest, SettingsBesideAReadOnlyProgramFolderComeAlongIntoTheUsersFolder) {
  SetDefaultOptions();
  TOptionRecord mine = OptionRecord;
  mine.DirMessage = "MINE";
  mine.TimerMinutes = 7;
  // Written before the folder is closed to new files below.
  WriteOptionFile(Bytes(mine));
  OptionRecord = TOptionRecord{};
  const ReadOnlyFolder program(drive_.Linux("PROG"));
  if (!program.Made()) GTEST_SKIP() << "the folder stays writable here";
  const ScopedEnv config("XDG_CONFIG_HOME", drive_.Linux("CONF"));

  ASSERT_FALSE(Halted(ReadOptionFile));
  EXPECT_EQ(OptionRecord, mine);
  EXPECT_TRUE(boxes_.empty());
  // The copy is there after the read alone, before anything was saved.
  EXPECT_TRUE(drive_.ReadFile("CONF/tarvelo/OptionFile.OPT") == Bytes(mine));

  OptionRecord.TimerMinutes = 9;
  ASSERT_FALSE(Halted(SaveOptionFile));
  // Both files exist now, with 9 in the user's folder and 7 beside the program; the user's must
  // win.
  ASSERT_FALSE(Halted(ReadOptionFile));  // the next start
  EXPECT_EQ(OptionRecord.TimerMinutes, 9);
  EXPECT_TRUE(FileBytes() == Bytes(mine)) << "the file beside the program";
  EXPECT_TRUE(boxes_.empty());
}

// What the user's folder starts from when the settings must live there and
// none are there yet. The program is installed and its file beside it is
// read-only, so that the settings move whoever runs the test.
enum class UsersFile { None, Defaults, Beside, Kept };

struct MovedCase {
  const char* name;
  std::optional<std::string> beside;  // the file beside the program
  std::optional<std::string> users;   // the file already in the user's folder
  bool besideUnreadable;
  int answer;
  bool halts;
  std::vector<Box> boxes;
  // Also decides what OptionRecord must hold, since the settings are read from the user's file.
  UsersFile after;
};
void PrintTo(const MovedCase& c, std::ostream* out) { *out << c.name; }

class OptionFileMoved : public OptionFileTest, public testing::WithParamInterface<MovedCase> {
 protected:
  std::string Defaults() {
    SetDefaultOptions();
    const std::string bytes = Bytes(OptionRecord);
    // Leaves an empty record behind, so the read under test cannot pass on defaults that were
    // already in memory.
    OptionRecord = TOptionRecord{};
    return bytes;
  }
};

TEST_P(OptionFileMoved, TheUsersFolderStartsFromAValidFileBesideTheProgram) {
  const auto& c = GetParam();
  const std::string defaults = Defaults();
  const ScopedEnv config("XDG_CONFIG_HOME", drive_.Linux("CONF"));
  const std::string beside = "inst/bin/OptionFile.OPT";
  const std::string users = "CONF/tarvelo/OptionFile.OPT";
  drive_.WriteFile("inst/bin/keep", "");
  ProgramDir = drive_.Os2("inst\\bin\\");
  if (c.beside) {
    drive_.WriteFile(beside, *c.beside);
    ASSERT_EQ(chmod(drive_.Linux(beside).c_str(), 0444), 0);
  }
  if (c.users) drive_.WriteFile(users, *c.users);
  answer_ = c.answer;

  bool halted = false;
  {
    FaultyFileSystem faults;
    // The refusal comes from the fault layer, because file bits would not stop root from opening
    // the file.
    if (c.besideUnreadable) faults.Fail(Op::Open, drive_.Os2(beside), dos::ERROR_ACCESS_DENIED);
    halted = Halted(ReadOptionFile);
  }

  EXPECT_EQ(halted, c.halts);
  EXPECT_EQ(boxes_, c.boxes);
  ASSERT_EQ(drive_.Exists(users), c.after != UsersFile::None);
  if (c.after != UsersFile::None) {
    // A row with Beside must give a file beside the program, and one with Kept a user's file, as
    // the optional is read here without a check.
    const std::string expected =
        c.after == UsersFile::Defaults ? defaults : c.after == UsersFile::Beside ? *c.beside : *c.users;
    EXPECT_TRUE(drive_.ReadFile(users) == expected) << "the user's file";
    if (!c.halts) {
      EXPECT_EQ(OptionRecord, RecordOf(expected)) << "the settings read";
    }
  }
  if (c.beside) {
    // The settings are copied, not moved: the source stays byte for byte in every case, also after
    // a question about its size.
    EXPECT_TRUE(drive_.ReadFile(beside) == *c.beside) << "the file beside the program";
  }
  EXPECT_FALSE(drive_.Exists(users + ".new"));
}

// The minutes tell two such records apart. In UsersFileThere the file beside has 7 and the user's
// 5, and the 5 must remain.
TOptionRecord Mine(std::int32_t minutes) {
  TOptionRecord record;
  record.DirMessage = "MINE";
  record.TimerMinutes = minutes;
  return record;
}

const Box kCreatedBox{ui::BoxKind::Information, kCreated};
// Must stand after kSizeQuestion, which it copies while the globals of this file are being built.
const Box kSizeBox{ui::BoxKind::Confirmation, kSizeQuestion};

// A file beside the program that cannot be opened counts as none: the defaults are written with
// the usual notice. One of the wrong size is asked about first; Yes puts the defaults into the
// user's folder, and No halts with nothing created there.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionFileMoved,
    testing::Values(
        MovedCase{"Valid", Bytes(Mine(7)), {}, false, ui::cmYes, false, {}, UsersFile::Beside},
        // A valid file is copied byte for byte, whatever it holds.
        MovedCase{"AnyContent", std::string(2850, '\x05'), {}, false, ui::cmYes, false, {}, UsersFile::Beside},
        MovedCase{"UsersFileThere", Bytes(Mine(7)), Bytes(Mine(5)), false, ui::cmYes, false, {}, UsersFile::Kept},
        MovedCase{"NoFileBeside", {}, {}, false, ui::cmYes, false, {kCreatedBox}, UsersFile::Defaults},
        MovedCase{"Unreadable", Bytes(Mine(7)), {}, true, ui::cmYes, false, {kCreatedBox}, UsersFile::Defaults},
        MovedCase{"WrongSizeYes", std::string(2849, '\x07'), {}, false, ui::cmYes, false, {kSizeBox, kCreatedBox},
                  UsersFile::Defaults},
        MovedCase{"WrongSizeNo", std::string(2849, '\x07'), {}, false, ui::cmNo, true,
                  {kSizeBox, {ui::BoxKind::Information, "Program cannot continue without a valid option file."}},
                  UsersFile::None}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(OptionFileTest, AProgramInItsBuildFolderKeepsTheSettingsBesideItself) {
  // Set although it should stay unused, so that settings sent to the wrong place would land where
  // the last check looks.
  const ScopedEnv config("XDG_CONFIG_HOME", drive_.Linux("CONF"));

  ASSERT_FALSE(Halted(ReadOptionFile));
  SaveOptionFile();

  EXPECT_TRUE(drive_.Exists("PROG/OptionFile.OPT"));
  EXPECT_FALSE(drive_.Exists("CONF/tarvelo/OptionFile.OPT"));
}

}  // namespace
