/*
 * Checks that ResetProgramState puts globals of several layers back to their start values. A table
 * row pairs a function that moves one global away with a test for its start value, and the
 * parameterized test runs reset, change, reset around them. A separate test registers two resets
 * by stage and reads from a shared list the order in which dos::ResetState ran them.
 */
#include "base/run_state.h"
#include "checking/checking_window.h"
#include "filebox/drive_not_ready_window.h"
#include "filebox/file_open_dialog.h"
#include "platform/dos/clock.h"
#include "platform/dos/state_reset.h"
#include "platform/ui/sound.h"
#include "settings/font_dialog.h"
#include "settings/option_file.h"
#include "support/program_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A global of one layer moved away from its start value, and the test of that value.
struct ResetCase {
  const char* name;
  std::function<void()> change;
  std::function<bool()> atStart;
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

// Doubles of two replaceable services; the cases put them in by hand.
struct StillClock : dos::Clock {
  dos::DateTime Now() override { return {}; }
};
struct Silence : ui::SoundOutput {
  void Beep(int, int) override {}
  void Alarm(ui::Alarm) override {}
};
// Put in by address, so the doubles live as long as the program and not just for one case.
StillClock g_clock;
Silence g_sound;

const ResetCase kCases[] = {
    {"ReplacedClock", [] { dos::SetClock(&g_clock); }, [] { return &dos::CurrentClock() != &g_clock; }},
    {"ReplacedSound", [] { ui::SetSoundOutput(&g_sound); }, [] { return &ui::CurrentSoundOutput() != &g_sound; }},
    {"TotalCount", [] { TotalCount = 12; }, [] { return TotalCount == 0; }},
    {"VerifyMode", [] { VerifyMode = 0; }, [] { return VerifyMode == 1; }},
    {"AudioDevice", [] { AudioDevice.SetFileName("C:\\BAD.WAV"); }, [] { return AudioDevice.FileName().empty(); }},
    {"FontDialogStringBase", [] { FontDialogStringBase = 416; }, [] { return FontDialogStringBase == 0; }},
    {"FileDialogPicture", [] { FolderBitmap.SetImage(QImage(4, 4, QImage::Format_RGB32)); },
     [] { return FolderBitmap.Empty(); }},
    {"NotReadyDrive", [] { NotReadyDrive = 'A'; }, [] { return NotReadyDrive == 0; }},
    {"ResultRow", [] { ResultRow = 3; }, [] { return ResultRow == -1; }},
};

class StateResetTest : public testing::TestWithParam<ResetCase> {
 protected:
  // Also runs when the ASSERT below leaves the test body early, so a changed global does not reach
  // the next test.
  ~StateResetTest() override { ResetProgramState(); }
};

TEST_P(StateResetTest, TheProgramStateGoesBackToItsStart) {
  ResetProgramState();
  GetParam().change();
  // Shows that the change took hold; without this, a start test that is true in any state would
  // pass.
  ASSERT_FALSE(GetParam().atStart());
  ResetProgramState();
  EXPECT_TRUE(GetParam().atStart());
}

INSTANTIATE_TEST_SUITE_P(Globals, StateResetTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ResetCase>& testInfo) {
                           return std::string(testInfo.param.name);
                         });

// The order the resets ran in, from two registered in the opposite order.
std::vector<std::string> g_ran;
// Defined after g_ran, which its function appends to: globals of one file are built in the order
// of their definitions.
const dos::StateReset kServiceReset(dos::ResetStage::Services, [] { g_ran.push_back("services"); });
const dos::StateReset kProgramReset(dos::ResetStage::Program, [] { g_ran.push_back("program"); });

TEST(StateResetOrder, TheProgramStateGoesBackBeforeTheServices) {
  // Resets run by earlier tests may have added entries already.
  g_ran.clear();
  dos::ResetState();
  EXPECT_EQ(g_ran, (std::vector<std::string>{"program", "services"}));
}

}  // namespace
