#include "base/name_pairing.h"

#include "platform/dos/file_system.h"
#include "platform/dos/letter_case.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

TNamePairing::TNamePairing(const std::vector<std::string>& names, const std::vector<std::string>& files)
    : fileOfEntry_(names.size()) {
  // Each name once, at its first entry, in list order.
  std::unordered_map<std::string, int> firstEntry;
  std::vector<int> distinct;
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (firstEntry.emplace(names[static_cast<std::size_t>(i)], i).second) distinct.push_back(i);
  nameCount_ = static_cast<int>(distinct.size());

  auto pair = [this](int entry, const std::string& file) {
    fileOfEntry_[static_cast<std::size_t>(entry)] = file;
    entryOfFile_.emplace(file, entry);
  };
  const std::unordered_set<std::string> onDisk(files.begin(), files.end());
  std::vector<int> withoutExactFile;
  for (const int entry : distinct) {
    const std::string& name = names[static_cast<std::size_t>(entry)];
    if (onDisk.count(name) != 0)
      pair(entry, name);
    else
      withoutExactFile.push_back(entry);
  }

  // The files left, by their folded name, the lowest by bytes last.
  std::unordered_map<std::string, std::vector<std::string>> leftByFold;
  for (const std::string& file : onDisk)
    if (entryOfFile_.count(file) == 0) leftByFold[dos::UpcaseAZ(file)].push_back(file);
  for (auto& entry : leftByFold) std::sort(entry.second.begin(), entry.second.end(), std::greater<>());
  for (const int entry : withoutExactFile) {
    const auto left = leftByFold.find(dos::UpcaseAZ(names[static_cast<std::size_t>(entry)]));
    if (left == leftByFold.end() || left->second.empty()) continue;
    pair(entry, left->second.back());
    left->second.pop_back();
  }

  // A name listed again stands for the same file.
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const int first = firstEntry.at(names[static_cast<std::size_t>(i)]);
    if (first != i) fileOfEntry_[static_cast<std::size_t>(i)] = fileOfEntry_[static_cast<std::size_t>(first)];
  }
}

int TNamePairing::EntryOf(const std::string& file) const {
  const auto found = entryOfFile_.find(file);
  return found == entryOfFile_.end() ? -1 : found->second;
}

const std::string* TNamePairing::FileOf(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(fileOfEntry_.size())) return nullptr;
  const std::string& file = fileOfEntry_[static_cast<std::size_t>(entry)];
  return file.empty() ? nullptr : &file;
}

TNamePairing PairWithCurrentFolder(const std::vector<std::string>& names, const std::vector<std::string>& chosen) {
  std::vector<std::string> files = dos::FileNames(dos::CurrentDir(), "*.*");
  files.insert(files.end(), chosen.begin(), chosen.end());
  return TNamePairing(names, files);
}
