/*
 * Stands between the program and the real file system, so that chosen calls can be refused or cut
 * short and the calls that have a fault kind are logged. A call on a path goes through Injected,
 * which logs it and looks for a fault, before it reaches the real file system. Opening and the
 * folder calls enter each handle in a table with its path, from which later handle calls learn
 * what to match. Read and Write also ask BudgetOf how much may pass and report the bytes moved
 * through Count. One mutex guards the tables and is not held during calls to the real file system.
 */
#include "faulty_file_system.h"

#include "platform/dos/letter_case.h"
#include "platform/dos/result_codes.h"

#include <algorithm>

namespace {

// Faults, limits and log entries are compared in this one form. An empty path stays empty instead
// of expanding to the current folder, because empty is the mark for every path.
std::string Key(const std::string& path) {
  if (path.empty()) return {};
  return dos::UpcaseAZ(dos::ExpandPath(path));
}

}  // namespace

// Calls go to the real file system, not to the one in force before, so the faults of an outer
// instance do not apply while an inner one is in force.
FaultyFileSystem::FaultyFileSystem() : real_(dos::RealFileSystem()), previous_(&dos::CurrentFileSystem()) {
  dos::SetFileSystem(this);
}

// Nested instances must end in reverse order, since each puts back the one it found. Handles still
// in the table are closed directly on the real file system, past faults and log.
FaultyFileSystem::~FaultyFileSystem() {
  dos::SetFileSystem(previous_ == &real_ ? nullptr : previous_);
  for (const auto& [handle, file] : open_) real_.Close(handle);
}

void FaultyFileSystem::Fail(Op op, const std::string& path, int code) {
  std::lock_guard lock(mutex_);
  faults_.push_back({op, Key(path), code});
}

void FaultyFileSystem::LimitWrites(const std::string& path, std::int64_t bytes) {
  std::lock_guard lock(mutex_);
  writeLimits_.push_back({Key(path), bytes, dos::ERROR_DISK_FULL});
}

void FaultyFileSystem::LimitReads(const std::string& path, std::int64_t bytes, int code) {
  std::lock_guard lock(mutex_);
  readLimits_.push_back({Key(path), bytes, code});
}

void FaultyFileSystem::BeforeRead(const std::string& path, std::function<void()> action) {
  std::lock_guard lock(mutex_);
  beforeReads_.emplace_back(Key(path), std::move(action));
}

// The call log and the open handles stay, so bytes already counted on a handle are charged against
// a limit set later.
void FaultyFileSystem::Clear() {
  std::lock_guard lock(mutex_);
  beforeReads_.clear();
  faults_.clear();
  readLimits_.clear();
  writeLimits_.clear();
}

int FaultyFileSystem::Calls(Op op, const std::string& path) const {
  std::string key = Key(path);
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const auto& call) {
    return call.first == op && (key.empty() || call.second == key);
  }));
}

int FaultyFileSystem::OpenHandles() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(open_.size());
}

// The call is logged before the faults are searched, so a refused call counts too. Only the first
// path is logged: a Rename is counted under its source, though a fault on its target also matches.
// Among several matching faults the one set first wins.
std::optional<int> FaultyFileSystem::Injected(Op op, const std::string& path, const std::string& otherPath) {
  std::string key = Key(path), otherKey = Key(otherPath);
  std::lock_guard lock(mutex_);
  calls_.emplace_back(op, key);
  for (const Fault& fault : faults_) {
    bool matches = fault.path.empty() || fault.path == key || (!otherKey.empty() && fault.path == otherKey);
    if (fault.op == op && matches) return fault.code;
  }
  return std::nullopt;
}

// The first match in the order set wins, so a later limit on the same path has no effect until
// Clear.
std::optional<FaultyFileSystem::Limit> FaultyFileSystem::LimitFor(const std::vector<Limit>& limits,
                                                                  const std::string& key) const {
  for (const Limit& limit : limits)
    if (limit.path.empty() || limit.path == key) return limit;
  return std::nullopt;
}

// With a limit of 100 and 80 bytes done, a request for 50 is allowed 20 and carries the limit's
// code. The floor of zero covers a limit set below what the handle has already moved. An untracked
// handle or an unlimited path gets the full count and no code.
FaultyFileSystem::Budget FaultyFileSystem::BudgetOf(int handle, std::size_t count, const std::vector<Limit>& limits,
                                                    std::int64_t OpenFile::*done) const {
  std::lock_guard lock(mutex_);
  auto file = open_.find(handle);
  std::optional<Limit> limit = file == open_.end() ? std::nullopt : LimitFor(limits, file->second.path);
  if (!limit) return {count, std::nullopt};
  std::int64_t left = std::max<std::int64_t>(0, limit->bytes - file->second.*done);
  return {static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(count))), limit->code};
}

void FaultyFileSystem::Count(int handle, std::int64_t OpenFile::*done, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  if (auto file = open_.find(handle); file != open_.end()) file->second.*done += static_cast<std::int64_t>(bytes);
}

std::string FaultyFileSystem::PathOf(int handle) const {
  std::lock_guard lock(mutex_);
  auto it = open_.find(handle);
  return it == open_.end() ? std::string() : it->second.path;
}

int FaultyFileSystem::Opening(const std::string& path, int& handle, const std::function<int()>& open) {
  if (std::optional<int> code = Injected(Op::Open, path)) {
    handle = -1;
    return *code;
  }
  const int code = open();
  if (code == dos::NO_ERROR) {
    std::lock_guard lock(mutex_);
    // A new entry starts both byte counts at zero, so limits are measured for each opening
    // separately.
    open_[handle] = OpenFile{Key(path)};
  }
  return code;
}

int FaultyFileSystem::Open(const std::string& path, dos::Access access, bool create, int& handle) {
  return Opening(path, handle, [&] { return real_.Open(path, access, create, handle); });
}

int FaultyFileSystem::OpenExact(const std::string& path, int& handle) {
  return Opening(path, handle, [&] { return real_.OpenExact(path, handle); });
}

int FaultyFileSystem::CreateNew(const std::string& path, int& handle) {
  return Opening(path, handle, [&] { return real_.CreateNew(path, handle); });
}

// A read that crosses its limit is only shortened, and the next one fails: with a limit of 4096
// and 4000 bytes read, a request for 200 asks for 96, and the read after those 96 answers the
// limit's code.
int FaultyFileSystem::Read(int handle, void* buffer, std::size_t count, std::size_t& got) {
  got = 0;
  const std::string path = PathOf(handle);
  // The actions are copied under the lock because one of them may call BeforeRead or Clear, which
  // take the same mutex and change the list.
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [file, action] : beforeReads_)
      if (file == path) actions.push_back(action);
  }
  for (const auto& action : actions) action();  // unlocked: it may use the file system
  // Checked after the actions, so a fault that an action sets already applies to this read.
  if (std::optional<int> code = Injected(Op::Read, path)) return *code;
  Budget budget = BudgetOf(handle, count, readLimits_, &OpenFile::read);
  if (budget.allowed == 0 && count > 0 && budget.limitCode) return *budget.limitCode;
  int code = real_.Read(handle, buffer, budget.allowed, got);
  Count(handle, &OpenFile::read, got);
  return code;
}

// Unlike a read, the write that crosses the limit fails at once: with a limit of 100, a first
// write of 150 puts 100 bytes down and answers the limit's code. Later writes have nothing allowed
// and do not reach the real file.
int FaultyFileSystem::Write(int handle, const void* buffer, std::size_t count) {
  if (std::optional<int> code = Injected(Op::Write, PathOf(handle))) return *code;
  Budget budget = BudgetOf(handle, count, writeLimits_, &OpenFile::written);
  int code = budget.allowed > 0 ? real_.Write(handle, buffer, budget.allowed) : dos::NO_ERROR;
  if (code != dos::NO_ERROR) return code;
  Count(handle, &OpenFile::written, budget.allowed);
  return budget.allowed < count ? budget.limitCode.value_or(dos::NO_ERROR) : dos::NO_ERROR;
}

// Seeking leaves the byte counts alone, so bytes read again after a seek use up the limit again.
int FaultyFileSystem::Seek(int handle, std::int64_t position) { return real_.Seek(handle, position); }

int FaultyFileSystem::Tell(int handle, std::int64_t& position) { return real_.Tell(handle, position); }

int FaultyFileSystem::FileSize(int handle, std::int64_t& size) { return real_.FileSize(handle, size); }

int FaultyFileSystem::Flush(int handle) {
  if (std::optional<int> code = Injected(Op::Flush, PathOf(handle))) return *code;
  return real_.Flush(handle);
}

int FaultyFileSystem::Close(int handle) {
  // The path must be looked up before the entry is erased below. An injected code takes the place
  // of the real result only after the real close has run.
  std::optional<int> injected = Injected(Op::Close, PathOf(handle));
  int code = real_.Close(handle);
  {
    std::lock_guard lock(mutex_);
    open_.erase(handle);
  }
  return injected.value_or(code);
}

int FaultyFileSystem::Erase(const std::string& path) {
  if (std::optional<int> code = Injected(Op::Erase, path)) return *code;
  return real_.Erase(path);
}

int FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (std::optional<int> code = Injected(Op::Rename, from, to)) return *code;
  return real_.Rename(from, to);
}

int FaultyFileSystem::Replace(const std::string& from, const std::string& to) {
  if (std::optional<int> code = Injected(Op::Replace, from, to)) return *code;
  return real_.Replace(from, to);
}

int FaultyFileSystem::MakeDir(const std::string& path) {
  if (std::optional<int> code = Injected(Op::MakeDir, path)) return *code;
  return real_.MakeDir(path);
}

int FaultyFileSystem::RemoveDir(const std::string& path) {
  if (std::optional<int> code = Injected(Op::RemoveDir, path)) return *code;
  return real_.RemoveDir(path);
}

// The fault is matched against the whole pattern, so one set on the folder's own path does not
// apply here.
int FaultyFileSystem::List(const std::string& pattern, std::uint8_t attrMask, std::vector<dos::SearchRec>& entries) {
  if (std::optional<int> code = Injected(Op::List, pattern)) {
    entries.clear();
    return *code;
  }
  return real_.List(pattern, attrMask, entries);
}

// Opening a folder is neither logged nor open to faults, but its handle joins the same table as
// files, so OpenHandles counts it until Close.
int FaultyFileSystem::OpenFolder(const std::string& path, int& folder) {
  const int code = real_.OpenFolder(path, folder);
  if (code == dos::NO_ERROR) {
    std::lock_guard lock(mutex_);
    open_[folder] = OpenFile{Key(path)};
  }
  return code;
}

int FaultyFileSystem::OpenSubfolder(int folder, const std::string& name, int& subfolder) {
  std::string path = PathOf(folder);
  path += (path.empty() || path.back() != '\\' ? "\\" : "") + dos::UpcaseAZ(name);
  const int code = real_.OpenSubfolder(folder, name, subfolder);
  if (code == dos::NO_ERROR) {
    std::lock_guard lock(mutex_);
    open_[subfolder] = OpenFile{path};
  }
  return code;
}

int FaultyFileSystem::ListFolder(int folder, std::uint8_t attrMask, std::vector<dos::SearchRec>& entries) {
  const std::string path = PathOf(folder);
  if (std::optional<int> code = Injected(Op::List, path + (!path.empty() && path.back() == '\\' ? "*.*" : "\\*.*"))) {
    entries.clear();
    return *code;
  }
  return real_.ListFolder(folder, attrMask, entries);
}

int FaultyFileSystem::QueryPath(const std::string& path, dos::PathInfo& info) {
  if (std::optional<int> code = Injected(Op::QueryPath, path)) {
    info = dos::PathInfo{};
    return *code;
  }
  return real_.QueryPath(path, info);
}

int FaultyFileSystem::FinalPath(const std::string& path, std::string& final) { return real_.FinalPath(path, final); }
