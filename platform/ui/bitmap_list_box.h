#pragma once
// TBitmapListBox: a list box that draws a small picture in front of each
// item's text. Every item added with a picture gets its own copy of it, so a
// caller may load the next picture into the same bitmap right away.

#include "platform/ui/list_box.h"
#include "platform/ui/pictures.h"

#include <string>
#include <vector>

class QPainter;
class QRect;
class BitmapItemDelegate;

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

class TBitmapListBox : public ui::TListBox {
 public:
  TBitmapListBox(ui::TForm& owner, ui::TControl* parent);
  ~TBitmapListBox() override;

  // Adds an item (at its sorted place when Sorted) and returns its index; with
  // a bitmap, a copy of it goes into BitmapList. nullptr: no picture.
  int AddBitmapItem(const std::string& text, const ui::TBitmap* bitmap);
  // The same at index, whether sorted or not (appended when past the end).
  void InsertBitmapItem(int index, const std::string& text, const ui::TBitmap* bitmap);
  // Removes every item and every stored picture copy.
  void Clear() override;
  // Removes the items only, as clearing the item strings does: the copies
  // stay, and pictures added later are stored behind them.
  void ClearItems();

  const std::vector<ui::TBitmap>& BitmapList() const { return bitmapList_; }
  // The item's index into BitmapList; -1 for an item without a picture.
  int PictureIndexOf(int index) const;

  // Shrink a picture that would stick out above its item. Off in every window.
  bool ScaleBitmap = false;
  // The height every row gets: the item height (the font's when 0), raised to
  // fit the tallest picture held unless ScaleBitmap shrinks pictures instead.
  int RowHeight(int textRowHeight) const;

  // Draws one item into rect, given in the painter's top-left coordinates.
  void PaintItem(QPainter& painter, int index, const QRect& rect, bool selected) const;

  bool SetProperty(const std::string& name, const ui::FormValue& value) override;

 protected:
  bool ItemsOfOneSize() const override { return true; }

 private:
  int AddCopy(const ui::TBitmap* bitmap);
  void InsertWithPicture(int index, const std::string& text, int picture);

  std::vector<ui::TBitmap> bitmapList_;
  int tallestPicture_ = 0;
  BitmapItemDelegate* delegate_;  // owned by the widget
};
