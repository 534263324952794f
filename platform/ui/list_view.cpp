#include "platform/ui/list_view.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>

namespace ui {
namespace {

const ComponentClassRegistration<TListView> kRegistered("TListView");

constexpr int kPictureRole = Qt::UserRole + 17;  // index into the image list

// Every tile is as wide as its picture or this many average characters,
// whichever is more: a long name is cut in the middle instead of widening
// the tile (its hint shows it whole), and all tiles share one size, so the
// view lays them out without measuring each caption.
constexpr int kTileCharacters = 12;

class TileDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const int content = std::max(option.decorationSize.width(), option.fontMetrics.averageCharWidth() * kTileCharacters);
    size.setWidth(content + 2 * margin);
    return size;
  }
};

}  // namespace

struct TListView::Icons {
  std::vector<QIcon> byPicture;
};

TListView::TListView(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QListWidget(ParentWidgetFor(owner, parent))),
      list_(static_cast<QListWidget*>(Widget())),
      icons_(std::make_unique<Icons>()) {
  list_->setViewMode(QListView::IconMode);
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  list_->setWrapping(true);
  list_->setWordWrap(false);
  list_->setTextElideMode(Qt::ElideMiddle);
  list_->setUniformItemSizes(true);
  list_->setItemDelegate(new TileDelegate(list_));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setLayoutMode(QListView::Batched);
  QObject::connect(list_, &QListWidget::itemActivated, Context(),
                   [this](QListWidgetItem* item) { Raise(OnItemSelect, list_->row(item)); });
  DeclareEvent("OnItemSelect", OnItemSelect);
}

TListView::~TListView() = default;

int TListView::AddPicture(const TBitmap& picture) {
  for (std::size_t i = 0; i < images_.size(); ++i)
    if (images_[i].Image().size() == picture.Image().size() && images_[i].Image() == picture.Image())
      return static_cast<int>(i);
  images_.push_back(picture);
  return static_cast<int>(images_.size()) - 1;
}

int TListView::AddNode(const std::string& caption, const TBitmap* picture) {
  const int pictureIndex = (picture != nullptr && !picture->Empty()) ? AddPicture(*picture) : -1;
  const bool newPicture = pictureIndex >= 0 && pictureIndex == static_cast<int>(icons_->byPicture.size());
  if (newPicture && pictureIndex == 0)
    UpdateIcons();  // the first picture may decide the size of all of them
  else if (newPicture)
    icons_->byPicture.emplace_back(QPixmap::fromImage(
        images_[static_cast<std::size_t>(pictureIndex)].Image().scaled(BitmapWidth(), BitmapHeight(), Qt::IgnoreAspectRatio)));
  captions_.push_back(caption);
  pictures_.push_back(pictureIndex);
  // Complete before it joins the list: a change afterwards would be one more
  // notice to the view for every node.
  auto* item = new QListWidgetItem(ToDisplay(caption));
  item->setToolTip(item->text());  // the whole name, however the tile cuts it
  item->setData(kPictureRole, pictureIndex);
  if (pictureIndex >= 0) item->setIcon(icons_->byPicture[static_cast<std::size_t>(pictureIndex)]);
  list_->addItem(item);
  return Count() - 1;
}

const std::string& TListView::Caption(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("list view has no node " + std::to_string(index));
  return captions_[static_cast<std::size_t>(index)];
}

int TListView::PictureIndexOf(int index) const {
  if (index < 0 || index >= Count()) return -1;
  return pictures_[static_cast<std::size_t>(index)];
}

void TListView::Clear() {
  list_->clear();
  captions_.clear();
  pictures_.clear();
  images_.clear();
  icons_->byPicture.clear();
}

void TListView::SetBitmapSize(int width, int height) {
  bitmapWidth_ = std::max(width, 0);
  bitmapHeight_ = std::max(height, 0);
  UpdateIcons();
}

int TListView::BitmapWidth() const {
  if (bitmapWidth_ > 0) return bitmapWidth_;
  return images_.empty() ? 0 : images_.front().Width();
}

int TListView::BitmapHeight() const {
  if (bitmapHeight_ > 0) return bitmapHeight_;
  return images_.empty() ? 0 : images_.front().Height();
}

void TListView::UpdateIcons() {
  const int width = BitmapWidth();
  const int height = BitmapHeight();
  list_->setIconSize(QSize(width, height));
  std::vector<QIcon>& icons = icons_->byPicture;
  icons.clear();
  for (const TBitmap& picture : images_)
    icons.emplace_back(QPixmap::fromImage(picture.Image().scaled(width, height, Qt::IgnoreAspectRatio)));
  for (int row = 0; row < list_->count(); ++row) {
    const int picture = pictures_[static_cast<std::size_t>(row)];
    list_->item(row)->setIcon(picture >= 0 ? icons[static_cast<std::size_t>(picture)] : QIcon());
  }
}

void TListView::Select(int index) {
  if (index < 0 || index >= Count()) return;
  list_->setCurrentRow(index);
  emit list_->itemActivated(list_->item(index));
}

bool TListView::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "BitmapWidth") {
    SetBitmapSize(AsInteger(value), bitmapHeight_);
  } else if (name == "BitmapHeight") {
    SetBitmapSize(bitmapWidth_, AsInteger(value));
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
