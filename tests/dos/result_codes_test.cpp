#include "platform/dos/result_codes.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(ResultCodes, ErrnoMapsToTheCodesTheProgramTests) {
  struct Case {
    int err;
    int code;
  } cases[] = {
      {0, 0},        {ENOENT, 2},  {ENOTDIR, 3}, {EACCES, 5},   {EPERM, 5},           {EEXIST, 5},
      {ENOTEMPTY, 5}, {EROFS, 150}, {ENOMEDIUM, 152}, {ENOSPC, 112}, {ENAMETOOLONG, 206}, {EIO, 158},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::ResultFromErrno(c.err), c.code) << "errno " << c.err;
}

TEST(ResultCodes, EveryCodeHasAText) {
  for (int code : {2, 3, 5, 18, 112, 150, 152, 206}) EXPECT_FALSE(dos::MessageText(code).empty());
  EXPECT_EQ(dos::MessageText(2), "The system cannot find the file specified.");
}
