/*
 * Keeps a form's pictures in the order they were added and copies them out by index; the form
 * description can fill the list by naming picture files in the resources.
 */
#include "platform/ui/image_list.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"

namespace {

const ui::ComponentClassRegistration<ui::TImageList> kRegistered("TImageList");

}  // namespace

namespace ui {

TImageList::TImageList(TForm& owner, TControl*) : TComponent(owner) {}

void TImageList::Add(const TBitmap& picture) { pictures_.push_back(picture); }

bool TImageList::GetBitmap(int index, TBitmap& bitmap) const {
  if (index < 0 || index >= Count()) return false;
  bitmap = pictures_[static_cast<std::size_t>(index)];
  return true;
}

bool TImageList::SetProperty(const std::string& name, const FormValue& value) {
  if (name != "Pictures") return TComponent::SetProperty(name, value);
  // The property replaces the whole list. A file that cannot be loaded throws at once, with the
  // old pictures gone.
  pictures_.clear();
  for (const std::string& file : AsStrings(value)) {
    TBitmap picture;
    if (!picture.LoadFromResource(":/bitmaps/" + file)) throw FormError("unreadable picture " + file);
    Add(picture);
  }
  return true;
}

}  // namespace ui
