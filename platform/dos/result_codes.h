#pragma once
// Result codes of file and folder operations, as the program expects them from
// the operating system's runtime. 0 is success.

#include <string>

namespace dos {

enum ResultCode : int {
  NO_ERROR = 0,
  ERROR_INVALID_FUNCTION = 1,
  ERROR_FILE_NOT_FOUND = 2,
  ERROR_PATH_NOT_FOUND = 3,
  ERROR_TOO_MANY_OPEN_FILES = 4,
  ERROR_ACCESS_DENIED = 5,
  ERROR_INVALID_HANDLE = 6,
  ERROR_NOT_ENOUGH_MEMORY = 8,
  ERROR_INVALID_DRIVE = 15,
  ERROR_CURRENT_DIRECTORY = 16,
  ERROR_NOT_SAME_DEVICE = 17,
  ERROR_NO_MORE_FILES = 18,
  ERROR_GEN_FAILURE = 31,
  ERROR_HANDLE_EOF = 38,
  ERROR_FILE_EXISTS = 80,
  ERROR_INVALID_PARAMETER = 87,
  ERROR_DISK_FULL = 112,
  ERROR_INVALID_NAME = 123,  // a name the file system cannot hold (a NUL byte in it)
  ERROR_DIR_NOT_EMPTY = 145,
  // The runtime passes the device errors on shifted by 131.
  ERROR_WRITE_PROTECT = 150,
  ERROR_NOT_READY = 152,
  ERROR_CRC = 154,
  ERROR_SEEK = 156,
  ERROR_SECTOR_NOT_FOUND = 157,
  ERROR_READ_FAULT = 158,  // general read/write fault of a device (I/O error)
  ERROR_FILENAME_EXCED_RANGE = 206,
};

// Maps an errno value to the result code the program expects. One table for the
// whole layer; an unknown errno gives ERROR_GEN_FAILURE.
int ResultFromErrno(int err);

// A short English text for a result code: our own for the codes this layer
// produces, the system's strerror text for any other.
std::string MessageText(int code);

}  // namespace dos
