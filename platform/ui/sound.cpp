#include "platform/ui/sound.h"

#include "platform/ui/application.h"
#include "platform/ui/replaceable.h"

#include <QApplication>

namespace ui {
namespace {

// Qt has no tone generator; the desktop's own bell is what a person hears.
class RealSound final : public SoundOutput {
 public:
  void Beep(int, int) override { Bell(); }
  void Alarm(ui::Alarm) override { Bell(); }

 private:
  static void Bell() {
    RunOnGuiThread([] { QApplication::beep(); });
  }
};

Replaceable<SoundOutput, RealSound> g_output;

}  // namespace

SoundOutput& CurrentSoundOutput() { return g_output.Current(); }
void SetSoundOutput(SoundOutput* output) { g_output.Replace(output); }

}  // namespace ui
