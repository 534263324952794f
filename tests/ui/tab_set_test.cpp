/*
 * Tests a row of tabs through the events it raises. The form's handlers set each tab's width,
 * record what is drawn and clicked, and can refuse a change. A change, from code or from a click,
 * is offered to the OnChange handler first, and the index moves only if the handler allows it. The
 * form keeps its records from construction on, so the drawing tests clear them before they grab
 * the widget.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/tab_set.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kTabs = R"(
object TabForm: TForm
  ClientWidth = 400
  ClientHeight = 100
  object TabSet1: TTabSet
    Left = 10
    Bottom = 10
    Width = 357
    Height = 21
    Style = tsOwnerDraw
    Tabs = ('A' 'C' 'D')
    OnChange = TabSet1OnChange
    OnMeasureTab = TabSet1OnMeasureTab
    OnDrawTab = TabSet1OnDrawTab
    OnClick = TabSet1OnClick
  end
end
)";

struct Drawn {
  int index;
  ui::TRect rect;
  bool selected;
};

struct TabForm : ui::TForm {
  TabForm() : TForm("TabForm") {
    Field("TabSet1", TabSet1);
    Handler("TabSet1OnChange", &TabForm::TabSet1OnChange);
    Handler("TabSet1OnMeasureTab", &TabForm::TabSet1OnMeasureTab);
    Handler("TabSet1OnDrawTab", &TabForm::TabSet1OnDrawTab);
    Handler("TabSet1OnClick", &TabForm::TabSet1OnClick);
    LoadFromText(kTabs, "TabForm.frm");
  }
  void TabSet1OnChange(ui::TObject*, int newTab, bool& allow) {
    asked.push_back(newTab);
    // Reading the index inside the handler shows that the old tab is still current while the
    // change is being offered.
    indexWhenAsked.push_back(TabSet1->TabIndex());
    EXPECT_TRUE(allow);
    // The flag arrives as true, and false refuses the change. With refuse at -1 no tab is refused,
    // since tab indexes start at 0.
    allow = newTab != refuse;
  }
  // A fixed width makes positions easy to reckon: tab i covers 30 * i up to 30 * i + 29, and the
  // three tabs end at 90.
  void TabSet1OnMeasureTab(ui::TObject*, int, int& width) { width = 30; }
  void TabSet1OnDrawTab(ui::TObject*, ui::TCanvas& canvas, const ui::TRect& rect, int index, bool selected) {
    drawn.push_back({index, rect, selected});
    canvas.TextOut(rect.Left + 22, rect.Bottom, TabSet1->Tabs()[static_cast<std::size_t>(index)]);
  }
  void TabSet1OnClick(ui::TObject*) { ++clicks; }

  ui::TTabSet* TabSet1 = nullptr;
  std::vector<int> asked, indexWhenAsked;
  std::vector<Drawn> drawn;
  int refuse = -1;
  int clicks = 0;
};

// Sends the press alone, with no release, since the press is what picks the tab. The height of 5
// lies within the control's 21.
void ClickAt(QWidget* widget, int x) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 5), widget->mapToGlobal(QPointF(x, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

TEST(TabSet, NoTabAtStartAndChangesAreAskedFirst) {
  TabForm form;
  ui::TTabSet& tabs = *form.TabSet1;
  EXPECT_EQ(tabs.TabIndex(), -1);
  EXPECT_EQ(tabs.Tabs(), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(tabs.Style(), ui::TTabStyle::OwnerDraw);

  EXPECT_TRUE(tabs.SetTabIndex(1));  // from code too, the change is offered first
  EXPECT_EQ(form.asked, std::vector<int>{1});
  EXPECT_EQ(form.indexWhenAsked, std::vector<int>{-1});
  EXPECT_EQ(tabs.TabIndex(), 1);

  form.refuse = 2;
  EXPECT_FALSE(tabs.SetTabIndex(2));
  EXPECT_EQ(tabs.TabIndex(), 1);  // refused: the previous tab stays
  EXPECT_EQ(form.indexWhenAsked.back(), 1);

  EXPECT_FALSE(tabs.SetTabIndex(1));  // no change, nothing asked
  EXPECT_EQ(form.asked.size(), 2u);
  // The tabs are 0 to 2. An index past the end is turned down before the handler is asked, so the
  // count stays at 2.
  EXPECT_FALSE(tabs.SetTabIndex(3));
  EXPECT_EQ(form.asked.size(), 2u);
}

TEST(TabSet, ClicksPickTheTabUnderThePointer) {
  TabForm form;
  ui::TTabSet& tabs = *form.TabSet1;
  EXPECT_EQ(tabs.TabWidth(0), 30);  // what OnMeasureTab made of it
  EXPECT_EQ(tabs.TabAt(29), 0);
  EXPECT_EQ(tabs.TabAt(30), 1);
  EXPECT_EQ(tabs.TabAt(95), -1);
  // 65 lies between 60 and 89, which is tab 2.
  ClickAt(tabs.Widget(), 65);
  EXPECT_EQ(tabs.TabIndex(), 2);
  EXPECT_EQ(form.clicks, 1);
  form.refuse = 0;
  ClickAt(tabs.Widget(), 5);
  EXPECT_EQ(tabs.TabIndex(), 2);
  // The click event comes even when the change was refused: the index stays at 2 while the count
  // goes up.
  EXPECT_EQ(form.clicks, 2);
  ClickAt(tabs.Widget(), 200);  // beside every tab
  EXPECT_EQ(form.clicks, 2);
}

TEST(TabSet, OwnerDrawsEveryTabInUpwardCoordinates) {
  TabForm form;
  ui::TTabSet& tabs = *form.TabSet1;
  tabs.SetTabIndex(1);
  form.drawn.clear();
  // Paints the widget into a picture at once, without the form being shown.
  tabs.Widget()->grab();
  ASSERT_EQ(form.drawn.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const Drawn& d = form.drawn[static_cast<std::size_t>(i)];
    EXPECT_EQ(d.index, i);
    EXPECT_EQ(d.rect.Left, 30 * i);
    EXPECT_EQ(d.rect.Right, 30 * i + 30);
    // The rectangle counts upward from the control's lower edge, so Top is its height of 21 and
    // larger than Bottom.
    EXPECT_EQ(d.rect.Bottom, 0);
    EXPECT_EQ(d.rect.Top, 21);
    EXPECT_EQ(d.selected, i == 1);
  }
}

TEST(TabSet, StandardTabsDrawTheirOwnText) {
  TabForm form;
  ui::TTabSet& tabs = *form.TabSet1;
  // In this style the control paints the tabs itself, and the OnDrawTab handler must not be called
  // although it is still attached.
  tabs.SetStyle(ui::TTabStyle::Standard);
  form.drawn.clear();
  tabs.Widget()->grab();
  EXPECT_TRUE(form.drawn.empty());
  EXPECT_GT(tabs.TabWidth(0), 0);
  tabs.ClearTabs();
  EXPECT_EQ(tabs.TabIndex(), -1);
  EXPECT_TRUE(tabs.Tabs().empty());
}

TEST(TabSet, UnknownStyleIsAnError) {
  struct Bad : ui::TForm {
    Bad() : TForm("Bad") {
      // The style's name is looked up while loading, so an unknown one already fails in the
      // constructor.
      LoadFromText("object Bad: TForm\n object T: TTabSet\n  Style = tsSideways\n end\nend\n", "Bad.frm");
    }
  };
  EXPECT_THROW(Bad(), ui::FormError);
}

}  // namespace
