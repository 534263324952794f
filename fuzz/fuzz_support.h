#pragma once
// What every fuzz target needs around the code it feeds: a QApplication on the
// offscreen platform (message boxes are widgets), a fresh temporary folder as
// drive C: made current, beeps that make no sound, halts that throw instead of
// ending the process, and every modal showing answered without a person.

#include "platform/ui/modal.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

// What a halt throws, so that the input ends and the next one can run.
struct Halted : std::runtime_error {
  Halted() : std::runtime_error("halt") {}
};

// Sets the world up once; later calls do nothing.
void Prepare();

// The temporary drive: its letter's root as a drive path ("C:\") and a file
// below it as a drive path and as a Linux path.
std::string DrivePath(const std::string& name);
std::string LinuxPath(const std::string& name);
void WriteFile(const std::string& name, std::string_view bytes);
std::string ReadFile(const std::string& name);
bool Exists(const std::string& name);

// Every modal showing from now on is answered with this result (cmOK at first)
// and counted.
void AnswerModals(int result);
int ModalsShown();

// Stops the fuzzer with a report when an invariant of the code under test is broken.
void Require(bool condition, const char* what);

}  // namespace fuzz
