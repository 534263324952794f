#pragma once
// The class library's standard dialogs: open, save and change folder. Paths
// are drive paths ("C:\DATA\LIST.SFV"). Every run goes to the modal driver
// when one is installed: it finds the dialog's file name, filter and caption
// in the showing, puts the chosen path into fileName (and the chosen file
// type into filterIndex) and answers cmOK, or answers cmCancel.

#include "platform/ui/component.h"

#include <string>

namespace ui {

class TFileDialog : public TComponent {
 public:
  // "Text File|*.TXT|All|*.*": pairs of a description and a pattern.
  std::string Filter;
  int FilterIndex = 1;     // the file type offered, counted from 1; the chosen one after OK
  std::string FileName;    // proposed before, chosen after Execute
  std::string DefaultExt;  // added to a typed name without extension
  std::string Title;
  std::string OkName;      // caption of the OK button ("~Save")
  std::string InitialDir;  // empty: the current folder

  // True when the user chose a file with OK.
  bool Execute();
  bool SetProperty(const std::string& name, const FormValue& value) override;

 protected:
  enum class Mode { Open, Save, Folder };
  TFileDialog(TForm& owner, Mode mode);

 private:
  Mode mode_;
};

class TOpenDialog : public TFileDialog {
 public:
  TOpenDialog(TForm& owner, TControl* parent);
};

class TSaveDialog : public TFileDialog {
 public:
  TSaveDialog(TForm& owner, TControl* parent);
};

// Chooses a folder; FileName holds it.
class TChangeDirDialog : public TFileDialog {
 public:
  TChangeDirDialog(TForm& owner, TControl* parent);
  const std::string& Directory() const { return FileName; }
  void SetDirectory(const std::string& folder) { FileName = folder; }
};

}  // namespace ui
