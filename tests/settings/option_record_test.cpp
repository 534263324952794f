/*
 * Pins down the fixed binary layout of the option record by encoding records, comparing the result
 * with bytes written out by hand, and decoding it back. One parameterised suite sets a single
 * field at a time, so a shifted offset or a wrong width shows up under that field's name. Texts
 * are stored as a length byte followed by their bytes, numbers with the low byte first. The later
 * tests cover the defaults, bytes no encoder would write, and the cutting of texts too long for
 * their slot. The defaults test works on the global OptionRecord; the others use local records.
 */
#include "settings/option_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The byte at offset is the count and the text starts one byte later: with offset 4 and a count of
// 2 the result is bytes 5 and 6.
std::string Text(const TOptionBytes& bytes, std::size_t offset) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1 + bytes[offset]));
}

// "OK" becomes {2, 'O', 'K'}. The size is narrowed to one byte, so the text must not exceed 255
// bytes.
Bytes StringField(const std::string& text) {
  Bytes bytes{static_cast<std::uint8_t>(text.size())};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

// The setter is applied to a default-constructed record, and expected holds just the bytes that
// differ from zero-filled output, starting at offset.
struct FieldCase {
  const char* name;
  std::function<void(TOptionRecord&)> set;
  std::size_t offset;
  Bytes expected;
};

class OptionRecordField : public testing::TestWithParam<FieldCase> {};

// Comparing the whole array, not just the field, catches a value that spills into its neighbour or
// leaves rubbish in the unused tail of a text slot. It relies on a default-constructed record
// encoding to zeros throughout.
TEST_P(OptionRecordField, IsWrittenAtItsOffsetAloneAndReadBack) {
  const auto& c = GetParam();
  TOptionRecord record;
  c.set(record);
  const TOptionBytes bytes = EncodeOptionRecord(record);

  TOptionBytes expected{};
  std::copy(c.expected.begin(), c.expected.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(DecodeOptionRecord(bytes), record);
}

// The values are chosen to make byte order and sign visible: 0x1234 must appear as 0x34, 0x12, and
// -2 as 0xFE followed by three 0xFF. Text slots take 256 bytes, as from 0x10D to 0x20D, and fields
// follow each other without alignment padding.
INSTANTIATE_TEST_SUITE_P(
    Layout, OptionRecordField,
    testing::Values(
        FieldCase{"CreateDirMessage", [](auto& r) { r.CreateDirMessage = true; }, 0x000, {1}},
        FieldCase{"SaveWindowPos", [](auto& r) { r.SaveWindowPos = true; }, 0x001, {1}},
        FieldCase{"PopupNotFound", [](auto& r) { r.PopupNotFound = true; }, 0x002, {1}},
        FieldCase{"ShowStatistic", [](auto& r) { r.ShowStatistic = true; }, 0x003, {1}},
        FieldCase{"DirMessage", [](auto& r) { r.DirMessage = "OK"; }, 0x004, StringField("OK")},
        FieldCase{"IconCX", [](auto& r) { r.IconCX = 0xC1; }, 0x104, {0xC1}},
        FieldCase{"IconCY", [](auto& r) { r.IconCY = 0xC2; }, 0x105, {0xC2}},
        FieldCase{"SoundEnabled", [](auto& r) { r.SoundEnabled = true; }, 0x106, {1}},
        FieldCase{"IgnoreSfvComments", [](auto& r) { r.IgnoreSfvComments = true; }, 0x107, {1}},
        FieldCase{"SoundPathIndex", [](auto& r) { r.SoundPathIndex = 3; }, 0x108, {3}},
        FieldCase{"ProgressHeight", [](auto& r) { r.ProgressHeight = 0x1234; }, 0x109, {0x34, 0x12}},
        FieldCase{"ProgressWidth", [](auto& r) { r.ProgressWidth = 0xABCD; }, 0x10B, {0xCD, 0xAB}},
        FieldCase{"WaveBadFile", [](auto& r) { r.WaveBadFile = "b.wav"; }, 0x10D, StringField("b.wav")},
        FieldCase{"WaveNotFound", [](auto& r) { r.WaveNotFound = "n.wav"; }, 0x20D, StringField("n.wav")},
        FieldCase{"WaveWrongSize", [](auto& r) { r.WaveWrongSize = "s.wav"; }, 0x30D, StringField("s.wav")},
        FieldCase{"WaveIoError", [](auto& r) { r.WaveIoError = "i.wav"; }, 0x40D, StringField("i.wav")},
        FieldCase{"SoundPaths0", [](auto& r) { r.SoundPaths[0] = "C:\\A"; }, 0x50D, StringField("C:\\A")},
        FieldCase{"SoundPaths1", [](auto& r) { r.SoundPaths[1] = "C:\\B"; }, 0x60D, StringField("C:\\B")},
        FieldCase{"SoundPaths2", [](auto& r) { r.SoundPaths[2] = "C:\\C"; }, 0x70D, StringField("C:\\C")},
        FieldCase{"SoundPaths3", [](auto& r) { r.SoundPaths[3] = "C:\\D"; }, 0x80D, StringField("C:\\D")},
        FieldCase{"AutoDeleteConfirm", [](auto& r) { r.AutoDeleteConfirm = true; }, 0x90D, {1}},
        FieldCase{"AutoDeleteNoConfirm", [](auto& r) { r.AutoDeleteNoConfirm = true; }, 0x90E, {1}},
        FieldCase{"AutoRename", [](auto& r) { r.AutoRename = true; }, 0x90F, {1}},
        FieldCase{"AutoFunctions", [](auto& r) { r.AutoFunctions = true; }, 0x910, {1}},
        FieldCase{"TimerPath", [](auto& r) { r.TimerPath = "D:\\LISTS"; }, 0x911, StringField("D:\\LISTS")},
        FieldCase{"TimerEnabled", [](auto& r) { r.TimerEnabled = true; }, 0xA11, {1}},
        FieldCase{"TimerMinutes", [](auto& r) { r.TimerMinutes = -2; }, 0xA12, {0xFE, 0xFF, 0xFF, 0xFF}},
        FieldCase{"ProgramFontName", [](auto& r) { r.ProgramFontName = "Helv"; }, 0xA16, StringField("Helv")},
        FieldCase{"ProgramFontSize", [](auto& r) { r.ProgramFontSize = 0x01020304; }, 0xB16, {4, 3, 2, 1}},
        FieldCase{"ProgramFontAttributes", [](auto& r) { r.ProgramFontAttributes = 0x80000011u; }, 0xB1A,
                  {0x11, 0, 0, 0x80}},
        FieldCase{"SymbolView", [](auto& r) { r.SymbolView = true; }, 0xB1E, {1}},
        FieldCase{"DetailView", [](auto& r) { r.DetailView = true; }, 0xB1F, {1}},
        FieldCase{"ErrorMode", [](auto& r) { r.ErrorMode = 3; }, 0xB20, {3}},
        FieldCase{"DisableStopTimer", [](auto& r) { r.DisableStopTimer = true; }, 0xB21, {1}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(OptionRecord, DefaultsStandAtTheirOffsets) {
  SetDefaultOptions();
  const TOptionBytes bytes = EncodeOptionRecord(OptionRecord);
  // 2850 is 0xB22, one past the last field, the single byte at 0xB21.
  EXPECT_EQ(bytes.size(), 2850u);
  EXPECT_EQ(bytes[0x000], 0);
  EXPECT_EQ(bytes[0x002], 1);
  EXPECT_EQ(Text(bytes, 0x004), "Tarvelo All Files checked 100% OK");
  EXPECT_EQ(bytes[0x108], 1);
  // Two bytes are joined by hand, low byte first: 394 is 0x018A, stored as 0x8A, 0x01.
  EXPECT_EQ(bytes[0x109] | bytes[0x10A] << 8, 394);
  EXPECT_EQ(bytes[0x10B] | bytes[0x10C] << 8, 598);
  EXPECT_EQ(bytes[0x90D], 1);
  EXPECT_EQ(bytes[0x910], 1);
  EXPECT_EQ(bytes[0xA12] | bytes[0xA13] << 8 | bytes[0xA14] << 16 | bytes[0xA15] << 24, 30);
  EXPECT_EQ(bytes[0xB1E], 1);
  EXPECT_EQ(bytes[0xB20], 1);
}

// Encoding writes 1 for true, so a record decoded from 2 or 0xFF does not encode back to the same
// byte.
TEST(OptionRecord, AnyNonZeroBooleanByteReadsAsSet) {
  TOptionBytes bytes{};
  bytes[0x106] = 2;
  bytes[0x107] = 0xFF;
  const TOptionRecord record = DecodeOptionRecord(bytes);
  EXPECT_TRUE(record.SoundEnabled);
  EXPECT_TRUE(record.IgnoreSfvComments);
  EXPECT_FALSE(record.ShowStatistic);
}

// A length byte of 255 exactly fills a 256-byte slot, so even the worst length stays inside its
// field. The final check shows that 255 bytes of 0xFF, which are not UTF-8, pass through encoding
// without being shortened.
TEST(OptionRecord, AnyBytesDecodeWithTextsOfTheirLengthByte) {
  TOptionBytes bytes;
  bytes.fill(0xFF);
  const TOptionRecord record = DecodeOptionRecord(bytes);
  EXPECT_EQ(record.DirMessage.size(), 255u);
  EXPECT_EQ(record.ProgramFontName.size(), 255u);
  EXPECT_EQ(record.ErrorMode, 0xFF);
  EXPECT_EQ(record.TimerMinutes, -1);
  EXPECT_EQ(EncodeOptionRecord(record)[0x005], 0xFF);
}

struct CutCase {
  std::string text;
  std::size_t expectedLength;
};

class StringFieldCut : public testing::TestWithParam<CutCase> {};

// The text makes a round trip because the cut happens while encoding. Comparing with a prefix of
// the input checks both where the cut falls and that the bytes before it are unchanged.
TEST_P(StringFieldCut, KeepsAtMost255BytesOnACharacterBoundary) {
  const auto& c = GetParam();
  TOptionRecord record;
  record.TimerPath = c.text;
  const TOptionRecord back = DecodeOptionRecord(EncodeOptionRecord(record));
  EXPECT_EQ(back.TimerPath, c.text.substr(0, c.expectedLength));
  EXPECT_EQ(record.TimerPath, c.text);  // the record in memory stays whole
}

// A slot holds text indexes 0 to 254. After 254 letters a two-byte character would need 254 and
// 255, so it is dropped and 254 remain; after 253 letters it needs 253 and 254, fits, and gives
// 255. The three-byte character after 253 letters would reach index 255 and is dropped whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringFieldCut,
    testing::Values(CutCase{std::string(255, 'a'), 255}, CutCase{std::string(300, 'a'), 255},
                    // a two-byte character across the cut goes whole
                    CutCase{std::string(254, 'a') + "\xC3\xA4" + "b", 254},
                    CutCase{std::string(253, 'a') + "\xC3\xA4" + "b", 255},
                    // a three-byte character starting at 254
                    CutCase{std::string(253, 'a') + "\xE2\x82\xAC" + "zz", 253},
                    // code page 850 bytes are no UTF-8: cut at 255 whatever they are
                    CutCase{std::string(254, 'a') + "\x81\x81\x81", 255}));

}  // namespace
