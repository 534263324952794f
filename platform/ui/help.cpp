#include "platform/ui/help.h"

#include "platform/ui/qt_convert.h"
#include "platform/ui/replaceable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>

namespace ui {
namespace {

constexpr const char* kHelpFolder = ":/help";
constexpr const char* kNoHelp = "<html><body><p>There is no help for this topic.</p></body></html>";

std::string& HelpFileName() {
  static std::string name = "Help";
  return name;
}

bool& HelpLoaded() {
  static bool loaded = false;
  return loaded;
}

std::string HelpFolder() { return std::string(kHelpFolder) + "/" + HelpFileName(); }

// One help window, kept once opened, not modal.
class HelpWindow final : public HelpViewer {
 public:
  void ShowPanel(int panel) override {
    if (!HelpLoaded()) return;
    if (!browser_) {
      browser_ = new QTextBrowser;
      browser_->setAttribute(Qt::WA_DeleteOnClose);
      browser_->resize(520, 420);
    }
    browser_->setWindowTitle(ToDisplay(HelpFileName()));
    browser_->setHtml(QString::fromStdString(HelpPanelHtml(HelpFolder(), panel)));
    BelongToModalWindow();
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
  }

 private:
  // Help asked for from a modal window is a dialog of that window: the window
  // manager keeps it in front of it, and the modal window does not block it.
  // Asked for from elsewhere, it is a window of its own.
  void BelongToModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* owner = modal != nullptr ? modal->window()->windowHandle() : nullptr;
    const Qt::WindowType type = owner != nullptr ? Qt::Dialog : Qt::Window;
    if (browser_->windowType() != type) browser_->setWindowFlags(type);
    browser_->winId();  // the window handle exists from here on
    if (browser_->windowHandle()->transientParent() == owner) return;
    browser_->hide();  // the window manager learns of the owner when the window is shown
    browser_->windowHandle()->setTransientParent(owner);
  }

  QPointer<QTextBrowser> browser_;
};

Replaceable<HelpViewer, HelpWindow> g_viewer;

}  // namespace

HelpViewer& CurrentHelpViewer() { return g_viewer.Current(); }
void SetHelpViewer(HelpViewer* viewer) { g_viewer.Replace(viewer); }

bool SetHelpFile(const std::string& name) {
  HelpFileName() = name;
  const QStringList pages = QDir(QString::fromStdString(HelpFolder())).entryList({"*.html"}, QDir::Files);
  HelpLoaded() = std::any_of(pages.begin(), pages.end(), [](const QString& page) {
    QFile file(QString::fromStdString(HelpFolder()) + '/' + page);
    return file.open(QIODevice::ReadOnly) && file.size() > 0;
  });
  return HelpLoaded();
}

std::string HelpPanelHtml(const std::string& folder, int panel) {
  QFile file(QString::fromStdString(folder) + QStringLiteral("/%1.html").arg(panel));
  if (!file.open(QIODevice::ReadOnly)) return kNoHelp;
  return file.readAll().toStdString();
}

}  // namespace ui
