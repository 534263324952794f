/*
 * Builds the surroundings a fuzz target runs in and gives it helpers for files, modal answers and
 * invariant checks. Prepare must run first: the file helpers work below root.path, which is empty
 * until then. The modal driver reads the shared answer at each showing, so AnswerModals takes
 * effect from the next one on.
 */
#include "fuzz/fuzz_support.h"

#include "platform/dos/clock.h"
#include "platform/dos/drive_map.h"
#include "platform/ui/sound.h"

#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

class SilentSound : public ui::SoundOutput {
 public:
  void Beep(int, int) override {}
  void Alarm(ui::Alarm) override {}
};

class ThrowingHalt : public dos::HaltHandler {
 public:
  // Throwing unwinds out of the code under test to the target's own catch, where returning would
  // let that code run on after its halt.
  [[noreturn]] void Halt(int) override { throw Halted(); }
};

// Removes the temporary folder when the fuzzer ends normally.
struct TempRoot {
  std::string path;
  ~TempRoot() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

TempRoot root;
int answer = ui::cmOK;
int shown = 0;

std::string MakeTempRoot() {
  std::string pattern = (fs::temp_directory_path() / "tarvelo-fuzz-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return pattern;
}

}  // namespace

void Prepare() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;

  // Qt reads the platform name when the application object is built, so this has to come first.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own globals would otherwise go before it at exit.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;

  static SilentSound sound;
  ui::SetSoundOutput(&sound);
  static ThrowingHalt halt;
  dos::SetHaltHandler(&halt);
  static ui::ScopedModalDriver driver([](ui::ModalShowing&) {
    ++shown;
    return answer;
  });

  root.path = MakeTempRoot();
  if (chdir(root.path.c_str()) != 0) std::abort();
  // Only C is mapped, and to the temporary folder.
  dos::DriveMap map;
  map.Set('C', {root.path, dos::DriveKind::Fixed});
  dos::SetDriveMap(map);
}

std::string DrivePath(const std::string& name) { return "C:\\" + name; }
std::string LinuxPath(const std::string& name) { return root.path + "/" + name; }

void WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(LinuxPath(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

// A missing file gives an empty string, the same as an empty file; use Exists to tell them apart.
std::string ReadFile(const std::string& name) {
  std::ifstream in(LinuxPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& name) {
  std::error_code ec;
  return fs::exists(LinuxPath(name), ec);
}

void AnswerModals(int result) { answer = result; }
int ModalsShown() { return shown; }

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

}  // namespace fuzz
