#pragma once
// OS/2 paths as texts: a drive letter, a colon, names between backslashes.
// Pure text work; nothing here touches the disk or the current folders.

#include "platform/dos/letter_case.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// A full path taken apart: "C:\DATA\LIST.SFV" is 'C' with {"DATA", "LIST.SFV"};
// the root "C:\" has no names.
struct Os2Path {
  char Drive = 'C';
  std::vector<std::string> Names;
};

// The upper-case drive letter a path starts with ("d:x" gives 'D'), if any.
std::optional<char> DriveOfPath(std::string_view path);

// Where the last name of a path starts: after its last "\" or "/", else
// after a drive "X:" at its start, else at 0. A colon anywhere else is part of
// a name ("C:\DATA\backup 12:00.sfv").
std::size_t LastNameStart(std::string_view path);

// The names of a path below its drive, split at "\" and "/", empty names and
// "." dropped, ".." taking back the name before it (never above the root).
// "base" are the names the path is relative to.
std::vector<std::string> ResolveNames(std::vector<std::string> base, std::string_view relative);

// Takes a full path apart; nullopt when it has no drive or is not rooted.
std::optional<Os2Path> ParseFullPath(std::string_view path);

// "C:\" for a root, otherwise "C:\DATA\LIST.SFV".
std::string JoinOs2Path(const Os2Path& path);

// A name in a folder: "C:\DATA" (or "C:\DATA\") and "X" give "C:\DATA\X".
std::string PathInFolder(std::string_view folder, std::string_view name);

// A name against a DOS pattern: "*" any run of characters, "?" one character,
// letters without case; a pattern ending in ".*" also takes a name without a dot.
bool NameMatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace dos
