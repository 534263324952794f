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
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ui {
namespace {

const ComponentClassRegistration<TListView> kRegistered("TListView");

constexpr int kPictureRole = Qt::UserRole + 17;  // index into the image list

// Names up to this many characters show whole, on at most two lines. A
// line has room for half of them and one more (breaking a name anywhere costs
// up to a character), counted in digits, which are as wide as most letters of
// file names and wider than the average one.
constexpr int kWholeNameCharacters = 24;

int TextMargin(const QWidget* widget) {
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The width the view lays its tiles out in: the viewport less the vertical
// scroll bar, which the view always leaves room for.
int LayoutWidth(const QListView& list) {
  const QStyle* style = list.style();
  int frame = 0;
  if (style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, &list)) {
    QStyleOption option;
    option.initFrom(&list);
    frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &list);
  }
  const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list.verticalScrollBar()) + frame;
  return list.maximumViewportSize().width() - bar;
}

// All tiles share one width, taken from the view's width and font: room for
// a name of kWholeNameCharacters, widened until the tiles fill each row, and
// never more than half the view, so a long name cuts no room from the others.
// Never narrower than the picture.
int TileWidth(const QListView& list, const QFontMetrics& metrics) {
  const int margins = 2 * TextMargin(&list);
  const int wanted = metrics.horizontalAdvance(QString(kWholeNameCharacters / 2 + 1, u'0')) + margins;
  const int room = LayoutWidth(list) - 1;  // a tile ending on the last pixel starts a new row
  const int perRow = std::max(2, room / std::max(wanted, 1));
  return std::max(room / perRow, list.iconSize().width() + margins);
}

// Whether every line of the text fits the width as the style measures it
// when it draws the text: laid out whole, lines ending at line separators,
// each line's natural width against the width in whole pixels.
bool LinesFit(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::ManualWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  bool fit = true;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    fit = fit && line.naturalTextWidth() <= width;
  }
  layout.endLayout();
  return fit;
}

// How much of the name fits on a line of the width; at least one character,
// whole with its combining marks or both halves of a surrogate pair.
int FirstLineLength(const QString& name, const QFont& font, int width, QTextOption::WrapMode wrap) {
  QTextLayout layout(name, font);
  QTextOption option;
  option.setWrapMode(wrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(width);
  layout.endLayout();
  if (line.textLength() > 0) return line.textLength();
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
  return std::max(static_cast<int>(characters.toNextBoundary()), 1);
}

// A line shortened in its middle where it is too wide, as the style would.
QString Shortened(const QString& line, const QFont& font, int width) {
  return LinesFit(line, font, width) ? line : QFontMetrics(font).elidedText(line, Qt::ElideMiddle, width);
}

// A name on two lines: the first ends after a word where the rest then fits,
// else where the line is full; a rest too wide loses its middle.
QString TwoLines(const QString& name, const QFont& font, int width) {
  int length = FirstLineLength(name, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
  const QString afterWord = name.left(length) + QChar::LineSeparator + name.mid(length);
  if (LinesFit(afterWord, font, width)) return afterWord;
  length = FirstLineLength(name, font, width, QTextOption::WrapAnywhere);
  return name.left(length) + QChar::LineSeparator + Shortened(name.mid(length), font, width);
}

// The row text as a tile of the text width shows it. A line break in it (the
// message after the name of a file that could not be read) starts the second
// line, and each line is shortened on its own; anything beyond the second
// line joins it. Else the name shows on one line or on two.
QString TileText(const QString& text, const QFont& font, int width) {
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  const QStringList lines = text.split(kLineBreak);
  if (lines.size() > 1)
    return Shortened(lines.front(), font, width) + QChar::LineSeparator +
           Shortened(lines.mid(1).join(u' '), font, width);
  return LinesFit(text, font, width) ? text : TwoLines(text, font, width);
}

// The room for a tile's text: the tile less the margins the style keeps.
int TileTextWidth(int tileWidth, const QWidget* widget) { return tileWidth - 2 * TextMargin(widget); }

class TileDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // One size for every tile, with two lines of text whatever the name: the
  // view asks one node for it and lays out all of them alike.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem twoLines = option;
    QStyledItemDelegate::initStyleOption(&twoLines, index);
    twoLines.text = QStringLiteral("0") + QChar::LineSeparator + QStringLiteral("0");
    const QWidget* widget = option.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &twoLines, QSize(), widget);
    size.rheight() += option.fontMetrics.height() / 3;  // a gap above the next row's pictures
    if (const auto* list = qobject_cast<const QListView*>(widget)) size.setWidth(TileWidth(*list, option.fontMetrics));
    return size;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // From the caption itself, as ShownText has it: Qt's display text has
    // turned its line feeds into line separators.
    if (option->rect.isValid())
      option->text = TileText(index.data(Qt::DisplayRole).toString(), option->font,
                              TileTextWidth(option->rect.width(), option->widget));
    option->features &= ~QStyleOptionViewItem::WrapText;
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;  // a one-line name right below its picture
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
      case kPictureRole: return picture;
      default: return {};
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
    icons_->byPicture.emplace_back(QPixmap::fromImage(images_[static_cast<std::size_t>(pictureIndex)].Image().scaled(
        BitmapWidth(), BitmapHeight(), Qt::IgnoreAspectRatio)));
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

std::string TListView::ShownText(int index) const {
  const QString caption = ToDisplay(Caption(index));
  const QRect tile = list_->visualRect(nodes_->index(index));
  const int width = tile.isValid() ? tile.width() : TileWidth(*list_, list_->fontMetrics());
  return FromDisplay(
      TileText(caption, list_->font(), TileTextWidth(width, list_)).replace(QChar::LineSeparator, u'\n'));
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
