#pragma once
// Test doubles for the clock, the national formats and halt; each puts itself
// in force for its lifetime.

#include "platform/dos/clock.h"

#include <stdexcept>
#include <string>

// A clock that stands still at the moment it is given.
class FixedClock : public dos::Clock {
 public:
  explicit FixedClock(dos::DateTime now = {}) : now_(now) { dos::SetClock(this); }
  ~FixedClock() override { dos::SetClock(nullptr); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

  dos::DateTime Now() override { return now_; }
  void Set(const dos::DateTime& now) { now_ = now; }

 private:
  dos::DateTime now_;
};

// National formats fixed for a test; the user's locale comes back afterwards.
class ScopedNationalFormats {
 public:
  explicit ScopedNationalFormats(const dos::NationalFormats& formats) { dos::SetNationalFormats(formats); }
  ~ScopedNationalFormats() { dos::ResetNationalFormats(); }
  ScopedNationalFormats(const ScopedNationalFormats&) = delete;
  ScopedNationalFormats& operator=(const ScopedNationalFormats&) = delete;
};

// What a halt throws in a test, so that no code after it runs.
struct HaltCalled : std::runtime_error {
  explicit HaltCalled(int code) : std::runtime_error("halt " + std::to_string(code)), exitCode(code) {}
  int exitCode;
};

// Records halts and throws HaltCalled instead of ending the process.
class RecordingHalt : public dos::HaltHandler {
 public:
  RecordingHalt() { dos::SetHaltHandler(this); }
  ~RecordingHalt() override { dos::SetHaltHandler(nullptr); }
  RecordingHalt(const RecordingHalt&) = delete;
  RecordingHalt& operator=(const RecordingHalt&) = delete;

  [[noreturn]] void Halt(int exitCode) override {
    ++calls;
    lastExitCode = exitCode;
    throw HaltCalled(exitCode);
  }

  int calls = 0;
  int lastExitCode = -1;
};
