// The controls of dialog pages, each built from a form description: tabbed
// notebook with pages, check box, radio buttons, combo box, spin edit,
// up-down with its edit, panel, and the string table.

#include "platform/ui/check_box.h"
#include "platform/ui/class_registry.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/panel.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/string_table.h"
#include "platform/ui/tabbed_notebook.h"
#include "platform/ui/up_down.h"
#include "support/user_input.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Bottom counts upward from the parent's lower edge. RadioA and RadioB share Group while
// RadioOutside sits directly on PageOne, so RadioA and RadioOutside can both start checked. Items
// is out of order and names 'Helv' twice, so loading the form already puts the sorting and the
// dropping of duplicates to the test.
const char* const kPages = R"(
object PagesForm: TForm
  ClientWidth = 400
  ClientHeight = 300
  object Book: TTabbedNotebook
    Left = 0
    Bottom = 40
    Width = 400
    Height = 260
    OnSetupShow = BookOnSetupShow
    object PageOne: TPage
      Caption = '~General'
      Hint = 'General Settings '
      object Check: TCheckBox
        Left = 10
        Bottom = 10
        Width = 200
        Height = 20
        Caption = 'Enable ~this'
        Checked = True
        OnClick = CheckOnClick
      end
      object Group: TGroupBox
        Left = 10
        Bottom = 40
        Width = 300
        Height = 100
        object RadioA: TRadioButton
          Left = 5
          Bottom = 5
          Width = 100
          Height = 20
          Caption = 'A'
          Checked = True
        end
        object RadioB: TRadioButton
          Left = 5
          Bottom = 30
          Width = 100
          Height = 20
          Caption = 'B'
          OnClick = RadioOnClick
        end
      end
      object RadioOutside: TRadioButton
        Left = 220
        Bottom = 10
        Width = 100
        Height = 20
        Caption = 'Outside'
        Checked = True
      end
    end
    object PageTwo: TPage
      Caption = 'Numbers'
      object Spin: TSpinEdit
        Left = 10
        Bottom = 10
        Width = 80
        Height = 24
        MinValue = 1
        MaxValue = 1000
        Value = 1
      end
      object Edit2: TEdit
        Left = 10
        Bottom = 50
        Width = 60
        Height = 24
      end
      object Arrows: TUpDown
        Left = 70
        Bottom = 50
        Width = 16
        Height = 24
        Min = 0
        Max = 255
        Associate = Edit2
      end
      object Names: TComboBox
        Left = 10
        Bottom = 90
        Width = 150
        Height = 24
        Style = csDropDownList
        Sorted = True
        Items = ('Times' 'Helv' 'Courier' 'Helv')
        OnItemSelect = NamesOnItemSelect
      end
      object Sizes: TComboBox
        Left = 170
        Bottom = 90
        Width = 60
        Height = 24
        Style = csDropDown
      end
      object Bevel: TPanel
        Left = 240
        Bottom = 10
        Width = 100
        Height = 60
        BevelOuter = bvLowered
        Caption = 'Sample'
      end
    end
  end
end
)";

// The names given to Field and Handler are those written in kPages, and all of them are bound
// before LoadFromText reads it. The counters start at 0 and only the handlers change them, so a
// test can tell a raised event from a silent change made by code.
struct PagesForm : ui::TForm {
  PagesForm() : TForm("PagesForm") {
    Field("Book", Book);
    Field("PageOne", PageOne);
    Field("Check", Check);
    Field("RadioA", RadioA);
    Field("RadioB", RadioB);
    Field("RadioOutside", RadioOutside);
    Field("Spin", Spin);
    Field("Edit2", Edit2);
    Field("Arrows", Arrows);
    Field("Names", Names);
    Field("Sizes", Sizes);
    Field("Bevel", Bevel);
    Handler("BookOnSetupShow", &PagesForm::BookOnSetupShow);
    Handler("CheckOnClick", &PagesForm::CheckOnClick);
    Handler("RadioOnClick", &PagesForm::RadioOnClick);
    Handler("NamesOnItemSelect", &PagesForm::NamesOnItemSelect);
    LoadFromText(kPages, "PagesForm.frm");
  }
  void BookOnSetupShow(ui::TObject*) { ++setups; }
  void CheckOnClick(ui::TObject*) { ++checkClicks; }
  void RadioOnClick(ui::TObject*) { ++radioClicks; }
  // Keeps the indexes in order rather than a count, so a test sees which entry was chosen as well
  // as how often.
  void NamesOnItemSelect(ui::TObject*, int index) { selected.push_back(index); }

  // The pointers start out null, and the tests dereference them right after construction. A
  // control added here therefore needs both a Field call and an object of that name in kPages.
  ui::TTabbedNotebook* Book = nullptr;
  ui::TPage* PageOne = nullptr;
  ui::TCheckBox* Check = nullptr;
  ui::TRadioButton* RadioA = nullptr;
  ui::TRadioButton* RadioB = nullptr;
  ui::TRadioButton* RadioOutside = nullptr;
  ui::TSpinEdit* Spin = nullptr;
  ui::TEdit* Edit2 = nullptr;
  ui::TUpDown* Arrows = nullptr;
  ui::TComboBox* Names = nullptr;
  ui::TComboBox* Sizes = nullptr;
  ui::TPanel* Bevel = nullptr;
  int setups = 0;
  int checkClicks = 0;
  int radioClicks = 0;
  std::vector<int> selected;
};

TEST(TabbedNotebook, PagesCaptionsHintsAndTheCurrentPage) {
  PagesForm form;
  ui::TTabbedNotebook& book = *form.Book;
  ASSERT_EQ(book.PageCount(), 2);
  EXPECT_EQ(book.Page(0).Caption(), "~General");
  // The blank at the end of the hint belongs to the text and must survive loading.
  EXPECT_EQ(book.Page(0).PageHint(), "General Settings ");
  EXPECT_EQ(book.Page(1).Caption(), "Numbers");
  // Two pages have the indexes 0 and 1, so 2 is the first one past the end.
  EXPECT_THROW(book.Page(2), std::out_of_range);
  auto* tabs = static_cast<QTabWidget*>(book.Widget());
  // The description marks the access key with '~', Qt with '&'. The caption read back above keeps
  // the '~'; only the tab shows the converted form.
  EXPECT_EQ(tabs->tabText(0), QString("&General"));
  EXPECT_EQ(tabs->tabToolTip(0), QString("General Settings "));

  EXPECT_EQ(book.PageIndex(), 0);
  book.SetPageIndex(1);
  EXPECT_EQ(book.PageIndex(), 1);
  // An index without a page is ignored here, not thrown as by Page(): page 1 stays current.
  book.SetPageIndex(7);
  EXPECT_EQ(book.PageIndex(), 1);

  // Controls on a page are placed from the page's lower-left corner.
  const QWidget* page = form.PageOne->Widget();
  // QRect::bottom() is top + height - 1, so adding 1 gives the true lower edge. With Bottom = 10
  // that edge lies 10 pixels above the page's own, which Qt, counting downward, puts at height -
  // 10.
  EXPECT_EQ(form.Check->Widget()->geometry().bottom() + 1, page->height() - 10);

  // The set-up event runs each time the window is created.
  EXPECT_EQ(form.setups, 0);
  form.Show();
  form.Close();
  form.Show();
  EXPECT_EQ(form.setups, 2);
  form.Close();
}

TEST(TabbedNotebook, APageOutsideANotebookIsAnError) {
  struct Lone : ui::TForm {
    // Loading happens in the constructor, so creating the object is enough to bring out the error.
    Lone() : TForm("Lone") {
      LoadFromText("object Lone: TForm\n object P: TPage\n end\nend\n", "Lone.frm");
    }
  };
  EXPECT_THROW(Lone(), ui::FormError);
}

TEST(CheckBox, ClicksRaiseTheEventCodeDoesNot) {
  PagesForm form;
  ui::TCheckBox& box = *form.Check;
  EXPECT_EQ(box.Caption(), "Enable ~this");
  EXPECT_TRUE(box.Checked());
  // The box starts checked. Clearing it from code raises nothing, so the one click below checks it
  // again and must bring the count to exactly 1.
  box.SetChecked(false);
  EXPECT_EQ(form.checkClicks, 0);
  box.Click();
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(form.checkClicks, 1);
  // A disabled box ignores Click altogether: both the state and the count stay as they were.
  box.SetEnabled(false);
  box.Click();
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(form.checkClicks, 1);
}

// What a person does to a check box or radio button, each one change of it.
struct UserAction {
  // Added to each failure message, since the same checks run for all the actions.
  const char* name;
  // Takes the common base class, so one action serves check boxes and radio buttons alike.
  std::function<void(ui::TControl&)> act;
};
const UserAction kUserActions[] = {
    {"mouse click", [](ui::TControl& c) { ClickControl(c); }},
    {"space key", [](ui::TControl& c) { PressKey(c, Qt::Key_Space); }},
    {"Toggle action", [](ui::TControl& c) { ToggleByAccessibility(c); }},
};

TEST(CheckBox, EveryChangeTheUserMakesRaisesTheEventOnce) {
  // A new form for each action starts again with the box checked and the count at 0. The first act
  // then clears the box and the second checks it, with one event for each.
  for (const UserAction& action : kUserActions) {
    PagesForm form;
    ui::TCheckBox& box = *form.Check;
    action.act(box);
    EXPECT_FALSE(box.Checked()) << action.name;
    EXPECT_EQ(form.checkClicks, 1) << action.name;
    action.act(box);
    EXPECT_TRUE(box.Checked()) << action.name;
    EXPECT_EQ(form.checkClicks, 2) << action.name;
  }
}

TEST(RadioButton, EveryChangeTheUserMakesChecksItAloneAndRaisesTheEventOnce) {
  for (const UserAction& action : kUserActions) {
    PagesForm form;
    action.act(*form.RadioB);
    EXPECT_TRUE(form.RadioB->Checked()) << action.name;
    // RadioA shares RadioB's parent and is switched off. RadioOutside has another parent and keeps
    // its check.
    EXPECT_FALSE(form.RadioA->Checked()) << action.name;
    EXPECT_TRUE(form.RadioOutside->Checked()) << action.name;
    EXPECT_EQ(form.radioClicks, 1) << action.name;
    // Once more on the checked button: it stays checked, as a radio button does.
    action.act(*form.RadioB);
    EXPECT_TRUE(form.RadioB->Checked()) << action.name;
    EXPECT_FALSE(form.RadioA->Checked()) << action.name;
    // The event follows the user's action, not a change of state: the second act changes nothing
    // but still counts.
    EXPECT_EQ(form.radioClicks, 2) << action.name;
  }
}

TEST(RadioButton, ExcludeWithinTheirParentAndCanAllBeOff) {
  PagesForm form;
  ui::TRadioButton& a = *form.RadioA;
  ui::TRadioButton& b = *form.RadioB;
  ui::TRadioButton& outside = *form.RadioOutside;
  EXPECT_TRUE(a.Checked());
  EXPECT_TRUE(outside.Checked());  // another parent, another group

  // Checking from code switches off the other button of the group just as a click does, but raises
  // no event.
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(outside.Checked());
  EXPECT_EQ(form.radioClicks, 0);

  // Code can leave the group with no button checked.
  b.SetChecked(false);
  EXPECT_FALSE(a.Checked());
  EXPECT_FALSE(b.Checked());

  // The group has no button checked at this point. The first click checks RadioB, the second
  // leaves it so, and both raise the event, hence 2.
  b.Click();
  b.Click();  // a second click leaves it checked
  EXPECT_TRUE(b.Checked());
  EXPECT_EQ(form.radioClicks, 2);
  a.Click();
  EXPECT_TRUE(a.Checked());
  EXPECT_FALSE(b.Checked());
}

TEST(SpinEdit, RefusesValuesOutsideItsRangeInsteadOfClamping) {
  PagesForm form;
  ui::TSpinEdit& spin = *form.Spin;
  EXPECT_EQ(spin.MinValue(), 1);
  EXPECT_EQ(spin.MaxValue(), 1000);
  EXPECT_EQ(spin.Value(), 1);
  // The rows run in order on one control, and a refused row expects the value left by the row
  // before: 1001 is refused and leaves 1000. Moving a row changes what the later ones must expect
  // in the column after.
  struct Case {
    int value;
    bool taken;
    int after;
  } cases[] = {{30, true, 30}, {1000, true, 1000}, {1001, false, 1000}, {0, false, 1000}, {-5, false, 1000},
               {1, true, 1}};
  for (const Case& c : cases) {
    // The result tells whether the value was taken. The bounds themselves, 1 and 1000, are inside
    // the range.
    EXPECT_EQ(spin.SetValue(c.value), c.taken) << c.value;
    EXPECT_EQ(spin.Value(), c.after) << c.value;
  }
}

TEST(UpDown, WritesItsPositionIntoTheTiedEditAndStartsFromItsNumber) {
  PagesForm form;
  ui::TUpDown& arrows = *form.Arrows;
  ui::TEdit& edit = *form.Edit2;
  EXPECT_EQ(arrows.Associate(), &edit);
  // One below Max = 255: the first step up reaches the top, and the second has nowhere to go.
  arrows.SetPosition(254);
  arrows.StepUp();
  EXPECT_EQ(edit.Text(), "255");
  arrows.StepUp();  // the top end
  EXPECT_EQ(arrows.Position(), 255);
  // The number in the edit wins over the arrows' own position, which is still 255. Stepping down
  // gives 40 - 1 = 39, and the position follows it.
  edit.SetText("40");
  arrows.StepDown();
  EXPECT_EQ(edit.Text(), "39");
  EXPECT_EQ(arrows.Position(), 39);
  edit.SetText("");  // no number: the arrows go on from their own position
  arrows.StepUp();
  EXPECT_EQ(edit.Text(), "40");
  // Unlike the spin edit, which refuses such a value, the arrows clamp it: 900 becomes 255.
  arrows.SetPosition(900);
  EXPECT_EQ(arrows.Position(), 255);

  // The tied edit takes digits only from the keyboard.
  auto* line = static_cast<QLineEdit*>(edit.Widget());
  // Empties the Qt line edit directly, so that the text checked below can only come from the keys
  // sent.
  line->clear();
  // One key press for each character: 'a' and '-' are dropped, '4' and '2' get through, which
  // leaves "42".
  for (QChar c : QString("4a2-")) {
    // The key code is 0 because QLineEdit inserts the text the event carries. sendEvent delivers
    // at once, so an event on the stack is enough.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(line, &press);
  }
  EXPECT_EQ(edit.Text(), "42");
}

TEST(UpDown, AnAssociateThatIsNoEditIsAnError) {
  struct Bad : ui::TForm {
    Bad() : TForm("Bad") {
      // No component of the form is called Nothing, so the name cannot be resolved to an edit and
      // the load must fail.
      LoadFromText("object Bad: TForm\n object U: TUpDown\n Associate = Nothing\n end\nend\n", "Bad.frm");
    }
  };
  EXPECT_THROW(Bad(), ui::FormError);
}

TEST(ComboBox, SortedListOnlyTakesEachEntryOnceAndKeepsCodesText) {
  PagesForm form;
  ui::TComboBox& names = *form.Names;
  // Four entries in the description become three: they are sorted, and the second 'Helv' is gone.
  EXPECT_EQ(names.Items(), (std::vector<std::string>{"Courier", "Helv", "Times"}));
  // -1 says that the entry is already there and was not added again.
  EXPECT_EQ(names.Add("Helv"), -1);
  // Add returns the place the entry got: "Arial" sorts before "Courier", so 0.
  EXPECT_EQ(names.Add("Arial"), 0);
  // The list is now Arial, Courier, Helv, Times, so "Zapf" lands at 4 whatever index was asked
  // for.
  EXPECT_EQ(names.Insert(99, "Zapf"), 4);  // a sorted box puts it in its place
  EXPECT_EQ(names.Text(), "");

  names.SetText("Helv");
  // Setting the text of an existing entry selects it too. "Helv" has moved from 1 to 2 since
  // "Arial" was put in front.
  EXPECT_EQ(names.ItemIndex(), 2);
  names.SetText("Not in the list");  // code may set any text
  EXPECT_EQ(names.Text(), "Not in the list");
  EXPECT_EQ(names.ItemIndex(), -1);
  EXPECT_TRUE(form.selected.empty());

  names.SelectItem(3);  // the user's choice raises the event
  EXPECT_EQ(names.Text(), "Times");
  EXPECT_EQ(form.selected, (std::vector<int>{3}));
  auto* combo = static_cast<QComboBox*>(names.Widget());
  EXPECT_FALSE(combo->isEditable());
  // Emitting the signal by hand does not change the Qt box's current entry. That the text becomes
  // "Courier", entry 1, shows that the control acts on the signal itself.
  combo->activated(1);
  EXPECT_EQ(names.Text(), "Courier");
  EXPECT_EQ(form.selected, (std::vector<int>{3, 1}));
}

TEST(ComboBox, TypedTextAndUnchangedBytes) {
  PagesForm form;
  ui::TComboBox& sizes = *form.Sizes;
  for (const char* size : {"8", "10", "12"}) sizes.Add(size);
  // Put between "8" and "10", where a sort by text would not have it: there "10" and "12" come
  // before "8".
  EXPECT_EQ(sizes.Insert(1, "9"), 1);  // unsorted: where the caller says
  EXPECT_EQ(sizes.Items(), (std::vector<std::string>{"8", "9", "10", "12"}));
  sizes.SetText("60");
  EXPECT_EQ(sizes.Text(), "60");
  sizes.Clear();  // the entries go, the text stays
  EXPECT_EQ(sizes.Count(), 0);
  EXPECT_EQ(sizes.Text(), "60");

  // The literal is split before the "e" because a hex escape takes every hex digit that follows,
  // and would swallow the letter.
  const std::string cp850 = "Gr\x94\xE1" "e";  // code page 850: not UTF-8
  sizes.SetText(cp850);
  sizes.Add("14");
  // The text comes back byte for byte, even after the list has changed. A round trip through
  // QString as UTF-8 would spoil these bytes.
  EXPECT_EQ(sizes.Text(), cp850);

  auto* combo = static_cast<QComboBox*>(sizes.Widget());
  ASSERT_TRUE(combo->isEditable());
  // Typing goes to the inner line edit. What the user types must replace the bytes set by code
  // above.
  combo->lineEdit()->clear();
  for (QChar c : QString("11")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(combo->lineEdit(), &press);
  }
  EXPECT_EQ(sizes.Text(), "11");
  sizes.Add("16");  // adding entries keeps what was typed
  EXPECT_EQ(sizes.Text(), "11");
}

TEST(Panel, BevelsFromTheDescription) {
  PagesForm form;
  ui::TPanel& panel = *form.Bevel;
  EXPECT_EQ(panel.BevelOuter(), ui::TBevel::Lowered);
  EXPECT_EQ(panel.BevelInner(), ui::TBevel::None);
  EXPECT_EQ(panel.Caption(), "Sample");
  auto* frame = static_cast<QFrame*>(panel.Widget());
  EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);
  // With BevelInner already None, no bevel is left and the frame disappears.
  panel.SetBevelOuter(ui::TBevel::None);
  EXPECT_EQ(frame->frameShape(), QFrame::NoFrame);
  // The inner bevel alone is enough to bring the frame back, with its own shadow.
  panel.SetBevelInner(ui::TBevel::Raised);
  EXPECT_EQ(frame->frameShadow(), QFrame::Raised);
}

TEST(StringTable, ReadsNumberedTextsKeepingBlanksAndQuotes) {
  // One input mixes the accepted forms: a comment line, a blank line, both kinds of line end, '='
  // with and without blanks around it, and a doubled quote that stands for one. The numbers need
  // not ascend.
  const auto table = ui::ParseStringTable("// texts\r\n420 = '~Italic '\n\n 7='it''s'\r\n", "t.txt");
  EXPECT_EQ(table.at(420), "~Italic ");
  EXPECT_EQ(table.at(7), "it's");
  EXPECT_EQ(table.size(), 2u);
  // In order: a number that is none, a missing '=', a text without quotes, an unclosed quote,
  // something after the text, and the same number twice.
  for (const char* bad : {"x = 'a'", "1 'a'", "1 = a", "1 = 'a", "1 = 'a' b", "1 = 'a'\n1 = 'b'"}) {
    EXPECT_THROW(ui::ParseStringTable(bad, "bad.txt"), ui::FormError) << bad;
  }
}

TEST(StringTable, TheProgramsTableHoldsTheFontChooserTexts) {
  EXPECT_EQ(ui::LoadStr(416), "Select a Font");
  EXPECT_EQ(ui::LoadStr(421), "~Bold ");
  EXPECT_EQ(ui::LoadStr(431), "Click here to get help");
  // An empty result is expected here, not an error.
  EXPECT_EQ(ui::LoadStr(432), "");
}

TEST(Registry, PageControlsAreRegistered) {
  for (const char* name : {"TTabbedNotebook", "TPage", "TCheckBox", "TRadioButton", "TComboBox", "TSpinEdit",
                           "TUpDown", "TPanel"}) {
    // A class that is not registered comes back as null, and the message names it.
    EXPECT_NE(ui::FindComponentClass(name), nullptr) << name;
  }
}

}  // namespace
