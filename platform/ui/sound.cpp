#include "platform/ui/sound.h"

#include <QApplication>

namespace ui {
namespace {

// Qt has no tone generator; the desktop's own bell is what a person hears.
class RealSound final : public SoundOutput {
 public:
  void Beep(int, int) override { QApplication::beep(); }
  void Alarm(ui::Alarm) override { QApplication::beep(); }
};

SoundOutput* g_output = nullptr;

}  // namespace

SoundOutput& CurrentSoundOutput() {
  static RealSound real;
  return g_output ? *g_output : real;
}

void SetSoundOutput(SoundOutput* output) { g_output = output; }

}  // namespace ui
