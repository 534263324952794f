#pragma once
// The worker of a CRC-32 run: reads every selected file in blocks, computes
// its CRC-32, and decides its status. It touches no window and no part of the
// working data store: it works on a copy of the run's lists taken at its start
// and hands every row, label, progress step, box and the end of the run over
// to the GUI thread.

#include "platform/ui/worker_thread.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

class TForm4;

// The worker's reads. With 32769 bytes the read calls took as long as the
// copying out of the page cache; a quarter MiB still stays in the processor's
// second-level cache for the CRC-32 that follows.
constexpr std::size_t CRCReadBlockSize = 262144;

class TCRCThread : public ui::TThread {
 public:
  explicit TCRCThread(TForm4& form);
  ~TCRCThread() override;

 protected:
  void Execute() override;

 private:
  struct Run;
  std::unique_ptr<Run> run_;
};

// The worker of the current run; nullptr between runs (it is joined and freed
// when its run ends).
extern TCRCThread* CRCThread;
// Set by "Skip File"; the worker takes it back when it skips.
extern std::atomic<std::uint8_t> SkipRequested;
