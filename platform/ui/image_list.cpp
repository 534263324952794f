#include "platform/ui/image_list.h"

#include "platform/ui/class_registry.h"

#include <QImage>

#include <stdexcept>
#include <string>

namespace ui {
namespace {
const ComponentClassRegistration<TImageList> kRegistered("TImageList");
}  // namespace

TImageList::TImageList(TForm& owner, TControl*) : TComponent(owner) {}

int TImageList::Add(const TBitmap& bitmap) {
  for (int i = 0; i < Count(); ++i) {
    const QImage& held = pictures_[static_cast<std::size_t>(i)].Image();
    if (held.size() == bitmap.Image().size() && held == bitmap.Image()) return i;
  }
  pictures_.push_back(bitmap);
  return Count() - 1;
}

const TBitmap& TImageList::Picture(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("image list has no picture " + std::to_string(index));
  return pictures_[static_cast<std::size_t>(index)];
}

}  // namespace ui
