/*
 * Checks how a text file becomes lines of CommentMemo, first by calling LoadCommentFile directly
 * and then through the editor window TForm9. The direct tests of a load that succeeds note the
 * memo's line count beforehand and compare the lines after that mark, so earlier content does not
 * matter. The window tests act inside a modal showing, where one driver answers the form, the file
 * dialog and the message box in turn. Text typed in the window is looked for in CommentMemo after
 * the window has closed.
 */
#include "checking/comment_editor.h"
#include "lists/comment_memo.h"
#include "support/box_recorder.h"
#include "support/faulty_file_system.h"
#include "support/program_fixture.h"
#include "support/temp_drive.h"
#include "support/user_input.h"
#include "platform/dos/result_codes.h"
#include "platform/ui/modal.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The lines CommentMemo gained since the mark.
Lines LinesSince(int mark) {
  // One copy serves both ends of the range, since iterators from two Lines() calls could belong to
  // different vectors. The mark must not exceed the present count.
  const Lines all = CommentMemo.Lines();
  return Lines(all.begin() + mark, all.end());
}

struct LoadCase {
  // Also becomes the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string bytes;
  Lines appended;
};
// googletest finds this by argument lookup and prints the short name instead of the raw bytes,
// which may hold thousands of characters.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class CommentLoad : public ProgramTest, public testing::WithParamInterface<LoadCase> {
 protected:
  TempDrive drive_;
};

TEST_P(CommentLoad, AppendsTheFileAsCommentLines) {
  const auto& c = GetParam();
  drive_.WriteFile("NOTE.TXT", c.bytes);
  const int mark = CommentMemo.Count();
  ASSERT_TRUE(LoadCommentFile(drive_.Os2("NOTE.TXT")));
  EXPECT_EQ(LinesSince(mark), c.appended);
  EXPECT_TRUE(CommentMemo.Modified());
}

// A line gets a leading ";" unless it already has one. An empty file still adds one ";", but a
// line end at the very end of the file adds no further line, so "\r\n" gives one ";" as well. Of
// the 5000 bytes in the last case 4096 are kept and the other 904 are dropped, not carried to a
// second line. The literals with \x1A are split because the hex escape would otherwise take in the
// "b".
INSTANTIATE_TEST_SUITE_P(
    Files, CommentLoad,
    testing::Values(
        LoadCase{"CrLf", "Hello\r\n\r\n;done\r\n", {";Hello", ";", ";done"}},
        LoadCase{"Lf", "a\nb\n", {";a", ";b"}},
        LoadCase{"LastLineWithoutEnd", "one\r\ntwo", {";one", ";two"}},
        LoadCase{"Empty", "", {";"}},
        LoadCase{"OnlyALineEnd", "\r\n", {";"}},
        LoadCase{"EndsInBareCr", "x\r", {";x"}},
        // A bare CR swallows the byte after it.
        LoadCase{"BareCr", "ab\rcd\ref", {";ab", ";d", ";f"}},
        LoadCase{"Byte26IsOrdinary", std::string("a\x1A" "b\r\nc", 6), {std::string(";a\x1A" "b", 4), ";c"}},
        LoadCase{"LongLineIsKept", std::string(300, 'x') + "\r\n", {";" + std::string(300, 'x')}},
        LoadCase{"OverlongLineIsCut", std::string(5000, 'y'), {";" + std::string(4096, 'y')}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CommentLoadTwice, AppendsTheLinesTwice) {
  TempDrive drive;
  drive.WriteFile("NOTE.TXT", "Hello\r\n;done\r\n");
  const int mark = CommentMemo.Count();
  ASSERT_TRUE(LoadCommentFile(drive.Os2("NOTE.TXT")));
  ASSERT_TRUE(LoadCommentFile(drive.Os2("NOTE.TXT")));
  // A second load neither replaces nor merges: two lines loaded twice make four.
  EXPECT_EQ(LinesSince(mark), (Lines{";Hello", ";done", ";Hello", ";done"}));
}

TEST(CommentLoadFailure, UnopenableFileGivesTheBoxAndLeavesTheMemo) {
  TempDrive drive;
  drive.WriteFile("NOTE.TXT", "Hello\r\n");
  const std::string path = drive.Os2("NOTE.TXT");
  BoxRecorder boxes;
  FaultyFileSystem faults;
  // The file does exist, so the refusal comes from this fault alone.
  faults.Fail(FaultyFileSystem::Op::Open, path, dos::ERROR_ACCESS_DENIED);
  const Lines before = CommentMemo.Lines();

  EXPECT_FALSE(LoadCommentFile(path));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].boxKind, ui::BoxKind::Error);
  EXPECT_EQ(boxes.shown[0].text, "Unable to open file : " + path);
  EXPECT_EQ(CommentMemo.Lines(), before);
}

TEST(CommentLoadFailure, ReadErrorEndsTheFileWithoutLooping) {
  TempDrive drive;
  drive.WriteFile("NOTE.TXT", "first\r\nsecond\r\n");
  FaultyFileSystem faults;
  // Seven bytes are exactly "first\r\n", so the fault strikes at the start of the second line. The
  // load still reports success and keeps what it had, without an extra ";" for the line it never
  // got.
  faults.LimitReads(drive.Os2("NOTE.TXT"), 7, dos::ERROR_READ_FAULT);
  const int mark = CommentMemo.Count();
  ASSERT_TRUE(LoadCommentFile(drive.Os2("NOTE.TXT")));
  EXPECT_EQ(LinesSince(mark), Lines{";first"});
}

}  // namespace

namespace {

// The comment editor shown modally; the test acts on it inside the showing
// and answers the file dialog with `chosen` (empty: Cancel).
class CommentEditorTest : public ProgramTest {
 protected:
  // Returns the form's modal result. The act may open further windows; these come back into the
  // same driver while the form's own call is still running.
  int Show(const std::function<void()>& act) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      switch (showing.kind) {
        case ui::ModalShowing::Kind::Form:
          EXPECT_EQ(showing.caption, "SFV Comment");
          act();
          form_.BitBtn1->Click();
          // cmNull leaves the result to the button just clicked, which is how Show can return
          // cmOK.
          return static_cast<int>(ui::cmNull);
        case ui::ModalShowing::Kind::OpenDialog:
          // Recorded before the answer, so a cancelled dialog counts too.
          filters_.push_back(showing.text);
          if (chosen_.empty()) return static_cast<int>(ui::cmCancel);
          showing.fileName = chosen_;
          return static_cast<int>(ui::cmOK);
        case ui::ModalShowing::Kind::MessageBox:
          boxes_.push_back(showing.text);
          return static_cast<int>(ui::cmOK);
        default:
          // Fails the test and answers cancel, so an unexpected window does not leave the run
          // waiting.
          ADD_FAILURE() << "unexpected showing " << showing.caption;
          return static_cast<int>(ui::cmCancel);
      }
    });
    return form_.ShowModal();
  }

  TempDrive drive_;
  TForm9 form_;
  std::string chosen_;
  Lines filters_;
  Lines boxes_;
};

TEST_F(CommentEditorTest, LoadCommentAppendsTheChosenFileAndShowsIt) {
  drive_.WriteFile("notes.txt", "Hello\r\n\r\n;done\r\n");
  chosen_ = drive_.Os2("notes.txt");
  const Lines before = CommentMemo.Lines();
  Lines expected = before;
  for (const char* line : {";Hello", ";", ";done"}) expected.push_back(line);

  EXPECT_EQ(Show([&] {
              EXPECT_EQ(form_.Memo1->Lines(), before);
              form_.LoadButton->Click();
              // The editor must show the new lines at once, not at its next showing.
              EXPECT_EQ(form_.Memo1->Lines(), expected);
            }),
            ui::cmOK);
  EXPECT_EQ(filters_, Lines{"Text File|*.TXT"});
  EXPECT_EQ(CommentMemo.Lines(), expected);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(CommentEditorTest, CancelledDialogLoadsNothing) {
  const Lines before = CommentMemo.Lines();
  Show([&] { form_.LoadButton->Click(); });
  // Proves that the dialog did open, so the unchanged memo is due to the cancel.
  EXPECT_EQ(filters_.size(), 1u);
  EXPECT_EQ(CommentMemo.Lines(), before);
}

TEST_F(CommentEditorTest, UnopenableFileGivesTheBox) {
  chosen_ = drive_.Os2("absent.txt");
  const Lines before = CommentMemo.Lines();
  Show([&] { form_.LoadButton->Click(); });
  EXPECT_EQ(boxes_, Lines{"Unable to open file : " + chosen_});
  EXPECT_EQ(CommentMemo.Lines(), before);
}

TEST_F(CommentEditorTest, TypedTextBecomesTheCommentLines) {
  Show([&] {
    EXPECT_EQ(form_.Memo1->ReadOnly(), CommentMemo.ReadOnly());
    // Replaces the whole text. Unlike loaded lines, typed ones are kept as they are, without a ";"
    // put in front.
    static_cast<QPlainTextEdit*>(form_.Memo1->Widget())->setPlainText("typed line\nsecond");
  });
  EXPECT_EQ(CommentMemo.Lines(), (Lines{"typed line", "second"}));
  EXPECT_TRUE(CommentMemo.Modified());
  // Showing the window again shows the lines without changing them.
  Show([&] { EXPECT_EQ(form_.Memo1->Lines(), (Lines{"typed line", "second"})); });
  EXPECT_EQ(CommentMemo.Lines(), (Lines{"typed line", "second"}));
}

// Comment lines of an OS/2 list are code page 850; a line typed beside them
// must not re-encode them, or the next list carries changed comments.
TEST_F(CommentEditorTest, TypingALineKeepsTheBytesOfTheOthers) {
  // Standing alone, 0x81 and 0x82 are not valid UTF-8, so passing the line through the widget and
  // back as UTF-8 would lose them.
  CommentMemo.Add(";M\x81LLER \x82t\x82");
  Lines expected = CommentMemo.Lines();
  expected.push_back(";typed");
  Show([&] {
    auto* edit = static_cast<QPlainTextEdit*>(form_.Memo1->Widget());
    // Without this move the Return could split an existing line, and the other lines would no
    // longer be untouched.
    edit->moveCursor(QTextCursor::End);
    PressKey(edit, Qt::Key_Return);
    TypeText(edit, ";typed");
  });
  EXPECT_EQ(CommentMemo.Lines(), expected);
}

TEST_F(CommentEditorTest, ReadOnlyMemoStillTakesLoadedFiles) {
  // Read-only bars typing in the editor, but the load button still appends to the memo and to the
  // editor.
  CommentMemo.SetReadOnly();
  drive_.WriteFile("more.TXT", "extra");
  chosen_ = drive_.Os2("more.TXT");
  Show([&] {
    EXPECT_TRUE(form_.Memo1->ReadOnly());
    form_.LoadButton->Click();
    EXPECT_EQ(form_.Memo1->Lines().back(), ";extra");
  });
  EXPECT_EQ(CommentMemo.Lines().back(), ";extra");
}

}  // namespace
