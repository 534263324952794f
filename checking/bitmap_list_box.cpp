/*
 * Keeps each item's text and the index of its picture in the item's data and paints both itself.
 * Adding an item with a picture stores a copy in bitmapList_ and its index under kPictureRole.
 * BitmapItemDelegate passes drawing on to PaintItem, which looks the picture up, has
 * LayoutBitmapItem place picture and text in upward coordinates, and turns the result into the
 * painter's downward ones. The stored indices must stay valid, so copies are dropped only together
 * with the items, in Clear.
 */
#include "checking/bitmap_list_box.h"

#include "core/run_state.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

constexpr int kPictureRole = Qt::UserRole;      // index into BitmapList, or -1
// Kept beside the display text because QString::fromUtf8 replaces invalid bytes; ItemText and the
// sorting use the original ones.
constexpr int kBytesRole = Qt::UserRole + 1;    // the item's text as given

QString DisplayText(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Hands every item's drawing back to the list box and gives all items one height.
class BitmapItemDelegate final : public QStyledItemDelegate {
 public:
  explicit BitmapItemDelegate(TBitmapListBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    box_->PaintItem(*painter, index.row(), option.rect, (option.state & QStyle::State_Selected) != 0);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), box_->ItemHeight()};
  }

 private:
  TBitmapListBox* box_;
};

}  // namespace

TItemLayout LayoutBitmapItem(const TItemRect& rect, bool hasPicture, int pictureWidth, int pictureHeight,
                             bool scaleBitmap, int textHeight) {
  TItemLayout layout;
  int x = rect.Left + 2;
  const int base = rect.Bottom + 1;
  const int available = rect.Top - base;
  if (hasPicture) {
    int width = pictureWidth;
    int height = pictureHeight;
    // For item height 20, a 16 x 16 picture and text height 13, base is 1 and available 19, so y
    // is 1 + 3 / 2 = 2; the text goes to x 23, y 1 + 6 / 2 = 4.
    int y = base + (available - height) / 2;
    // A picture taller than the item would start below it, so it is moved up: with height 32, y
    // goes from -5 to 1.
    if (y <= rect.Bottom) y = rect.Bottom + 1;
    if (scaleBitmap && y + height > rect.Top) {
      height = std::max(rect.Top - y - 1, 0);
      // For that picture the height is now 20 - 1 - 1 = 18. Only a square picture narrows with it;
      // another keeps its full width.
      if (pictureWidth == pictureHeight) width = height;
    }
    layout.hasPicture = true;
    layout.picture = {x, y, width, height};
    // Steps by the unscaled width, so shrinking a picture does not shift the text.
    x += pictureWidth + 5;
  }
  layout.textX = x;
  layout.textY = std::max(base + (available - textHeight) / 2, rect.Bottom);
  return layout;
}

TBitmapListBox::TBitmapListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new BitmapItemDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  itemHeight_ = fontMetrics().height() + 2;
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means that no item is current, and is not reported.
    if (row >= 0 && OnItemFocus) OnItemFocus(row);
  });
}

TBitmapListBox::~TBitmapListBox() = default;

int TBitmapListBox::AddCopy(const QImage* bitmap) {
  if (bitmap == nullptr) return -1;
  bitmapList_.push_back(bitmap->copy());
  return static_cast<int>(bitmapList_.size()) - 1;
}

void TBitmapListBox::InsertItem(int index, const std::string& text, int picture) {
  auto* item = new QListWidgetItem(DisplayText(text));
  item->setData(kPictureRole, picture);
  item->setData(kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  insertItem(std::clamp(index, 0, count()), item);
}

int TBitmapListBox::SortedPosition(const std::string& text) const {
  // Behind every equal text, so equal items keep the order they came in.
  int low = 0;
  int high = count();
  while (low < high) {
    const int middle = (low + high) / 2;
    // Needs the items in StoredNameLess order already. Adding b to a, b, b, c tests index 2, then
    // 3, and returns 3, behind both equals.
    if (StoredNameLess{}(text, ItemText(middle)))
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

int TBitmapListBox::AddBitmapItem(const std::string& text, const QImage* bitmap) {
  const int index = sorted_ ? SortedPosition(text) : count();
  InsertItem(index, text, AddCopy(bitmap));
  return index;
}

void TBitmapListBox::InsertBitmapItem(int index, const std::string& text, const QImage* bitmap) {
  InsertItem(index, text, AddCopy(bitmap));
}

void TBitmapListBox::ClearItems() { clear(); }

void TBitmapListBox::Clear() {
  ClearItems();
  bitmapList_.clear();
}

int TBitmapListBox::PictureIndexOf(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->data(kPictureRole).toInt() : -1;
}

std::string TBitmapListBox::ItemText(int index) const {
  const QListWidgetItem* it = item(index);
  if (it == nullptr) return {};
  const QByteArray bytes = it->data(kBytesRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TBitmapListBox::SetItemHeight(int height) {
  itemHeight_ = std::max(height, 1);
  doItemsLayout();
}

void TBitmapListBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted_ || count() < 2) return;
  // takeItem hands the items over to this vector and addItem gives them back to the list. Their
  // data travels with them, so the picture indices stay right.
  std::vector<QListWidgetItem*> items;
  while (count() > 0) items.push_back(takeItem(0));
  std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
    const QByteArray x = a->data(kBytesRole).toByteArray();
    const QByteArray y = b->data(kBytesRole).toByteArray();
    return StoredNameLess{}(x.toStdString(), y.toStdString());
  });
  for (QListWidgetItem* it : items) addItem(it);
}

void TBitmapListBox::BeginUpdate() {
  if (updateDepth_++ == 0) setUpdatesEnabled(false);
}

void TBitmapListBox::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the depth cannot turn negative.
  if (updateDepth_ == 0) return;
  if (--updateDepth_ == 0) setUpdatesEnabled(true);
}

void TBitmapListBox::PaintItem(QPainter& painter, int index, const QRect& rect, bool selected) const {
  const QPalette& colours = palette();
  const QColor background = selected ? colours.color(QPalette::Highlight) : colours.color(QPalette::Base);
  const QColor pen = selected ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text);
  painter.fillRect(rect, background);

  // The item's own frame, upward: Bottom 0, Top the item's height. Converted
  // back to the painter's downward coordinates once, below.
  const TItemRect frame{rect.left(), 0, rect.left() + rect.width(), rect.height()};
  const int picture = PictureIndexOf(index);
  // An index outside bitmapList_, -1 included, paints the item as text only.
  const QImage* bitmap =
      (picture >= 0 && picture < static_cast<int>(bitmapList_.size())) ? &bitmapList_[picture] : nullptr;
  const QFontMetrics metrics = painter.fontMetrics();
  const TItemLayout layout = LayoutBitmapItem(frame, bitmap != nullptr, bitmap ? bitmap->width() : 0,
                                              bitmap ? bitmap->height() : 0, ScaleBitmap, metrics.height());
  // Qt places a rectangle by its top edge: with rect.top() 40 and height 20, a box at y 2 and 16
  // high starts at 40 + 20 - 18 = 42.
  const auto downward = [&rect](int upperEdge) { return rect.top() + rect.height() - upperEdge; };

  if (layout.hasPicture) {
    const TPictureBox& box = layout.picture;
    painter.drawImage(QRect(box.x, downward(box.y + box.height), box.width, box.height), *bitmap);
  }
  painter.setPen(pen);
  const QRect textBox(layout.textX, downward(layout.textY + metrics.height()), rect.right() - layout.textX + 1,
                      metrics.height());
  painter.drawText(textBox, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, item(index)->text());
}

void TBitmapListBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on a current item is used up here and the base class does not see it; without a current
  // item it is passed on.
  if (enter && currentRow() >= 0) {
    if (OnItemSelect) OnItemSelect(currentRow());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void TBitmapListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  const int row = indexAt(event->position().toPoint()).row();
  // A double-click beside the items gives row -1.
  if (row >= 0 && OnItemSelect) OnItemSelect(row);
}
