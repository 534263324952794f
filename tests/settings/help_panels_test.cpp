// The program's help: one panel for the main window and one for each page of
// the settings, opened by number.

#include "platform/ui/help.h"

#include <QApplication>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

constexpr const char* kHelp = ":/help/TARVELO.hlp";

// Hidden browsers are left out, so a help window that was closed but still exists does not count
// as open.
int OpenHelpWindows() {
  int open = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QTextBrowser*>(window) && window->isVisible()) ++open;
  return open;
}

TEST(HelpPanels, EveryPanelTheProgramOpensHasItsText) {
  ASSERT_TRUE(ui::SetHelpFile("TARVELO.hlp"));
  const char* const headings[] = {"Settings: General",    "Settings: Automatic",  "Settings: Timer",
                                  "Settings: Appearance", "Settings: Sounds 1/2", "Settings: Sounds 2/2",
                                  "Settings: Errors",     "<h2>Tarvelo</h2>"};
  // Panels count from 1 and the array from 0: panel 8, the main window's, is looked up at
  // headings[7].
  for (int panel = 1; panel <= 8; ++panel) {
    const std::string html = ui::HelpPanelHtml(kHelp, panel);
    EXPECT_NE(html.find(headings[panel - 1]), std::string::npos) << panel;
    // A bare heading would pass the search above; the length asks for body text as well.
    EXPECT_GT(html.size(), 400u) << panel;
  }
  EXPECT_NE(ui::HelpPanelHtml(kHelp, 9).find("no help for this topic"), std::string::npos);
}

TEST(HelpPanels, WithoutTheHelpFileTheHelpShowsNothing) {
  EXPECT_FALSE(ui::SetHelpFile("MISSING.hlp"));
  // Compared as a difference, so help windows left open by other tests do not matter.
  const int before = OpenHelpWindows();
  ui::ShowHelpPanel(3);
  EXPECT_EQ(OpenHelpWindows(), before);

  ASSERT_TRUE(ui::SetHelpFile("TARVELO.hlp"));
  ui::ShowHelpPanel(3);
  EXPECT_EQ(OpenHelpWindows(), before + 1);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* browser = qobject_cast<QTextBrowser*>(window);
    if (!browser) continue;
    if (browser->isVisible()) {
      EXPECT_TRUE(browser->toPlainText().contains("Timer checking"));
    }
    // Closes the window again, so it is not counted as open by a later test.
    browser->close();
  }
}

}  // namespace
