/*
 * Shows a list whose rows carry a picture left of the text and draws those rows itself. Adding an
 * item stores a copy of its bitmap in a vector and the copy's index in the item's data, so the two
 * stay linked when rows shift. The delegate passes a row to PaintItem, which looks the copy up,
 * gets positions from LayoutBitmapItem in upward coordinates and flips them for Qt. Row height
 * depends on the tallest stored copy, so adding a copy can trigger a new layout.
 */
#include "platform/ui/bitmap_list_box.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int kPictureRole = Qt::UserRole + 16;  // index into BitmapList

const ui::ComponentClassRegistration<TBitmapListBox> kRegistered("TBitmapListBox");

}  // namespace

// Hands every item's drawing to the list box and gives all items its fixed height.
class BitmapItemDelegate final : public QStyledItemDelegate {
 public:
  BitmapItemDelegate(TBitmapListBox* box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}

  void Forget() { box_ = nullptr; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (box_ == nullptr) return;
    painter->save();
    painter->setFont(option.font);
    box_->PaintItem(*painter, index.row(), option.rect, (option.state & QStyle::State_Selected) != 0);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (box_ != nullptr) size.setHeight(box_->RowHeight(size.height()));
    return size;
  }

 private:
  TBitmapListBox* box_;
};

// Centres picture and text separately above the row's lowest pixel line. In a row from 0 to 20,
// base is 1 and 19 lines are available: a picture 16 high gets y = 1 + 3 / 2 = 2, and text 15 high
// gets textY = 1 + 4 / 2 = 3.
TItemLayout LayoutBitmapItem(const TItemRect& rect, bool hasPicture, int pictureWidth, int pictureHeight,
                             bool scaleBitmap, int textHeight) {
  TItemLayout layout;
  int x = rect.Left + 2;
  const int base = rect.Bottom + 1;
  const int available = rect.Top - base;
  if (hasPicture) {
    int width = pictureWidth;
    int height = pictureHeight;
    int y = base + (available - height) / 2;
    // Centring a picture taller than the row would start it below the row; it is moved up and
    // sticks out at the top unless scaled.
    if (y <= rect.Bottom) y = rect.Bottom + 1;
    if (scaleBitmap && y + height > rect.Top) {
      height = std::max(rect.Top - y - 1, 0);
      // Only a square picture narrows with its height; others keep their width. A 30 x 30 picture
      // in a row of 20 has y = 1 and becomes 18 x 18.
      if (pictureWidth == pictureHeight) width = height;
    }
    layout.hasPicture = true;
    layout.picture = {x, y, width, height};
    x += pictureWidth + 5;
  }
  layout.textX = x;
  layout.textY = std::max(base + (available - textHeight) / 2, rect.Bottom);
  return layout;
}

TBitmapListBox::TBitmapListBox(ui::TForm& owner, ui::TControl* parent)
    : ui::TListBox(owner, parent, new QListWidget(ParentWidgetFor(owner, parent))) {
  delegate_ = new BitmapItemDelegate(this, ListWidget());
  ListWidget()->setItemDelegate(delegate_);
  // Qt then measures one row and uses its size for all, which holds because RowHeight does not
  // depend on the item.
  ListWidget()->setUniformItemSizes(true);
}

// The delegate belongs to the widget and may be called after this part of the object is gone, so
// it must drop its pointer first.
TBitmapListBox::~TBitmapListBox() { delegate_->Forget(); }

int TBitmapListBox::RowHeight(int textRowHeight) const {
  const int height = ItemHeight() > 0 ? ItemHeight() : textRowHeight;
  // The picture starts one pixel above the row's bottom and keeps one free above it.
  return ScaleBitmap ? height : std::max(height, tallestPicture_ + 2);
}

int TBitmapListBox::AddCopy(const ui::TBitmap* bitmap) {
  if (bitmap == nullptr) return -1;
  bitmapList_.push_back(*bitmap);
  if (bitmap->Height() > tallestPicture_) {
    tallestPicture_ = bitmap->Height();
    ListWidget()->doItemsLayout();  // every row grows with it
  }
  return static_cast<int>(bitmapList_.size()) - 1;
}

void TBitmapListBox::InsertWithPicture(int index, const std::string& text, int picture) {
  InsertItem(std::clamp(index, 0, Count()), text, kPictureRole, picture);
}

int TBitmapListBox::AddBitmapItem(const std::string& text, const ui::TBitmap* bitmap) {
  const int index = Sorted() ? SortedPosition(text) : Count();
  InsertWithPicture(index, text, AddCopy(bitmap));
  return index;
}

void TBitmapListBox::InsertBitmapItem(int index, const std::string& text, const ui::TBitmap* bitmap) {
  InsertWithPicture(index, text, AddCopy(bitmap));
}

// The qualified call bypasses this class's virtual Clear, which calls ClearItems and would recurse
// without end.
void TBitmapListBox::ClearItems() { ui::TListBox::Clear(); }

void TBitmapListBox::Clear() {
  ClearItems();
  bitmapList_.clear();
  tallestPicture_ = 0;
}

int TBitmapListBox::PictureIndexOf(int index) const {
  const QListWidgetItem* item = ListWidget()->item(index);
  if (item == nullptr) return -1;
  const QVariant picture = item->data(kPictureRole);
  return picture.isValid() ? picture.toInt() : -1;
}

void TBitmapListBox::PaintItem(QPainter& painter, int index, const QRect& rect, bool selected) const {
  const QPalette& colours = ListWidget()->palette();
  painter.fillRect(rect, colours.color(selected ? QPalette::Highlight : QPalette::Base));

  // The item's own frame, upward: Bottom 0 and Top the item's height; turned
  // back into the painter's downward rows only where something is drawn.
  const TItemRect frame{rect.left(), 0, rect.left() + rect.width(), rect.height()};
  // With rect.top() 40 and a height of 20, a picture at y 2 and 16 high has its upper edge at 18
  // and covers rows 42 to 57.
  const auto downward = [&rect](int upperEdge) { return rect.top() + rect.height() - upperEdge; };
  const int picture = PictureIndexOf(index);
  const ui::TBitmap* bitmap =
      (picture >= 0 && picture < static_cast<int>(bitmapList_.size())) ? &bitmapList_[static_cast<std::size_t>(picture)] : nullptr;
  const int textHeight = painter.fontMetrics().height();
  const TItemLayout layout = LayoutBitmapItem(frame, bitmap != nullptr, bitmap ? bitmap->Width() : 0,
                                              bitmap ? bitmap->Height() : 0, ScaleBitmap, textHeight);

  // hasPicture is set only for a non-null bitmap, so the pointer can be used here. An empty bitmap
  // is not drawn but still shifts the text.
  if (layout.hasPicture && !bitmap->Empty()) {
    const TPictureBox& box = layout.picture;
    painter.drawImage(QRect(box.x, downward(box.y + box.height), box.width, box.height), bitmap->Image());
  }
  const QListWidgetItem* item = ListWidget()->item(index);
  if (item == nullptr) return;
  painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
  const QRect textBox(layout.textX, downward(layout.textY + textHeight), std::max(rect.right() - layout.textX + 1, 0),
                      textHeight);
  painter.drawText(textBox, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, item->text());
}

bool TBitmapListBox::SetProperty(const std::string& name, const ui::FormValue& value) {
  if (name != "ScaleBitmap") return ui::TListBox::SetProperty(name, value);
  ScaleBitmap = ui::AsBoolean(value);
  return true;
}
