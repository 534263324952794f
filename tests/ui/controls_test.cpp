#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/list_box.h"
#include "platform/ui/memo.h"
#include "platform/ui/timer.h"
#include "test_pictures.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// What a key press of the user does to a widget.
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

const char* const kControls = R"(
object ControlsForm: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Memo1: TMemo
    Left = 0
    Bottom = 0
    Width = 300
    Height = 100
  end
  object List1: TListBox
    Left = 0
    Bottom = 100
    Width = 300
    Height = 100
    ItemHeight = 14
    HorzScroll = True
  end
  object Timer1: TTimer
    Interval = 500
  end
  object Edit1: TEdit
    Text = 'C:\DATA\LIST.SFV'
    ReadOnly = True
  end
  object Bar: TProgressBar
    PenColor = 255
  end
end
)";

struct ControlsForm : ui::TForm {
  ControlsForm() : TForm("ControlsForm") {
    Field("Memo1", Memo1);
    Field("List1", List1);
    Field("Timer1", Timer1);
    LoadFromText(kControls, "ControlsForm.frm");
  }
  ui::TMemo* Memo1 = nullptr;
  ui::TListBox* List1 = nullptr;
  ui::TTimer* Timer1 = nullptr;
};

TEST(Memo, ModifiedBySetLinesAddingAndTyping) {
  ControlsForm form;
  ui::TMemo& memo = *form.Memo1;
  EXPECT_FALSE(memo.Modified());
  EXPECT_EQ(memo.LineCount(), 0);
  EXPECT_FALSE(memo.WordWrap());
  memo.AddLine(";one");
  memo.AddLine("");
  memo.AddLine(";three");
  EXPECT_TRUE(memo.Modified());
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{";one", "", ";three"}));
  EXPECT_EQ(memo.Text(), ";one\r\n\r\n;three\r\n");

  memo.SetModified(false);
  auto* edit = static_cast<QPlainTextEdit*>(memo.Widget());
  edit->moveCursor(QTextCursor::End);
  Type(edit, "x");
  EXPECT_TRUE(memo.Modified());
  EXPECT_EQ(memo.Line(2), ";threex");

  memo.SetReadOnly(true);
  Type(edit, "y");
  EXPECT_EQ(memo.Line(2), ";threex");
  memo.AddLine("still added");  // read-only stops typing, not code
  EXPECT_EQ(memo.LineCount(), 4);
}

TEST(ListBox, KeepsItemBytesAndReportsFocus) {
  ControlsForm form;
  ui::TListBox& list = *form.List1;
  std::vector<int> focused;
  list.OnItemFocus = [&](ui::TObject* sender, int index) {
    EXPECT_EQ(sender, &list);
    focused.push_back(index);
  };
  const std::string cp850Name = "M\x81LLER.TXT";  // not UTF-8: shown as code page 850
  EXPECT_EQ(list.Add("a.sfv"), 0);
  EXPECT_EQ(list.Add(cp850Name), 1);
  EXPECT_EQ(list.Item(1), cp850Name);
  EXPECT_EQ(static_cast<QListWidget*>(list.Widget())->item(1)->text(), QString::fromUtf8("MüLLER.TXT"));
  EXPECT_THROW(list.Item(2), std::out_of_range);

  list.SetItemIndex(1);
  list.SetItemIndex(-1);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(focused, (std::vector<int>{1}));
  auto* widget = static_cast<QListWidget*>(list.Widget());
  EXPECT_EQ(widget->visualItemRect(widget->item(1)).top() - widget->visualItemRect(widget->item(0)).top(), 14);
}

TEST(ListBox, SortedListsPlaceItemsWithoutCase) {
  ControlsForm form;
  ui::TListBox& list = *form.List1;
  list.Add("b");
  list.Add("C");
  list.Add("a");
  list.SetSorted(true);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "C"}));
  EXPECT_EQ(list.Add("B2"), 2);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "B2", "C"}));
  list.BeginUpdate();
  list.BeginUpdate();
  list.EndUpdate();
  EXPECT_FALSE(list.Widget()->updatesEnabled());
  list.EndUpdate();
  EXPECT_TRUE(list.Widget()->updatesEnabled());
}

TEST(Timer, StartingARunningTimerChangesNothing) {
  ControlsForm form;
  ui::TTimer& timer = *form.Timer1;
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(timer.Interval(), 500);
  timer.SetInterval(1800000);
  timer.Start();
  EXPECT_EQ(timer.ActiveInterval(), 1800000);
  timer.SetInterval(60000000);
  timer.Start();
  EXPECT_EQ(timer.ActiveInterval(), 1800000);  // the new interval waits for the next start
  timer.Stop();
  EXPECT_EQ(timer.ActiveInterval(), 0);
  timer.Start();
  EXPECT_EQ(timer.ActiveInterval(), 60000000);
  timer.Stop();
}

TEST(Edit, TextAndReadOnlyFromTheDescription) {
  ControlsForm form;
  auto* edit = form.Find<ui::TEdit>("Edit1");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Text(), "C:\\DATA\\LIST.SFV");
  EXPECT_TRUE(edit->ReadOnly());
  form.Find<ui::TProgressBar>("Bar")->SetPosition(140);
  EXPECT_EQ(form.Find<ui::TProgressBar>("Bar")->Position(), 100);
}

TEST(Image, PictureFromDescriptionDataOrRegistry) {
  const std::string bmp = BmpData(5, 4, Qt::blue);
  const std::string text = "object ImageForm: TForm\n object Image1: TImage\n  Picture = {" +
                           QByteArray::fromStdString(bmp).toHex().toStdString() + "}\n end\nend\n";
  ui::TForm form("ImageForm");
  form.LoadFromText(text, "ImageForm.frm");
  auto* image = form.Find<ui::TImage>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Picture().Width(), 5);
  EXPECT_EQ(image->Picture().Image().pixelColor(0, 0), QColor(Qt::blue));

  ui::TForm missing("ImageForm");
  EXPECT_THROW(missing.LoadFromText("object ImageForm: TForm\n object I: TImage\n  PictureName = 'NONE_BMP'\n end\nend\n",
                                    "ImageForm.frm"),
               ui::FormError);
}

}  // namespace
