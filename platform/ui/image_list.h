#pragma once
// TImageList: a set of pictures held by index. An equal picture is held once:
// adding it again gives the index of the copy already there.

#include "platform/ui/component.h"
#include "platform/ui/pictures.h"

#include <vector>

namespace ui {

class TImageList : public TComponent {
 public:
  TImageList(TForm& owner, TControl* parent);

  // The index of an equal picture already held, else of a new copy.
  int Add(const TBitmap& bitmap);
  int Count() const { return static_cast<int>(pictures_.size()); }
  const TBitmap& Picture(int index) const;  // std::out_of_range beyond the ends
  void Clear() { pictures_.clear(); }

 private:
  std::vector<TBitmap> pictures_;
};

}  // namespace ui
