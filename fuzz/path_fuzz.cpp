// The layer's path and wildcard routines over any text: taking OS/2 paths
// apart and joining them, making paths full, mapping them to Linux and back,
// the drive map file, and DOS wildcard matching. No path may lead above the
// root of its drive.

#include "fuzz/fuzz_support.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/file_system.h"
#include "platform/dos/name_lookup.h"
#include "platform/dos/os2_path.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The slash added to the folder keeps a sibling out: with folder "/data", "/data/x" is inside but
// "/database" is not. The root is its own case, since "/" plus a slash would look for "//".
bool InsideFolder(const std::string& linux, const std::string& folder) {
  return folder == "/" ? StartsWith(linux, "/") : linux == folder || StartsWith(linux, folder + "/");
}

// Stricter than its name: an empty name or one holding a separator counts too, because joined into
// a path it would read back as different names.
bool HasDotNames(const dos::Os2Path& path) {
  for (const std::string& name : path.Names)
    if (name.empty() || name == "." || name == ".." || name.find_first_of("\\/") != std::string::npos) return true;
  return false;
}

// Text that does not parse is a valid outcome and ends the check. For the rest, the parsed parts
// are compared and not the strings, as joining may spell the same path differently from the input.
void CheckFullPath(std::string_view text) {
  const std::optional<dos::Os2Path> parsed = dos::ParseFullPath(text);
  if (!parsed) return;
  fuzz::Require(!HasDotNames(*parsed), "a full path holds plain names only");
  const std::string joined = dos::JoinOs2Path(*parsed);
  const std::optional<dos::Os2Path> again = dos::ParseFullPath(joined);
  fuzz::Require(again && again->Drive == parsed->Drive && again->Names == parsed->Names, "a joined path parses back");
}

// Unlike CheckFullPath, this accepts no refusal: whatever the text, ExpandPath must give something
// ParseFullPath takes. Mapping and lookup are then held to the same folder.
void CheckExpanded(const std::string& text) {
  const std::string full = dos::ExpandPath(text);
  const std::optional<dos::Os2Path> parsed = dos::ParseFullPath(full);
  fuzz::Require(parsed.has_value() && !HasDotNames(*parsed), "an expanded path is full and plain");
  const dos::Drive* drive = dos::CurrentDriveMap().Find(parsed->Drive);
  // A drive letter outside the current map has no folder to compare with.
  if (drive == nullptr) return;
  const std::optional<std::string> linux = dos::CurrentDriveMap().ToLinux(full);
  fuzz::Require(linux && InsideFolder(*linux, drive->Target), "a drive path stays below its drive's folder");
  const dos::FoundPath found = dos::FindPath(full);
  // An empty Linux path means the lookup gave no place, so there is nothing to hold inside the
  // folder.
  fuzz::Require(found.Linux.empty() || InsideFolder(found.Linux, drive->Target),
                "a path looked up stays below its drive's folder");
}

void CheckMapFile(std::string_view text) {
  const dos::DriveMap map = dos::DriveMap::FromTexts(text, {}, text);
  fuzz::Require(map.Find('C') != nullptr, "C: is always mapped");
  for (const auto& [letter, drive] : map.Drives()) {
    fuzz::Require(letter >= 'A' && letter <= 'Z', "drive letters are A to Z");
    fuzz::Require(StartsWith(drive.Target, "/"), "a drive's folder is absolute");
    // Any drive path will do, not just one with this letter, so two drives may share a folder.
    const std::optional<std::string> os2 = map.ToOs2(drive.Target);
    fuzz::Require(os2.has_value(), "a drive's folder has a drive path");
  }
}

void CheckPattern(std::string_view pattern, std::string_view name) {
  const bool matches = dos::NameMatchesPattern(pattern, name);
  if (pattern.find_first_of("*?") == std::string_view::npos)
    fuzz::Require(matches == dos::SameNameIgnoringCase(pattern, name), "a pattern without wildcards is a name");
  fuzz::Require(dos::NameMatchesPattern("*", name), "* takes every name");
  // A name holding "*" or "?" acts as a pattern when passed first, so it is exempt from matching
  // itself.
  fuzz::Require(dos::NameMatchesPattern(name, name) || name.find_first_of("*?") != std::string_view::npos,
                "a name matches itself");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built with its size, so zero bytes in the input do not cut the text short.
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t split = text.find('\n');
  const std::string_view first = std::string_view(text).substr(0, split);
  // Input "*.TXT\nA.TXT" tests pattern "*.TXT" on name "A.TXT". Without a line feed the name is
  // empty; npos + 1 would wrap to 0 and repeat the whole text.
  const std::string_view second =
      split == std::string::npos ? std::string_view() : std::string_view(text).substr(split + 1);

  CheckFullPath(text);
  CheckExpanded(text);
  CheckPattern(first, second);
  if (size < 512) CheckMapFile(text);
  const std::string argument = dos::Os2PathOfArgument(text);
  fuzz::Require(argument.empty() || dos::ParseFullPath(argument).has_value(),
                "a Linux path becomes a full drive path");
  return 0;
}
