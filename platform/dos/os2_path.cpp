/*
 * Takes drive paths apart, puts them together again and matches names against patterns.
 * ParseFullPath wants a drive with a separator behind it and leaves the rest to ResolveNames;
 * JoinOs2Path writes the outcome with backslashes, so "c:/a/../b" comes back as "C:\b".
 */
#include "platform/dos/os2_path.h"

#include <cctype>

namespace dos {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Plain glob with "*" and "?", letters without case.
bool GlobMatches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || UpperAZ(pattern[p]) == UpperAZ(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the latest star takes one more character and matching resumes behind it:
      // "*BC" on "ABBC" fails at the second B, then starts over there and fits. Earlier stars need
      // no second try.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

std::optional<char> DriveOfPath(std::string_view path) {
  // The cast matters: isalpha is undefined for the negative values a signed char can hold.
  if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0]))) return std::nullopt;
  return UpperAZ(path[0]);
}

std::size_t LastNameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator != std::string_view::npos) return separator + 1;
  return DriveOfPath(path) ? 2 : 0;
}

std::vector<std::string> ResolveNames(std::vector<std::string> base, std::string_view relative) {
  std::size_t start = 0;
  // A separator at the end costs one more round with an empty name, which is dropped.
  while (start <= relative.size()) {
    std::size_t end = start;
    while (end < relative.size() && !IsSeparator(relative[end])) ++end;
    std::string_view name = relative.substr(start, end - start);
    if (name == "..") {
      if (!base.empty()) base.pop_back();
    } else if (!name.empty() && name != ".") {
      base.emplace_back(name);
    }
    start = end + 1;
  }
  return base;
}

std::optional<Os2Path> ParseFullPath(std::string_view path) {
  std::optional<char> drive = DriveOfPath(path);
  if (!drive || path.size() < 3 || !IsSeparator(path[2])) return std::nullopt;
  return Os2Path{*drive, ResolveNames({}, path.substr(3))};
}

std::string JoinOs2Path(const Os2Path& path) {
  std::string text{path.Drive, ':'};
  // Without the backslash a root would be "C:", which ParseFullPath does not take as a full path.
  if (path.Names.empty()) return text + '\\';
  for (const std::string& name : path.Names) text += '\\' + name;
  return text;
}

std::string PathInFolder(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // An empty folder gives the name alone, with no backslash before it.
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path += name;
}

bool NameMatchesPattern(std::string_view pattern, std::string_view name) {
  if (GlobMatches(pattern, name)) return true;
  // "LIST.*" and "*.*" also take names without an extension.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && name.find('.') == std::string_view::npos)
    return GlobMatches(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

}  // namespace dos
