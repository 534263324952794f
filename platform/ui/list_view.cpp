#include "platform/ui/list_view.h"

#include "platform/ui/application.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QListView>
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

// The view asks for the rows it paints; a node costs two list entries, and
// nodes added together join the view in one insertion.
class TListView::Nodes final : public QAbstractListModel {
 public:
  Nodes(TListView& view, QObject* parent) : QAbstractListModel(parent), view_(&view) {}

  // The widget may outlive the control; from then on rows show nothing.
  void Forget() { view_ = nullptr; }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : shown_; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (view_ == nullptr || !index.isValid() || index.row() >= shown_) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int picture = view_->pictures_[row];
    switch (role) {
      case Qt::DisplayRole:
      case Qt::ToolTipRole:  // the whole name, however the tile cuts it
        return ToDisplay(view_->captions_[row]);
      case Qt::DecorationRole:
        return picture >= 0 ? QVariant(view_->icons_->byPicture[static_cast<std::size_t>(picture)]) : QVariant();
      case kPictureRole:
        return picture;
      default:
        return {};
    }
  }

  // Announces every node added since the last call.
  void ShowAdded() {
    const int count = view_->Count();
    if (count <= shown_) return;
    beginInsertRows(QModelIndex(), shown_, count - 1);
    shown_ = count;
    endInsertRows();
  }

  template <class Change>
  void Reset(Change change) {
    beginResetModel();
    change();
    shown_ = 0;
    endResetModel();
  }

  void PicturesChanged() {
    if (shown_ > 0) emit dataChanged(index(0), index(shown_ - 1), {Qt::DecorationRole});
  }

 private:
  TListView* view_;
  int shown_ = 0;
};

TListView::TListView(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QListView(ParentWidgetFor(owner, parent))),
      list_(static_cast<QListView*>(Widget())),
      nodes_(new Nodes(*this, list_)),
      icons_(std::make_unique<Icons>()) {
  list_->setModel(nodes_);
  list_->setViewMode(QListView::IconMode);
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  list_->setWrapping(true);
  list_->setWordWrap(false);
  list_->setTextElideMode(Qt::ElideMiddle);
  list_->setUniformItemSizes(true);
  list_->setItemDelegate(new TileDelegate(list_));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setLayoutMode(QListView::Batched);
  // Enter chose the node: the window's default button must not take it as well.
  QObject::connect(list_, &QListView::activated, Context(), [this](const QModelIndex& index) {
    KeyPressUsed();
    Raise(OnItemSelect, index.row());
  });
  DeclareEvent("OnItemSelect", OnItemSelect);
}

TListView::~TListView() { nodes_->Forget(); }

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
  if (updateDepth_ == 0) ShowAddedNodes();
  return Count() - 1;
}

void TListView::ShowAddedNodes() { nodes_->ShowAdded(); }

void TListView::BeginUpdate() { ++updateDepth_; }

void TListView::EndUpdate() {
  if (updateDepth_ > 0 && --updateDepth_ == 0) ShowAddedNodes();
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
  nodes_->Reset([this] {
    captions_.clear();
    pictures_.clear();
    images_.clear();
    icons_->byPicture.clear();
  });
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
  nodes_->PicturesChanged();
}

void TListView::Select(int index) {
  if (index < 0 || index >= Count()) return;
  ShowAddedNodes();
  const QModelIndex node = nodes_->index(index);
  list_->setCurrentIndex(node);
  emit list_->activated(node);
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
