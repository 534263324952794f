/*
 * Checks the standard controls by driving the Qt widgets beneath them with keys and clicks, or the
 * controls by code, and comparing what their interface gives back. Text goes in and comes out as
 * bytes: what the user leaves alone has to return unchanged even where it is not UTF-8, and what
 * the user edits returns as UTF-8. Focus and select events must tell a user's action from a change
 * made by code. ControlsForm supplies one description for many of the tests, each with a form of
 * its own, while the picture and pen colour tests load descriptions written for them.
 */
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/hint_window.h"
#include "platform/ui/list_box.h"
#include "platform/ui/memo.h"
#include "platform/ui/timer.h"
#include "support/user_input.h"
#include "test_pictures.h"

#include <QLineEdit>
#include <QListWidget>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Edit1 and Bar have no member in ControlsForm; tests look them up by name. This is a raw string,
// so the backslashes in the path stand for themselves.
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
  // An empty text document still has one block, so the memo has to report none for it rather than
  // pass on the block count.
  EXPECT_EQ(memo.LineCount(), 0);
  EXPECT_FALSE(memo.WordWrap());
  memo.AddLine(";one");
  memo.AddLine("");
  memo.AddLine(";three");
  EXPECT_TRUE(memo.Modified());
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{";one", "", ";three"}));
  // Each line ends in CR LF, the empty one and the last one too: three lines, three line ends.
  EXPECT_EQ(memo.Text(), ";one\r\n\r\n;three\r\n");

  memo.SetModified(false);
  auto* edit = static_cast<QPlainTextEdit*>(memo.Widget());
  edit->moveCursor(QTextCursor::End);
  TypeText(edit, "x");
  EXPECT_TRUE(memo.Modified());
  // The x lands on the third line: the line end that Text() puts after it is not an extra empty
  // line in the editor.
  EXPECT_EQ(memo.Line(2), ";threex");

  memo.SetReadOnly(true);
  TypeText(edit, "y");
  EXPECT_EQ(memo.Line(2), ";threex");
  memo.AddLine("still added");  // read-only stops typing, not code
  EXPECT_EQ(memo.LineCount(), 4);
}

// Lines as a list written on OS/2 brings them: code page 850 beside UTF-8.
const std::vector<std::string> kMixedLines = {";M\x81LLER.TXT", ";two", ";\x82t\x82"};

// One edit made by a user, and the bytes the memo must hold afterwards.
struct MemoEdit {
  const char* name;
  int block;        // the line the cursor goes to
  bool atStart;     // its start, else its end
  // Called with the cursor already set in the editor.
  std::function<void(QPlainTextEdit*)> act;
  std::vector<std::string> lines;
};

TEST(Memo, LinesTheUserDidNotChangeKeepTheirBytes) {
  // A line is converted as a whole once its text changes: typing "!" into the first turns \x81
  // into \xC3\xBC, while the third keeps its \x82. Joining two lines changes the result, so there
  // \x82 becomes \xC3\xA9. Enter at the end of a line leaves that line's bytes alone. When adding
  // cases, note that a hex escape swallows any hex digits after it, so a byte followed by a letter
  // from A to F needs a split literal.
  const MemoEdit edits[] = {
      {"typing in a UTF-8 line", 1, false, [](QPlainTextEdit* e) { TypeText(e, "x"); },
       {kMixedLines[0], ";twox", kMixedLines[2]}},
      {"typing in a code page 850 line", 0, false, [](QPlainTextEdit* e) { TypeText(e, "!"); },
       {";M\xC3\xBCLLER.TXT!", ";two", kMixedLines[2]}},
      {"Enter adds a line", 0, false, [](QPlainTextEdit* e) { PressKey(e, Qt::Key_Return); },
       {kMixedLines[0], "", ";two", kMixedLines[2]}},
      {"Backspace joins two lines", 2, true, [](QPlainTextEdit* e) { PressKey(e, Qt::Key_Backspace); },
       {kMixedLines[0], ";two;\xC3\xA9t\xC3\xA9"}},
      {"a line deleted", 1, true,
       [](QPlainTextEdit* e) {
         QTextCursor cursor = e->textCursor();
         // Selecting up to the start of the next block takes in the line break. Selecting only the
         // text would leave an empty line behind after Delete.
         cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
         e->setTextCursor(cursor);
         PressKey(e, Qt::Key_Delete);
       },
       {kMixedLines[0], kMixedLines[2]}},
      {"a line typed at the end", 2, false,
       [](QPlainTextEdit* e) {
         // Enter first, so that the typing goes into a new line and the old last line keeps its
         // code page 850 bytes.
         PressKey(e, Qt::Key_Return);
         TypeText(e, ";n\xC3\xA9w");
       },
       {kMixedLines[0], ";two", kMixedLines[2], ";n\xC3\xA9w"}},
  };
  for (const MemoEdit& c : edits) {
    SCOPED_TRACE(c.name);
    ControlsForm form;
    ui::TMemo& memo = *form.Memo1;
    memo.SetLines(kMixedLines);
    auto* edit = static_cast<QPlainTextEdit*>(memo.Widget());
    // A cursor made from a block stands at the block's start.
    QTextCursor cursor(edit->document()->findBlockByNumber(c.block));
    if (!c.atStart) cursor.movePosition(QTextCursor::EndOfBlock);
    // The cursor above is a copy; moving it has no effect on the editor until it is handed back.
    edit->setTextCursor(cursor);
    c.act(edit);
    EXPECT_EQ(memo.Lines(), c.lines);
  }
}

TEST(Memo, LinesAddedByCodeAfterTypingKeepTheirBytes) {
  ControlsForm form;
  ui::TMemo& memo = *form.Memo1;
  memo.AddLine(kMixedLines[0]);
  auto* edit = static_cast<QPlainTextEdit*>(memo.Widget());
  edit->moveCursor(QTextCursor::End);
  PressKey(edit, Qt::Key_Return);
  TypeText(edit, "typed");
  // Adding by code after the user has typed must neither convert the new line nor disturb the
  // first one, which was given as raw bytes.
  memo.AddLine(kMixedLines[2]);
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{kMixedLines[0], "typed", kMixedLines[2]}));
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
  // The widget shows decoded text while Item(1) returns the raw bytes, so the two differ on
  // purpose and the shown text is no source for the name.
  EXPECT_EQ(static_cast<QListWidget*>(list.Widget())->item(1)->text(), QString::fromUtf8("MüLLER.TXT"));
  // With two items, index 2 is the first one out of range; it throws instead of returning an empty
  // string.
  EXPECT_THROW(list.Item(2), std::out_of_range);

  ClickItem(list, 1);
  // -1 takes the focus away. As a change made by code it raises no event, so only the click is in
  // the list below.
  list.SetItemIndex(-1);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(focused, (std::vector<int>{1}));
  auto* widget = static_cast<QListWidget*>(list.Widget());
  // The distance between two row tops is the ItemHeight from the description.
  EXPECT_EQ(widget->visualItemRect(widget->item(1)).top() - widget->visualItemRect(widget->item(0)).top(), 14);
}

// Handlers that look a focused entry up (the file dialog, the "Information "
// window) must not run again when code moves the focus.
TEST(ListBox, FocusAndSelectEventsComeFromTheUserOnly) {
  ControlsForm form;
  ui::TListBox& list = *form.List1;
  std::vector<std::string> events;
  list.OnItemFocus = [&](ui::TObject*, int i) { events.push_back("focus " + std::to_string(i)); };
  list.OnItemSelect = [&](ui::TObject*, int i) { events.push_back("select " + std::to_string(i)); };
  list.SetItems({"a", "b", "c", "d"});
  form.Show();

  list.SetItemIndex(2);
  list.SetItemIndex(0);
  list.SetSelected(3, true);
  list.Delete(0);      // the focused item goes: the focus moves by code
  list.Insert(0, "z");
  list.SetItemIndex(3);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(events.empty()) << events.front();

  // From here the user acts: the click gives "focus 1", Down "focus 2", Return "select 2", and the
  // double click both "focus 0" and "select 0". The SetItemIndex and Clear that follow add
  // nothing.
  ClickItem(list, 1);
  PressKey(list, Qt::Key_Down);
  PressKey(list, Qt::Key_Return);
  DoubleClickItem(list, 0);
  list.SetItemIndex(3);
  list.Clear();
  EXPECT_EQ(events, (std::vector<std::string>{"focus 1", "focus 2", "select 2", "focus 0", "select 0"}));
  form.Close();
}

TEST(ListBox, SortedListsPlaceItemsWithoutCase) {
  ControlsForm form;
  ui::TListBox& list = *form.List1;
  list.Add("b");
  list.Add("C");
  list.Add("a");
  list.SetSorted(true);
  // By bytes "C" would come first; here it sorts as "c".
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "C"}));
  EXPECT_EQ(list.Add("B2"), 2);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "B2", "C"}));
  list.BeginUpdate();
  // Updates are held back by a counter: two calls to BeginUpdate need two to EndUpdate, and the
  // first of those leaves the widget still frozen.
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
  // The timer is already running, so this call neither restarts it nor takes up the new interval.
  timer.Start();
  EXPECT_EQ(timer.ActiveInterval(), 1800000);  // the new interval waits for the next start
  timer.Stop();
  // 0 stands for a timer that is not running.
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
  // A position above the range is cut to 100 instead of being refused.
  EXPECT_EQ(form.Find<ui::TProgressBar>("Bar")->Position(), 100);
}

// A name from a list or the option file may be code page 850: unless the
// user changes it, the edit gives back the bytes it was given.
TEST(Edit, TextTheUserDidNotChangeKeepsItsBytes) {
  ControlsForm form;
  auto* edit = form.Create<ui::TEdit>(nullptr, "Name");
  const std::string cp850 = "C:\\M\x81LLER\\LIST.SFV";
  // 3 + 300 + 9 = 312 characters: the edit must not cut a long path short.
  const std::string longPath = "C:\\" + std::string(300, 'd') + "\\LIST.SFV";
  for (const std::string& text : {cp850, longPath, std::string("C:\\\xC3\xA9t\xC3\xA9"), std::string()}) {
    edit->SetText(text);
    EXPECT_EQ(edit->Text(), text);
  }
  edit->SetText(cp850);
  // Moves the cursor to the end without selecting, so the x is appended and replaces nothing.
  static_cast<QLineEdit*>(edit->Widget())->end(false);
  TypeText(*edit, "x");
  EXPECT_EQ(edit->Text(), "C:\\M\xC3\xBCLLER\\LIST.SFVx");  // typed text is UTF-8
  PressKey(*edit, Qt::Key_Backspace);
  // Once the shown text is again what the given bytes decode to, those bytes come back and not
  // their UTF-8 form. Having been typed in does not mark the edit as changed for good.
  EXPECT_EQ(edit->Text(), cp850);  // reads as it was given again
}

TEST(Hint, ShowsAsPlainText) {
  ControlsForm form;
  ui::TListBox& list = *form.List1;
  // Qt shows a tooltip that looks like markup as rich text, which would drop tags and double
  // spaces. The control is reused for all cases, so the empty one also checks that the hint before
  // it goes away.
  const std::string cases[] = {"<b>x</b>.TXT", "Click here to accept", "a &amp; b  <i>two  spaces", "<p>M\x81LLER</p>", ""};
  // The hint that shows over the control is its text as it stands, byte for byte.
  for (const std::string& hint : cases) {
    list.SetHint(hint);
    EXPECT_EQ(ui::HintAt(list.Widget(), QPoint(2, 2)), hint);
    EXPECT_EQ(list.Hint(), hint);
  }
}

TEST(Image, PictureFromDescriptionDataOrRegistry) {
  const std::string bmp = BmpData(5, 4, Qt::blue);
  // The picture is written as hex digits between braces, straight from the bytes of a BMP file.
  const std::string text = "object ImageForm: TForm\n object Image1: TImage\n  Picture = {" +
                           QByteArray::fromStdString(bmp).toHex().toStdString() + "}\n end\nend\n";
  ui::TForm form("ImageForm");
  form.LoadFromText(text, "ImageForm.frm");
  auto* image = form.Find<ui::TImage>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Picture().Width(), 5);
  EXPECT_EQ(image->Picture().Image().pixelColor(0, 0), QColor(Qt::blue));

  ui::TForm missing("ImageForm");
  // A picture name that cannot be found makes the load fail with FormError; the form does not come
  // up with an empty picture.
  EXPECT_THROW(missing.LoadFromText("object ImageForm: TForm\n object I: TImage\n  PictureName = 'NONE_BMP'\n end\nend\n",
                                    "ImageForm.frm"),
               ui::FormError);
}

// Pixels of the control's drawing in a strong red.
int RedPixels(ui::TControl& control) {
  const QImage image = control.Widget()->grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The limits leave room for slightly blended letter edges. Grey never passes, since its
      // three parts are about equal.
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
    }
  return red;
}

// 16711680 is 0xFF0000, pure red. Disabling has to replace the pen colour in the drawing, and
// enabling has to bring it back, so it must not be lost in between.
TEST(PenColor, ADisabledControlGreysOutItsText) {
  ui::TForm form("PenForm");
  form.LoadFromText(R"(
object PenForm: TForm
  ClientWidth = 300
  ClientHeight = 100
  object NextButton: TBitBtn
    Left = 10
    Bottom = 50
    Width = 92
    Height = 32
    Caption = 'Next'
    PenColor = 16711680
  end
  object Label1: TLabel
    Left = 10
    Bottom = 10
    Width = 200
    Height = 20
    Caption = 'Note : Long Directory Names'
    PenColor = 16711680
  end
end
)",
                    "PenForm.frm");
  for (const char* name : {"NextButton", "Label1"}) {
    // Looked up as the common base class, so one loop serves both the button and the label.
    ui::TControl& control = *form.Find<ui::TControl>(name);
    EXPECT_GT(RedPixels(control), 0) << name;
    control.SetEnabled(false);
    EXPECT_EQ(RedPixels(control), 0) << name;
    control.SetEnabled(true);
    EXPECT_GT(RedPixels(control), 0) << name;
  }
}

}  // namespace
