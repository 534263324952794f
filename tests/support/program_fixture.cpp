#include "support/program_fixture.h"

#include "base/data_store.h"
#include "base/run_state.h"
#include "base/utilities.h"
#include "checking/checking_window.h"
#include "checking/crc_worker.h"
#include "checking/main_window.h"
#include "checking/md5_window.h"
#include "filebox/directory_form.h"
#include "filebox/drive_table.h"
#include "checking/md5_file_digest.h"
#include "filebox/drive_not_ready_window.h"
#include "filebox/drive_table.h"
#include "filebox/file_open_dialog.h"
#include "lists/comment_memo.h"
#include "platform/dos/clock.h"
#include "platform/dos/drive_devices.h"
#include "platform/dos/file_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/help.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/sound.h"
#include "platform/ui/wave_audio.h"
#include "settings/font_dialog.h"
#include "settings/option_file.h"
#include "settings/settings_notebook.h"

#include <new>

void ResetProgramState() {
  VerifyMode = 0;
  CreateMode = 0;
  CheckFileSize = 0;
  ChecksumMode = 0;
  CommentBlockRead = 0;
  TotalCount = 0;
  GoodCount = 0;
  BadCount = 0;
  StoredNames.Clear();
  ProgramDir.clear();
  CurrentFolder.clear();
  LogEnabled = 0;
  LogFile.Close();
  LogFileName.clear();
  StartFolder.clear();
  ProgramFont.reset();
  DateTimeText = TDateTimeText{};
  FileInfo = TFileInfo{};
  InfoData = TInfoDataStore{};
  // The memo is one object for the whole program, and its read-only mark is
  // never cleared while the program runs: only a new object is fresh.
  CommentMemo.~TCommentMemo();
  new (&CommentMemo) TCommentMemo();
  OptionRecord = TOptionRecord{};
  MD5CancelRequested = 0;
  CurrentDir.clear();
  NotReadyDrive = 0;
  SkipRequested = 0;
  StatusBitmap = ui::TBitmap{};
  ResultRow = -1;
  MD5ComputedDigest.clear();
  MD5ExpectedDigest.clear();
  MD5StatusBitmap = ui::TBitmap{};
  MD5ResultRow = -1;
  DriveTable = {};
  TimerRunning = 0;
  NotebookDlg1 = nullptr;
  FontDialog = nullptr;
  PreviewBitmap = ui::TBitmap{};
  SetTimerModeSwitch(nullptr);
  Form10Folder.clear();
  Form10FileMask = "*.*";
  Form10Icon = ui::TBitmap{};
  // The application's hints as they start: no hint window, the class library's own class.
  ui::FreeHintWindow();
  ui::SetHintWindowClass(nullptr);
  ui::SetHintPosition(1);
  ui::SetHintPenColor(ui::clInfoText);
  ui::SetHintColor(ui::clInfo);

  dos::SetClock(nullptr);
  dos::ResetNationalFormats();
  dos::SetHaltHandler(nullptr);
  dos::SetFileSystem(nullptr);
  dos::SetDriveDevices(nullptr);
  ui::SetSoundOutput(nullptr);
  ui::SetWavePlayer(nullptr);
  ui::SetFontCatalog(nullptr);
  ui::SetHelpViewer(nullptr);
  ui::SetScreenResolutionSource(nullptr);

  GlobalsUnitInit();
}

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
