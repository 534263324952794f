#include "platform/ui/help.h"

#include "platform/ui/qt_convert.h"
#include "platform/ui/replaceable.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>

namespace ui {
namespace {

constexpr const char* kHelpFolder = ":/help";
constexpr const char* kNoHelp = "<html><body><p>There is no help for this topic.</p></body></html>";

std::string& HelpFileName() {
  static std::string name = "Help";
  return name;
}

// One help window, kept once opened, not modal.
class HelpWindow final : public HelpViewer {
 public:
  void ShowPanel(int panel) override {
    if (!browser_) {
      browser_ = new QTextBrowser;
      browser_->setAttribute(Qt::WA_DeleteOnClose);
      browser_->resize(520, 420);
    }
    browser_->setWindowTitle(ToDisplay(HelpFileName()));
    browser_->setHtml(QString::fromStdString(HelpPanelHtml(kHelpFolder, panel)));
    browser_->show();
    browser_->raise();
  }

 private:
  QPointer<QTextBrowser> browser_;
};

Replaceable<HelpViewer, HelpWindow> g_viewer;

}  // namespace

HelpViewer& CurrentHelpViewer() { return g_viewer.Current(); }
void SetHelpViewer(HelpViewer* viewer) { g_viewer.Replace(viewer); }

bool SetHelpFile(const std::string& name) {
  HelpFileName() = name;
  return QDir(kHelpFolder).exists();
}

std::string HelpPanelHtml(const std::string& folder, int panel) {
  QFile file(QString::fromStdString(folder) + QStringLiteral("/%1.html").arg(panel));
  if (!file.open(QIODevice::ReadOnly)) return kNoHelp;
  return file.readAll().toStdString();
}

}  // namespace ui
