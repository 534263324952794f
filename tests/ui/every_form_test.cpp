// Builds every form description of the program through its registered form
// class, so that an unknown class, property, handler or field in any of them
// fails here.

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(EveryForm, BuildsFromItsDescription) {
  int forms = 0;
  QDirIterator files(":/forms", {"*.frm"}, QDir::Files);
  while (files.hasNext()) {
    const QString path = files.next();
    SCOPED_TRACE(path.toStdString());
    ++forms;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    try {
      const ui::FormObject root = ui::ParseFormDescription(text, path.toStdString());
      EXPECT_EQ(files.fileName().toStdString(), root.name + ".frm");
      const ui::FormFactory* factory = ui::FindFormClass(root.className);
      if (!factory) {
        ADD_FAILURE() << "no registered form class " << root.className;
        continue;
      }
      std::unique_ptr<ui::TForm> form = (*factory)();
      EXPECT_EQ(form->Name(), root.name);
      EXPECT_FALSE(form->Components().empty() && !root.children.empty()) << "the form was not loaded";
    } catch (const ui::FormError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  if (forms == 0) GTEST_SKIP() << "no form descriptions yet";
}

}  // namespace
