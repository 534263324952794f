#pragma once
// The settings record and its file "OptionFile.OPT" in the program folder: one
// record of 2850 bytes, read at start, written back at the end and after the
// settings. In memory the record has typed fields; it is turned into its file
// bytes (and back) field by field at fixed offsets, little-endian.

#include "platform/ui/wave_audio.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct TOptionRecord {
  bool CreateDirMessage = false;   // make the marker folder after an all-good verify run
  bool SaveWindowPos = false;
  bool PopupNotFound = false;      // show the missing-files window after loading a list
  bool ShowStatistic = false;      // show the summary after a run
  std::string DirMessage;          // name of the marker folder
  std::uint8_t IconCX = 0;         // picture size of the result views, 0: from the first picture
  std::uint8_t IconCY = 0;
  bool SoundEnabled = false;
  bool IgnoreSfvComments = false;  // the list reader skips comment blocks
  std::uint8_t SoundPathIndex = 0;
  std::uint16_t ProgressHeight = 0;  // the checking window's size
  std::uint16_t ProgressWidth = 0;
  std::string WaveBadFile;
  std::string WaveNotFound;
  std::string WaveWrongSize;
  std::string WaveIoError;
  std::array<std::string, 4> SoundPaths;
  bool AutoDeleteConfirm = false;
  bool AutoDeleteNoConfirm = false;
  bool AutoRename = false;
  bool AutoFunctions = false;      // the three automatic functions above are enabled
  std::string TimerPath;
  bool TimerEnabled = false;
  std::int32_t TimerMinutes = 0;
  std::string ProgramFontName;
  std::int32_t ProgramFontSize = 0;
  std::uint32_t ProgramFontAttributes = 0;  // italic 1, underscore 2, outline 4, strike-out 8, bold 16
  bool SymbolView = false;
  bool DetailView = false;
  std::uint8_t ErrorMode = 0;      // invalid SFV entry: 1 message and skip, 2 message and end, 3 skip
  bool DisableStopTimer = false;

  bool operator==(const TOptionRecord&) const = default;
};

constexpr std::size_t OptionRecordSize = 2850;
using TOptionBytes = std::array<std::uint8_t, OptionRecordSize>;

// The record's file bytes. Texts longer than 255 bytes are cut to fit their
// field; the bytes behind a text are 0. A Boolean byte other than 0 reads as set.
TOptionBytes EncodeOptionRecord(const TOptionRecord& record);
TOptionRecord DecodeOptionRecord(const TOptionBytes& bytes);
// A text cut to at most 255 bytes, never in the middle of a UTF-8 character.
std::string CutToStringField(const std::string& text);

extern TOptionRecord OptionRecord;
// The one wave-audio device every sound of the program plays through.
extern ui::TWaveAudio AudioDevice;

// ProgramDir followed by the file name; for an installed program, or where
// the program's folder cannot take new files, the user's configuration folder
// in its place, unless a writable option file is there beside the program.
std::string OptionFilePath();

// Every field to its default.
void SetDefaultOptions();
// The marker folder's name: DirMessage, or the default name while DirMessage
// names no folder of a list's folder (empty, ".", "..", a path).
std::string MarkerFolderName();
// A new file with the defaults, which are then in OptionRecord; false (after
// an error box) when it cannot be written.
bool CreateOptionFile();
// Whether the file exists; a file of another size is offered for replacement
// and the program ends when the user declines. When the file belongs in the
// user's folder and is not there yet, a readable file of the record's size
// beside the program is copied there (true), and one of another size beside
// the program is offered for replacement in the same way.
bool CheckOptionFile();
// Reads the file (creating it on a first start) and builds ProgramFont.
void ReadOptionFile();
// Writes OptionRecord back. The old file is replaced only by a complete new
// one. Does nothing while the file on disk could not be read: a user's
// settings are never overwritten with what the program merely assumed.
void SaveOptionFile();
// The file on disk is kept as it is (it could not be opened).
bool OptionFileKept();
