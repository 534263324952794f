#pragma once
// The real file system's renames within one folder (FileSystem::RenamesIn).

#include "platform/dos/file_system.h"

#include <memory>
#include <string>

namespace dos {

std::unique_ptr<RenameBatch> PosixRenamesIn(const std::string& folder);

}  // namespace dos
