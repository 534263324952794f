/*
 * Fills a list box with the names of the files in one folder. SetMask and SetDirectory keep a
 * normalised value and call Reread only when it differs from the stored one; form descriptions
 * come through the same two setters. A selection change in the Qt widget is passed on as OnChange.
 */
#include "platform/ui/file_list_box.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/dos/os2_path.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"

#include <QListWidget>

#include <vector>

namespace ui {
namespace {

const ComponentClassRegistration<TFileListBox> kRegistered("TFileListBox");

// "C:\DATA\" as "C:\DATA"; a root keeps its backslash.
std::string RemoveTrailingSeparator(std::string path) {
  // "C:\" is three characters long, so the length test spares it.
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

}  // namespace

TFileListBox::TFileListBox(TForm& owner, TControl* parent) : TListBox(owner, parent) {
  QObject::connect(ListWidget(), &QListWidget::itemSelectionChanged, Context(), [this] { Raise(OnChange); });
  DeclareEvent("OnChange", OnChange);
}

void TFileListBox::SetMask(const std::string& mask) {
  const std::string wanted = mask.empty() ? "*.*" : mask;
  if (wanted == mask_) return;
  mask_ = wanted;
  Reread();
}

// Two spellings of one folder ("C:\DATA\", "c:\data") are the same folder.
void TFileListBox::SetDirectory(const std::string& folder) {
  const std::string full = RemoveTrailingSeparator(dos::ExpandPath(folder));
  const std::string linux = dos::LinuxPathOf(full);
  // An empty disk path must not match another empty one, or two different unresolved folders would
  // count as the same.
  if (!directory_.empty() && (full == directory_ || (!linux.empty() && linux == linuxDirectory_))) return;
  directory_ = full;
  linuxDirectory_ = linux;
  Reread();
}

void TFileListBox::Reread() {
  SetItemIndex(-1);
  // Until a folder is set the list stays empty, so Mask and Directory may arrive in either order.
  SetItems(directory_.empty() ? std::vector<std::string>() : dos::FileNames(directory_, mask_));
}

bool TFileListBox::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Mask") {
    SetMask(AsString(value));
  } else if (name == "Directory") {
    SetDirectory(AsString(value));
  } else {
    return TListBox::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
