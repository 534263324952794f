/*
 * Finds pictures by name and loads them into a QImage held by TBitmap. Registered tables sit in
 * one registry behind a mutex; an entry either names a resource or carries the picture's bytes.
 * LoadFromResourceName looks the name up and loads from whichever source the entry has, while
 * TPictureTableScope takes away the tables registered during its life. The rest packs pictures
 * into a byte string, unpacks them again and writes 16-colour bitmaps.
 */
#include "platform/ui/pictures.h"

#include "platform/dos/letter_case.h"

#include <QFile>
#include <QImage>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace ui {
namespace {

// A picture of a table: a file in the resources, or linked in as data.
struct Entry {
  std::string name;
  std::string resource;
  // Empty for a picture that lives in the resources; LoadFromResourceName chooses the source by
  // this.
  std::string data;
};

struct Registry {
  std::mutex mutex;
  std::vector<std::vector<Entry>> tables;  // in order of registration
};

Registry& Pictures() {
  static Registry registry;
  return registry;
}

// Returns a copy, so the entry stays usable after the lock is released, even if its table is
// removed meanwhile.
std::optional<Entry> LookUp(const std::string& name) {
  std::lock_guard lock(Pictures().mutex);
  const auto& tables = Pictures().tables;
  // The newest table is searched first, so a later registration overrides an earlier picture of
  // the same name. Within a table the first match wins.
  for (auto table = tables.rbegin(); table != tables.rend(); ++table)
    for (const Entry& picture : *table)
      if (dos::SameNameIgnoringCase(picture.name, name)) return picture;
  return std::nullopt;
}

// Low byte first: 0x1234 is written as 34 12. Higher bits are dropped.
void PutU16(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}
TBitmap::~TBitmap() = default;
// QImage shares its pixels between copies until one is changed, so copying a bitmap is cheap.
TBitmap::TBitmap(const TBitmap& other) : image_(std::make_unique<QImage>(*other.image_)) {}
TBitmap& TBitmap::operator=(const TBitmap& other) {
  *image_ = *other.image_;
  return *this;
}
// image_ is never null, not even in a moved-from bitmap: that one gets the new empty image by the
// swap, so its methods can still be called.
TBitmap::TBitmap(TBitmap&& other) noexcept : image_(std::make_unique<QImage>()) { image_->swap(*other.image_); }
TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
  // The source is left with this bitmap's former picture, not with an empty one.
  image_->swap(*other.image_);
  return *this;
}

bool TBitmap::Empty() const { return image_->isNull(); }
int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }
void TBitmap::Clear() { *image_ = QImage(); }
const QImage& TBitmap::Image() const { return *image_; }
void TBitmap::SetImage(const QImage& image) { *image_ = image; }

bool TBitmap::LoadFromData(const std::string& bytes) {
  QImage image;
  // Decoded into a local image first, so a failure leaves the present picture as it was.
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) return false;
  *image_ = std::move(image);
  return true;
}

// A picture compiled into the program never changes, so each is decoded
// once: a run loads one for every row it adds.
bool TBitmap::LoadFromResource(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, QImage> decoded;
  // ":/" is the prefix of Qt's resource system. Other paths are files that may change, so they are
  // read anew on each call.
  const bool compiledIn = path.rfind(":/", 0) == 0;
  if (compiledIn) {
    // The lock covers the lookup only, not the reading and decoding. Two threads may therefore
    // decode the same picture at once; emplace then keeps the first result.
    std::lock_guard lock(mutex);
    if (const auto found = decoded.find(path); found != decoded.end()) {
      *image_ = found->second;
      return true;
    }
  }
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.readAll();
  if (!LoadFromData(data.toStdString())) return false;
  if (compiledIn) {
    std::lock_guard lock(mutex);
    decoded.emplace(path, *image_);
  }
  return true;
}

bool TBitmap::LoadFromResourceName(const std::string& name) {
  const std::optional<Entry> picture = LookUp(name);
  if (!picture) return false;
  return picture->data.empty() ? LoadFromResource(picture->resource) : LoadFromData(picture->data);
}

void RegisterPictureTable(std::vector<NamedPicture> table) {
  std::vector<Entry> entries;
  for (NamedPicture& picture : table) entries.push_back({std::move(picture.name), std::move(picture.resource), {}});
  std::lock_guard lock(Pictures().mutex);
  Pictures().tables.push_back(std::move(entries));
}

std::string FindPicture(const std::string& name) {
  const std::optional<Entry> picture = LookUp(name);
  // A picture linked in as data has no resource path, so it gives an empty string just like an
  // unknown name.
  return picture ? picture->resource : std::string();
}

TPictureTableScope::TPictureTableScope() {
  std::lock_guard lock(Pictures().mutex);
  tablesBefore_ = Pictures().tables.size();
}

TPictureTableScope::~TPictureTableScope() {
  std::lock_guard lock(Pictures().mutex);
  auto& tables = Pictures().tables;
  // Removes whatever was registered since the constructor, by any caller: with 3 tables before and
  // 5 now, the last two go. Nested scopes must therefore end in reverse order.
  tables.erase(tables.begin() + static_cast<std::ptrdiff_t>(tablesBefore_), tables.end());
}

// ---- linked-in tables ----

std::string EncodePictureTable(const std::vector<LinkedPicture>& pictures) {
  std::string table;
  for (const LinkedPicture& picture : pictures) {
    if (picture.name.size() > 255) throw std::invalid_argument("picture name longer than 255 bytes: " + picture.name);
    if (picture.data.empty()) throw std::invalid_argument("an empty picture would end the table: " + picture.name);
    PutU32(table, static_cast<std::uint32_t>(picture.data.size()));
    table += static_cast<char>(picture.name.size());
    table += picture.name;
    table += picture.data;
  }
  PutU32(table, 0);
  return table;
}

// The caller's list is replaced only when the whole table decodes. Bytes after the end mark are
// ignored.
bool DecodePictureTable(const std::string& table, std::vector<LinkedPicture>& pictures) {
  std::vector<LinkedPicture> found;
  std::size_t at = 0;
  // Going through unsigned char stops sign extension where char is signed: 0x80 would otherwise
  // become 0xFFFFFF80 and spoil the length.
  const auto byte = [&table](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(table[i])); };
  while (true) {
    if (table.size() - at < 4) return false;
    const std::uint32_t length = byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
    at += 4;
    if (length == 0) break;
    if (at >= table.size()) return false;
    const std::size_t nameLength = byte(at++);
    // Written as subtractions so that a huge length cannot overflow a sum. The first test ensures
    // that the second subtraction does not wrap below zero.
    if (table.size() - at < nameLength || table.size() - at - nameLength < length) return false;
    LinkedPicture picture;
    picture.name = table.substr(at, nameLength);
    at += nameLength;
    picture.data = table.substr(at, length);
    at += length;
    found.push_back(std::move(picture));
  }
  pictures = std::move(found);
  return true;
}

bool RegisterLinkedPictureTable(const std::string& table) {
  std::vector<LinkedPicture> pictures;
  // A table that does not decode registers nothing. One holding just the end mark is valid and
  // adds an empty table.
  if (!DecodePictureTable(table, pictures)) return false;
  std::vector<Entry> entries;
  for (LinkedPicture& picture : pictures) entries.push_back({std::move(picture.name), {}, std::move(picture.data)});
  std::lock_guard lock(Pictures().mutex);
  Pictures().tables.push_back(std::move(entries));
  return true;
}

std::string EncodeOs2Bitmap(int width, int height, const std::vector<int>& palette, const std::vector<int>& pixels) {
  // Width and height are stored in 16 bits each, hence the upper limit.
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF || palette.size() != 16 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::invalid_argument("not a 16-colour picture");
  constexpr int kHeaderSize = 14 + 12;
  constexpr int kBitsAt = kHeaderSize + 16 * 3;
  // Two pixels share a byte and rows are padded to four bytes: width 5 needs 3 bytes and takes 4,
  // width 9 needs 5 and takes 8.
  const int rowBytes = ((width + 1) / 2 + 3) / 4 * 4;
  std::string file = "BM";
  PutU32(file, kHeaderSize);
  PutU16(file, width / 2);  // the hotspot: the picture's centre
  PutU16(file, height / 2);
  PutU32(file, kBitsAt);
  PutU32(file, 12);
  PutU16(file, width);
  PutU16(file, height);
  PutU16(file, 1);  // planes
  PutU16(file, 4);  // bits a pixel
  for (int rgb : palette) {
    file += static_cast<char>(rgb & 0xFF);  // blue, green, red
    file += static_cast<char>((rgb >> 8) & 0xFF);
    file += static_cast<char>((rgb >> 16) & 0xFF);
  }
  // Bitmap rows are stored from the bottom up. Each starts zero-filled, so the padding and an odd
  // row's last half byte stay 0.
  for (int y = height - 1; y >= 0; --y) {
    std::string row(static_cast<std::size_t>(rowBytes), '\0');
    for (int x = 0; x < width; ++x) {
      const int index = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] & 0x0F;
      // The left pixel of a pair takes the high half of the byte: indexes 3 and 10 give 0x3A.
      row[static_cast<std::size_t>(x / 2)] = static_cast<char>(row[static_cast<std::size_t>(x / 2)] | (x % 2 == 0 ? index << 4 : index));
    }
    file += row;
  }
  return file;
}

}  // namespace ui
