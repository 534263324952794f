/*
 * Loads one form holding a main menu, a popup menu, an image list and a filter combo box, and
 * checks each against its description. Handlers append to two lists on the form, one for clicked
 * items and one for filter masks, so a test can verify both that an event came and that none came.
 * Tests build their own form, so clicks and changes made in one do not reach the next.
 * Descriptions with unknown menu names or a misplaced label must fail to load.
 */
#include "platform/ui/filter_combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menus.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both the form and List1 name their menus before the objects are described further down, so the
// load has to resolve references to later objects.
const char* const kMenus = R"(
object MenuForm: TForm
  ClientWidth = 300
  ClientHeight = 200
  Menu = MainMenu1
  object List1: TListBox
    Left = 0
    Bottom = 0
    Width = 300
    Height = 50
    PopupMenu = PopupMenu1
  end
  object MainMenu1: TMainMenu
    Font = '9.WarpSans'
    object MenuItem1: TMenuItem
      Caption = '~Option'
      object MenuItem2: TMenuItem
        Caption = '~Directorys first'
        Checked = True
        OnClick = MenuItem2OnClick
      end
      object MenuItem3: TMenuItem
        Caption = '~Files first'
        Enabled = False
        OnClick = MenuItem3OnClick
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object PopupDelete: TMenuItem
      Caption = '~Delete'
      Hint = 'Delete all <b>files</b>'
      OnClick = PopupDeleteOnClick
    end
  end
  object ImageList1: TImageList
    Pictures = ('bug_warning.xpm' 'bug_warning.xpm')
  end
  object Filter1: TFilterComboBox
    Filter = 'All Files (*.*)|*.*|SFV Files (*.SFV)|*.SFV'
    Text = 'All Files (*.*)'
    OnChange = Filter1OnChange
  end
end
)";

struct MenuForm : ui::TForm {
  MenuForm() : TForm("MenuForm") {
    Field("List1", List1);
    Field("MainMenu1", MainMenu1);
    Field("MenuItem1", MenuItem1);
    Field("MenuItem2", MenuItem2);
    Field("MenuItem3", MenuItem3);
    Field("PopupMenu1", PopupMenu1);
    Field("PopupDelete", PopupDelete);
    Field("ImageList1", ImageList1);
    Field("Filter1", Filter1);
    Handler("MenuItem2OnClick", &MenuForm::MenuItem2OnClick);
    Handler("MenuItem3OnClick", &MenuForm::MenuItem3OnClick);
    Handler("PopupDeleteOnClick", &MenuForm::PopupDeleteOnClick);
    Handler("Filter1OnChange", &MenuForm::Filter1OnChange);
    LoadFromText(kMenus, "MenuForm.frm");
  }
  // Takes the name from the sender, which also checks that the item passes itself; the other click
  // handlers record a fixed name.
  void MenuItem2OnClick(ui::TObject* sender) { clicked.push_back(static_cast<ui::TMenuItem*>(sender)->Name()); }
  void MenuItem3OnClick(ui::TObject*) { clicked.push_back("MenuItem3"); }
  void PopupDeleteOnClick(ui::TObject*) { clicked.push_back("PopupDelete"); }
  // Stores the mask as it stands during the event, so the list shows how often the choice changed
  // and that the new mask was already in effect.
  void Filter1OnChange(ui::TObject*) { masks.push_back(Filter1->Mask()); }

  ui::TListBox* List1 = nullptr;
  ui::TMainMenu* MainMenu1 = nullptr;
  ui::TMenuItem *MenuItem1 = nullptr, *MenuItem2 = nullptr, *MenuItem3 = nullptr, *PopupDelete = nullptr;
  ui::TPopupMenu* PopupMenu1 = nullptr;
  ui::TImageList* ImageList1 = nullptr;
  ui::TFilterComboBox* Filter1 = nullptr;
  std::vector<std::string> clicked, masks;
};

TEST(Menus, ItemsNestAsTheDescriptionWritesThem) {
  MenuForm form;
  EXPECT_EQ(form.Menu(), form.MainMenu1);
  ASSERT_EQ(form.MainMenu1->Items().size(), 1u);
  EXPECT_EQ(form.MainMenu1->Items()[0], form.MenuItem1);
  // Compares pointers, so the nested items must be the very objects bound to the fields, in the
  // order of the description.
  EXPECT_EQ(form.MenuItem1->Items(), (std::vector<ui::TMenuItem*>{form.MenuItem2, form.MenuItem3}));
  EXPECT_EQ(form.MenuItem2->Caption(), "~Directorys first");
  EXPECT_TRUE(form.MenuItem2->Checked());
  EXPECT_FALSE(form.MenuItem3->Checked());
  // The bar holds only the top item; the two inner ones belong to that item's popup.
  EXPECT_EQ(form.MainMenu1->Bar()->actions().size(), 1);
  EXPECT_EQ(form.MenuItem1->Action()->menu()->actions().size(), 2);
  EXPECT_EQ(form.PopupMenu1->Items(), std::vector<ui::TMenuItem*>{form.PopupDelete});
  EXPECT_EQ(form.List1->PopupMenu(), form.PopupMenu1);
  EXPECT_EQ(form.PopupDelete->Hint(), "Delete all <b>files</b>");
  // The hint that shows over the item, as plain text.
  QMenu* popup = form.PopupMenu1->Menu();
  EXPECT_EQ(ui::HintAt(popup, popup->actionGeometry(form.PopupDelete->Action()).center()), "Delete all <b>files</b>");
}

TEST(Menus, ClickRaisesOnClickAndLeavesCheckMarksToTheProgram) {
  MenuForm form;
  form.MenuItem2->Click();
  form.MenuItem3->Click();  // disabled: nothing
  form.PopupDelete->Click();
  EXPECT_EQ(form.clicked, (std::vector<std::string>{"MenuItem2", "PopupDelete"}));
  EXPECT_TRUE(form.MenuItem2->Checked());
  EXPECT_TRUE(form.MenuItem2->Action()->isChecked());
  EXPECT_FALSE(form.PopupDelete->Action()->isChecked());
  form.MenuItem2->SetChecked(false);
  // A checkable QAction flips its own state when triggered, so this checks that the mark is still
  // off after a click coming from Qt's side, not only after Click().
  form.MenuItem2->Action()->trigger();  // as the user's click in the menu
  EXPECT_FALSE(form.MenuItem2->Action()->isChecked());
  form.MenuItem3->SetEnabled(true);
  form.MenuItem3->Click();
  EXPECT_EQ(form.clicked.back(), "MenuItem3");
}

TEST(Menus, MenuBarSitsAboveTheClientArea) {
  MenuForm form;
  const int bar = form.MainMenu1->Bar()->height();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(form.ClientHeight(), 200);
  EXPECT_EQ(form.Widget()->height(), 200 + bar);
  // QRect::bottom() is top + height - 1, hence the + 1. With a height of 50 the list starts at 150
  // + bar, its last row is 199 + bar, and the sum gives the window's edge at 200 + bar.
  EXPECT_EQ(form.List1->Widget()->geometry().bottom() + 1, 200 + bar);  // Bottom 0 is the window's lower edge
  EXPECT_EQ(form.MainMenu1->Bar()->geometry().top(), 0);
}

TEST(Menus, UnknownMenuOrPopupIsAnError) {
  struct Bad : ui::TForm {
    explicit Bad(const char* text) : TForm("Bad") { LoadFromText(text, "Bad.frm"); }
  };
  // Three separate load failures: a form menu that names no object, a list box popup that names no
  // object, and a label placed inside a main menu.
  EXPECT_THROW(Bad("object Bad: TForm\n Menu = Nothing\nend\n"), ui::FormError);
  EXPECT_THROW(Bad("object Bad: TForm\n object L: TListBox\n  PopupMenu = Nothing\n end\nend\n"), ui::FormError);
  EXPECT_THROW(Bad("object Bad: TForm\n object M: TMainMenu\n  object L: TLabel\n  end\n end\nend\n"), ui::FormError);
}

TEST(ImageList, HoldsThePicturesInOrder) {
  MenuForm form;
  EXPECT_EQ(form.ImageList1->Count(), 2);
  ui::TBitmap picture;
  EXPECT_TRUE(form.ImageList1->GetBitmap(1, picture));
  EXPECT_FALSE(picture.Empty());
  ui::TBitmap untouched;
  // Two pictures give the indices 0 and 1, so 2 is the first one out of range. The call reports
  // false and leaves the bitmap empty.
  EXPECT_FALSE(form.ImageList1->GetBitmap(2, untouched));
  EXPECT_TRUE(untouched.Empty());
}

TEST(FilterComboBox, EntriesComeFromTheFilterText) {
  MenuForm form;
  ui::TFilterComboBox& filter = *form.Filter1;
  // The filter text is a row of caption and mask pairs split at the bars, so its four parts make
  // two entries. The described Text equals the first caption, which is why index 0 is chosen after
  // loading.
  ASSERT_EQ(filter.Count(), 2);
  EXPECT_EQ(filter.Caption(1), "SFV Files (*.SFV)");
  EXPECT_EQ(filter.ItemIndex(), 0);
  EXPECT_EQ(filter.Text(), "All Files (*.*)");
  EXPECT_EQ(filter.Mask(), "*.*");
  filter.Choose(1);
  filter.Choose(1);  // no change, no event
  // The single entry also shows that loading the description, with its preset Text, raised no
  // OnChange.
  EXPECT_EQ(form.masks, std::vector<std::string>{"*.SFV"});
  auto* combo = static_cast<QComboBox*>(filter.Widget());
  EXPECT_EQ(combo->count(), 2);
  filter.SetItemIndex(-1);
  EXPECT_EQ(filter.Mask(), "*.*");  // none chosen
  // Still one mask: setting the index from code raises no OnChange, while Choose does when the
  // choice changes.
  EXPECT_EQ(form.masks.size(), 1u);
}

}  // namespace
