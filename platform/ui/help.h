#pragma once
// Help panels by number from the program's help file. The help file is a
// folder of pages in the program's resources (":/help/TARVELO.hlp/<number>.html");
// a panel that is missing shows a plain page saying so. Without a help file
// the help shows nothing. Behind an interface so that tests can see which
// panel was asked for.

#include <string>

namespace ui {

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  virtual void ShowPanel(int panel) = 0;
};

HelpViewer& CurrentHelpViewer();
void SetHelpViewer(HelpViewer* viewer);  // nullptr restores the real one; caller keeps ownership

inline void ShowHelpPanel(int panel) { CurrentHelpViewer().ShowPanel(panel); }

// The help file named at start-up ("TARVELO.hlp"): its name is the help
// window's title. False when the program carries no readable panel of that
// help file; the help then shows nothing.
bool SetHelpFile(const std::string& name);

// The text of a panel as the help window shows it, from the given folder.
std::string HelpPanelHtml(const std::string& folder, int panel);

}  // namespace ui
