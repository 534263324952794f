#include "platform/ui/pictures.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

namespace {

class PictureRegistry : public ::testing::Test {
 protected:
  void SetUp() override { ui::ClearPictureTables(); }
  void TearDown() override { ui::ClearPictureTables(); }
};

TEST_F(PictureRegistry, FindsNamesWithoutCaseOfAToZ) {
  ui::RegisterPictureTable({{"SKIPED_BMP", ":/a/skiped"}, {"NOTFOUND_BMP", ":/a/notfound"}, {"\x84_BMP", ":/a/umlaut"}});
  struct Case {
    const char* asked;
    const char* found;
  } cases[] = {
      {"skiped_BMP", ":/a/skiped"}, {"notfound_BMP", ":/a/notfound"}, {"NotFound_Bmp", ":/a/notfound"},
      {"SKIPPED_BMP", ""},          {"\x84_bmp", ":/a/umlaut"},      {"\x8E_BMP", ""},  // no case for code page 850
  };
  for (const Case& c : cases) EXPECT_EQ(ui::FindPicture(c.asked), c.found) << c.asked;
}

TEST_F(PictureRegistry, NewestTableComesFirst) {
  ui::RegisterPictureTable({{"GOOD_BMP", ":/first/good"}, {"BAD_BMP", ":/first/bad"}});
  ui::RegisterPictureTable({{"good_bmp", ":/second/good"}});
  EXPECT_EQ(ui::FindPicture("GOOD_BMP"), ":/second/good");
  EXPECT_EQ(ui::FindPicture("BAD_BMP"), ":/first/bad");
}

TEST(Bitmap, LoadsDataAndKeepsCopiesApart) {
  ui::TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_FALSE(bitmap.LoadFromData("not a picture"));
  ASSERT_TRUE(bitmap.LoadFromData(BmpData(3, 2, Qt::red)));
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  ui::TBitmap copy = bitmap;
  bitmap.Clear();
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_FALSE(copy.LoadFromResourceName("NO_SUCH_BMP"));
  EXPECT_EQ(copy.Width(), 3);
}

}  // namespace
