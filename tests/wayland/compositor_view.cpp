/*
 * Asks weston-debug for the scene graph and turns its text into CompositorView records. OwnViews
 * narrows a snapshot to this process, and AwaitOwnViews takes fresh snapshots until the wanted
 * state appears or time runs out.
 */
#include "compositor_view.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>

#include <regex>
#include <sstream>
#include <stdexcept>

std::vector<CompositorView> SceneGraph() {
  QProcess debug;
  debug.start("weston-debug", {"scene-graph"});
  if (!debug.waitForFinished(5000) || debug.exitStatus() != QProcess::NormalExit)
    throw std::runtime_error("weston-debug scene-graph did not answer: " + debug.errorString().toStdString());
  static const std::regex view(R"(^\s*View \d+ \(role ([^,]*), PID (\d+), surface ID \d+, (.*), 0x[0-9a-f]+\):$)");
  static const std::regex position(R"(^\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)$)");
  std::vector<CompositorView> views;
  std::istringstream lines(debug.readAllStandardOutput().toStdString());
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, m, view)) {
      // The rectangle stays empty until a position line follows; OwnViews drops views that never
      // get one.
      views.push_back({m[1], std::stoll(m[2]), m[3], {}});
    } else if (!views.empty() && std::regex_match(line, m, position)) {
      // QRect's second corner is inclusive, hence the minus one: (10, 20) -> (110, 70) gives right
      // 109 and bottom 69, so 100 by 50.
      views.back().rect = QRect(QPoint(std::stoi(m[1]), std::stoi(m[2])), QPoint(std::stoi(m[3]) - 1, std::stoi(m[4]) - 1));
    }
  }
  return views;
}

std::vector<CompositorView> OwnViews(const std::string& describedAs) {
  std::vector<CompositorView> own;
  for (const CompositorView& v : SceneGraph())
    if (v.pid == QCoreApplication::applicationPid() && !v.rect.isEmpty() &&
        (v.role + " " + v.description).find(describedAs) != std::string::npos)
      own.push_back(v);
  return own;
}

std::vector<CompositorView> AwaitOwnViews(const std::string& describedAs, bool shown) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    // Windows of this process need their events handled to appear or vanish, so this comes before
    // each look.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<CompositorView> views = OwnViews(describedAs);
    // With shown true this returns once views exist, with false once none do. After the time limit
    // it returns whatever was last seen, so callers must check the result.
    if (views.empty() != shown || waited.elapsed() > 5000) return views;
    QThread::msleep(50);
  }
}
