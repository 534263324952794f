#pragma once
// The real file system's renames within one folder (FileSystem::RenamesIn).

#include "platform/dos/file_system.h"

#include <memory>
#include <string>

namespace dos {

std::unique_ptr<RenameBatch> PosixRenamesIn(const std::string& folder);

// Whether the kernel hears of every change to a file system of this type
// (statfs's f_type), as it does for local disks and memory. Network and
// user-space file systems change where it does not hear; a type not known
// here counts as one of those.
bool ReportsChangesLocally(long type);

}  // namespace dos
