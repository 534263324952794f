#pragma once
// TBitmapListBox: a list box that draws a small picture in front of each
// item's text. Every item added with a picture gets its own copy of it, so a
// caller may load the next picture into the same bitmap right away.

#include <QImage>
#include <QListWidget>

#include <functional>
#include <string>
#include <vector>

// --- Geometry of one item -------------------------------------------------
// Coordinates grow upward, as the program's window system has them: an item
// is Left, Bottom, Right, Top and a box is placed by its lower-left corner.
// Kept free of drawing so that it can be checked on its own.

struct TItemRect {
  int Left = 0;
  int Bottom = 0;
  int Right = 0;
  int Top = 0;
};

struct TPictureBox {
  int x = 0;
  int y = 0;  // lower edge
  int width = 0;
  int height = 0;
};

struct TItemLayout {
  bool hasPicture = false;
  TPictureBox picture;  // the box the picture is stretched into
  int textX = 0;
  int textY = 0;        // lower edge of the text, descenders included
};

// pictureWidth and pictureHeight are ignored without a picture.
TItemLayout LayoutBitmapItem(const TItemRect& rect, bool hasPicture, int pictureWidth, int pictureHeight,
                             bool scaleBitmap, int textHeight);

// --- The control ------------------------------------------------------------

class TBitmapListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TBitmapListBox(QWidget* parent = nullptr);
  ~TBitmapListBox() override;

  // Appends an item; with a bitmap, a copy of it goes into BitmapList. Returns
  // the new item's index. A null pointer gives an item without a picture.
  int AddBitmapItem(const std::string& text, const QImage* bitmap);
  // The same, inserted at index (appended when index is past the end).
  void InsertBitmapItem(int index, const std::string& text, const QImage* bitmap);
  // Removes every item and every stored picture copy.
  void Clear();
  // Removes the items only; the copies stay and later items append behind them.
  void ClearItems();

  const std::vector<QImage>& BitmapList() const { return bitmapList_; }
  int PictureIndexOf(int index) const;  // -1 for an item without a picture

  int Count() const { return count(); }
  std::string ItemText(int index) const;
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index) { setCurrentRow(index); }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);

  bool Sorted() const { return sorted_; }
  // Switching sorting on puts the present items in ascending order at once;
  // from then on AddBitmapItem adds in order while InsertBitmapItem keeps the
  // position it is given.
  void SetSorted(bool sorted);

  // Update brackets: no redrawing until the outermost EndUpdate.
  void BeginUpdate();
  void EndUpdate();

  // Shrink a picture that would stick out above its item.
  bool ScaleBitmap = false;

  std::function<void(int)> OnItemFocus;   // an item became the selected one
  std::function<void(int)> OnItemSelect;  // double-click or Enter on an item

  // Draws one item into its rectangle (top-left coordinates of the painter).
  void PaintItem(QPainter& painter, int index, const QRect& rect, bool selected) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int AddCopy(const QImage* bitmap);
  void InsertItem(int index, const std::string& text, int picture);
  int SortedPosition(const std::string& text) const;

  std::vector<QImage> bitmapList_;
  bool sorted_ = false;
  int itemHeight_ = 0;
  int updateDepth_ = 0;
};
