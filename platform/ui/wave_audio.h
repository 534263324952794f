#pragma once
// The wave-audio device: the program sets a file name, then plays it. The
// sound plays in the process (Qt Multimedia); a missing or unplayable file is
// silently the device's matter. Usable from any thread. The playing goes
// through a WavePlayer that tests replace to hear what was played.

#include <mutex>
#include <string>

namespace ui {

class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  // fileName as the program gave it (a drive path, perhaps empty).
  virtual void Play(const std::string& fileName) = 0;
};

WavePlayer& CurrentWavePlayer();
void SetWavePlayer(WavePlayer* player);  // nullptr restores the real one; caller keeps ownership

class TWaveAudio {
 public:
  void SetFileName(const std::string& fileName);
  std::string FileName() const;
  void Play();

 private:
  mutable std::mutex mutex_;
  std::string fileName_;
};

}  // namespace ui
