#include "platform/ui/help.h"

#include "platform/ui/qt_convert.h"
#include "platform/ui/replaceable.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>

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
