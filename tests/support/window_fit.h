#pragma once
// Whether a window shows what it holds: every caption, label, button, box and
// tab text whole in its control, every control inside the window, every tab
// and menu visible. Measured with Qt's own metrics and style, independently
// of how the layer sizes the window.

#include "platform/ui/fonts.h"

#include <QFont>

#include <string>
#include <vector>

namespace ui {
class TControl;
class TForm;
}  // namespace ui

// The application's font fixed for the scope, so that sizes do not depend on
// the machine's font settings; the one before comes back at the end.
class FixedApplicationFont {
 public:
  FixedApplicationFont();
  ~FixedApplicationFont();
  FixedApplicationFont(const FixedApplicationFont&) = delete;
  FixedApplicationFont& operator=(const FixedApplicationFont&) = delete;

 private:
  QFont before_;
};

// The program font of the given size in the tests' face.
ui::TFont TestFont(int points);

// One line per fault of the open window ("Label3: text 140 px in 122 px").
std::vector<std::string> FitFaults(const ui::TForm& form);
// The same for one control: its text and its place in the window.
std::vector<std::string> FitFaults(const ui::TControl& control);
// Only the controls that lie outside the open window, whatever their texts.
std::vector<std::string> PlaceFaults(const ui::TForm& form);
