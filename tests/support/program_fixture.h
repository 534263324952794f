#pragma once
// The program's state, fresh for every test that asks for it, and the program
// root the real program starts from.
//
//   class MyTest : public ProgramTest {};           // fresh globals, no forms
//   TEST_F(MyTest, X) { CreateForms(); InfoDataForm->ShowModal(); ... }
//
// A new global of the program registers its reset beside its definition
// (platform/dos/state_reset.h), so that no test sees what an earlier one left
// behind; a replaceable service of the layer (ui::Replaceable) does so by itself.

#include "program/program_root.h"

#include <gtest/gtest.h>

#include <memory>

// Every global of the program back to its start value (the units' own start
// values included), every replaced service back to the real one.
void ResetProgramState();

// The program root with the program's automatically created forms, for
// fixtures that are no ProgramTest. Leaves the program state alone beyond the
// units' start values.
class ProgramForms {
 public:
  ProgramForms();
  ~ProgramForms();
  ProgramForms(const ProgramForms&) = delete;
  ProgramForms& operator=(const ProgramForms&) = delete;

  TProgramRoot& Root() { return *root_; }

 private:
  std::unique_ptr<TProgramRoot> root_;
};

// A fresh program state before and after the test, and the program root over
// the test binary's application. Forms are made only on demand.
class ProgramTest : public testing::Test {
 protected:
  ProgramTest();
  ~ProgramTest() override;

  // The program's automatically created forms, into their global variables.
  void CreateForms() { root_->CreateForms(); }
  TProgramRoot& Root() { return *root_; }

 private:
  std::unique_ptr<TProgramRoot> root_;
};
