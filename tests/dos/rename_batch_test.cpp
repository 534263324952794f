#include "platform/dos/rename_batch.h"

#include "platform/dos/file_system.h"
#include "platform/dos/result_codes.h"
#include "support/bind_mount.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>

using namespace dos;

namespace {

namespace fs = std::filesystem;

// The batch's folder RUN, and what another folder at its path holds: B.ZIP
// beside b.zip.BAD, a name B.ZIP.bad would be a second spelling of.
struct Scene {
  Scene() {
    c.WriteFile("RUN/a.zip", "a");
    c.WriteFile("RUN/B.ZIP", "old B");
  }
  void MakeNewFolder(const std::string& relative) const {
    c.WriteFile(relative + "/B.ZIP", "new B");
    c.WriteFile(relative + "/b.zip.BAD", "waiting");
  }
  bool MoveAway() const { return std::rename(c.Linux("RUN").c_str(), c.Linux("RUN.old").c_str()) == 0; }
  std::set<std::string> NamesInRun() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(c.Linux("RUN"))) names.insert(entry.path().filename());
    return names;
  }

  TempDrive c{'C'};
  std::optional<BindMount> mount;
};

// Each puts a folder made by MakeNewFolder at RUN's path; false where that cannot be done here.
bool MovedAwayAndMadeAgain(Scene& s) {
  if (!s.MoveAway()) return false;
  s.MakeNewFolder("RUN");
  return true;
}

bool MovedAwayAndLinkedElsewhere(Scene& s) {
  s.MakeNewFolder("OTHER");
  return s.MoveAway() && symlink(s.c.Linux("OTHER").c_str(), s.c.Linux("RUN").c_str()) == 0;
}

// As in a run, which makes its folder current: the folder's going is told
// only once that hold ends. The drive's end puts the working folder back.
bool DeletedAndMadeAgainWhileCurrent(Scene& s) {
  if (ChangeDir("C:\\RUN") != NO_ERROR) return false;
  fs::remove_all(s.c.Linux("RUN"));
  s.MakeNewFolder("RUN");
  return true;
}

bool MountedOver(Scene& s) {
  s.MakeNewFolder("OTHER");
  s.mount.emplace(s.c.Linux("OTHER"), s.c.Linux("RUN"));
  return s.mount->Made();
}

struct FolderSwap {
  const char* name;
  bool (*swap)(Scene&);
};

void PrintTo(const FolderSwap& swap, std::ostream* out) { *out << swap.name; }

const FolderSwap kSwaps[] = {
    {"MovedAwayAndMadeAgain", MovedAwayAndMadeAgain},
    {"MovedAwayAndLinkedElsewhere", MovedAwayAndLinkedElsewhere},
    {"DeletedAndMadeAgainWhileCurrent", DeletedAndMadeAgainWhileCurrent},
    {"MountedOver", MountedOver},
};

class FolderSwaps : public ::testing::TestWithParam<FolderSwap> {
 protected:
  Scene s;
};

}  // namespace

// The batch answers for the folder now at its path, never from the names of
// the one it read before: B.ZIP.bad would be a second spelling of b.zip.BAD.
TEST_P(FolderSwaps, TheBatchKeepsTheRuleInTheFolderNowAtItsPath) {
  const std::unique_ptr<RenameBatch> batch = RenamesIn("C:\\RUN");
  ASSERT_EQ(batch->Rename("a.zip", "a.zip.BAD"), NO_ERROR);
  if (!GetParam().swap(s)) GTEST_SKIP() << "cannot be done here";
  EXPECT_EQ(batch->Rename("B.ZIP", "B.ZIP.bad"), ERROR_ACCESS_DENIED);  // as Rename answers
  EXPECT_EQ(s.NamesInRun(), (std::set<std::string>{"B.ZIP", "b.zip.BAD"}));
  EXPECT_EQ(s.c.ReadFile("RUN/B.ZIP"), "new B");
  EXPECT_EQ(s.c.ReadFile("RUN/b.zip.BAD"), "waiting");
  EXPECT_EQ(batch->Rename("B.ZIP", "B.ZIP.old"), NO_ERROR);  // a free name is still given there
  EXPECT_EQ(s.c.ReadFile("RUN/B.ZIP.old"), "new B");
}

INSTANTIATE_TEST_SUITE_P(Changes, FolderSwaps, ::testing::ValuesIn(kSwaps),
                         [](const ::testing::TestParamInfo<FolderSwap>& swap) { return swap.param.name; });

// Only file systems whose every change the kernel tells this machine let the
// batch trust its notices.
TEST(FileSystemKinds, OnlyLocalOnesReportTheirChanges) {
  struct Kind {
    const char* name;
    long type;  // statfs's f_type
    bool reports;
  } kinds[] = {
      {"ext4", 0xEF53, true},         {"tmpfs", 0x01021994, true},     {"btrfs", 0x9123683E, true},
      {"xfs", 0x58465342, true},      {"overlayfs", 0x794C7630, true}, {"nfs", 0x6969, false},
      {"smb", 0x517B, false},         {"cifs", 0xFF534D42, false},     {"smb2", 0xFE534D42, false},
      {"fuse", 0x65735546, false},    {"9p", 0x01021997, false},       {"ceph", 0x00C36400, false},
      {"afs", 0x5346414F, false},     {"kafs", 0x6B414653, false},     {"coda", 0x73757245, false},
      {"unknown", 0x12345678, false},
  };
  for (const Kind& kind : kinds) EXPECT_EQ(ReportsChangesLocally(kind.type), kind.reports) << kind.name;
}
