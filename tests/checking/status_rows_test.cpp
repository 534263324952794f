/*
 * Checks what adding a status row does to the run's state and to the two row views, then which
 * view is shown and what the status pictures and texts are. The row tests pass Views() to
 * AddStatusRow and read the outcome from the fixture's form, bitmap and resultRow, and from the
 * globals InfoData, GoodCount, BadCount and FileInfo. Those globals outlive a call, so the fixture
 * holds a FreshRunState and sets the counters before each test. PlayedSounds tells which wave
 * names were played.
 */
#include "checking/status_rows.h"

#include "support/run_fixture.h"
#include "support/played_sounds.h"
#include "support/temp_drive.h"

#include "platform/ui/form.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const char* const kRowsForm = R"(
object RowsForm: TForm
  ClientWidth = 400
  ClientHeight = 300
  object ListView1: TListView
    Left = 0
    Bottom = 0
    Width = 200
    Height = 300
    Visible = False
  end
  object BitmapListBox1: TBitmapListBox
    Left = 200
    Bottom = 0
    Width = 200
    Height = 300
    Visible = False
  end
end
)";

// A form with just the two row views. The names given to Field are the object names in kRowsForm,
// so a rename has to be made in both places.
struct RowsForm : ui::TForm {
  RowsForm() : TForm("RowsForm") {
    Field("ListView1", ListView1);
    Field("BitmapListBox1", BitmapListBox1);
    LoadFromText(kRowsForm, "RowsForm.frm");
  }
  ui::TListView* ListView1 = nullptr;
  TBitmapListBox* BitmapListBox1 = nullptr;
};

class StatusRowsTest : public ::testing::Test {
 protected:
  StatusRowsTest() {
    // The 1234 bytes are what the detail row of a bad file shows as its size.
    drive.WriteFile("GOOD.BIN", std::string(1234, 'x'));
    OptionRecord.WaveBadFile = "C:\\BAD.WAV";
    OptionRecord.WaveNotFound = "C:\\NOTFOUND.WAV";
    OptionRecord.WaveWrongSize = "C:\\SIZE.WAV";
    OptionRecord.WaveIoError = "C:\\IO.WAV";
    // The counters hold the count minus one: -1 is none, and the first good file makes GoodCount
    // 0.
    GoodCount = -1;
    BadCount = -1;
  }
  // Hands out pointers into the fixture, so a test reads the picture and row index of the last
  // added row from bitmap and resultRow.
  TStatusViews Views() { return {form.ListView1, form.BitmapListBox1, &bitmap, &resultRow}; }

  FreshRunState state;
  TempDrive drive;
  PlayedSounds sounds;
  RowsForm form;
  ui::TBitmap bitmap;
  std::int32_t resultRow = -1;
};

// One status and what a single row with it must leave behind; good and badCount are the counters
// afterwards, where -1 means untouched.
struct StatusCase {
  CheckStatus status;
  bool placeholder;
  bool bad;
  int good, badCount;
  const char* sound;  // nullptr: silent
  const char* picture;
};

class StatusTable : public StatusRowsTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTable, EachStatusHasItsEffects) {
  const StatusCase& c = GetParam();
  OptionRecord.SoundEnabled = true;
  InfoData.lbFilesChecksum.Add("1234ABCD");  // the run adds a computed text before statuses 0, 1, 5
  AddStatusRow(Views(), c.status, "GOOD.BIN", TRowStyle::Crc);

  EXPECT_EQ(resultRow, 0);
  // One text was there before the call, so a placeholder makes 2 and sits at index 1; without one
  // the count stays 1.
  EXPECT_EQ(InfoData.lbFilesChecksum.Count(), c.placeholder ? 2 : 1);
  if (c.placeholder) {
    EXPECT_EQ(InfoData.lbFilesChecksum[1], "INVALID");
  }
  EXPECT_EQ(InfoData.lbBadFiles.Count(), c.bad ? 1 : 0);
  EXPECT_EQ(GoodCount, c.good);
  EXPECT_EQ(BadCount, c.badCount);
  EXPECT_EQ(sounds.Played(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
  ASSERT_EQ(form.ListView1->Count(), 1);
  EXPECT_EQ(form.ListView1->Caption(0), "GOOD.BIN");
  ASSERT_EQ(form.BitmapListBox1->Count(), 1);

  // The same picture must reach three places: the caller's bitmap, the detail row and the symbol
  // list.
  ui::TBitmap expected;
  ASSERT_TRUE(expected.LoadFromResourceName(c.picture));
  EXPECT_EQ(bitmap.Image(), expected.Image());
  EXPECT_EQ(form.BitmapListBox1->BitmapList().at(0).Image(), expected.Image());
  EXPECT_EQ(form.ListView1->Pictures().at(0).Image(), expected.Image());

  // The row: name, date and time; a bad file adds its size.
  const std::string dated = "GOOD.BIN " + FileInfo.DateText + " " + FileInfo.TimeText;
  EXPECT_EQ(form.BitmapListBox1->Item(0), c.status == csBad ? dated + " 1234" : dated);
  // Backs the row check above, which builds its expected text from FileInfo and would also match
  // if the date were empty on both sides.
  EXPECT_FALSE(FileInfo.DateText.empty());
}

// csWrongSize puts the name in lbBadFiles yet leaves BadCount at -1, whereas csBad does both and
// raises -1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, StatusTable,
    ::testing::Values(StatusCase{csBad, false, true, -1, 0, "C:\\BAD.WAV", "BAD_BMP"},
                      StatusCase{csGood, false, false, 0, -1, nullptr, "GOOD_BMP"},
                      StatusCase{csSkipped, true, false, -1, -1, nullptr, "SKIPED_BMP"},
                      StatusCase{csNotFound, true, false, -1, -1, "C:\\NOTFOUND.WAV", "NOTFOUND_BMP"},
                      StatusCase{csWrongSize, true, true, -1, -1, "C:\\SIZE.WAV", "WRONGSIZE_BMP"},
                      StatusCase{csNewCRC, false, false, -1, -1, nullptr, "NEWCRC_BMP"},
                      StatusCase{csWrongFile, true, false, -1, -1, nullptr, "UNKNOWN_BMP"},
                      StatusCase{csIOError, true, false, -1, -1, "C:\\IO.WAV", "IOERROR_BMP"}));

TEST_F(StatusRowsTest, WithSoundOffNoStatusPlays) {
  // The statuses are consecutive, csBad being 0 and csIOError 7, so the loop adds eight rows and
  // the last index is 7.
  for (int s = csBad; s <= csIOError; ++s) AddStatusRow(Views(), static_cast<CheckStatus>(s), "GOOD.BIN", TRowStyle::Crc);
  EXPECT_TRUE(sounds.Played().empty());
  EXPECT_EQ(resultRow, 7);
  EXPECT_EQ(form.BitmapListBox1->Count(), 8);
  EXPECT_EQ(form.ListView1->Count(), 8);
  // Eight statuses, eight distinct pictures, each held once by the symbol list.
  EXPECT_EQ(form.ListView1->Pictures().size(), 8u);
}

TEST_F(StatusRowsTest, AnIOErrorRowKeepsTheMessageAndHasNoDate) {
  AddStatusRow(Views(), csIOError, "GOOD.BIN\rAccess is denied.", TRowStyle::Crc);
  // The two trailing spaces are the separators before a date and a time that are both empty.
  EXPECT_EQ(form.BitmapListBox1->Item(0), "GOOD.BIN\rAccess is denied.  ");
  EXPECT_EQ(form.ListView1->Caption(0), "GOOD.BIN\rAccess is denied.");
}

TEST_F(StatusRowsTest, TheMd5TwinShowsNoSizeForABadFile) {
  AddStatusRow(Views(), csBad, "GOOD.BIN", TRowStyle::Md5);
  // The same row in Crc style would end in 1234; here the text stops after the time, while the
  // file still counts as bad.
  EXPECT_EQ(form.BitmapListBox1->Item(0), "GOOD.BIN " + FileInfo.DateText + " " + FileInfo.TimeText);
  EXPECT_EQ(BadCount, 0);
}

TEST_F(StatusRowsTest, OnlyWrongSizesLeaveBadCountAtMinusOne) {
  AddStatusRow(Views(), csWrongSize, "GOOD.BIN", TRowStyle::Crc);
  AddStatusRow(Views(), csWrongSize, "OTHER.BIN", TRowStyle::Crc);
  EXPECT_EQ(BadCount, -1);
  // OTHER.BIN was not written to the drive, so its name is listed on the strength of the status
  // passed in.
  EXPECT_EQ(InfoData.lbBadFiles.Items(), (std::vector<std::string>{"GOOD.BIN", "OTHER.BIN"}));
}

struct PresentationCase {
  bool detail, symbol;
  bool symbolsShown, detailsShown;
};

class Presentation : public StatusRowsTest, public ::testing::WithParamInterface<PresentationCase> {};

TEST_P(Presentation, SymbolViewWinsAndNeitherKeepsTheDescription) {
  const PresentationCase& c = GetParam();
  OptionRecord.DetailView = c.detail;
  OptionRecord.SymbolView = c.symbol;
  form.Show();
  ApplyRowPresentation(*form.ListView1, *form.BitmapListBox1);
  EXPECT_EQ(form.ListView1->Visible(), c.symbolsShown);
  EXPECT_EQ(form.BitmapListBox1->Visible(), c.detailsShown);
  form.Close();
}

// With both options off neither view is shown; the last case, with both on, is the one that tests
// precedence.
INSTANTIATE_TEST_SUITE_P(Views, Presentation,
                         ::testing::Values(PresentationCase{false, false, false, false},
                                           PresentationCase{true, false, false, true},
                                           PresentationCase{false, true, true, false},
                                           PresentationCase{true, true, true, false}));

// The pictures themselves: sizes, at most 16 colours, found whatever the case of a to z.
struct PictureCase {
  const char* asked;
  int width, height;
};

class StatusPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(StatusPictures, SizeColoursAndLookUp) {
  const PictureCase& c = GetParam();
  ui::TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromResourceName(c.asked));
  EXPECT_EQ(bitmap.Width(), c.width);
  EXPECT_EQ(bitmap.Height(), c.height);
  std::set<QRgb> colours;
  const QImage image = bitmap.Image().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  EXPECT_LE(colours.size(), 16u);
  EXPECT_GE(colours.size(), 3u);  // a drawing, not a blank
}

INSTANTIATE_TEST_SUITE_P(Table, StatusPictures,
                         ::testing::Values(PictureCase{"GOOD_BMP", 20, 20}, PictureCase{"wrongsize_BMP", 20, 20},
                                           PictureCase{"IOError_BMP", 51, 47}, PictureCase{"BAD_BMP", 24, 24},
                                           PictureCase{"skiped_BMP", 24, 24}, PictureCase{"notfound_BMP", 24, 24},
                                           PictureCase{"NewCRC_BMP", 24, 24}, PictureCase{"unknown_BMP", 24, 24}));

TEST(StatusNames, LegendTextsAsTheWindowsShowThem) {
  EXPECT_STREQ(StatusLegend(csGood), "File OK");
  EXPECT_STREQ(StatusLegend(csBad), "BAD File CRC");
  EXPECT_STREQ(StatusLegend(csSkipped), "File Skiped");
  EXPECT_STREQ(StatusLegend(csWrongFile), "Wrong File");
  EXPECT_STREQ(StatusLegend(csNotFound), "File not found");
  EXPECT_STREQ(StatusLegend(csWrongSize), "Wrong FileSize");
  EXPECT_STREQ(StatusLegend(csNewCRC), "CRC written");
  EXPECT_STREQ(StatusLegend(csIOError), "I/O Error");
  // This spelling and the SKIPED_BMP of the status table reach the same picture, as the look-up
  // ignores the case of a to z.
  EXPECT_STREQ(StatusPictureName(csSkipped), "skiped_BMP");
}

}  // namespace
