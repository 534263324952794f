#include "platform/ui/pictures.h"

#include "platform/dos/letter_case.h"

#include <QFile>
#include <QImage>

#include <map>
#include <mutex>

namespace ui {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::vector<NamedPicture>> tables;  // in order of registration
};

Registry& Pictures() {
  static Registry registry;
  return registry;
}

}  // namespace

TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}
TBitmap::~TBitmap() = default;
TBitmap::TBitmap(const TBitmap& other) : image_(std::make_unique<QImage>(*other.image_)) {}
TBitmap& TBitmap::operator=(const TBitmap& other) {
  *image_ = *other.image_;
  return *this;
}
TBitmap::TBitmap(TBitmap&& other) noexcept : image_(std::make_unique<QImage>()) { image_->swap(*other.image_); }
TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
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
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) return false;
  *image_ = std::move(image);
  return true;
}

// A picture compiled into the program never changes, so each is decoded
// once: a run loads one for every row it adds.
bool TBitmap::LoadFromResource(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, QImage> decoded;
  const bool compiledIn = path.rfind(":/", 0) == 0;
  if (compiledIn) {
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
  const std::string resource = FindPicture(name);
  return !resource.empty() && LoadFromResource(resource);
}

void RegisterPictureTable(std::vector<NamedPicture> table) {
  std::lock_guard lock(Pictures().mutex);
  Pictures().tables.push_back(std::move(table));
}

std::string FindPicture(const std::string& name) {
  std::lock_guard lock(Pictures().mutex);
  const auto& tables = Pictures().tables;
  for (auto table = tables.rbegin(); table != tables.rend(); ++table)
    for (const NamedPicture& picture : *table)
      if (dos::SameNameIgnoringCase(picture.name, name)) return picture.resource;
  return {};
}

void ClearPictureTables() {
  std::lock_guard lock(Pictures().mutex);
  Pictures().tables.clear();
}

}  // namespace ui
