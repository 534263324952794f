/*
 * Converts the options between TOptionRecord and a byte image of fixed size, and holds the
 * program's OptionRecord with its defaults. Encoding and decoding both walk VisitFields and pick
 * the form by the field's type at compile time: a string is a length byte and text, a bool one
 * byte, anything else a little-endian number as wide as its type. A field's type is therefore part
 * of the layout.
 */
#include "core/option_file.h"

#include <algorithm>
#include <type_traits>

TOptionRecord OptionRecord;

namespace {

constexpr std::size_t kStringField = 256;  // length byte and 255 bytes of text
constexpr std::size_t kMaxText = kStringField - 1;

// Calls visit(offset, field) for every field of the record at its file offset.
// The one description of the layout, used both ways.
template <class Record, class Visitor>
void VisitFields(Record& r, Visitor&& visit) {
  // Each offset is the one before plus that field's width: DirMessage at 0x004 takes 256 bytes, so
  // IconCX stands at 0x104. A type of another size would overlap its neighbour or leave a gap.
  visit(0x000, r.CreateDirMessage);
  visit(0x001, r.SaveWindowPos);
  visit(0x002, r.PopupNotFound);
  visit(0x003, r.ShowStatistic);
  visit(0x004, r.DirMessage);
  visit(0x104, r.IconCX);
  visit(0x105, r.IconCY);
  visit(0x106, r.SoundEnabled);
  visit(0x107, r.IgnoreSfvComments);
  visit(0x108, r.SoundPathIndex);
  visit(0x109, r.ProgressHeight);
  visit(0x10B, r.ProgressWidth);
  visit(0x10D, r.WaveBadFile);
  visit(0x20D, r.WaveNotFound);
  visit(0x30D, r.WaveWrongSize);
  visit(0x40D, r.WaveIoError);
  // There is room for four paths, at 0x50D, 0x60D, 0x70D and 0x80D; the next field starts at
  // 0x90D.
  for (std::size_t i = 0; i < r.SoundPaths.size(); ++i) visit(0x50D + i * kStringField, r.SoundPaths[i]);
  visit(0x90D, r.AutoDeleteConfirm);
  visit(0x90E, r.AutoDeleteNoConfirm);
  visit(0x90F, r.AutoRename);
  visit(0x910, r.AutoFunctions);
  visit(0x911, r.TimerPath);
  visit(0xA11, r.TimerEnabled);
  visit(0xA12, r.TimerMinutes);
  visit(0xA16, r.ProgramFontName);
  visit(0xB16, r.ProgramFontSize);
  visit(0xB1A, r.ProgramFontAttributes);
  visit(0xB1E, r.SymbolView);
  visit(0xB1F, r.DetailView);
  visit(0xB20, r.ErrorMode);
  visit(0xB21, r.DisableStopTimer);
}
// Ties only the end of the last one-byte field to the record size; the offsets before it have to
// be checked by hand.
static_assert(0xB21 + 1 == OptionRecordSize);

template <class T>
using Plain = std::remove_cvref_t<T>;

void PutNumber(TOptionBytes& bytes, std::size_t offset, std::uint32_t value, std::size_t width) {
  // Lowest byte first: 394 is 0x18A and is stored in two bytes as 8A 01. Bits above the width are
  // dropped.
  for (std::size_t i = 0; i < width; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetNumber(const TOptionBytes& bytes, std::size_t offset, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return value;
}

bool IsValidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 starts two bytes. A byte that cannot lead,
    // such as 0x81, gives 0 and makes the whole text count as not UTF-8.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::string CutToStringField(const std::string& text) {
  if (text.size() <= kMaxText) return text;
  // As an index, end is the first byte dropped. If a two-byte character lies at 254 and 255,
  // text[255] is its second byte, so end steps back to 254 and the whole character goes.
  std::size_t end = kMaxText;
  // Code page 850 texts are cut anywhere; a UTF-8 one before the character the cut would split.
  if (IsValidUtf8(text)) {
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  }
  return text.substr(0, end);
}

TOptionBytes EncodeOptionRecord(const TOptionRecord& record) {
  // Starting from zeros leaves the unused tail of each string field zero, so equal records give
  // equal bytes.
  TOptionBytes bytes{};
  VisitFields(record, [&bytes](std::size_t offset, const auto& field) {
    using T = Plain<decltype(field)>;
    if constexpr (std::is_same_v<T, std::string>) {
      // The cut keeps the size within 255, which the length byte can hold and the field has room
      // for.
      const std::string text = CutToStringField(field);
      bytes[offset] = static_cast<std::uint8_t>(text.size());
      std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1));
    } else if constexpr (std::is_same_v<T, bool>) {
      bytes[offset] = field ? 1 : 0;
    } else {
      PutNumber(bytes, offset, static_cast<std::uint32_t>(field), sizeof(T));
    }
  });
  return bytes;
}

TOptionRecord DecodeOptionRecord(const TOptionBytes& bytes) {
  TOptionRecord record;
  VisitFields(record, [&bytes](std::size_t offset, auto& field) {
    using T = Plain<decltype(field)>;
    if constexpr (std::is_same_v<T, std::string>) {
      const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1);
      // A length byte cannot exceed 255, so even damaged data is read within its own field; what
      // follows the text is ignored.
      field.assign(begin, begin + bytes[offset]);
    } else if constexpr (std::is_same_v<T, bool>) {
      field = bytes[offset] != 0;
    } else {
      field = static_cast<T>(GetNumber(bytes, offset, sizeof(T)));
    }
  });
  return record;
}

// Works on the global record in place. The three ProgramFont fields are not set here and keep what
// they hold.
void SetDefaultOptions() {
  TOptionRecord& r = OptionRecord;
  r.CreateDirMessage = false;
  r.SaveWindowPos = false;
  r.PopupNotFound = true;
  r.ShowStatistic = false;
  r.DirMessage = "Tarvelo All Files checked 100% OK";
  r.IconCX = 0;
  r.IconCY = 0;
  r.SoundEnabled = false;
  r.IgnoreSfvComments = false;
  r.SoundPathIndex = 1;
  r.ProgressHeight = 394;
  r.ProgressWidth = 598;
  for (std::string* text : {&r.WaveBadFile, &r.WaveNotFound, &r.WaveWrongSize, &r.WaveIoError}) text->clear();
  for (std::string& path : r.SoundPaths) path.clear();
  r.AutoDeleteConfirm = true;
  r.AutoDeleteNoConfirm = false;
  r.AutoRename = false;
  r.AutoFunctions = true;
  r.TimerPath.clear();
  r.TimerEnabled = false;
  r.TimerMinutes = 30;
  r.SymbolView = true;
  r.DetailView = false;
  r.ErrorMode = 1;
  r.DisableStopTimer = false;
}
