#include "platform/ui/form.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/list_view.h"
#include "support/window_fit.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListView>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

ui::TBitmap Solid(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  ui::TBitmap bitmap;
  bitmap.SetImage(image);
  return bitmap;
}

const char* const kViewForm = R"(
object ViewForm: TForm
  ClientWidth = 300
  ClientHeight = 300
  object ListView1: TListView
    Left = 0
    Bottom = 0
    Width = 298
    Height = 299
    Color = 16777215
    BitmapWidth = 32
    OnItemSelect = ListView1OnItemSelect
  end
end
)";

struct ViewForm : ui::TForm {
  ViewForm() : TForm("ViewForm") {
    Field("ListView1", ListView1);
    Handler("ListView1OnItemSelect", &ViewForm::ListView1OnItemSelect);
    LoadFromText(kViewForm, "ViewForm.frm");
  }
  void ListView1OnItemSelect(ui::TObject*, int index) { chosen.push_back(index); }
  ui::TListView* ListView1 = nullptr;
  std::vector<int> chosen;
};

class ListViewTest : public ::testing::Test {
 protected:
  ViewForm form;
  ui::TListView& view = *form.ListView1;
  QListView& widget = *static_cast<QListView*>(view.Widget());
  QModelIndex Item(int row) const { return widget.model()->index(row, 0); }
  QIcon Icon(int row) const { return qvariant_cast<QIcon>(Item(row).data(Qt::DecorationRole)); }
  QSize IconSize(int row) {
    const QIcon icon = Icon(row);
    return icon.availableSizes().isEmpty() ? QSize() : icon.availableSizes().front();
  }
};

TEST_F(ListViewTest, NodesKeepCaptionsInOrderAndDistinctPicturesOnce) {
  const ui::TBitmap good = Solid(20, 20, Qt::green);
  ui::TBitmap reused = Solid(24, 24, Qt::red);
  view.AddNode("GOOD.BIN", &good);
  EXPECT_EQ(view.AddNode("BAD.BIN", &reused), 1);
  reused = Solid(24, 24, Qt::red);  // an equal picture loaded anew
  view.AddNode("BAD2.BIN", &reused);
  view.AddNode("PLAIN", nullptr);

  ASSERT_EQ(view.Count(), 4);
  EXPECT_EQ(view.Caption(0), "GOOD.BIN");
  EXPECT_EQ(view.Caption(2), "BAD2.BIN");
  EXPECT_EQ(Item(1).data().toString(), "BAD.BIN");
  EXPECT_EQ(static_cast<int>(view.Pictures().size()), 2);
  EXPECT_EQ(view.PictureIndexOf(1), view.PictureIndexOf(2));
  EXPECT_EQ(view.PictureIndexOf(3), -1);
  EXPECT_TRUE(Icon(3).isNull());
  EXPECT_THROW(view.Caption(4), std::out_of_range);
}

TEST_F(ListViewTest, ZeroInADimensionTakesTheFirstPicturesSize) {
  // From the description: width 32, height 0.
  EXPECT_EQ(view.BitmapWidth(), 32);
  EXPECT_EQ(view.BitmapHeight(), 0);
  const ui::TBitmap first = Solid(20, 18, Qt::green);
  const ui::TBitmap tall = Solid(51, 47, Qt::blue);
  view.AddNode("A", &first);
  view.AddNode("B", &tall);
  EXPECT_EQ(view.BitmapHeight(), 18);
  EXPECT_EQ(widget.iconSize(), QSize(32, 18));
  EXPECT_EQ(IconSize(0), QSize(32, 18));
  EXPECT_EQ(IconSize(1), QSize(32, 18));  // stretched, not at its own size

  view.SetBitmapSize(0, 0);
  EXPECT_EQ(widget.iconSize(), QSize(20, 18));
  EXPECT_EQ(IconSize(1), QSize(20, 18));
  view.SetBitmapSize(40, 40);
  EXPECT_EQ(IconSize(0), QSize(40, 40));
}

TEST_F(ListViewTest, ClearingDropsNodesAndPicturesSoTheNextFirstPictureDecides) {
  view.SetBitmapSize(0, 0);
  const ui::TBitmap small = Solid(20, 20, Qt::green);
  const ui::TBitmap big = Solid(24, 24, Qt::red);
  view.AddNode("A", &small);
  view.Clear();
  EXPECT_EQ(view.Count(), 0);
  EXPECT_EQ(widget.model()->rowCount(), 0);
  EXPECT_EQ(static_cast<int>(view.Pictures().size()), 0);
  view.AddNode("B", &big);
  EXPECT_EQ(view.BitmapWidth(), 24);
  EXPECT_EQ(view.PictureIndexOf(0), 0);
}

TEST_F(ListViewTest, ChoosingANodeRaisesTheSelectEventWithItsIndex) {
  view.AddNode("A", nullptr);
  view.AddNode("B", nullptr);
  view.Select(1);
  emit widget.activated(Item(0));  // a double-click or Enter
  view.Select(7);                  // no such node: nothing
  EXPECT_EQ(form.chosen, (std::vector<int>{1, 0}));
  // Moving the cursor alone chooses nothing.
  widget.setCurrentIndex(Item(1));
  EXPECT_EQ(form.chosen.size(), 2u);
}

// A run's rows come in batches: the view hears of a batch once, and the nodes
// keep their order and pictures.
TEST_F(ListViewTest, NodesAddedInAnUpdateJoinTheViewInOneInsertion) {
  const ui::TBitmap good = Solid(20, 20, Qt::green);
  const ui::TBitmap bad = Solid(20, 20, Qt::red);
  view.AddNode("FIRST", &good);
  std::vector<std::pair<int, int>> insertions;
  QObject::connect(widget.model(), &QAbstractItemModel::rowsInserted,
                   [&](const QModelIndex&, int first, int last) { insertions.emplace_back(first, last); });

  view.BeginUpdate();
  view.BeginUpdate();
  for (const char* name : {"A", "B", "C"}) view.AddNode(name, name[0] == 'B' ? &bad : &good);
  view.EndUpdate();
  EXPECT_EQ(view.Count(), 4);  // the control knows its nodes before the view shows them
  EXPECT_EQ(view.Caption(3), "C");
  EXPECT_TRUE(insertions.empty());
  view.EndUpdate();

  EXPECT_EQ(insertions, (std::vector<std::pair<int, int>>{{1, 3}}));
  ASSERT_EQ(widget.model()->rowCount(), 4);
  const std::vector<std::string> captions = {"FIRST", "A", "B", "C"};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(Item(row).data().toString().toStdString(), captions[static_cast<std::size_t>(row)]);
    EXPECT_EQ(Item(row).data(Qt::ToolTipRole).toString().toStdString(), captions[static_cast<std::size_t>(row)]);
    EXPECT_EQ(view.PictureIndexOf(row), row == 2 ? 1 : 0) << row;
    EXPECT_EQ(Icon(row).pixmap(32, 20).toImage().pixelColor(5, 5), row == 2 ? QColor(Qt::red) : QColor(Qt::green));
  }
  view.AddNode("AFTER", nullptr);  // outside an update: at once
  EXPECT_EQ(insertions.back(), std::make_pair(4, 4));

  view.BeginUpdate();
  view.AddNode("CHOSEN", nullptr);
  view.Select(5);  // a node the view has not shown yet can still be chosen
  view.EndUpdate();
  EXPECT_EQ(form.chosen, (std::vector<int>{5}));
  EXPECT_EQ(widget.currentIndex().row(), 5);
}

TEST_F(ListViewTest, LongNamesKeepTheTileSizeAndShowWholeInTheirHint) {
  const std::string longName(80, 'L');
  const std::string names[] = {"A.DAT", longName + ".DAT", "B.DAT", longName + "2.DAT"};
  const ui::TBitmap good = Solid(20, 20, Qt::green);
  for (const std::string& name : names) view.AddNode(name, &good);
  form.Show();
  widget.doItemsLayout();

  const QRect first = widget.visualRect(Item(0));
  ASSERT_FALSE(first.isEmpty());
  EXPECT_LT(first.width(), widget.viewport()->width() / 2);  // at least two tiles a row, however long a name
  EXPECT_GE(first.width(), 32);                              // never narrower than the picture
  for (int row = 1; row < 4; ++row) EXPECT_EQ(widget.visualRect(Item(row)).size(), first.size()) << row;
  EXPECT_EQ(widget.visualRect(Item(1)).top(), first.top());  // the long one stays in the first row
  EXPECT_EQ(widget.textElideMode(), Qt::ElideMiddle);
  EXPECT_FALSE(widget.wordWrap());

  for (int row = 0; row < 4; ++row) {
    const QPoint centre = widget.visualRect(Item(row)).center();
    EXPECT_EQ(ui::HintAt(widget.viewport(), centre), names[row]) << row;
  }
}

// A result window's rows: every photo's name shows whole in its tile, at the
// default font and at 12 points, and a long name is shortened without
// widening the tiles; a wider view shows more tiles or more of the long name.
class TileTextTest : public ::testing::TestWithParam<int> {
 protected:
  FixedApplicationFont fixedFont;
  ViewForm form;
  ui::TListView& view = *form.ListView1;
  QListView& widget = *static_cast<QListView*>(view.Widget());

  void Layout() {
    QCoreApplication::processEvents();
    widget.doItemsLayout();
  }
  int TilesInFirstRow() {
    int count = 1;
    while (count < view.Count() && widget.visualRect(widget.model()->index(count, 0)).top() ==
                                       widget.visualRect(widget.model()->index(0, 0)).top())
      ++count;
    return count;
  }
};

std::string Unwrapped(std::string text) {
  std::erase(text, '\n');
  return text;
}

TEST_P(TileTextTest, NamesOfTwoDozenCharactersShowWholeAndLongerOnesShortened) {
  if (GetParam() > 0) form.SetFont(TestFont(GetParam()));
  std::vector<std::string> names;
  for (int i = 1; i <= 16; ++i) names.push_back("img_0" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".jpg");
  names.insert(names.end(), {"IMG_20261217_093015.jpeg", "Holiday 2026 harbour.jpg", "notes.txt"});
  const std::string longName = "a_very_long_name_of_a_photo_taken_on_the_harbour_wall_01.jpg";
  ASSERT_EQ(longName.size(), 60u);
  names.push_back(longName);
  const ui::TBitmap good = Solid(20, 20, Qt::green);
  for (const std::string& name : names) view.AddNode(name, &good);
  form.Show();
  Layout();

  const QSize tile = widget.visualRect(widget.model()->index(0, 0)).size();
  for (int row = 0; row < view.Count(); ++row) {
    SCOPED_TRACE(names[static_cast<std::size_t>(row)]);
    EXPECT_EQ(widget.visualRect(widget.model()->index(row, 0)).size(), tile);
    const std::string shown = view.ShownText(row);
    EXPECT_LE(std::count(shown.begin(), shown.end(), '\n'), 1);
    if (row + 1 < view.Count()) {
      EXPECT_EQ(Unwrapped(shown), names[static_cast<std::size_t>(row)]);
    }
  }
  EXPECT_LE(tile.width(), widget.viewport()->width() / 2);
  const std::string shortened = view.ShownText(view.Count() - 1);
  EXPECT_NE(shortened.find("\u2026"), std::string::npos) << shortened;
  EXPECT_EQ(shortened.substr(0, 4), "a_ve");
  EXPECT_EQ(shortened.substr(shortened.size() - 6), "01.jpg");

  const int tiles = TilesInFirstRow();
  widget.resize(widget.width() * 2, widget.height());
  Layout();
  EXPECT_GT(TilesInFirstRow() * widget.visualRect(widget.model()->index(0, 0)).width(), tiles * tile.width());
  EXPECT_LE(widget.visualRect(widget.model()->index(0, 0)).width(), widget.viewport()->width() / 2);
}

INSTANTIATE_TEST_SUITE_P(Fonts, TileTextTest, testing::Values(0, 12), [](const testing::TestParamInfo<int>& font) {
  return font.param == 0 ? std::string("DefaultFont") : std::to_string(font.param) + "Points";
});

}  // namespace
