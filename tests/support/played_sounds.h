#pragma once
// Takes the place of the wave player for the lifetime of the object and keeps
// the name of every file played, from any thread.

#include "platform/ui/wave_audio.h"

#include <mutex>
#include <string>
#include <vector>

class PlayedSounds final : public ui::WavePlayer {
 public:
  PlayedSounds() { ui::SetWavePlayer(this); }
  ~PlayedSounds() override { ui::SetWavePlayer(nullptr); }
  PlayedSounds(const PlayedSounds&) = delete;
  PlayedSounds& operator=(const PlayedSounds&) = delete;

  void Play(const std::string& fileName) override {
    std::lock_guard lock(mutex_);
    played_.push_back(fileName);
  }
  std::vector<std::string> Played() const {
    std::lock_guard lock(mutex_);
    return played_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> played_;
};
