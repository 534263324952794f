#include "platform/ui/form.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/list_view.h"
#include "support/window_fit.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListView>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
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
  explicit ViewForm(const std::string& description = kViewForm) : TForm("ViewForm") {
    Field("ListView1", ListView1);
    Handler("ListView1OnItemSelect", &ViewForm::ListView1OnItemSelect);
    LoadFromText(description, "ViewForm.frm");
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

// What the view really paints: the text runs the style draws, caught on their
// way to the screen with the point where each run starts.
class PaintedTexts final : public QPaintDevice {
 public:
  explicit PaintedTexts(const QWidget& like) : like_(&like), engine_(runs_) {}
  QPaintEngine* paintEngine() const override { return &engine_; }

  // The text each tile shows, its lines joined by a line feed.
  std::string In(const QRect& tile) const {
    std::map<int, QString> lines;  // by baseline
    for (const auto& [at, text] : runs_)
      if (tile.contains(at.toPoint())) lines[qRound(at.y())] += text;
    QStringList shown;
    for (const auto& line : lines) shown << line.second;
    return shown.join(u'\n').toStdString();
  }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return like_->width();
      case PdmHeight: return like_->height();
      case PdmDpiX:
      case PdmPhysicalDpiX: return like_->logicalDpiX();
      case PdmDpiY:
      case PdmPhysicalDpiY: return like_->logicalDpiY();
      case PdmDepth: return 32;
      case PdmNumColors: return INT_MAX;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      case PdmWidthMM: return like_->widthMM();
      case PdmHeightMM: return like_->heightMM();
      default: return 0;
    }
  }

 private:
  using Runs = std::vector<std::pair<QPointF, QString>>;
  class Engine final : public QPaintEngine {
   public:
    explicit Engine(Runs& runs) : QPaintEngine(AllFeatures), runs_(&runs) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      runs_->emplace_back(painter()->deviceTransform().map(at), item.text());
    }
    Type type() const override { return User; }

   private:
    Runs* runs_;
  };
  const QWidget* like_;
  Runs runs_;
  mutable Engine engine_;
};

// A result window's rows: every photo's name shows whole in its tile, at the
// default font and at 12 points, in the run windows' lists and in a wider
// one, and a long name is shortened without widening the tiles; a wider view
// shows more tiles or more of the long name.
struct TileSetting {
  int points;     // 0: the default font
  int listWidth;  // the list's width in pixels
};

class TileTextTest : public ::testing::TestWithParam<TileSetting> {
 protected:
  FixedApplicationFont fixedFont;
  std::string description = WithListWidth(GetParam().listWidth);
  ViewForm form{description};
  ui::TListView& view = *form.ListView1;
  QListView& widget = *static_cast<QListView*>(view.Widget());

  static std::string WithListWidth(int width) {
    std::string text = kViewForm;
    text.replace(text.find("ClientWidth = 300"), 17, "ClientWidth = " + std::to_string(width + 2));
    text.replace(text.find("Width = 298"), 11, "Width = " + std::to_string(width));
    return text;
  }
  void SetUp() override {
    if (GetParam().points > 0) form.SetFont(TestFont(GetParam().points));
  }
  void Layout() {
    QCoreApplication::processEvents();
    widget.doItemsLayout();
  }
  QRect Tile(int row) const { return widget.visualRect(widget.model()->index(row, 0)); }
  int TilesInFirstRow() {
    int count = 1;
    while (count < view.Count() && Tile(count).top() == Tile(0).top()) ++count;
    return count;
  }
  // The text the tile of the row paints, brought into view first.
  std::string Painted(int row) {
    widget.scrollTo(widget.model()->index(row, 0));
    PaintedTexts painted(*widget.viewport());
    widget.viewport()->render(&painted);
    return painted.In(Tile(row));
  }
  // The width the style lays a tile's text out in.
  int TextRoom() const {
    return Tile(0).width() - 2 * (widget.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &widget) + 1);
  }
};

std::string Unwrapped(std::string text) {
  std::erase(text, '\n');
  return text;
}

std::vector<std::string> Lines(const std::string& text, char separator = '\n') {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == separator)
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  return lines;
}

// Blanks that end a line paint nothing.
std::string WithoutBlanksAtLineEnds(const std::string& text) {
  std::string joined;
  for (std::string line : Lines(text)) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    joined += line + '\n';
  }
  joined.pop_back();
  return joined;
}

// The natural width of each line of a text laid out in lines of the width.
std::vector<qreal> LineWidths(const std::string& text, const QFont& font, int width, QTextOption::WrapMode wrap) {
  QTextLayout layout(QString::fromStdString(text).replace(u'\n', QChar::LineSeparator), font);
  QTextOption option;
  option.setWrapMode(wrap);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<qreal> widths;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    widths.push_back(line.naturalTextWidth());
  }
  layout.endLayout();
  return widths;
}

// Whether the text takes at most that many lines of the width, none wider.
bool Fits(const std::string& text, const QFont& font, int width, std::size_t lines,
          QTextOption::WrapMode wrap = QTextOption::ManualWrap) {
  const std::vector<qreal> widths = LineWidths(text, font, width, wrap);
  return widths.size() <= lines && std::ranges::all_of(widths, [width](qreal w) { return w <= width; });
}

// A line shortened in its middle: its start and end are the whole line's.
void ExpectShortenedFrom(const std::string& line, const std::string& whole) {
  const std::size_t mark = line.find("\u2026");
  ASSERT_NE(mark, std::string::npos) << line;
  const std::string tail = line.substr(mark + 3);
  EXPECT_EQ(whole.rfind(line.substr(0, mark), 0), 0u) << line;
  EXPECT_TRUE(whole.size() >= tail.size() && whole.compare(whole.size() - tail.size(), tail.size(), tail) == 0) << line;
}

// Where a name is broken into two lines, in UTF-16 units as the style sees it.
bool BrokenBetweenCharacters(const std::string& firstLine, const std::string& name) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, QString::fromStdString(name));
  characters.setPosition(QString::fromStdString(firstLine).size());
  return characters.isAtBoundary();
}

// What a tile of the room shows of the caption, decided by measuring the
// caption as the style lays text out.
void ExpectShownAsItFits(const std::string& caption, const std::string& shown, const QFont& font, int room) {
  const std::vector<std::string> lines = Lines(shown);
  std::string text = caption;
  std::erase(text, '\n');  // a CR LF breaks the line once
  const std::vector<std::string> parts = Lines(text, '\r');
  if (parts.size() > 1) {
    ASSERT_EQ(lines.size(), parts.size()) << shown;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (Fits(parts[i], font, room, 1))
        EXPECT_EQ(lines[i], parts[i]);
      else
        ExpectShortenedFrom(lines[i], parts[i]);
    }
  } else if (Fits(caption, font, room, 1)) {
    EXPECT_EQ(shown, caption);
  } else if (Fits(caption, font, room, 2, QTextOption::WrapAnywhere)) {
    ASSERT_EQ(lines.size(), 2u) << shown;
    EXPECT_EQ(lines[0] + lines[1], caption);
    EXPECT_TRUE(BrokenBetweenCharacters(lines[0], caption)) << shown;
  } else {
    ASSERT_EQ(lines.size(), 2u) << shown;
    ASSERT_EQ(caption.rfind(lines[0], 0), 0u) << shown;
    // The first line is full: one character more would not fit (the long names here are ASCII).
    EXPECT_FALSE(Fits(caption.substr(0, lines[0].size() + 1), font, room, 1)) << shown;
    ExpectShortenedFrom(lines[1], caption.substr(lines[0].size()));
  }
}

// Whatever characters a name holds, it shows whole when it fits the tile's
// two lines (a photo's name of two dozen characters always does), on one
// line when it fits one, and shortened only when even two lines are too
// short; a line break in a row's text starts the second line, each line
// shortened on its own. Every line fits the tile as the style measures it,
// and the tile paints exactly what ShownText says. Long names keep the tiles
// one size, and a wider view shows more tiles or wider ones.
TEST_P(TileTextTest, NamesShowWholeWhereTheyFitTwoLinesAndALineBreakStartsTheSecond) {
  std::vector<std::string> wholeNames;
  for (int i = 1; i <= 16; ++i)
    wholeNames.push_back("img_0" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".jpg");
  wholeNames.insert(wholeNames.end(), {"IMG_20261217_093015.jpeg", "Holiday 2026 harbour.jpg", "notes.txt",
                                       "family-dinner-0001.jpg", "backup-2024-06-01_full.tar.gz"});
  const std::string longName = "a_very_long_name_of_a_photo_taken_on_the_harbour_wall_01.jpg";
  ASSERT_EQ(longName.size(), 60u);
  std::string accents = "Cre\u0300me";  // letters with combining marks, nowhere to break between words
  for (int i = 0; i < 20; ++i) accents += "e\u0301";
  std::vector<std::string> captions = wholeNames;
  captions.insert(
      captions.end(),
      {
          "IMG_20261217_093015_burst.jpeg",
          "Holiday 2026 at the harbour.jpg",
          "  two  blanks  inside .jpg ",
          "a.b.c.d.e.f.g.h.i.j.k.l.m.n.o.p.jpg",
          "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
          "Übergrößenbestellbestätigung-Ærø.jpg",
          "Cafe\u0301-cre\u0300me-bru\u0302le\u0301e-2026.jpg",
          accents + ".jpg",
          "東京タワーの夜景と隅田川の花火大会.jpg",
          "\U0001D400\U0001D401\U0001D402\U0001D403\U0001D404\U0001D405\U0001D406\U0001D407\U0001D408\U0001D409"
          "\U0001D40A\U0001D40B\U0001D40C\U0001D40D\U0001D40E\U0001D40F\U0001D410\U0001D411.txt",
          longName,
          "b.bin\rAccess is denied.",
          longName + "\rThe process cannot access the file because it is being used by another process.",
          "c.bin\r\nThe device is not ready.",
      });
  const ui::TBitmap good = Solid(20, 20, Qt::green);
  for (const std::string& caption : captions) view.AddNode(caption, &good);
  form.Show();
  Layout();

  const QSize tile = Tile(0).size();
  const QFont font = widget.font();
  const int room = TextRoom();
  for (int row = 0; row < view.Count(); ++row) {
    const std::string& caption = captions[static_cast<std::size_t>(row)];
    SCOPED_TRACE(caption);
    EXPECT_EQ(Tile(row).size(), tile);
    const std::string shown = view.ShownText(row);
    EXPECT_EQ(WithoutBlanksAtLineEnds(Painted(row)), WithoutBlanksAtLineEnds(shown));
    EXPECT_TRUE(Fits(shown, font, room, 2)) << shown << " in " << room << " px";
    ExpectShownAsItFits(caption, shown, font, room);
    if (std::ranges::find(wholeNames, caption) != wholeNames.end()) {
      EXPECT_EQ(Unwrapped(shown), caption);
    }
  }
  const auto shownFor = [&](const std::string& caption) {
    return view.ShownText(static_cast<int>(std::ranges::find(captions, caption) - captions.begin()));
  };
  EXPECT_EQ(shownFor("b.bin\rAccess is denied."), "b.bin\nAccess is denied.");
  const std::string shortened = shownFor(longName);
  EXPECT_NE(shortened.find("\u2026"), std::string::npos) << shortened;
  EXPECT_EQ(shortened.substr(0, 4), "a_ve");
  EXPECT_EQ(shortened.substr(shortened.size() - 6), "01.jpg");

  EXPECT_LE(tile.width(), widget.viewport()->width() / 2);
  const int tiles = TilesInFirstRow();
  widget.resize(widget.width() * 2, widget.height());
  Layout();
  EXPECT_GT(TilesInFirstRow() * Tile(0).width(), tiles * tile.width());
  EXPECT_LE(Tile(0).width(), widget.viewport()->width() / 2);
}

INSTANTIATE_TEST_SUITE_P(Lists, TileTextTest,
                         testing::Values(TileSetting{0, 298}, TileSetting{12, 298}, TileSetting{0, 392},
                                         TileSetting{12, 392}),
                         [](const testing::TestParamInfo<TileSetting>& setting) {
                           return (setting.param.points == 0 ? std::string("DefaultFont")
                                                             : std::to_string(setting.param.points) + "Points") +
                                  "In" + std::to_string(setting.param.listWidth) + "Pixels";
                         });

}  // namespace
