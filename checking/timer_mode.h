#pragma once
// Timer mode: while it is on, the main window waits and at an interval of
// minutes runs a timer pass, which looks for SFV and MD5 lists in one folder
// tree and verifies each list whose folder does not hold the marker folder
// yet. A list whose files were all good gets the marker folder at the end of
// its run, so later passes leave it alone.
//
// The main window owns one TTimerMode and lends it the operations a pass
// needs of the window and the runs (TTimerModeHost).

#include <cstdint>
#include <string>

// The main window and the runs, as timer mode uses them.
class TTimerModeHost {
 public:
  virtual ~TTimerModeHost() = default;

  // The main window's timer.
  virtual void SetTimerInterval(std::uint32_t milliseconds) = 0;
  virtual void StartTimer() = 0;  // a running timer keeps running as it was
  virtual void StopTimer() = 0;

  // The main window.
  virtual void SetVerifyMode() = 0;  // as the verify radio button does
  virtual void DisableInputControls() = 0;
  virtual void EnableInputControls() = 0;
  virtual void DisableActionButtons() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetWaitPointer(bool wait) = 0;

  // The timer window, shown without a nested loop during a pass.
  virtual void ShowTimerWindow() = 0;
  virtual void ShowTimerPath(const std::string& path) = 0;
  virtual void CloseTimerWindow() = 0;

  // One list: no file selected; then the list read into the store is shown
  // as a timer-controlled list (its folder becomes current), its files are
  // selected, the missing names collected, the selection copied into the store.
  virtual void UnselectFiles() = 0;
  // False when the list's folder cannot be entered (told): the list gets no run.
  virtual bool PrepareList(const std::string& path) = 0;
  // The run of the checking window (SFV) or the MD5 window, as ChecksumMode says.
  virtual void RunCheck() = 0;
  virtual void DeleteBadFiles() = 0;
  virtual void RenameBadFiles() = 0;
  // Waits, keeping the windows alive.
  virtual void Pause(int milliseconds) = 0;

  // How many times the user has closed the main window, also while a window
  // of the pass held it back; and the close that ends the program.
  virtual int CloseCommands() = 0;
  virtual void CloseMainWindow() = 0;
};

class TTimerMode {
 public:
  enum class State { Off, Waiting, Pass };

  explicit TTimerMode(TTimerModeHost& host) : host_(host) {}

  // Inputs disabled, the caption says it waits, the timer runs at the interval of the settings.
  void Start();
  // Inputs enabled, caption "Tarvelo", the timer stopped.
  void Stop();
  // One pass; a timer event that comes while a pass runs (also while a window
  // of the pass is shown) is ignored. The main window closed during a pass
  // ends it after the list under way, and then the program.
  void Timer1OnTimer();

  State CurrentState() const;
  bool PassRunning() const { return passRunning_; }

 private:
  void CheckList(const std::string& path);
  bool ClosedDuringPass();

  TTimerModeHost& host_;
  bool on_ = false;
  bool passRunning_ = false;
  int closesBeforePass_ = 0;
};

inline constexpr const char* kWaitingCaption = "Tarvelo - Waiting for Timer Event";
inline constexpr const char* kProgramCaption = "Tarvelo";

// The timer's interval for an interval of minutes, 1 to 1000 (values outside
// that range, as only a damaged option file can hold, are taken as the nearest end).
std::uint32_t TimerIntervalOf(std::int32_t minutes);

// The folder a pass searches: the settings' folder made absolute; with no
// folder set, the root of the current drive.
std::string TimerSearchRoot(const std::string& timerPath);

// Adds every list file in the folder and below it to lbTimerDirs: depth-first,
// entries in name order, a folder searched where it stands among the entries.
// Only plain folders are searched: not hidden ones, not one reached through a
// link, not one of the kernel's own file systems (proc, sysfs and their kin);
// a folder mounted below is searched like any other, and a folder that cannot
// be read is passed over. The windows handle their messages while it searches.
void ScanFolder(const std::string& folder);
// Adds the path to lbTimerDirs when its extension is ".SFV" or ".MD5" in any case.
void AddListFile(const std::string& path);
// The list's folder holds an entry (folder or file) named like the marker folder.
bool IsProcessed(const std::string& listPath);
