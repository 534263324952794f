#include "support/program_fixture.h"

#include "platform/dos/state_reset.h"

// Each unit registers the reset of its own globals beside them.
void ResetProgramState() { dos::ResetState(); }

namespace {
int g_argc = 1;
char g_program[] = "tarvelo-test";
char* g_argv[] = {g_program, nullptr};
}  // namespace

ProgramTest::ProgramTest() {
  ResetProgramState();
  root_ = std::make_unique<TProgramRoot>(g_argc, g_argv);
}

ProgramForms::ProgramForms() : root_(std::make_unique<TProgramRoot>(g_argc, g_argv)) { root_->CreateForms(); }

ProgramForms::~ProgramForms() = default;

ProgramTest::~ProgramTest() {
  root_.reset();
  ResetProgramState();
}
