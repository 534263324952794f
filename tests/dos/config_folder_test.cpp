#include "platform/dos/config_folder.h"

#include <gtest/gtest.h>

namespace {

// cmake --install puts the program into PREFIX/bin; a build folder is never
// named so.
TEST(InstalledProgramFolder, IsAFolderNamedBinInAnyCase) {
  struct Case {
    const char* folder;
    bool installed;
  } cases[] = {
      {"C:\\usr\\bin\\", true},
      {"C:\\usr\\local\\bin", true},
      {"D:\\HOME\\ME\\BIN\\", true},
      {"C:\\home\\me\\tarvelo\\build\\release\\", false},
      {"C:\\opt\\binaries\\", false},
      {"C:\\bin\\tarvelo\\", false},
      {"C:\\home\\me\\old:bin\\", false},  // a colon is part of the name
      {"C:\\home\\me\\12:00\\bin", true},
      {"C:bin", true},
      {"C:\\", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::InstalledProgramFolder(c.folder), c.installed) << c.folder;
}

}  // namespace
