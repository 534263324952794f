/*
 * Shows open, save and folder dialogs that speak drive paths to the program and Linux paths to Qt.
 * Execute sets up a QFileDialog from the public fields, offers it to DriveModal, and runs it
 * itself only if that declines. On success the choice is written back to FileName and FilterIndex;
 * a cancelled dialog leaves both as they were.
 */
#include "platform/ui/file_dialogs.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/ui/application.h"
#include "platform/ui/form_description.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_convert.h"

#include <QApplication>
#include <QFileDialog>

namespace ui {
namespace {

// "Text File|*.TXT|All|*.*" as Qt's name filters ("Text File (*.TXT)").
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = ToDisplay(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Takes the parts in pairs and drops a last one without a partner: "Text|*.TXT;*.DOC|All" gives
  // only "Text (*.TXT *.DOC)". Qt separates patterns by spaces, hence the replaced semicolons.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters.append(parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')'));
  return filters;
}

// An empty path stands for the current directory.
QString LinuxFolderOf(const std::string& drivePath) {
  const std::string linux = dos::LinuxPathOf(drivePath.empty() ? dos::CurrentDir() : drivePath);
  return QString::fromStdString(linux);
}

std::string DrivePathOf(const QString& linuxPath) {
  const std::string path = linuxPath.toStdString();
  // A path that the drive map cannot express is returned as the Linux path it was.
  return dos::CurrentDriveMap().ToOs2(path).value_or(path);
}

}  // namespace

TFileDialog::TFileDialog(TForm& owner, Mode mode) : TComponent(owner), mode_(mode) {}
TOpenDialog::TOpenDialog(TForm& owner, TControl*) : TFileDialog(owner, Mode::Open) {}
TSaveDialog::TSaveDialog(TForm& owner, TControl*) : TFileDialog(owner, Mode::Save) {}
TChangeDirDialog::TChangeDirDialog(TForm& owner, TControl*) : TFileDialog(owner, Mode::Folder) {}

bool TFileDialog::Execute() {
  // Qt widgets may be used on the GUI thread only, so a call from another thread runs the whole
  // method there and passes on its answer.
  if (!IsGuiThread()) return OnGuiThread([this] { return Execute(); });
  QFileDialog dialog(QApplication::activeWindow(), ToDisplay(Title));
  dialog.setAcceptMode(mode_ == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(mode_ == Mode::Folder ? QFileDialog::Directory
                     : mode_ == Mode::Open ? QFileDialog::ExistingFile
                                           : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QStringList filters = NameFilters(Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1, so 2 selects filters[1]. A value out of range leaves Qt's own
    // selection.
    if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
  }
  if (!DefaultExt.empty()) dialog.setDefaultSuffix(ToDisplay(DefaultExt));
  if (!OkName.empty()) dialog.setLabelText(QFileDialog::Accept, MnemonicCaption(OkName));

  ModalShowing showing;
  showing.kind = mode_ == Mode::Save ? ModalShowing::Kind::SaveDialog
                 : mode_ == Mode::Open ? ModalShowing::Kind::OpenDialog
                                       : ModalShowing::Kind::ChangeDirDialog;
  showing.caption = Title;
  showing.text = Filter;
  showing.window = &dialog;
  showing.fileName = FileName;
  showing.filterIndex = FilterIndex;
  int answer = cmCancel;
  // When DriveModal returns true it has supplied the answer, and exec is never reached. The
  // results are then taken from showing as they are, without path conversion.
  if (DriveModal(showing, answer)) {
    if (answer != cmOK) return false;
    FileName = showing.fileName;
    FilterIndex = showing.filterIndex;
    return true;
  }

  dialog.setDirectory(LinuxFolderOf(InitialDir));
  // A folder dialog starts in InitialDir alone; FileName is not preselected there.
  if (mode_ != Mode::Folder && !FileName.empty()) dialog.selectFile(ToDisplay(FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = DrivePathOf(dialog.selectedFiles().front());
  // Back to counting from 1. If the selected filter is not in the list, FilterIndex keeps its
  // value.
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) FilterIndex = static_cast<int>(chosen) + 1;
  return true;
}

bool TFileDialog::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Filter") {
    Filter = AsString(value);
  } else if (name == "FilterIndex") {
    FilterIndex = AsInteger(value);
  } else if (name == "FileName" || name == "Directory") {
    // Both names fill one field, so a folder dialog also returns its choice in FileName.
    FileName = AsString(value);
  } else if (name == "DefaultExt") {
    DefaultExt = AsString(value);
  } else if (name == "Title" || name == "Caption") {
    Title = AsString(value);
  } else if (name == "OkName") {
    OkName = AsString(value);
  } else if (name == "InitialDir") {
    InitialDir = AsString(value);
  } else {
    return TComponent::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
