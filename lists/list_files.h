#pragma once
// SFV and MD5 list files: the reader that fills the working data store from a
// list, the writer that makes a list at the end of a create run, and the
// message box of the list-file errors that both use.

#include <cstdint>
#include <string>
#include <string_view>

enum ListFileErrorKind : std::uint8_t {
  lfeOpenList = 1,       // the list cannot be opened (code, name)
  lfeCreateList = 2,     // (code)
  lfeDeleteBadFile = 3,
  lfeOpenInput = 4,      // (code)
  lfeFileAge = 5,
  lfeSpaceCount = 6,
  lfeWriteFailed = 7,    // a write or the close of a list failed (code)
  lfeReopenList = 8,     // (code)
  lfeSeekEof = 9,        // (code)
  lfeCorruptComment = 10,
  lfeCloseList = 11,     // (code)
  lfeReadFailed = 12,    // reading a list failed (code)
};

// An error box of the list files: one OK button, no beep.
void ShowListFileError(const std::string& name, int code, ListFileErrorKind kind);

// A name from a list that points inside the list's folder: plain names, in
// subfolders too ("sub\file.txt", "./file.txt"), never rooted, never on a
// drive, never climbing out with "..". The reader keeps every name; the
// places that open or create a file refuse any other.
bool StaysInListFolder(std::string_view name);

// Reads an SFV or MD5 list into the working data store (names, checksums, size
// texts), its comment blocks into CommentMemo, and sets ChecksumMode from the
// entry lines. False when the file is empty, cannot be opened or read (the
// failure is reported), or when a read is already running; a failed read
// leaves the store as it was.
bool ReadChecksumFile(const std::string& name);

// Writes the list of a create run to InfoData.EditChecksum_File_Filename from
// lbSelectedFiles and lbFilesChecksum, as ChecksumMode says. A file without a
// checksum is left out, and so is a file whose name cannot stand in the list;
// one information box afterwards names those the run could not read and those
// whose names cannot stand.
// False after a failure, which has been reported.
bool WriteChecksumFile();
