#include "platform/ui/application.h"

#include <QCoreApplication>
#include <QThread>

namespace ui {

bool IsGuiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

void ProcessMessages() {
  if (IsGuiThread()) QCoreApplication::processEvents();
}

}  // namespace ui
