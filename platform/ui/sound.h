#pragma once
// The beep and the system alarms. Behind an interface so that tests can hear them.

namespace ui {

enum class Alarm { Note, Warning, Error };

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Beep(int frequencyHz, int durationMs) = 0;
  virtual void Alarm(Alarm kind) = 0;
};

SoundOutput& CurrentSoundOutput();
void SetSoundOutput(SoundOutput* output);  // nullptr restores the real one

inline void Beep(int frequencyHz, int durationMs) { CurrentSoundOutput().Beep(frequencyHz, durationMs); }
inline void SystemAlarm(Alarm kind) { CurrentSoundOutput().Alarm(kind); }

}  // namespace ui
