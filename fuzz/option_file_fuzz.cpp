// The option file over any bytes: records of exactly 2850 bytes (taken whole)
// and files of other sizes (offered for replacement). The first byte picks
// which, and the answer to the replacement question.

#include "settings/option_file.h"
#include "base/run_state.h"
#include "fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const char kName[] = "OptionFile.OPT";

// True when reading ended in a halt, which Prepare has turned into an exception. Other exceptions
// pass through and stop the fuzzer.
bool ReadHalts() {
  try {
    ReadOptionFile();
  } catch (const fuzz::Halted&) {
    return true;
  }
  return false;
}

// Works out the expected record without the file code. Bytes beyond one record are ignored, and
// missing ones stay zero.
TOptionRecord FromBytes(const std::string& bytes) {
  TOptionBytes record{};
  for (std::size_t i = 0; i < record.size() && i < bytes.size(); ++i) record[i] = static_cast<std::uint8_t>(bytes[i]);
  return DecodeOptionRecord(record);
}

// A record read from the file goes back to it unchanged and reads the same again.
void CheckSavedBack() {
  const TOptionRecord read = OptionRecord;
  fuzz::Require(DecodeOptionRecord(EncodeOptionRecord(read)) == read, "a record survives its encoding");
  SaveOptionFile();
  fuzz::Require(fuzz::ReadFile(kName).size() == OptionRecordSize, "a saved file holds one record");
  // Clearing the record in between proves that the values compared next came from the file.
  OptionRecord = TOptionRecord{};
  fuzz::Require(!ReadHalts() && OptionRecord == read, "a saved record reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  // Points the program at the folder where WriteFile puts the option file.
  ProgramDir = fuzz::DrivePath("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr int kAnswers[] = {ui::cmYes, ui::cmNo, ui::cmCancel};
  // The lowest bit forces the record size and the bits above it pick the answer: 4 gives Cancel
  // with the size left alone, 5 gives Cancel with exactly one record.
  const int answer = kAnswers[(data[0] >> 1) % 3];
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Cuts a longer input and fills a shorter one with zero bytes, so that the whole-record path is
  // reached often.
  if ((data[0] & 1) != 0) bytes.resize(OptionRecordSize);
  fuzz::WriteFile(kName, bytes);
  fuzz::AnswerModals(answer);
  OptionRecord = TOptionRecord{};

  const bool halted = ReadHalts();
  // The chosen answer is meant for the replacement question alone; later showings get OK again.
  fuzz::AnswerModals(ui::cmOK);
  fuzz::Require(!fuzz::Exists(std::string(kName) + ".new"), "no half-written file is left behind");
  if (bytes.size() == OptionRecordSize) {
    fuzz::Require(!halted, "a record of the right size is read without question");
    fuzz::Require(OptionRecord == FromBytes(bytes), "the record is the file's bytes");
    CheckSavedBack();
  } else if (answer == ui::cmYes) {
    fuzz::Require(!halted && fuzz::ReadFile(kName).size() == OptionRecordSize, "a replaced file holds the defaults");
    // No halts whatever the size, and Cancel halts only when the file is shorter than a record.
    // With 2849 bytes Cancel ends the program, with 2851 it takes the first 2850.
    CheckSavedBack();
  } else if (answer == ui::cmNo || bytes.size() < OptionRecordSize) {
    fuzz::Require(halted, "the program cannot go on without a valid option file");
    fuzz::Require(fuzz::ReadFile(kName) == bytes, "a file the program could not use is left as it was");
  } else {
    fuzz::Require(!halted && OptionRecord == FromBytes(bytes), "a longer file gives its first record");
  }
  return 0;
}
