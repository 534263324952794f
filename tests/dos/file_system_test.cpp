/*
 * Checks the DOS-style file functions on real files in a temporary folder that serves as drive C:.
 * Tests mostly make their entries from the Linux side, with links, permissions and fifos where
 * needed, then act through drive paths and compare result codes, names and contents. Opening finds
 * a name in any case if no exact one is there, while Erase and the source of Rename want the exact
 * spelling. Many refusals checked here are DOS rules that the Linux calls would not enforce by
 * themselves.
 */
#include "platform/dos/file_system.h"

#include "platform/dos/result_codes.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace dos;

namespace {

// Joins the names in the order the search gives them, so one comparison checks both the set and
// the order. Any code but NO_ERROR ends the loop, so a search that fails and one that finds
// nothing both give an empty text.
std::string Names(const std::string& pattern, std::uint8_t mask) {
  DirSearch search;
  SearchRec rec;
  std::string names;
  for (int code = search.FindFirst(pattern, mask, rec); code == NO_ERROR; code = search.FindNext(rec))
    names += (names.empty() ? "" : " ") + rec.Name;
  return names;
}

std::string UpperCaseAscii(std::string s) {
  // toupper is undefined for negative values other than EOF, so a char must first become an
  // unsigned char.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

SearchRec EntryOf(const std::string& path) {
  PathInfo info;
  // An ASSERT would not compile here, as it returns without a value. After a failure the test goes
  // on with whatever entry info holds.
  EXPECT_EQ(QueryPath(path, info), NO_ERROR) << path;
  return info.Entry;
}

// googletest builds a new fixture object for each test, so every test gets its own TempDrive as
// C:.
class FileSystemTest : public ::testing::Test {
 protected:
  TempDrive c{'C'};
};

}  // namespace

TEST_F(FileSystemTest, NamesAreFoundExactlyFirstThenWithoutCase) {
  // These two names differ only in case, so the exact rows show that an exact match wins. For
  // list.SFV neither is exact, and LIST.SFV is taken because "I" sorts before "i" in byte order.
  c.WriteFile("Data/List.sfv", "mixed");
  c.WriteFile("Data/LIST.SFV", "upper");
  c.WriteFile("Data/a*b?.txt", "star");
  c.WriteFile("Data/aXbY.txt", "plain");
  struct Case {
    const char* path;
    const char* content;
  } cases[] = {
      {"C:\\Data\\List.sfv", "mixed"},
      {"C:\\DATA\\LIST.SFV", "upper"},
      {"c:\\data\\list.SFV", "upper"},  // no exact match: the first in byte order
      {"C:\\DATA\\A*B?.TXT", "star"},    // wildcards are plain characters when looked up
  };
  for (const Case& cs : cases) {
    File f;
    ASSERT_EQ(f.Open(cs.path), NO_ERROR) << cs.path;
    std::string buffer(16, '\0');
    std::size_t got = 0;
    ASSERT_EQ(f.Read(buffer.data(), buffer.size(), got), NO_ERROR);
    EXPECT_EQ(buffer.substr(0, got), cs.content) << cs.path;
  }
  EXPECT_EQ(EntryOf("c:\\data\\a*b?.TXT").Name, "a*b?.txt");
  PathInfo info;
  // As a search pattern this would match both .txt files; as a path it finds nothing, since no
  // entry has that literal name.
  EXPECT_EQ(QueryPath("C:\\DATA\\A*.TXT", info), ERROR_FILE_NOT_FOUND);
}

// The exact forms find the entry of the last name as given or nothing,
// whatever other spelling of it is there; the folders on the way are found
// as always.
TEST_F(FileSystemTest, TheExactFormsFindOnlyTheNameAsGiven) {
  c.WriteFile("Data/LIST.SFV", "upper");
  ASSERT_EQ(symlink("LIST.SFV", c.Linux("Data/link").c_str()), 0);
  ASSERT_EQ(mkfifo(c.Linux("Data/fifo").c_str(), 0666), 0);
  struct Case {
    const char* path;
    // The codes differ for the fifo: opening finds it and refuses it, while the query acts as if
    // it were not there.
    int openCode, queryCode;
    const char* content;
  } cases[] = {
      {"C:\\Data\\LIST.SFV", NO_ERROR, NO_ERROR, "upper"},
      {"c:\\data\\LIST.SFV", NO_ERROR, NO_ERROR, "upper"},
      {"C:\\Data\\link", NO_ERROR, NO_ERROR, "upper"},
      {"C:\\Data\\list.sfv", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND, ""},  // only another spelling is there
      {"C:\\Data\\LINK", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND, ""},
      {"C:\\Data\\fifo", ERROR_ACCESS_DENIED, ERROR_FILE_NOT_FOUND, ""},
      {"C:\\Data\\gone", ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND, ""},
      {"C:\\nofolder\\LIST.SFV", ERROR_PATH_NOT_FOUND, ERROR_PATH_NOT_FOUND, ""},
  };
  for (const Case& cs : cases) {
    File f;
    EXPECT_EQ(f.OpenExact(cs.path), cs.openCode) << cs.path;
    std::string buffer(16, '\0');
    // Stays 0 when the open fails, so the comparison below yields the empty content those rows
    // list.
    std::size_t got = 0;
    if (f.IsOpen()) {
      EXPECT_EQ(f.Read(buffer.data(), buffer.size(), got), NO_ERROR);
    }
    EXPECT_EQ(buffer.substr(0, got), cs.content) << cs.path;
    PathInfo info;
    EXPECT_EQ(QueryExactPath(cs.path, info), cs.queryCode) << cs.path;
    // Exists has to agree with the code, so a failed query must leave it false.
    EXPECT_EQ(info.Exists, cs.queryCode == NO_ERROR) << cs.path;
  }
}

TEST_F(FileSystemTest, MissingFileAndMissingFolderGiveDifferentCodes) {
  c.WriteFile("DATA/FILE", "x");
  // The last name missing gives one code and a folder on the way missing gives another.
  // DATA\FILE\NONE belongs to the second kind, because FILE is there but is no folder.
  struct Case {
    const char* path;
    int code;
  } cases[] = {
      {"C:\\DATA\\NONE", ERROR_FILE_NOT_FOUND},
      {"C:\\NODIR\\NONE", ERROR_PATH_NOT_FOUND},
      {"C:\\DATA\\FILE\\NONE", ERROR_PATH_NOT_FOUND},
      {"Q:\\NONE", ERROR_INVALID_DRIVE},
  };
  for (const Case& cs : cases) {
    File f;
    EXPECT_EQ(f.Open(cs.path), cs.code) << cs.path;
    EXPECT_FALSE(f.IsOpen());
  }
  File f;
  // The length is given because the literal holds a zero byte; without it the string would end at
  // C:\DA. Such a name is refused, not cut at the zero.
  EXPECT_EQ(f.Open(std::string("C:\\DA\0TA", 8)), ERROR_INVALID_NAME);
  EXPECT_EQ(f.Create("C:\\NODIR\\NEW"), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(f.Open("C:\\DATA"), ERROR_ACCESS_DENIED);  // a folder is no file
}

TEST_F(FileSystemTest, DriveWithoutItsFolderIsNotReady) {
  DriveMap map = CurrentDriveMap();
  // The letter E exists but its folder was never made, which is "not ready". Q has no entry in the
  // map at all, which is "invalid drive".
  map.Set('E', {c.Linux("unplugged"), DriveKind::Removable});
  SetDriveMap(map);
  File f;
  EXPECT_EQ(f.Open("E:\\X"), ERROR_NOT_READY);
  EXPECT_EQ(SetCurrentDrive('E'), ERROR_NOT_READY);
  EXPECT_EQ(ChangeDir("E:"), ERROR_NOT_READY);
  EXPECT_EQ(SetCurrentDrive('Q'), ERROR_INVALID_DRIVE);
  // The failed changes must leave the current drive as it was.
  EXPECT_EQ(CurrentDrive(), 'C');
}

TEST_F(FileSystemTest, SearchMasksAndWildcards) {
  c.WriteFile("D/list.sfv", "");
  c.WriteFile("D/README", "");
  c.WriteFile("D/.hidden.sfv", "");
  c.WriteFile("D/Sub/x", "");
  c.WriteFile("D/.git/x", "");
  c.WriteFile("D/b.SFV", "");
  std::ofstream(c.Linux("D") + "/back\\slash.sfv") << "";  // no drive path can name it
  struct Case {
    const char* pattern;
    // The mask adds kinds of entries to the plain files and doesn't limit the search to them. An
    // entry needs all its own bits in the mask: .git is both hidden and a folder, so neither
    // faHidden nor faDirectory alone brings it.
    std::uint8_t mask;
    // Names come sorted without regard to case, so README follows list.sfv. The file with a
    // backslash in its name appears in no row.
    const char* names;
  } cases[] = {
      {"C:\\D\\*.*", 0, "b.SFV list.sfv README"},
      {"C:\\D\\*.*", faHidden, ".hidden.sfv b.SFV list.sfv README"},
      {"C:\\D\\*.*", faDirectory, ". .. b.SFV list.sfv README Sub"},
      {"C:\\D\\*.*", 0x37, ". .. .git .hidden.sfv b.SFV list.sfv README Sub"},
      {"C:\\D\\*.sfv", 0x37, ".hidden.sfv b.SFV list.sfv"},
      {"C:\\D\\README.*", 0, "README"},
      {"C:\\D\\????.sfv", 0, "list.sfv"},
      {"c:\\d\\*", faReadOnly, "b.SFV list.sfv README"},
      {"C:\\*.*", faDirectory, "D"},  // a root has no "." and ".."
  };
  for (const Case& cs : cases) EXPECT_EQ(Names(cs.pattern, cs.mask), cs.names) << cs.pattern << " " << int(cs.mask);
}

TEST_F(FileSystemTest, SearchResultCodes) {
  c.WriteFile("D/x", "");
  DirSearch search;
  SearchRec rec;
  // An existing folder without a match and a missing folder give different codes, and a search
  // that has found something ends with a third one. A loop should therefore stop on any code but
  // NO_ERROR.
  EXPECT_EQ(search.FindFirst("C:\\D\\*.none", faAnyFile, rec), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(search.FindFirst("C:\\NODIR\\*.*", faAnyFile, rec), ERROR_PATH_NOT_FOUND);
  ASSERT_EQ(search.FindFirst("C:\\D\\x", 0, rec), NO_ERROR);
  EXPECT_EQ(search.FindNext(rec), ERROR_NO_MORE_FILES);
  ASSERT_EQ(ChangeDir("C:\\D"), NO_ERROR);
  EXPECT_EQ(Names("*.*", 0), "x");  // relative to the current folder
}

TEST_F(FileSystemTest, AttributesAreSynthesised) {
  c.WriteFile("plain", "12345");
  c.WriteFile("readonly", "");
  c.WriteFile(".dot", "");
  c.WriteFile("folder/x", "");
  c.WriteFile(".dotfolder/x", "");
  ASSERT_EQ(chmod(c.Linux("readonly").c_str(), 0444), 0);
  // The folder loses its write permission, yet its row expects faDirectory alone: faReadOnly is
  // for files.
  ASSERT_EQ(chmod(c.Linux("folder").c_str(), 0555), 0);
  // A link shows the attributes and size of what it leads to, so "link" has the 5 bytes of plain
  // and "dirlink" is a folder. A dangling link is still listed, as an empty plain file, and
  // SymLink is what tells the three from ordinary entries.
  ASSERT_EQ(symlink("plain", c.Linux("link").c_str()), 0);
  ASSERT_EQ(symlink("folder", c.Linux("dirlink").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", c.Linux("dangling").c_str()), 0);
  struct Case {
    const char* name;
    std::uint8_t attr;
    std::int64_t size;
    bool symLink;
  } cases[] = {
      {"plain", 0, 5, false},       {"readonly", faReadOnly, 0, false}, {".dot", faHidden, 0, false},
      {"folder", faDirectory, 0, false}, {".dotfolder", faDirectory | faHidden, 0, false},
      {"link", 0, 5, true},         {"dirlink", faDirectory, 0, true},  {"dangling", 0, 0, true},
  };
  for (const Case& cs : cases) {
    SearchRec rec = EntryOf(std::string("C:\\") + cs.name);
    EXPECT_EQ(rec.Name, cs.name);
    EXPECT_EQ(rec.Attr, cs.attr) << cs.name;
    EXPECT_EQ(rec.Size, cs.size) << cs.name;
    EXPECT_EQ(rec.SymLink, cs.symLink) << cs.name;
    EXPECT_FALSE(rec.MountPoint) << cs.name;
  }
}

TEST_F(FileSystemTest, DotEntriesAreBareFoldersAndMountsAreMarked) {
  c.WriteFile("sub/x", "");
  // /proc is a file system of its own on Linux, so this one entry is both a link and a mount point
  // without the test having to mount anything.
  ASSERT_EQ(symlink("/proc", c.Linux("sub/proc").c_str()), 0);
  DirSearch search;
  SearchRec rec;
  std::vector<SearchRec> found;
  for (int code = search.FindFirst("C:\\SUB\\*.*", faAnyFile, rec); code == NO_ERROR; code = search.FindNext(rec))
    found.push_back(rec);
  // Must stop the test on a wrong count, because the entries are indexed below: ".", "..", proc
  // and x.
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].Name, ".");
  EXPECT_EQ(found[1].Name, "..");
  for (const std::size_t i : {0u, 1u}) {
    EXPECT_EQ(found[i].Attr, faDirectory);
    EXPECT_FALSE(found[i].MountPoint);
  }
  EXPECT_EQ(found[2].Name, "proc");
  EXPECT_TRUE(found[2].SymLink);
  EXPECT_TRUE(found[2].MountPoint);  // another file system than its folder
  EXPECT_FALSE(found[3].MountPoint);
}

TEST_F(FileSystemTest, FifosAndSocketsNeverCome) {
  ASSERT_EQ(mkfifo(c.Linux("fifo").c_str(), 0666), 0);
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string socketPath = c.Linux("sock");
  // sun_path is a small fixed array, so a long temporary path has to stop the test before the copy
  // runs past its end. Being strictly shorter also leaves room for the closing zero, which copy
  // doesn't write and addr{} has already put there.
  ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
  socketPath.copy(addr.sun_path, socketPath.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Closing the descriptor leaves the socket's entry in the folder, so the search below still has
  // it to pass over.
  close(sock);
  c.WriteFile("file", "");
  EXPECT_EQ(Names("C:\\*.*", faAnyFile), "file");
  PathInfo info;
  EXPECT_EQ(QueryPath("C:\\fifo", info), ERROR_FILE_NOT_FOUND);
  File f;
  EXPECT_EQ(f.Open("C:\\fifo"), ERROR_ACCESS_DENIED);  // and opening one never hangs
}

// Every kind of entry, opened for reading as spelt and in another case.
class EntryKindsTest : public FileSystemTest {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no test works on a half-made set
  // of entries.
  void SetUp() override {
    c.WriteFile("plain", "plain bytes");
    c.WriteFile(".hidden", "hidden bytes");
    c.WriteFile("readonly", "ro bytes");
    c.WriteFile("folder/x", "");
    ASSERT_EQ(chmod(c.Linux("readonly").c_str(), 0444), 0);
    ASSERT_EQ(symlink("plain", c.Linux("link").c_str()), 0);
    ASSERT_EQ(symlink("folder", c.Linux("dirlink").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", c.Linux("dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(c.Linux("fifo").c_str(), 0666), 0);
  }
};

TEST_F(EntryKindsTest, ReadingOpensPlainFilesAndWhatLinksToThemOnly) {
  // The code tells what was wrong. Something that is there but can't be read as a file is denied,
  // even through a link. A dangling link counts as a missing file, since opening follows it to
  // nothing. A file used as a folder counts as a missing path.
  struct Case {
    const char* name;
    int code;
    const char* content;
  } cases[] = {
      {"plain", NO_ERROR, "plain bytes"},      {".hidden", NO_ERROR, "hidden bytes"},
      {"readonly", NO_ERROR, "ro bytes"},      {"link", NO_ERROR, "plain bytes"},
      {"folder", ERROR_ACCESS_DENIED, ""},     {"dirlink", ERROR_ACCESS_DENIED, ""},
      {"fifo", ERROR_ACCESS_DENIED, ""},       {"dangling", ERROR_FILE_NOT_FOUND, ""},
      {"missing", ERROR_FILE_NOT_FOUND, ""},   {"folder\\missing", ERROR_FILE_NOT_FOUND, ""},
      {"plain\\x", ERROR_PATH_NOT_FOUND, ""}, {"nofolder\\x", ERROR_PATH_NOT_FOUND, ""},
  };
  for (const Case& cs : cases) {
    // No two entries here differ only in case, so the upper-case spelling must lead to the same
    // entry and the same code.
    for (const std::string& spelling : {std::string(cs.name), UpperCaseAscii(cs.name)}) {
      File f;
      const std::string path = "C:\\" + spelling;
      ASSERT_EQ(f.Open(path), cs.code) << path;
      // A refused open leaves nothing to read; the next spelling is still tried.
      if (cs.code != NO_ERROR) continue;
      std::string buffer(32, '\0');
      std::size_t got = 0;
      ASSERT_EQ(f.Read(buffer.data(), buffer.size(), got), NO_ERROR);
      EXPECT_EQ(buffer.substr(0, got), cs.content) << path;
    }
  }
}

// The folder's own listing names plain files and folders; links and anything
// else are looked at, so the names stay those a search gives.
TEST_F(FileSystemTest, FileNamesAreTheSearchesFilesOfEveryKind) {
  c.WriteFile("D/b.sfv", "");
  c.WriteFile("D/A.MD5", "");
  c.WriteFile("D/.hidden.sfv", "");
  // This folder and the link to it below fit "*.sfv" by name, so they check that folders are left
  // out by kind and not by extension.
  c.WriteFile("D/Sub.sfv/x", "");
  ASSERT_EQ(symlink("b.sfv", c.Linux("D/link.sfv").c_str()), 0);
  ASSERT_EQ(symlink("Sub.sfv", c.Linux("D/dirlink.sfv").c_str()), 0);
  // A link to nothing is listed as a file, since no folder stands behind it.
  ASSERT_EQ(symlink("nowhere", c.Linux("D/dangling.sfv").c_str()), 0);
  ASSERT_EQ(mkfifo(c.Linux("D/fifo.sfv").c_str(), 0666), 0);
  struct Case {
    // One mask may hold several patterns parted by semicolons. b.sfv fits both "*.SFV" and "b.*"
    // and must still come once, and the result is sorted as a whole, not pattern by pattern.
    const char* mask;
    std::vector<std::string> names;
  } cases[] = {
      {"*.*", {".hidden.sfv", "A.MD5", "b.sfv", "dangling.sfv", "link.sfv"}},
      {"*.sfv", {".hidden.sfv", "b.sfv", "dangling.sfv", "link.sfv"}},
      {"*.MD5;*.SFV;b.*", {".hidden.sfv", "A.MD5", "b.sfv", "dangling.sfv", "link.sfv"}},  // each name once
      {"*.none", {}},
  };
  for (const Case& cs : cases) EXPECT_EQ(FileNames("C:\\D", cs.mask), cs.names) << cs.mask;
  // FileNames returns no code, so a missing folder looks the same as an empty one.
  EXPECT_EQ(FileNames("C:\\NODIR", "*.*"), std::vector<std::string>{});
}

TEST_F(FileSystemTest, EraseRefusesReadOnlyFilesAndFolders) {
  c.WriteFile("ro", "x");
  c.WriteFile("rw", "x");
  c.WriteFile("dir/x", "");
  c.WriteFile("target", "x");
  c.WriteFile("twin", "x");
  // Linux lets a file be deleted according to the permissions of its folder, not its own, so
  // refusing "ro" takes a check of the file's mode before the unlink.
  ASSERT_EQ(chmod(c.Linux("ro").c_str(), 0444), 0);
  ASSERT_EQ(chmod(c.Linux("target").c_str(), 0444), 0);
  ASSERT_EQ(symlink("target", c.Linux("link").c_str()), 0);
  struct Case {
    const char* path;
    int code;
    // The entry looked at afterwards from the Linux side. It differs from the path for TWIN, where
    // "twin" must survive, and "none" counts as gone because it never existed.
    const char* goneOrKept;
    bool gone;
  } cases[] = {
      {"C:\\ro", ERROR_ACCESS_DENIED, "ro", false},
      {"C:\\rw", NO_ERROR, "rw", true},
      {"C:\\dir", ERROR_ACCESS_DENIED, "dir", false},
      {"C:\\none", ERROR_FILE_NOT_FOUND, "none", true},
      {"C:\\link", NO_ERROR, "link", true},  // the link goes, its read-only target stays
      {"C:\\TWIN", ERROR_FILE_NOT_FOUND, "twin", false},  // the exact name or nothing
  };
  for (const Case& cs : cases) {
    EXPECT_EQ(Erase(cs.path), cs.code) << cs.path;
    EXPECT_EQ(!c.Exists(cs.goneOrKept), cs.gone) << cs.path;
  }
  EXPECT_TRUE(c.Exists("target"));
  File f;
  EXPECT_EQ(f.Open("C:\\RO", Access::ReadWrite), ERROR_ACCESS_DENIED);
  EXPECT_EQ(f.Create("C:\\RO"), ERROR_ACCESS_DENIED);
  // Create must refuse before it empties anything, so the content is still there.
  EXPECT_EQ(c.ReadFile("ro"), "x");
}

TEST_F(FileSystemTest, RenameNeverReplaces) {
  c.WriteFile("a", "A");
  c.WriteFile("B", "B");
  c.WriteFile("readme", "R");
  c.WriteFile("sub/x", "");
  // The plain Linux rename replaces an existing target without a word, so this refusal has to come
  // from the file layer.
  EXPECT_EQ(Rename("C:\\a", "C:\\B"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(c.ReadFile("B"), "B");
  EXPECT_EQ(Rename("C:\\none", "C:\\x"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Rename("C:\\A", "C:\\x"), ERROR_FILE_NOT_FOUND);  // the exact name or nothing
  EXPECT_FALSE(c.Exists("x"));
  EXPECT_EQ(Rename("C:\\a", "C:\\nodir\\x"), ERROR_PATH_NOT_FOUND);
  // The new spelling finds the very entry being renamed. That must not count as a name taken, or
  // the case of a name could never be changed.
  EXPECT_EQ(Rename("C:\\readme", "C:\\README"), NO_ERROR);  // only the case changes
  EXPECT_TRUE(c.Exists("README"));
  EXPECT_FALSE(c.Exists("readme"));
  EXPECT_EQ(Rename("C:\\a", "C:\\sub\\a.BAD"), NO_ERROR);
  EXPECT_EQ(c.ReadFile("sub/a.BAD"), "A");
  // A folder is renamed with its content, just as a file is.
  EXPECT_EQ(Rename("C:\\sub", "C:\\folder"), NO_ERROR);
  EXPECT_TRUE(c.Exists("folder/x"));
}

// A name taken in any case of its letters is refused, as MakeDir and
// CreateNew refuse it; only an entry's own name may change its case.
TEST_F(FileSystemTest, RenameNeverMakesASecondSpellingOfANameTaken) {
  c.WriteFile("one", "1");
  c.WriteFile("two", "2");
  // Drive paths can't make such a pair, since CreateNew and Rename refuse a second spelling; it
  // comes from the Linux side. Each of the two then blocks the other from taking a spelling that
  // differs only in case.
  c.WriteFile("a.bin", "a");
  c.WriteFile("A.BIN", "A");
  c.WriteFile("Sub/x", "");
  c.WriteFile("x.txt", "x");
  struct Case {
    const char* from;
    const char* to;
    int code;
  } cases[] = {
      {"C:\\one", "C:\\TWO", ERROR_ACCESS_DENIED},
      {"C:\\one", "C:\\sub", ERROR_ACCESS_DENIED},
      {"C:\\A.BIN", "C:\\A.bin", ERROR_ACCESS_DENIED},  // a.bin is there
      {"C:\\a.bin", "C:\\a.BIN", ERROR_ACCESS_DENIED},  // A.BIN is there
      {"C:\\x.txt", "C:\\X.TXT", NO_ERROR},             // its own name
  };
  for (const Case& cs : cases) EXPECT_EQ(Rename(cs.from, cs.to), cs.code) << cs.from << " -> " << cs.to;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(c.Root())) names.push_back(entry.path().filename());
  // directory_iterator promises no order, so the names are sorted first. The order is by byte,
  // which puts capitals before small letters.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A.BIN", "Sub", "X.TXT", "a.bin", "one", "two"}));
  EXPECT_EQ(c.ReadFile("two"), "2");
  EXPECT_EQ(MakeDir("C:\\TWO"), ERROR_ACCESS_DENIED);
  File file;
  EXPECT_EQ(file.CreateNew("C:\\TWO"), ERROR_FILE_EXISTS);
}

// The batch reads its folder once; the names it makes itself and those others
// make after the reading are taken all the same.
TEST_F(FileSystemTest, RenameBatchKeepsTheRuleWhileTheFolderChanges) {
  // Each file holds its own name as content. x and X are there to end up competing for one new
  // name, and Z.Bad blocks z from the start.
  for (const char* name : {"x", "X", "y", "z", "Z.Bad", "readme"}) c.WriteFile(std::string("RUN/") + name, name);
  struct Step {
    const char* madeBefore;  // by another program, after the batch read the folder
    const char* from;
    const char* to;
    // The steps depend on their order: the first makes x.BAD, and that is what refuses X.bad in
    // the second.
    int code;
  } steps[] = {
      {nullptr, "x", "x.BAD", NO_ERROR},
      {nullptr, "X", "X.bad", ERROR_ACCESS_DENIED},  // the batch's own x.BAD
      {nullptr, "z", "z.BAD", ERROR_ACCESS_DENIED},
      {"Y.BAD", "y", "y.bad", ERROR_ACCESS_DENIED},
      {nullptr, "readme", "README", NO_ERROR},  // its own name
  };
  // The batch gets its folder once as a drive path, and its steps then use bare names. It exists
  // before Y.BAD is written, so that name can't be known from an earlier look at the folder.
  const std::unique_ptr<RenameBatch> batch = RenamesIn("C:\\RUN");
  for (const Step& step : steps) {
    if (step.madeBefore != nullptr) c.WriteFile(std::string("RUN/") + step.madeBefore, "made");
    EXPECT_EQ(batch->Rename(step.from, step.to), step.code) << step.from << " -> " << step.to;
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(c.Linux("RUN"))) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"README", "X", "Y.BAD", "Z.Bad", "x.BAD", "y", "z"}));
  // The refused step must not have put y over the file made meanwhile.
  EXPECT_EQ(c.ReadFile("RUN/Y.BAD"), "made");
}

TEST_F(FileSystemTest, ReplacePutsAFileInPlaceOfAnother) {
  c.WriteFile("new.tmp", "new");
  c.WriteFile("LIST.SFV", "old");
  // Unlike Rename, this is meant to overwrite. The target is found without case, so LIST.SFV keeps
  // its spelling on disk and takes the new content.
  EXPECT_EQ(Replace("C:\\new.tmp", "C:\\list.sfv"), NO_ERROR);
  EXPECT_EQ(c.ReadFile("LIST.SFV"), "new");
  EXPECT_FALSE(c.Exists("new.tmp"));
  // The source moved away in the first call, so a repeat finds nothing, and the replaced file is
  // not touched.
  EXPECT_EQ(Replace("C:\\new.tmp", "C:\\list.sfv"), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileSystemTest, FoldersAreMadeAndRemoved) {
  EXPECT_EQ(MakeDir("C:\\Work"), NO_ERROR);
  // The name is taken in another case, so no second folder is made beside Work.
  EXPECT_EQ(MakeDir("C:\\WORK"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(MakeDir("C:\\none\\x"), ERROR_PATH_NOT_FOUND);
  c.WriteFile("Work/f", "");
  EXPECT_EQ(RemoveDir("C:\\work"), ERROR_ACCESS_DENIED);  // not empty
  EXPECT_EQ(Erase("C:\\Work\\f"), NO_ERROR);
  EXPECT_EQ(RemoveDir("C:\\work"), NO_ERROR);
  EXPECT_FALSE(c.Exists("Work"));
  // A missing folder is a missing path here, not a missing file as with Erase.
  EXPECT_EQ(RemoveDir("C:\\work"), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(RemoveDir("C:\\"), ERROR_ACCESS_DENIED);
}

TEST_F(FileSystemTest, ReadWriteSeekAndSize) {
  File f;
  ASSERT_EQ(f.Create("C:\\data.bin"), NO_ERROR);
  ASSERT_EQ(f.Write("hello world"), NO_ERROR);
  std::int64_t size = 0, at = 0;
  ASSERT_EQ(f.Size(size), NO_ERROR);
  EXPECT_EQ(size, 11);
  // Positions count from the start of the file: 6 is the "w" of "hello world", so 5 bytes remain
  // and the position ends at 11.
  ASSERT_EQ(f.Seek(6), NO_ERROR);
  char buffer[32];
  std::size_t got = 0;
  ASSERT_EQ(f.Read(buffer, sizeof buffer, got), NO_ERROR);
  EXPECT_EQ(std::string(buffer, got), "world");
  ASSERT_EQ(f.Tell(at), NO_ERROR);
  EXPECT_EQ(at, 11);
  // Reading at the end succeeds with 0 bytes. Callers have to tell the end by the count, not by
  // the code.
  ASSERT_EQ(f.Read(buffer, sizeof buffer, got), NO_ERROR);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(f.Seek(-1), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(f.Flush(), NO_ERROR);
  EXPECT_EQ(f.Close(), NO_ERROR);
  // A closed File reports every further use as an invalid handle, a second Close included.
  EXPECT_EQ(f.Close(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(f.Read(buffer, 1, got), ERROR_INVALID_HANDLE);
  // Create empties an existing file.
  ASSERT_EQ(f.Create("C:\\DATA.BIN"), NO_ERROR);
  ASSERT_EQ(f.Size(size), NO_ERROR);
  EXPECT_EQ(size, 0);
}

TEST_F(FileSystemTest, SizesAndPositionsAreSixtyFourBit) {
  // The 5 is widened before the shift, which would overflow an int. The size is 5368709123; cut to
  // 32 bits it would be 1073741827, so any narrow step on the way shows up.
  const std::int64_t big = (std::int64_t{5} << 30) + 3;  // over 4 GiB, sparse
  // The comma makes the empty file first and then yields its path, as truncate can only lengthen a
  // file that exists.
  ASSERT_EQ(truncate((c.WriteFile("big", ""), c.Linux("big")).c_str(), big), 0);
  EXPECT_EQ(EntryOf("C:\\big").Size, big);
  File f;
  ASSERT_EQ(f.Open("C:\\BIG"), NO_ERROR);
  std::int64_t size = 0, at = 0;
  ASSERT_EQ(f.Size(size), NO_ERROR);
  EXPECT_EQ(size, big);
  ASSERT_EQ(f.Seek(big - 2), NO_ERROR);
  ASSERT_EQ(f.Tell(at), NO_ERROR);
  EXPECT_EQ(at, big - 2);
  char buffer[8];
  std::size_t got = 0;
  ASSERT_EQ(f.Read(buffer, sizeof buffer, got), NO_ERROR);
  // Only 2 bytes lie beyond the position, so the 8 asked for are not filled.
  EXPECT_EQ(got, 2u);
}

TEST_F(FileSystemTest, LongNamesAreNotCut) {
  // Each name stays below the 255 bytes Linux file systems usually allow, while the whole path has
  // 3 + 200 + 1 + 250 = 454, too long for a Pascal-style short string.
  std::string folder(200, 'f'), name(250, 'n');
  std::string path = "C:\\" + folder + "\\" + name;
  ASSERT_GT(path.size(), 255u);
  ASSERT_EQ(MakeDir("C:\\" + folder), NO_ERROR);
  File f;
  ASSERT_EQ(f.Create(path), NO_ERROR);
  EXPECT_TRUE(c.Exists(folder + "/" + name));
  EXPECT_EQ(EntryOf(path).Name, name);
  // A single name of 300 characters is over the limit and gets its own code instead of being
  // shortened.
  EXPECT_EQ(f.Create("C:\\" + std::string(300, 'x')), ERROR_FILENAME_EXCED_RANGE);
}

// The walk by folder handles sees what a search sees, without "." and "..",
// and never goes through a link or onto another file system.
TEST_F(FileSystemTest, AFolderWalkListsAsASearchAndStaysOnItsTree) {
  c.WriteFile("Tree/Sub/list.SFV", "");
  c.WriteFile("Tree/.hidden/x", "");
  c.WriteFile("Tree/plain.txt", "123");
  ASSERT_EQ(symlink("Sub", c.Linux("Tree/link").c_str()), 0);
  ASSERT_EQ(symlink("/proc", c.Linux("Tree/proc").c_str()), 0);
  ASSERT_EQ(mkdir(c.Linux("Tree/Sub/deeper").c_str(), 0755), 0);
  FileSystem& fs = CurrentFileSystem();
  int tree = -1;
  ASSERT_EQ(fs.OpenFolder("C:\\TREE", tree), NO_ERROR);  // found without case, as any path
  std::vector<SearchRec> walked;
  ASSERT_EQ(fs.ListFolder(tree, faHidden | faDirectory | faArchive, walked), NO_ERROR);
  std::string names;
  for (const SearchRec& rec : walked) names += (names.empty() ? "" : " ") + rec.Name;
  // The search starts with ". .. ", which is 5 characters, and substr drops them; the rest must
  // agree in names and order.
  EXPECT_EQ(names, Names("C:\\TREE\\*.*", faHidden | faDirectory | faArchive).substr(5));  // after ". .."
  EXPECT_EQ(names, ".hidden link plain.txt proc Sub");

  int sub = -1;
  // The subfolder is opened by its name below the open handle, not by a drive path. Each handle is
  // closed on its own.
  ASSERT_EQ(fs.OpenSubfolder(tree, "Sub", sub), NO_ERROR);
  ASSERT_EQ(fs.ListFolder(sub, faDirectory, walked), NO_ERROR);
  // The vector still held the five entries of Tree, so a count of 2 shows that ListFolder replaces
  // its content rather than adding to it.
  ASSERT_EQ(walked.size(), 2u);
  EXPECT_EQ(walked[0].Name, "deeper");
  EXPECT_EQ(walked[0].Attr, faDirectory);
  EXPECT_EQ(walked[1].Name, "list.SFV");
  EXPECT_EQ(fs.Close(sub), NO_ERROR);
  // Both were listed as entries above, yet neither may be entered: a walk that went through links
  // could leave its tree or run in circles.
  for (const char* name : {"link", "proc"}) {
    EXPECT_EQ(fs.OpenSubfolder(tree, name, sub), ERROR_ACCESS_DENIED) << name;
    // sub still held the number of the handle closed above. A failed open must reset it, or the
    // caller could close or list some other handle with that number.
    EXPECT_EQ(sub, -1);
  }
  EXPECT_EQ(fs.OpenSubfolder(tree, "plain.txt", sub), ERROR_PATH_NOT_FOUND);
  // The parent is refused as well, so a walk can only go down from the folder it began with.
  EXPECT_EQ(fs.OpenSubfolder(tree, "..", sub), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(fs.Close(tree), NO_ERROR);
  EXPECT_EQ(fs.OpenFolder("C:\\TREE\\plain.txt", tree), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(fs.OpenFolder("C:\\NONE", tree), ERROR_PATH_NOT_FOUND);
}
