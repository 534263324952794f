/*
 * Checks the two tables behind result codes: errno values turned into OS/2 style codes, and codes
 * turned into message texts.
 */
#include "platform/dos/result_codes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

TEST(ResultCodes, ErrnoMapsToTheCodesTheProgramTests) {
  struct Case {
    int err;
    int code;
  } cases[] = {
      {0, 0},        {ENOENT, 2},  {ENOTDIR, 3}, {EACCES, 5},   {EPERM, 5},           {EEXIST, 5},
      {ENOTEMPTY, 5}, {EROFS, 150}, {ENOMEDIUM, 152}, {ENOSPC, 112}, {ENAMETOOLONG, 206}, {EIO, 158},
      {EISDIR, 5},   {ELOOP, 3},   {EXDEV, 17},  {EBADF, 6},    {EDQUOT, 112},        {EMFILE, 4},
      {ENODEV, 15},  {ESPIPE, 156}, {EHOSTDOWN, 31}, {ENOTCONN, 152},
  };
  // The mapping is many to one, so it cannot be reversed: EACCES, EPERM, EEXIST, ENOTEMPTY and
  // EISDIR all give 5.
  for (const Case& c : cases) EXPECT_EQ(dos::ResultFromErrno(c.err), c.code) << "errno " << c.err;
}

TEST(ResultCodes, EveryCodeHasItsOwnText) {
  // errno texts would be wrong here: 16 is EBUSY, 123 ENOMEDIUM, 145 ECONNREFUSED to strerror.
  const int codes[] = {1,  2,  3,  4,   5,   6,   8,   15,  16,  17,  18,  31,
                       38, 80, 87, 112, 123, 145, 150, 152, 154, 156, 157, 158, 206};
  for (int code : codes) {
    std::string text = dos::MessageText(code);
    EXPECT_FALSE(text.empty()) << code;
    // For a number that is no errno, strerror yields a generic "Unknown error" text, so falling
    // back on it would be caught as well.
    EXPECT_NE(text, std::strerror(code)) << code;
  }
  EXPECT_EQ(dos::MessageText(2), "The system cannot find the file specified.");
}
