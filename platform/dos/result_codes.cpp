/*
 * Turns errno values into the layer's result codes, and result codes into English texts. The two
 * tables use different numbers, so an errno has to pass through ResultFromErrno before MessageText
 * can describe it: ENOSPC becomes 112, and 112 gives the text about disk space. Neither function
 * keeps state, and both have an answer for a number they do not list.
 */
#include "platform/dos/result_codes.h"

#include <cerrno>
#include <cstring>

namespace dos {

int ResultFromErrno(int err) {
  switch (err) {
    case 0: return NO_ERROR;
    // A missing folder on the way to the file gives ENOENT as well; errno does not tell the two
    // apart, so both come out as a missing file.
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    // A name already taken and a folder that still has entries come out as 5 too;
    // ERROR_FILE_EXISTS and ERROR_DIR_NOT_EMPTY never come from this table.
    case EEXIST:
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY: return ERROR_ACCESS_DENIED;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENODEV:
    case ENXIO: return ERROR_INVALID_DRIVE;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    // A used-up quota and a file over the size limit count as a full disk, even with free space
    // left.
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case EROFS: return ERROR_WRITE_PROTECT;
    case ENOMEDIUM:
    case ENOTCONN: return ERROR_NOT_READY;  // a network or FUSE drive whose server is gone
    case EIO: return ERROR_READ_FAULT;
    case ESPIPE: return ERROR_SEEK;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    default: return ERROR_GEN_FAILURE;
  }
}

std::string MessageText(int code) {
  switch (code) {
    case NO_ERROR: return "The operation completed successfully.";
    case ERROR_INVALID_FUNCTION: return "Incorrect function.";
    case ERROR_FILE_NOT_FOUND: return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND: return "The system cannot find the path specified.";
    case ERROR_TOO_MANY_OPEN_FILES: return "The system cannot open the file: too many files are open.";
    case ERROR_ACCESS_DENIED: return "Access is denied.";
    case ERROR_INVALID_HANDLE: return "The file handle is not valid.";
    case ERROR_NOT_ENOUGH_MEMORY: return "Not enough memory is available.";
    case ERROR_INVALID_DRIVE: return "The system cannot find the drive specified.";
    case ERROR_CURRENT_DIRECTORY: return "The directory cannot be removed.";
    case ERROR_NOT_SAME_DEVICE: return "The file cannot be moved to another drive.";
    case ERROR_NO_MORE_FILES: return "There are no more files.";
    case ERROR_GEN_FAILURE: return "A device attached to the system is not functioning.";
    case ERROR_HANDLE_EOF: return "Reached the end of the file.";
    case ERROR_FILE_EXISTS: return "The file exists.";
    case ERROR_INVALID_PARAMETER: return "The parameter is incorrect.";
    case ERROR_DISK_FULL: return "There is not enough space on the disk.";
    case ERROR_INVALID_NAME: return "The file name, directory name, or volume label syntax is incorrect.";
    case ERROR_DIR_NOT_EMPTY: return "The directory is not empty.";
    case ERROR_WRITE_PROTECT: return "The media is write protected.";
    case ERROR_NOT_READY: return "The drive is not ready.";
    case ERROR_CRC: return "Data error (cyclic redundancy check).";
    case ERROR_SEEK: return "The drive cannot locate a specific area or track on the disk.";
    case ERROR_SECTOR_NOT_FOUND: return "The drive cannot find the sector requested.";
    case ERROR_READ_FAULT: return "The device reported an input/output error.";
    case ERROR_FILENAME_EXCED_RANGE: return "The file name or path is too long.";
    default: break;
  }
  // strerror reads the number as an errno, so a result code needs its own case above: 5 is access
  // denied here but EIO on Linux. The returned string holds a copy, as a later strerror call may
  // overwrite the text.
  return std::strerror(code);
}

}  // namespace dos
