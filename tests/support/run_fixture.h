#pragma once
// The program's shared run state, fresh for each test and after it, as a run
// of the main window starts it: verify mode, CRC-32 lists, no size check.

#include "base/data_store.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "settings/option_file.h"
#include "support/program_fixture.h"

class FreshRunState {
 public:
  FreshRunState() {
    ResetProgramState();
    VerifyMode = 1;
    CheckFileSize = 0;
    ChecksumMode = 1;
  }
  ~FreshRunState() { ResetProgramState(); }
  FreshRunState(const FreshRunState&) = delete;
  FreshRunState& operator=(const FreshRunState&) = delete;
};
