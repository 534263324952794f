// The file dialogs, the wave-audio device, help and the screen cursor.

#include "platform/ui/application.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/help.h"
#include "platform/ui/wave_audio.h"
#include "support/played_sounds.h"

#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QTextBrowser>
#include <QWindow>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

// A filter is a list of pairs, label and pattern, all parted by '|'. The save dialog has two
// pairs, so that a test can choose a type other than the first. ChangeDirDialog1 sets nothing and
// runs on its defaults.
const char* const kDialogs = R"(
object DialogForm: TForm
  object OpenDialog1: TOpenDialog
    Filter = 'Text File|*.TXT'
  end
  object SaveDialog1: TSaveDialog
    FileName = 'MyOwn'
    Filter = 'SFV File|*.SFV|MD5 Text File|*.TXT'
    Title = 'Select either SFV or MD5 for filetype mode'
    OkName = '~Save'
  end
  object ChangeDirDialog1: TChangeDirDialog
  end
end
)";

// Binds no fields; the tests fetch each dialog by name with Find.
struct DialogForm : ui::TForm {
  DialogForm() : TForm("DialogForm") { LoadFromText(kDialogs, "DialogForm.frm"); }
};

TEST(FileDialogs, DriverChoosesFileAndType) {
  DialogForm form;
  auto* save = form.Find<ui::TSaveDialog>("SaveDialog1");
  // The driver answers in place of a person: its function receives what the dialog shows, may
  // change it, and returns the button. It has to exist before Execute is called and stay in scope
  // until that returns.
  ui::ScopedModalDriver driver([](ui::ModalShowing& showing) {
    EXPECT_EQ(showing.kind, ui::ModalShowing::Kind::SaveDialog);
    EXPECT_EQ(showing.caption, "Select either SFV or MD5 for filetype mode");
    EXPECT_EQ(showing.fileName, "MyOwn");
    // Types are counted from 1, so the 2 chosen below means the MD5 entry.
    EXPECT_EQ(showing.filterIndex, 1);
    auto* dialog = static_cast<QFileDialog*>(showing.window);
    // Each pair becomes one Qt filter, with the pattern in brackets after the label.
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"SFV File (*.SFV)", "MD5 Text File (*.TXT)"}));
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "&Save");
    // The choice is written into the showing, and Execute copies it to the dialog's FileName and
    // FilterIndex once cmOK is returned.
    showing.fileName = "C:\\DATA\\NEW.TXT";
    showing.filterIndex = 2;
    return ui::cmOK;
  });
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName, "C:\\DATA\\NEW.TXT");
  EXPECT_EQ(save->FilterIndex, 2);
}

TEST(FileDialogs, CancelLeavesTheDialogAsItWas) {
  DialogForm form;
  struct Case {
    const char* name;
    ui::ModalShowing::Kind kind;
  } cases[] = {
      {"OpenDialog1", ui::ModalShowing::Kind::OpenDialog},
      {"SaveDialog1", ui::ModalShowing::Kind::SaveDialog},
      {"ChangeDirDialog1", ui::ModalShowing::Kind::ChangeDirDialog},
  };
  for (const Case& c : cases) {
    auto* dialog = form.Find<ui::TFileDialog>(c.name);
    const std::string before = dialog->FileName;
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      EXPECT_EQ(showing.kind, c.kind) << c.name;
      // Changed on purpose before cancelling: the new name must not reach the dialog.
      showing.fileName = "C:\\IGNORED";
      return ui::cmCancel;
    });
    EXPECT_FALSE(dialog->Execute()) << c.name;
    EXPECT_EQ(dialog->FileName, before) << c.name;
  }
}

TEST(WaveAudio, PlaysTheFileNameSetLastFromAnyThread) {
  PlayedSounds sounds;
  ui::TWaveAudio device;
  device.SetFileName("C:\\SOUNDS\\BAD.WAV");
  device.Play();
  std::thread worker([&] {
    device.SetFileName("");
    device.Play();
  });
  // Joining first makes sure that the second sound is recorded before the list is read.
  worker.join();
  // An empty file name is handed on like any other and gives an entry of its own.
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"C:\\SOUNDS\\BAD.WAV", ""}));
}

class RecordingHelp final : public ui::HelpViewer {
 public:
  void ShowPanel(int panel) override { panels.push_back(panel); }
  std::vector<int> panels;
};

TEST(Help, PanelsGoToTheViewerInForce) {
  RecordingHelp help;
  // The viewer is a local object and only its address is passed, so the test sets it back to null
  // before the object goes away.
  ui::SetHelpViewer(&help);
  ui::ShowHelpPanel(8);
  ui::ShowHelpPanel(6);
  ui::SetHelpViewer(nullptr);
  EXPECT_EQ(help.panels, (std::vector<int>{8, 6}));
}

TEST(Help, PanelTextComesFromItsPageOrSaysThereIsNone) {
  // An array, not a pointer to a literal, because mkdtemp writes the folder's real name over the
  // X's.
  char folder[] = "/tmp/tarvelo-help-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // The temporary stream closes at the end of the statement, so the page is complete on disk
  // before it is read.
  std::ofstream(std::string(folder) + "/3.html") << "<p>Timer</p>";
  EXPECT_EQ(ui::HelpPanelHtml(folder, 3), "<p>Timer</p>");
  EXPECT_NE(ui::HelpPanelHtml(folder, 4).find("no help for this topic"), std::string::npos);
  std::remove((std::string(folder) + "/3.html").c_str());
  // rmdir removes only an empty folder, so the page has to go first.
  rmdir(folder);
}

// Whether Qt blocks each window for a modal window, as it last said.
class BlockedWindows final : public QObject {
 public:
  // A filter on the application object sees the events of the other objects too, so windows made
  // later need no set-up of their own.
  BlockedWindows() { qApp->installEventFilter(this); }
  ~BlockedWindows() override { qApp->removeEventFilter(this); }
  // A window that was never told anything counts as not blocked.
  bool Blocked(QWidget* window) const { return blocked_.value(window, false); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked_[watched] = true;
    if (event->type() == QEvent::WindowUnblocked) blocked_[watched] = false;
    // Only watches: false lets the event go on to its receiver.
    return false;
  }

 private:
  // The pointers serve as keys and are never dereferenced, so an entry may outlive its window.
  QHash<QObject*, bool> blocked_;
};

// The help window is recognised by its class, a top-level QTextBrowser; null when none is visible.
QWidget* ShownHelpWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QTextBrowser*>(window) && window->isVisible()) return window;
  return nullptr;
}

// Help opened from a modal window (the settings) is in front of it and can be
// used while it is open, whether it was open before or not.
TEST(Help, TheHelpWindowIsUsableOverTheModalWindowThatAskedForIt) {
  ASSERT_TRUE(ui::SetHelpFile("TARVELO.hlp"));
  for (const bool openBefore : {false, true}) {
    if (openBefore) ui::ShowHelpPanel(8);
    BlockedWindows blocked;
    ui::TForm settings("Plain");
    settings.LoadFromText(
        "object Plain: TForm\n Caption = 'Tarvelo - Settings'\n ClientWidth = 300\n ClientHeight = 200\nend\n",
        "Plain.frm");
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      ui::ShowHelpPanel(4);
      QWidget* help = ShownHelpWindow();
      EXPECT_NE(help, nullptr) << openBefore;
      // EXPECT_NE does not stop the function, so this return keeps a missing window from being
      // dereferenced below.
      if (help == nullptr) return ui::cmCancel;
      EXPECT_FALSE(blocked.Blocked(help)) << openBefore;
      // The modal window as transient parent is what keeps help in front of it.
      EXPECT_EQ(help->windowHandle()->transientParent(), showing.window->windowHandle()) << openBefore;
      EXPECT_EQ(help->windowType(), Qt::Dialog) << openBefore;
      return ui::cmCancel;
    });
    settings.ShowModal();
    // Shown from a window that is not modal, it belongs to no window.
    ui::ShowHelpPanel(8);
    ASSERT_NE(ShownHelpWindow(), nullptr);
    EXPECT_EQ(ShownHelpWindow()->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(ShownHelpWindow()->windowType(), Qt::Window);
    ShownHelpWindow()->close();
  }
}

TEST(Cursor, HourglassAndBack) {
  ui::SetScreenCursor(ui::TCursor::HourGlass);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt keeps override cursors on a stack. Asking for the hourglass twice must push only one, or
  // the single Default below would leave the other in force.
  ui::SetScreenCursor(ui::TCursor::HourGlass);
  ui::SetScreenCursor(ui::TCursor::Default);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // one restore for one override
  EXPECT_EQ(ui::ScreenCursor(), ui::TCursor::Default);
}

}  // namespace
