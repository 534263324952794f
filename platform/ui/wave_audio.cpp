/*
 * Plays a sound file named by a drive path. TWaveAudio::Play takes a copy of the name under the
 * lock and hands it to the current player with the lock released. The Qt player turns it into a
 * Linux path, drops it if there is no such file, and queues the rest to the application object's
 * thread, where one effect is reused, so a new sound cuts off the one before.
 */
#include "platform/ui/wave_audio.h"

#include "platform/dos/drive_map.h"
#include "platform/ui/replaceable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace ui {
namespace {

class QtWavePlayer final : public WavePlayer {
 public:
  void Play(const std::string& fileName) override {
    if (fileName.empty() || QCoreApplication::instance() == nullptr) return;
    const QString path = QString::fromStdString(dos::LinuxPathOf(fileName));
    if (!QFileInfo(path).isFile()) return;
    // The effect lives on the GUI thread; the worker does not wait for it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this, path] { Start(path); }, Qt::QueuedConnection);
  }

 private:
  void Start(const QString& path) {
    if (!effect_) effect_ = new QSoundEffect(QCoreApplication::instance());  // goes with the application
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();  // an unplayable file just stays silent
  }

  // Turns null by itself when the application deletes the effect, so no dangling pointer is left
  // here.
  QPointer<QSoundEffect> effect_;
};

Replaceable<WavePlayer, QtWavePlayer> g_player;

}  // namespace

WavePlayer& CurrentWavePlayer() { return g_player.Current(); }
void SetWavePlayer(WavePlayer* player) { g_player.Replace(player); }

void TWaveAudio::SetFileName(const std::string& fileName) {
  std::lock_guard lock(mutex_);
  fileName_ = fileName;
}

std::string TWaveAudio::FileName() const {
  std::lock_guard lock(mutex_);
  return fileName_;
}

void TWaveAudio::Play() { CurrentWavePlayer().Play(FileName()); }

}  // namespace ui
