/*
 * Builds a form with a main menu from description text and checks the items, Qt actions and menu
 * bar that result. The form binds its pointers and its click handler by name and then loads the
 * text, so a test can use the pointers as soon as the form is constructed. Clicks end up as item
 * names in one list on the form, which shows which items fired and in what order. The last test
 * loads wrongly nested descriptions and expects the constructor to throw.
 */
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The three inner items share one handler, so only the sender tells them apart. One is plain, one
// starts checked and one starts disabled, which gives the click test each state to compare.
const char* const kMenuForm = R"(
object MenuForm: TMenuForm
  ClientWidth = 300
  ClientHeight = 200
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object MenuItem1: TMenuItem
      Caption = '~Options'
      object MenuPreferences: TMenuItem
        Caption = '~Preferences'
        Hint = 'Adjust Tarvelo'
        OnClick = MenuPreferencesOnClick
      end
      object MenuChecked: TMenuItem
        Caption = 'Checked'
        Checked = True
        OnClick = MenuPreferencesOnClick
      end
      object MenuOff: TMenuItem
        Caption = 'Off'
        Enabled = False
        OnClick = MenuPreferencesOnClick
      end
    end
  end
end
)";

struct MenuForm : ui::TForm {
  MenuForm() : TForm("MenuForm") {
    // These strings tie the members to the object names in kMenuForm; renaming an object means
    // changing both places.
    Field("MainMenu1", MainMenu1);
    Field("MenuItem1", MenuItem1);
    Field("MenuPreferences", MenuPreferences);
    Field("MenuChecked", MenuChecked);
    Field("MenuOff", MenuOff);
    Handler("MenuPreferencesOnClick", &MenuForm::MenuPreferencesOnClick);
    LoadFromText(kMenuForm, "MenuForm.frm");
  }
  // The cast is unchecked, so this handler may be attached to menu items only.
  void MenuPreferencesOnClick(ui::TObject* sender) { clicked.push_back(static_cast<ui::TMenuItem*>(sender)->Name()); }
  ui::TMainMenu* MainMenu1 = nullptr;
  ui::TMenuItem* MenuItem1 = nullptr;
  ui::TMenuItem* MenuPreferences = nullptr;
  ui::TMenuItem* MenuChecked = nullptr;
  ui::TMenuItem* MenuOff = nullptr;
  std::vector<std::string> clicked;
};

TEST(MainMenu, BuildsItsTreeAndSitsAboveTheClientArea) {
  MenuForm form;
  // A fatal assertion, since the next line indexes the first item and must not run on an empty
  // list.
  ASSERT_EQ(form.MainMenu1->Items().size(), 1u);
  EXPECT_EQ(form.MainMenu1->Items()[0], form.MenuItem1);
  EXPECT_EQ(form.MenuItem1->Items().size(), 3u);
  EXPECT_EQ(form.Menu(), form.MainMenu1);
  // The tilde before the access key in a caption becomes Qt's ampersand: '~Options' reads
  // "&Options" on the action.
  EXPECT_EQ(form.MenuItem1->Action()->text().toStdString(), "&Options");
  QMenu* options = form.MenuItem1->Action()->menu();
  EXPECT_EQ(ui::HintAt(options, options->actionGeometry(form.MenuPreferences->Action()).center()), "Adjust Tarvelo");
  EXPECT_EQ(form.MenuPreferences->Hint(), "Adjust Tarvelo");

  // The client area keeps its size below the bar; a control at the bottom stays there.
  const int bar = form.Menu()->Bar()->height();
  EXPECT_GT(bar, 0);
  // The described height of 200 leaves out the bar, so a bar 20 pixels high would give a widget of
  // 220.
  EXPECT_EQ(form.Widget()->height(), 200 + bar);
  EXPECT_EQ(form.ClientHeight(), 200);
  EXPECT_EQ(form.Menu()->Bar()->geometry().top(), 0);
}

TEST(MainMenu, ClickRunsTheHandlerOnlyWhenEnabledAndKeepsTheCheckMark) {
  MenuForm form;
  EXPECT_TRUE(form.MenuChecked->Checked());
  EXPECT_FALSE(form.MenuPreferences->Checked());
  form.MenuPreferences->Click();
  form.MenuChecked->Click();
  form.MenuOff->Click();
  EXPECT_EQ(form.clicked, (std::vector<std::string>{"MenuPreferences", "MenuChecked"}));
  // Being clicked must not toggle the mark: the checked item stays checked and the plain one stays
  // unchecked.
  EXPECT_TRUE(form.MenuChecked->Checked());
  EXPECT_FALSE(form.MenuPreferences->Checked());
  form.MenuChecked->SetChecked(false);
  EXPECT_FALSE(form.MenuChecked->Checked());
  form.MenuOff->SetEnabled(true);
  form.MenuOff->Click();
  EXPECT_EQ(form.clicked.back(), "MenuOff");
}

TEST(MainMenu, FontReachesTheBarAndItsPopups) {
  MenuForm form;
  ui::TFont font;
  font.FaceName = "Courier";
  font.PointSize = 17;
  form.SetFont(font);
  QMenu* popup = form.MenuItem1->Action()->menu<QMenu*>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(form.Menu()->Bar()->font().pointSize(), 17);
  EXPECT_EQ(popup->font().pointSize(), 17);
  font.PointSize = 11;
  // A font set on the menu itself replaces the one that came from the form. The size differs from
  // 17, so a value left over from the first step cannot pass.
  form.MainMenu1->SetFont(font);
  EXPECT_EQ(form.Menu()->Bar()->font().pointSize(), 11);
  EXPECT_EQ(popup->font().pointSize(), 11);
}

TEST(MainMenu, OnlyMenuItemsGoIntoAMenu) {
  struct Bad : ui::TForm {
    explicit Bad(const char* text) : TForm("Bad") { LoadFromText(text, "Bad.frm"); }
  };
  // The two texts break the nesting from both sides: a label inside a menu, then a menu item
  // inside a timer.
  const char* const inMenu = "object Bad: TForm\n object M: TMainMenu\n  object L: TLabel\n  end\n end\nend\n";
  const char* const inTimer = "object Bad: TForm\n object T: TTimer\n  object I: TMenuItem\n  end\n end\nend\n";
  EXPECT_THROW(Bad{inMenu}, ui::FormError);
  EXPECT_THROW(Bad{inTimer}, ui::FormError);
}

}  // namespace
