/*
 * Keeps a QTabWidget and a list of TPage objects in step, both filled in the same order so that an
 * index means the same page in either. A page adds itself to its notebook while it is constructed,
 * and its caption and hint reach the tab through PageTextsChanged. Sizes flow downward: Place
 * sizes the page widgets, and each page then places its own controls, again whenever its widget is
 * resized.
 */
#include "platform/ui/tabbed_notebook.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/qt_convert.h"

#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ui {

static const ComponentClassRegistration<TTabbedNotebook> kNotebookRegistered("TTabbedNotebook");
static const ComponentClassRegistration<TPage> kPageRegistered("TPage");

namespace {

// A page re-places its controls whenever the notebook gives it a new size.
class PageWidget final : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> resized;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (resized) resized();
  }
};

// A TPage under another kind of parent, or under none, throws here while its base class is still
// being set up, before it has a widget.
TTabbedNotebook& NotebookOf(TControl* parent) {
  auto* notebook = dynamic_cast<TTabbedNotebook*>(parent);
  if (!notebook) throw FormError("a TPage belongs inside a TTabbedNotebook");
  return *notebook;
}

}  // namespace

// ---- TTabbedNotebook ----

TTabbedNotebook::TTabbedNotebook(TForm& owner, TControl* parent)
    : TControl(owner, parent, new QTabWidget(ParentWidgetFor(owner, parent))),
      tabs_(static_cast<QTabWidget*>(Widget())) {
  QObject::connect(tabs_, &QTabWidget::currentChanged, Context(), [this] { Raise(OnPageChange); });
  DeclareEvent("OnPageChange", OnPageChange);
}

TPage& TTabbedNotebook::Page(int index) const {
  if (index < 0 || index >= PageCount()) throw std::out_of_range("notebook has no page " + std::to_string(index));
  return *pages_[static_cast<std::size_t>(index)];
}

int TTabbedNotebook::PageIndex() const { return tabs_->currentIndex(); }

void TTabbedNotebook::SetPageIndex(int index) {
  if (index >= 0 && index < PageCount()) tabs_->setCurrentIndex(index);
}

void TTabbedNotebook::AddPage(TPage& page) {
  pages_.push_back(&page);
  tabs_->addTab(page.Widget(), QString());
  auto* widget = static_cast<PageWidget*>(page.Widget());
  widget->resized = [&page] { page.PlaceChildren(); };
  // With PageIndex = 2 in the description, adding the third page makes PageCount() - 1 equal 2 and
  // turns to it; the initial -1 matches no page.
  if (pendingIndex_ == PageCount() - 1) SetPageIndex(pendingIndex_);
  Place();
}

void TTabbedNotebook::PageTextsChanged(TPage& page) {
  const int index = tabs_->indexOf(page.Widget());
  if (index < 0) return;
  tabs_->setTabText(index, MnemonicCaption(page.Caption()));
  tabs_->setTabToolTip(index, ToDisplay(page.PageHint()));
}

// Pages get the area below the tabs at once, so that their controls sit
// right before the window is ever shown.
void TTabbedNotebook::Place() {
  TControl::Place();
  const int tabHeight = tabs_->tabBar()->sizeHint().height();
  for (TPage* page : pages_) {
    // At 300 by 200 with tabs 24 high each page becomes 296 by 172; max keeps a tiny notebook from
    // asking for a negative size.
    page->Widget()->resize(std::max(0, tabs_->width() - 4), std::max(0, tabs_->height() - tabHeight - 4));
    // Qt holds back the resize event of a hidden page and sends none for an unchanged size, so the
    // controls are placed directly.
    page->PlaceChildren();
  }
}

int TTabbedNotebook::TextWidth() const { return pages_.empty() ? 0 : tabs_->tabBar()->sizeHint().width() + 8; }

bool TTabbedNotebook::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "PageIndex") {
    // The pages nested in the notebook may not exist yet, so the index is kept for AddPage as well
    // as tried now.
    pendingIndex_ = AsInteger(value);
    SetPageIndex(pendingIndex_);
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

// ---- TPage ----

TPage::TPage(TForm& owner, TControl* parent)
    : TControl(owner, parent, new PageWidget(NotebookOf(parent).ClientWidget())), notebook_(NotebookOf(parent)) {
  notebook_.AddPage(*this);
}

// The callback refers to this page, so it has to go before the page does: the widget is left to
// the base class, which is destroyed later.
TPage::~TPage() { static_cast<PageWidget*>(Widget())->resized = nullptr; }

void TPage::SetCaption(const std::string& caption) {
  caption_ = caption;
  notebook_.PageTextsChanged(*this);
}

void TPage::SetPageHint(const std::string& hint) {
  SetHint(hint);
  notebook_.PageTextsChanged(*this);
}

bool TPage::SetProperty(const std::string& name, const FormValue& value) {
  if (name == "Caption") {
    SetCaption(AsString(value));
  } else if (name == "Hint") {
    SetPageHint(AsString(value));
  } else if (name == "Left" || name == "Bottom" || name == "Width" || name == "Height") {
    AsInteger(value);  // the notebook sizes its pages
  } else {
    return TControl::SetProperty(name, value);
  }
  return true;
}

}  // namespace ui
