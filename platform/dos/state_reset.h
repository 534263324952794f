#pragma once
// The program's global state back to its start values, for tests that need a
// fresh program between them. Each unit registers, at namespace scope beside
// its globals, how they go back:
//
//   const dos::StateReset kReset(dos::ResetStage::Program, [] { TimerRunning = 0; });
//
// so that a new global is reset where it is defined, not in a list elsewhere.

#include <cstdint>
#include <functional>

namespace dos {

// The program's state goes back first, while the services a test put in are
// still there (closing the log file goes through the file system), then the
// layer's replaceable services.
enum class ResetStage : std::uint8_t { Program, Services };

class StateReset {
 public:
  StateReset(ResetStage stage, std::function<void()> reset);
  StateReset(const StateReset&) = delete;
  StateReset& operator=(const StateReset&) = delete;
};

// Every registered reset, stage by stage, each stage in the order of registration.
void ResetState();

}  // namespace dos
