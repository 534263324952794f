/*
 * Checks message boxes without a user: a scoped driver receives the showing of a box, inspects or
 * clicks its window and returns an answer. The driver must exist before the box is opened, and its
 * callback runs while the MessageBox call is still in progress, so checks on the live window
 * belong inside the callback. The tests cover button order, answers, titles and text, the beep
 * before an error box, and drivers placed inside one another.
 */
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/sound.h"

#include <QAbstractButton>
#include <QLayout>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The captions of a box's buttons from left to right, as laid out.
std::vector<std::string> ButtonsLeftToRight(QWidget* window) {
  auto* box = static_cast<QMessageBox*>(window);
  // Positions mean something only after layout, so the layout is activated and the box sized
  // before the buttons are compared.
  box->layout()->activate();
  box->adjustSize();
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* b : box->buttons()) buttons.push_back(b);
  // Sorts by screen position because buttons() does not promise the order in which the buttons are
  // laid out.
  std::sort(buttons.begin(), buttons.end(),
            [](QAbstractButton* a, QAbstractButton* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
  std::vector<std::string> captions;
  for (QAbstractButton* b : buttons) captions.push_back(b->text().toStdString());
  return captions;
}

// The text must include the ampersand of the access key, as in "&Yes". Returns null when no button
// matches, and the caller below uses the result unchecked, so its captions must be among the
// buttons shown.
QAbstractButton* ButtonCaptioned(QWidget* window, const QString& text) {
  for (QAbstractButton* b : static_cast<QMessageBox*>(window)->buttons())
    if (b->text() == text) return b;
  return nullptr;
}

TEST(MessageBox, LaysButtonsOutInTheFixedOrder) {
  struct Case {
    unsigned buttons;
    std::vector<std::string> order;
  } cases[] = {
      {ui::mbCancel | ui::mbOK | ui::mbNo | ui::mbYes, {"&Yes", "&No", "&Ok", "&Cancel"}},
      {ui::mbIgnore | ui::mbRetry | ui::mbAbort, {"&Abort", "&Retry", "&Ignore"}},
      {ui::mbAll | ui::mbYes, {"&Yes", "&All"}},
      {ui::mbOK, {"&Ok"}},
  };
  for (const Case& c : cases) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      EXPECT_EQ(ButtonsLeftToRight(showing.window), c.order);
      return ui::cmOK;
    });
    ui::MessageBox("question", ui::BoxKind::Confirmation, c.buttons);
  }
}

// One OK text, "~Ok", for bitmap buttons of the OK kind and message boxes.
TEST(MessageBox, OkButtonReadsAsTheOkKindOfButton) {
  ui::TForm form("OkForm");
  auto* button = form.Create<ui::TBitBtn>(nullptr, "OkButton");
  button->SetKind(ui::TBitBtnKind::OK);
  EXPECT_EQ(button->Caption(), "~Ok");
  const QString shown = static_cast<QAbstractButton*>(button->Widget())->text();
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    const QList<QAbstractButton*> buttons = static_cast<QMessageBox*>(showing.window)->buttons();
    EXPECT_EQ(buttons.size(), 1);
    // A loop instead of an index, so a box without buttons fails the count above but does not read
    // out of range.
    for (QAbstractButton* b : buttons) EXPECT_EQ(b->text(), shown);
    return ui::cmOK;
  });
  ui::MessageBox("done", ui::BoxKind::Information, ui::mbOK);
}

TEST(MessageBox, AnswersWithTheClickedButtonOrCancel) {
  struct Case {
    const char* click;
    int answer;
  } cases[] = {
      {"&Yes", ui::cmYes}, {"&No", ui::cmNo}, {"&Retry", ui::cmRetry}, {nullptr, ui::cmCancel},
  };
  for (const Case& c : cases) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      if (c.click) ButtonCaptioned(showing.window, c.click)->click();
      // Returning cmNull leaves the answer to the click. In the case with no click the result is
      // cmCancel, although the box offers no Cancel button.
      return ui::cmNull;
    });
    EXPECT_EQ(ui::MessageBox("q", ui::BoxKind::Warning, ui::mbYes | ui::mbNo | ui::mbRetry), c.answer);
  }
}

TEST(MessageBox, KindGivesTitleAndTextStaysPlain) {
  struct Case {
    ui::BoxKind kind;
    const char* title;
  } cases[] = {
      {ui::BoxKind::Error, "Error"},          {ui::BoxKind::Warning, "Warning"},
      {ui::BoxKind::Information, "Information"}, {ui::BoxKind::Confirmation, "Confirm"},
      {ui::BoxKind::CriticalError, "Critical Error"},
  };
  for (const Case& c : cases) {
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      EXPECT_EQ(showing.caption, c.title);
      EXPECT_EQ(showing.window->windowTitle().toStdString(), c.title);
      auto* box = static_cast<QMessageBox*>(showing.window);
      // The carriage return passed in below arrives as a line feed, and the tags stay visible as
      // written.
      EXPECT_EQ(box->text().toStdString(), "Unable to open <b>file</b>\nError Code : 2");
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      return ui::cmOK;
    });
    ui::MessageBox("Unable to open <b>file</b>\rError Code : 2", c.kind, ui::mbOK);
  }
}

// Writes sounds into a list owned by the test. It keeps only a reference, so the list has to
// outlive it; sharing that list with the modal driver puts beeps and boxes in one sequence.
class RecordingSound final : public ui::SoundOutput {
 public:
  explicit RecordingSound(std::vector<std::string>& events) : events_(events) {}
  void Beep(int hz, int ms) override { events_.push_back("beep " + std::to_string(hz) + " " + std::to_string(ms)); }
  void Alarm(ui::Alarm) override { events_.push_back("alarm"); }

 private:
  std::vector<std::string>& events_;
};

TEST(ErrorBox, BeepsBeforeTheBoxShows) {
  std::vector<std::string> events;
  RecordingSound sound(events);
  ui::SetSoundOutput(&sound);
  {
    ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
      events.push_back("box " + showing.caption + " " + std::to_string(showing.buttons));
      return ui::cmOK;
    });
    ui::ErrorBox("Unable to open file : C:\\X");
  }
  // The output was set to the address of a local object, so it is reset before that object goes
  // out of scope.
  ui::SetSoundOutput(nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"beep 1000 200", "box Error " + std::to_string(ui::mbOK)}));
}

TEST(ModalDriver, DriversNestAndMayMeetNestedShowings) {
  std::vector<std::string> seen;
  ui::ScopedModalDriver outer([&](ui::ModalShowing& showing) {
    seen.push_back("outer " + showing.text);
    // The nested box comes back into this same callback. The text check stops the recursion, since
    // "nested" opens nothing further.
    if (showing.text == "first") ui::MessageBox("nested", ui::BoxKind::Information, ui::mbOK);
    return ui::cmOK;
  });
  {
    // While this driver is in scope it answers in place of the outer one; when the block ends, the
    // outer one takes over again.
    ui::ScopedModalDriver inner([&](ui::ModalShowing& showing) {
      seen.push_back("inner " + showing.text);
      return ui::cmNo;
    });
    EXPECT_EQ(ui::MessageBox("x", ui::BoxKind::Confirmation, ui::mbYes | ui::mbNo), ui::cmNo);
  }
  ui::MessageBox("first", ui::BoxKind::Information, ui::mbOK);
  // "x" reaches only the inner driver. "first" is recorded before it opens its nested box, so
  // "nested" comes last.
  EXPECT_EQ(seen, (std::vector<std::string>{"inner x", "outer first", "outer nested"}));
}

}  // namespace
