#include "platform/ui/file_list_box.h"

#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/dos/os2_path.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"

#include <QListWidget>

#include <algorithm>
#include <set>
#include <vector>

namespace ui {
namespace {

const ComponentClassRegistration<TFileListBox> kRegistered("TFileListBox");

std::vector<std::string> SplitPatterns(const std::string& mask) {
  std::vector<std::string> patterns;
  std::size_t start = 0;
  while (start <= mask.size()) {
    const std::size_t end = std::min(mask.find(';', start), mask.size());
    if (end > start) patterns.push_back(mask.substr(start, end - start));
    start = end + 1;
  }
  return patterns;
}

struct NameOrder {
  bool operator()(const std::string& a, const std::string& b) const {
    auto fold = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return fold(x) < fold(y) || (fold(x) == fold(y) && x < y); });
  }
};

// The files of a folder under the patterns: plain files, read-only and
// dot-named ones too, no folders; a folder that cannot be read holds none.
std::vector<std::string> FilesOf(const std::string& folder, const std::string& mask) {
  std::set<std::string, NameOrder> names;
  const std::string prefix = folder.empty() || folder.back() == '\\' ? folder : folder + '\\';
  for (const std::string& pattern : SplitPatterns(mask)) {
    std::vector<dos::SearchRec> entries;
    if (dos::CurrentFileSystem().List(prefix + pattern, dos::faHidden, entries) != 0) continue;
    for (const dos::SearchRec& entry : entries)
      if ((entry.Attr & dos::faDirectory) == 0) names.insert(entry.Name);
  }
  return {names.begin(), names.end()};
}

// "C:\DATA\" as "C:\DATA"; a root keeps its backslash.
std::string RemoveTrailingSeparator(std::string path) {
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
  if (!directory_.empty() && (full == directory_ || (!linux.empty() && linux == linuxDirectory_))) return;
  directory_ = full;
  linuxDirectory_ = linux;
  Reread();
}

void TFileListBox::Reread() {
  SetItemIndex(-1);
  SetItems(directory_.empty() ? std::vector<std::string>() : FilesOf(directory_, mask_));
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
