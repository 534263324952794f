#pragma once
// TImageList: a numbered list of pictures kept with a form, from 0. The
// description names the picture files under :/bitmaps/:
//   Pictures = ('filebox/sfv.xpm' 'filebox/folder.xpm')

#include "platform/ui/component.h"
#include "platform/ui/pictures.h"

#include <vector>

namespace ui {

class TImageList : public TComponent {
 public:
  TImageList(TForm& owner, TControl* parent);
  int Count() const { return static_cast<int>(pictures_.size()); }
  void Add(const TBitmap& picture);
  // Copies picture index into bitmap; false, and bitmap unchanged, beyond the ends.
  bool GetBitmap(int index, TBitmap& bitmap) const;
  bool SetProperty(const std::string& name, const FormValue& value) override;

 private:
  std::vector<TBitmap> pictures_;
};

}  // namespace ui
