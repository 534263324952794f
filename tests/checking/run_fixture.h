#pragma once
// The program's shared run state, fresh for each test and put back after it:
// the working data store, the counters, the mode flags and the options.

#include "base/data_store.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "settings/option_file.h"

class FreshRunState {
 public:
  FreshRunState() : options_(OptionRecord), font_(ProgramFont) { Reset(); }
  ~FreshRunState() {
    Reset();
    OptionRecord = options_;
    ProgramFont = font_;
  }
  FreshRunState(const FreshRunState&) = delete;
  FreshRunState& operator=(const FreshRunState&) = delete;

 private:
  static void Reset() {
    InfoData.ClearData();
    InfoData.EditChecksum_File_Filename.clear();
    OptionRecord = TOptionRecord{};
    VerifyMode = 1;
    CreateMode = 0;
    CheckFileSize = 0;
    ChecksumMode = 1;
    TotalCount = 0;
    GoodCount = 0;
    BadCount = 0;
    FileInfo = TFileInfo{};
  }
  TOptionRecord options_;
  std::optional<ui::TFont> font_;
};
