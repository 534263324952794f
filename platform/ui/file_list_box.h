#pragma once
// TFileListBox: the files of one folder under a mask ("*.*", or several
// patterns "*.SFV;*.MD5"), in name order, with multiple and extended
// selection where the description asks for it. The folder is read again only
// when the mask or the folder changes; reading it drops the selection.

#include "platform/ui/list_box.h"

#include <string>

namespace ui {

class TFileListBox : public TListBox {
 public:
  TFileListBox(TForm& owner, TControl* parent);

  const std::string& Mask() const { return mask_; }
  // An empty mask counts as "*.*"; the mask already set changes nothing.
  void SetMask(const std::string& mask);
  // A drive path ("C:\DATA"); the folder shown already changes nothing.
  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& folder);
  // Reads the folder again whatever changed.
  void Reread();

  TNotifyEvent OnChange;  // the selection changed
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  std::string mask_ = "*.*";
  std::string directory_;
  std::string linuxDirectory_;  // what it names on disk, for comparing
};

}  // namespace ui
