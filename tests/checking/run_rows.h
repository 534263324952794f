#pragma once
// Reading a run's outcome back from its window: the status of each row, told
// by the picture the symbol list holds for it.

#include "checking/status_rows.h"
#include "platform/ui/list_view.h"

#include <QImage>

#include <string>
#include <vector>

inline std::vector<CheckStatus> RowStatuses(const ui::TListView& view) {
  std::vector<CheckStatus> statuses;
  for (int row = 0; row < view.Count(); ++row) {
    const int picture = view.PictureIndexOf(row);
    const QImage& shown = view.Pictures().at(static_cast<std::size_t>(picture)).Image();
    for (int s = csBad; s <= csIOError; ++s) {
      ui::TBitmap bitmap;
      bitmap.LoadFromResourceName(StatusPictureName(static_cast<CheckStatus>(s)));
      if (bitmap.Image() == shown) {
        statuses.push_back(static_cast<CheckStatus>(s));
        break;
      }
    }
  }
  return statuses;
}

inline std::vector<std::string> RowCaptions(const ui::TListView& view) {
  std::vector<std::string> captions;
  for (int row = 0; row < view.Count(); ++row) captions.push_back(view.Caption(row));
  return captions;
}
