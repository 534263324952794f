/*
 * Checks how pictures are found by name and how their bytes are written and read back. There are
 * two kinds of table: one maps names to resource paths and answers FindPicture, the other holds
 * the picture data itself and serves LoadFromResourceName. Registered tables are shared state, so
 * the tests that register some use a fixture with a table scope, while the bitmap tests register
 * none.
 */
#include "platform/ui/pictures.h"
#include "test_pictures.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class PictureRegistry : public ::testing::Test {
  // As a member of the fixture it is made anew before each test and ends with it.
  ui::TPictureTableScope ownTables_;
};

TEST_F(PictureRegistry, FindsNamesWithoutCaseOfAToZ) {
  // Only A to Z match in either case. The bytes \x84 and \x8E are the small and capital form of
  // one letter in code page 850, yet the second does not find the first.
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
  // The newer table wins although it spells the name in small letters. BAD_BMP is missing there,
  // so the search goes on to the older table.
  EXPECT_EQ(ui::FindPicture("GOOD_BMP"), ":/second/good");
  EXPECT_EQ(ui::FindPicture("BAD_BMP"), ":/first/bad");
}

TEST_F(PictureRegistry, LinkedTablesRoundTripAndAreLookedUpByName) {
  const std::string red = BmpData(2, 2, Qt::red);
  const std::vector<ui::LinkedPicture> pictures = {{"RED_BMP", red}, {"Blue", BmpData(1, 1, Qt::blue)}};
  const std::string table = ui::EncodePictureTable(pictures);
  // Length, name with its length byte, the data; a length of 0 at the end.
  ASSERT_LT(red.size(), 256u);
  // 4 length bytes, 1 for the name's length and 7 for the name make 12. The count of 11 is needed
  // because the literal contains zero bytes.
  EXPECT_EQ(table.substr(0, 12), std::string(1, static_cast<char>(red.size())) + std::string("\0\0\0\x07RED_BMP", 11));
  EXPECT_EQ(table.substr(12, red.size()), red);
  EXPECT_EQ(table.substr(table.size() - 4), std::string(4, '\0'));
  std::vector<ui::LinkedPicture> decoded;
  ASSERT_TRUE(ui::DecodePictureTable(table, decoded));
  EXPECT_EQ(decoded, pictures);

  // A table cut anywhere, or without its end, is refused and registers nothing.
  for (const std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{5}, std::size_t{20}, table.size() - 1}) {
    EXPECT_FALSE(ui::RegisterLinkedPictureTable(table.substr(0, cut))) << cut;
  }
  EXPECT_FALSE(ui::RegisterLinkedPictureTable(std::string("\x01\0\0\0\x09", 5)));  // a name longer than the rest
  ui::TBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadFromResourceName("red_bmp"));

  ASSERT_TRUE(ui::RegisterLinkedPictureTable(table));
  ASSERT_TRUE(bitmap.LoadFromResourceName("red_bmp"));
  EXPECT_EQ(bitmap.Image().pixel(1, 1), QColor(Qt::red).rgb());
  EXPECT_EQ(ui::FindPicture("RED_BMP"), "");  // no file in the resources
  // An empty picture would end the table.
  EXPECT_THROW(ui::EncodePictureTable({{"EMPTY", ""}}), std::invalid_argument);
}

TEST(Os2Bitmap, IsA16ColourFileWithItsHeadersAndBottomUpRows) {
  std::vector<int> palette(16, 0);
  palette[1] = 0xFF0000;
  palette[2] = 0x0000FF;
  // 3 x 2: the top row red, blue, red; the bottom row black.
  const std::string file = ui::EncodeOs2Bitmap(3, 2, palette, {1, 2, 1, 0, 0, 0});
  // 14 + 12 bytes of headers and 16 palette entries of 3 bytes make 74. Three pixels of 4 bits
  // need 2 bytes, padded to 4, for each of the two rows.
  ASSERT_EQ(file.size(), 74u + 2 * 4);
  EXPECT_EQ(file.substr(0, 14), std::string("BM\x1A\0\0\0\x01\0\x01\0\x4A\0\0\0", 14));
  EXPECT_EQ(file.substr(14, 12), std::string("\x0C\0\0\0\x03\0\x02\0\x01\0\x04\0", 12));
  EXPECT_EQ(file.substr(26 + 3, 3), std::string("\0\0\xFF", 3));  // palette entries are blue, green, red
  // The black bottom row comes first. Then pixels 1, 2, 1 pack into 0x12 and 0x10, the last half
  // byte being filler.
  EXPECT_EQ(file.substr(74), std::string("\0\0\0\0\x12\x10\0\0", 8));
  ui::TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromData(file));
  EXPECT_EQ(bitmap.Image().pixel(0, 0), QColor(Qt::red).rgb());
  EXPECT_EQ(bitmap.Image().pixel(1, 0), QColor(Qt::blue).rgb());
  EXPECT_EQ(bitmap.Image().pixel(2, 1), QColor(Qt::black).rgb());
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
  // A failed load leaves the picture that was there before.
  EXPECT_FALSE(copy.LoadFromResourceName("NO_SUCH_BMP"));
  EXPECT_EQ(copy.Width(), 3);
}

}  // namespace
