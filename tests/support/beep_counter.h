#pragma once
// Counts beeps and alarms instead of sounding them, for the lifetime of the object.

#include "platform/ui/sound.h"

#include <vector>

class BeepCounter : public ui::SoundOutput {
 public:
  BeepCounter() { ui::SetSoundOutput(this); }
  ~BeepCounter() override { ui::SetSoundOutput(nullptr); }
  BeepCounter(const BeepCounter&) = delete;
  BeepCounter& operator=(const BeepCounter&) = delete;

  void Beep(int, int) override { ++beeps; }
  void Alarm(ui::Alarm kind) override {
    ++alarms;
    alarmKinds.push_back(kind);
  }

  int beeps = 0;
  int alarms = 0;
  std::vector<ui::Alarm> alarmKinds;  // in the order sounded
};
