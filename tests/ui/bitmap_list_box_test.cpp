/*
 * Checks a list box whose items may carry a picture, from plain layout arithmetic up to mouse and
 * key events. The table of layout cases calls LayoutBitmapItem with no window at all; the other
 * tests build a form from a text description and look at the box through its own interface,
 * through the QListWidget beneath it, or both. Pictures are filled with one colour, so a single
 * pixel tells which picture an item holds and where it was drawn. Item frames count y upward from
 * their lower edge while QImage and QRect count rows downward, so expected rows have to be
 * converted between the two.
 */
#include "platform/ui/bitmap_list_box.h"

#include "platform/ui/form.h"
#include "support/user_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace {

ui::TBitmap Solid(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  ui::TBitmap bitmap;
  bitmap.SetImage(image);
  return bitmap;
}

// An item holds an index into the box's list of copies, not the picture itself. Without a picture
// the result is an invalid QColor, which equals no real colour, so a comparison fails cleanly
// instead of indexing with -1.
QColor PictureColour(const TBitmapListBox& box, int item) {
  const int picture = box.PictureIndexOf(item);
  if (picture < 0) return {};
  return box.BitmapList().at(static_cast<std::size_t>(picture)).Image().pixelColor(0, 0);
}

// --- Geometry ---------------------------------------------------------------

struct LayoutCase {
  // For the reader of the table only: the suite names its cases by position, case0 to case8, and
  // no assertion prints this text.
  const char* what;
  TItemRect rect;
  bool hasPicture;
  int pictureWidth, pictureHeight;
  bool scale;
  int textHeight;
  TPictureBox picture;  // expected, when there is one
  // The text starts 5 pixels right of the picture's unscaled width, even where scaling narrows the
  // picture: 40 by 40 is drawn as 24 by 24, yet textX is 12 + 40 + 5 = 57.
  int textX, textY;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, PlacesPictureAndText) {
  const LayoutCase& c = GetParam();
  // The case "small picture centred", by numbers: room 76 - 51 = 25, a picture of 20 leaves 5,
  // half of that cut to 2, so y is 51 + 2 = 53. Text of height 15 leaves 10, so textY is 51 + 5 =
  // 56.
  const TItemLayout layout =
      LayoutBitmapItem(c.rect, c.hasPicture, c.pictureWidth, c.pictureHeight, c.scale, c.textHeight);
  // Stops the case here on a mismatch, because the picture box means something only when both
  // sides agree that there is one.
  ASSERT_EQ(layout.hasPicture, c.hasPicture);
  if (c.hasPicture) {
    EXPECT_EQ(layout.picture.x, c.picture.x);
    EXPECT_EQ(layout.picture.y, c.picture.y);
    EXPECT_EQ(layout.picture.width, c.picture.width);
    EXPECT_EQ(layout.picture.height, c.picture.height);
  }
  EXPECT_EQ(layout.textX, c.textX);
  EXPECT_EQ(layout.textY, c.textY);
}

// Item 10..110 wide, Bottom 50, Top 76: base 51, 25 pixels of room.
INSTANTIATE_TEST_SUITE_P(
    BitmapListBox, LayoutTest,
    ::testing::Values(
        LayoutCase{"no picture: text at Left + 2", {10, 50, 110, 76}, false, 0, 0, false, 15, {}, 12, 56},
        LayoutCase{"small picture centred", {10, 50, 110, 76}, true, 20, 20, false, 15, {12, 53, 20, 20}, 37, 56},
        LayoutCase{"odd room rounds toward zero", {10, 50, 110, 76}, true, 24, 22, false, 15, {12, 52, 24, 22}, 41,
                   56},
        LayoutCase{"taller picture, no scaling: full height from Bottom + 1",
                   {10, 50, 110, 76}, true, 51, 47, false, 15, {12, 51, 51, 47}, 68, 56},
        LayoutCase{"taller square picture scaled: cut to Top - y - 1 and narrowed",
                   {10, 50, 110, 76}, true, 40, 40, true, 15, {12, 51, 24, 24}, 57, 56},
        LayoutCase{"taller non-square picture scaled keeps its width",
                   {10, 50, 110, 76}, true, 51, 47, true, 15, {12, 51, 51, 24}, 68, 56},
        LayoutCase{"scaling leaves a picture that fits alone",
                   {10, 50, 110, 76}, true, 20, 20, true, 15, {12, 53, 20, 20}, 37, 56},
        LayoutCase{"text taller than the item starts at Bottom", {0, 0, 100, 10}, false, 0, 0, false, 30, {}, 2, 0},
        LayoutCase{"room of one pixel never gives a negative height",
                   {0, 0, 100, 1}, true, 8, 8, true, 0, {2, 1, 0, 0}, 15, 1}),
    [](const ::testing::TestParamInfo<LayoutCase>& testInfo) { return "case" + std::to_string(testInfo.index); });

// --- The control --------------------------------------------------------------

const char* const kListForm = R"(
object ListForm: TForm
  ClientWidth = 200
  ClientHeight = 120
  object List1: TBitmapListBox
    Left = 0
    Bottom = 0
    Width = 200
    Height = 120
    ItemHeight = 26
  end
end
)";

// Field ties the name to the member before LoadFromText builds the controls and sets it. The
// nullptr initialiser runs ahead of the constructor body, so it cannot wipe the loaded pointer.
struct ListForm : ui::TForm {
  ListForm() : TForm("ListForm") {
    Field("List1", List1);
    LoadFromText(kListForm, "ListForm.frm");
  }
  TBitmapListBox* List1 = nullptr;
};

class BitmapListBoxTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared: box dereferences the pointer that
  // building form has set, and widget needs box. The three must stay in this order.
  ListForm form;
  TBitmapListBox& box = *form.List1;
  QListWidget& widget = *static_cast<QListWidget*>(box.Widget());
};

TEST_F(BitmapListBoxTest, PaintsSelectedItemInHighlightWithPictureUnchanged) {
  const ui::TBitmap red = Solid(20, 20, Qt::red);
  box.AddBitmapItem("GOOD.TXT", &red);
  box.AddBitmapItem("PLAIN.TXT", nullptr);

  // Two rows of 26 pixels. The black start shows up wherever PaintItem leaves a pixel of the
  // background untouched.
  QImage canvas(200, 52, QImage::Format_ARGB32);
  canvas.fill(Qt::black);
  QPainter painter(&canvas);
  // A painter on an image does not take over the widget's font by itself.
  painter.setFont(widget.font());
  box.PaintItem(painter, 0, QRect(0, 0, 200, 26), true);
  box.PaintItem(painter, 1, QRect(0, 26, 200, 26), false);
  painter.end();

  const QColor highlight = widget.palette().color(QPalette::Highlight);
  // Opposite corners of the selected row: the highlight fills the row from edge to edge, not just
  // behind the text.
  EXPECT_EQ(canvas.pixelColor(199, 0), highlight);
  EXPECT_EQ(canvas.pixelColor(1, 25), highlight);
  EXPECT_EQ(canvas.pixelColor(199, 27), widget.palette().color(QPalette::Base));
  // Upward frame Bottom 0, Top 26: the picture's lower edge at y 3, so in
  // downward rows it covers 3..22, columns 2..21, in its own colours.
  EXPECT_EQ(canvas.pixelColor(2, 3), QColor(Qt::red));
  EXPECT_EQ(canvas.pixelColor(21, 22), QColor(Qt::red));
  // One pixel outside each side of the picture: left, right, above and below. Together with the
  // two red corners they fix its place and size exactly.
  EXPECT_EQ(canvas.pixelColor(1, 3), highlight);
  EXPECT_EQ(canvas.pixelColor(22, 22), highlight);
  EXPECT_EQ(canvas.pixelColor(2, 2), highlight);
  EXPECT_EQ(canvas.pixelColor(2, 23), highlight);

  // The text, in the highlight's text colour, starts right of the picture.
  const QColor highlightText = widget.palette().color(QPalette::HighlightedText);
  // Looks for the leftmost column holding a pixel in exactly the text colour. The break leaves
  // only the inner loop; the outer one ends because firstTextColumn is no longer negative.
  int firstTextColumn = -1;
  for (int x = 0; x < 200 && firstTextColumn < 0; ++x)
    for (int y = 0; y < 26; ++y)
      if (canvas.pixelColor(x, y) == highlightText) {
        firstTextColumn = x;
        break;
      }
  // 2 + 20 + 5 = 27 is where the text may begin. If no text pixel was found the value is still -1,
  // which fails here too.
  EXPECT_GE(firstTextColumn, 27);
}

TEST_F(BitmapListBoxTest, TheViewDrawsItsItemsThroughPaintItem) {
  const ui::TBitmap red = Solid(10, 10, Qt::red);
  box.AddBitmapItem("ROW", &red);
  const QImage shot = widget.grab().toImage();
  // visualItemRect counts from the viewport, while grab takes the whole widget with its frame, so
  // the rectangle is moved by the viewport's position.
  const QRect row = widget.visualItemRect(widget.item(0)).translated(widget.viewport()->pos());
  EXPECT_EQ(row.height(), 26);
  // Upward: base 1, room 25, picture from y 8 to 18; downward rows 8..17.
  EXPECT_EQ(shot.pixelColor(row.left() + 2, row.top() + 8), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(row.left() + 11, row.top() + 17), QColor(Qt::red));
  // The rows just above and just below the ten the picture covers.
  EXPECT_NE(shot.pixelColor(row.left() + 2, row.top() + 7), QColor(Qt::red));
  EXPECT_NE(shot.pixelColor(row.left() + 2, row.top() + 18), QColor(Qt::red));
}

TEST_F(BitmapListBoxTest, EveryRowGrowsToTheTallestPictureHeld) {
  const ui::TBitmap small = Solid(20, 20, Qt::red);
  const ui::TBitmap tall = Solid(51, 47, Qt::blue);
  box.AddBitmapItem("SMALL", &small);
  const auto rowHeight = [&](int row) {
    // Views put off their layout after a change; without forcing it here the rectangle could still
    // be the one from before the last item was added.
    widget.doItemsLayout();
    return widget.visualItemRect(widget.item(row)).height();
  };
  EXPECT_EQ(rowHeight(0), 26);  // the item height is room enough
  box.AddBitmapItem("TALL", &tall);
  box.AddBitmapItem("AFTER", &small);
  // The tallest picture sets the height of all rows, also those added before it and those with
  // small pictures: 47 + 2 = 49.
  EXPECT_EQ(rowHeight(0), 49);
  EXPECT_EQ(rowHeight(1), 49);
  EXPECT_EQ(rowHeight(2), 49);
  // The tall picture is drawn whole inside its row.
  const QImage shot = widget.grab().toImage();
  const QRect row = widget.visualItemRect(widget.item(1)).translated(widget.viewport()->pos());
  EXPECT_EQ(shot.pixelColor(row.left() + 2, row.top() + 1), QColor(Qt::blue));
  // QRect::bottom() is the last row inside the rectangle, row 48 of 0 to 48. The picture covers
  // rows 1 to 47 and columns 2 to 52, so this is its lower right corner.
  EXPECT_EQ(shot.pixelColor(row.left() + 52, row.bottom() - 1), QColor(Qt::blue));

  // Clear drops the copies as well as the items, so the tall picture no longer counts towards the
  // row height.
  box.Clear();
  box.AddBitmapItem("SMALL", &small);
  EXPECT_EQ(rowHeight(0), 26);
  box.ScaleBitmap = true;  // shrinking pictures instead keeps the item height
  box.AddBitmapItem("TALL", &tall);
  EXPECT_EQ(rowHeight(1), 26);
}

TEST_F(BitmapListBoxTest, ItemWithoutPictureHasNoCopy) {
  EXPECT_EQ(box.AddBitmapItem("A", nullptr), 0);
  box.Add("B");
  EXPECT_EQ(box.PictureIndexOf(0), -1);
  EXPECT_EQ(box.PictureIndexOf(1), -1);
  // Neither way of adding an item without a picture stores an empty copy, so picture indexes count
  // pictures and not items.
  EXPECT_TRUE(box.BitmapList().empty());
  EXPECT_EQ(box.Item(0), "A");
}

TEST_F(BitmapListBoxTest, EachItemKeepsItsCopyAfterTheCallerReloadsTheBitmap) {
  ui::TBitmap shared = Solid(24, 24, Qt::red);
  box.AddBitmapItem("BAD.BIN", &shared);
  // The caller's one bitmap now holds another picture, and is emptied after the second item. Items
  // that merely referred to it would all lose their red or green.
  shared = Solid(24, 24, Qt::green);
  box.InsertBitmapItem(box.Count(), "GOOD.BIN", &shared);
  shared.Clear();

  ASSERT_EQ(box.Count(), 2);
  ASSERT_EQ(box.BitmapList().size(), 2u);
  EXPECT_EQ(PictureColour(box, 0), QColor(Qt::red));
  EXPECT_EQ(PictureColour(box, 1), QColor(Qt::green));
  EXPECT_EQ(box.Item(1), "GOOD.BIN");
}

TEST_F(BitmapListBoxTest, ClearingOnlyTheItemsKeepsCopiesAndNewItemsShowTheirOwn) {
  const ui::TBitmap red = Solid(4, 4, Qt::red);
  const ui::TBitmap blue = Solid(4, 4, Qt::blue);
  box.AddBitmapItem("OLD1", &red);
  box.AddBitmapItem("OLD2", &red);
  box.ClearItems();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(box.BitmapList().size(), 2u);

  box.AddBitmapItem("NEW", &blue);
  // The copies of the two removed items still take places 0 and 1, so the new one gets 2 although
  // its item is row 0.
  EXPECT_EQ(box.PictureIndexOf(0), 2);
  EXPECT_EQ(PictureColour(box, 0), QColor(Qt::blue));
}

TEST_F(BitmapListBoxTest, ClearFreesItemsAndCopies) {
  const ui::TBitmap red = Solid(4, 4, Qt::red);
  box.AddBitmapItem("ONE", &red);
  box.AddBitmapItem("TWO", nullptr);
  box.Clear();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_TRUE(box.BitmapList().empty());
  box.AddBitmapItem("THREE", &red);
  // After a full Clear the numbering starts again at 0, unlike after ClearItems.
  EXPECT_EQ(box.PictureIndexOf(0), 0);
}

TEST_F(BitmapListBoxTest, InsertPutsTheItemAtItsPosition) {
  box.AddBitmapItem("A", nullptr);
  box.AddBitmapItem("C", nullptr);
  box.InsertBitmapItem(1, "B", nullptr);
  // A position past the end is not refused: with three items in the box, 99 appends.
  box.InsertBitmapItem(99, "D", nullptr);
  EXPECT_EQ(box.Items(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(BitmapListBoxTest, SortingOnSortsAtOnceAndPicturesTravelWithTheirItems) {
  const ui::TBitmap red = Solid(4, 4, Qt::red);
  const ui::TBitmap blue = Solid(4, 4, Qt::blue);
  box.AddBitmapItem("zeta.sfv", &red);
  box.AddBitmapItem("Alpha", &blue);
  box.AddBitmapItem("beta", nullptr);
  box.SetSorted(true);
  EXPECT_EQ(box.Items(), (std::vector<std::string>{"Alpha", "beta", "zeta.sfv"}));
  EXPECT_EQ(PictureColour(box, 0), QColor(Qt::blue));
  EXPECT_EQ(box.PictureIndexOf(1), -1);
  EXPECT_EQ(PictureColour(box, 2), QColor(Qt::red));

  // By plain byte order "Gamma" would come before "beta"; index 2 shows that case is ignored.
  EXPECT_EQ(box.AddBitmapItem("Gamma", &red), 2);  // added in order
  box.InsertBitmapItem(0, "omega", nullptr);       // inserted where it is told
  EXPECT_EQ(box.Items(), (std::vector<std::string>{"omega", "Alpha", "beta", "Gamma", "zeta.sfv"}));
  // The insertion at 0 moved "Gamma" from 2 to 3, and its picture went along.
  EXPECT_EQ(PictureColour(box, 3), QColor(Qt::red));
}

TEST_F(BitmapListBoxTest, FocusAndSelectEventsCarryTheIndex) {
  std::vector<int> focused, selected;
  box.OnItemFocus = [&](ui::TObject*, int i) { focused.push_back(i); };
  box.OnItemSelect = [&](ui::TObject*, int i) { selected.push_back(i); };
  box.AddBitmapItem("ONE", nullptr);
  box.AddBitmapItem("TWO", nullptr);

  // The click focuses 1, Return selects 1, and Up moves the focus to 0 without selecting. That
  // gives focused 1, 0 and selected 1.
  ClickItem(box, 1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so events on the stack are fine here;
  // postEvent would need them on the heap.
  QCoreApplication::sendEvent(&widget, &enter);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &up);

  EXPECT_EQ(box.ItemIndex(), 0);
  EXPECT_EQ(focused, (std::vector<int>{1, 0}));
  EXPECT_EQ(selected, (std::vector<int>{1}));
}

TEST(BitmapListBoxDescription, ScaleBitmapIsOffUnlessTheDescriptionSetsIt) {
  ListForm plain;
  EXPECT_FALSE(plain.List1->ScaleBitmap);
  ui::TForm scaled("Scaled");
  scaled.LoadFromText("object Scaled: TForm\n object L: TBitmapListBox\n  ScaleBitmap = True\n end\nend\n", "Scaled.frm");
  EXPECT_TRUE(scaled.Find<TBitmapListBox>("L")->ScaleBitmap);
}

}  // namespace
