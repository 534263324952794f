/*
 * Checks a form from its description to its closing: how controls are placed in Qt's coordinates,
 * in which order the events of a showing run, which ways of ending it give which result, and which
 * faults in a description are refused. TProbeForm's handlers write to a log, which the tests
 * compare as a list of words. No user is waited for: a ScopedModalDriver is called during a modal
 * showing, acts on the open form and answers with a result, or with cmNull to let its action
 * decide. The last test checks when a layout widens for its texts.
 */
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/list_box.h"
#include "platform/ui/memo.h"
#include "support/window_fit.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The tests calculate with these positions, and DescriptionFaultsAreErrors replaces pieces of this
// text, so a change here must be carried over to them. Bottom counts upwards from the lower edge
// of the parent, which is Group1 for InnerButton and List1.
const char* const kProbe = R"(
object ProbeForm: TProbeForm
  Caption = 'Probe'
  ClientWidth = 400
  ClientHeight = 376
  OnSetupShow = ProbeFormOnSetupShow
  OnShow = ProbeFormOnShow
  OnClose = ProbeFormOnClose
  object Label1: TLabel
    Left = 12
    Bottom = 340
    Width = 100
    Height = 20
    Caption = 'Current File :'
  end
  object Group1: TGroupBox
    Left = 10
    Bottom = 60
    Width = 200
    Height = 150
    Caption = 'Legend :'
    object InnerButton: TButton
      Left = 5
      Bottom = 10
      Width = 80
      Height = 25
      Caption = '~Inner'
    end
    object List1: TListBox
      Left = 5
      Bottom = 40
      Width = 150
      Height = 80
      Items = ('b' 'a')
      OnSetupShow = List1OnSetupShow
      OnItemFocus = List1OnItemFocus
    end
  end
  object Memo1: TMemo
    Left = 220
    Bottom = 60
    Width = 170
    Height = 150
  end
  object OkButton: TBitBtn
    Left = 20
    Bottom = 10
    Width = 90
    Height = 30
    Kind = bkOK
    OnClick = OkButtonClick
  end
  object CancelButton: TBitBtn
    Left = 120
    Bottom = 10
    Width = 90
    Height = 30
    Kind = bkCancel
  end
end
)";

class TProbeForm : public ui::TForm {
 public:
  // Fields and handlers are registered before the load, because the load looks them up by name and
  // throws a FormError for a handler it does not know or a field without its component.
  // CancelButton has no field, so tests reach it through Find.
  explicit TProbeForm(const std::string& text = kProbe) : TForm("ProbeForm") {
    Field("Label1", Label1);
    Field("Group1", Group1);
    Field("InnerButton", InnerButton);
    Field("List1", List1);
    Field("Memo1", Memo1);
    Field("OkButton", OkButton);
    Handler("ProbeFormOnSetupShow", &TProbeForm::ProbeFormOnSetupShow);
    Handler("ProbeFormOnShow", &TProbeForm::ProbeFormOnShow);
    Handler("ProbeFormOnClose", &TProbeForm::ProbeFormOnClose);
    Handler("List1OnSetupShow", &TProbeForm::List1OnSetupShow);
    Handler("List1OnItemFocus", &TProbeForm::List1OnItemFocus);
    Handler("OkButtonClick", &TProbeForm::OkButtonClick);
    LoadFromText(text, "ProbeForm.frm");
  }

  // A question mark in the log means that the event came with the wrong sender.
  void ProbeFormOnSetupShow(ui::TObject* sender) { Log(sender == this ? "setup" : "setup?"); }
  void ProbeFormOnShow(ui::TObject*) { Log("show"); }
  void ProbeFormOnClose(ui::TObject*) { Log("close"); }
  void List1OnSetupShow(ui::TObject* sender) { Log(sender == List1 ? "list-setup" : "list-setup?"); }
  void List1OnItemFocus(ui::TObject*, int index) { Log("focus " + std::to_string(index)); }
  void OkButtonClick(ui::TObject*) {
    // Logs the state as the handler sees it, which shows whether the button's own result was set
    // before or after.
    Log("click modal=" + std::to_string(Modal()) + " result=" + std::to_string(ModalResult()));
  }

  void Log(const std::string& entry) { log.push_back(entry); }

  ui::TLabel* Label1 = nullptr;
  ui::TGroupBox* Group1 = nullptr;
  ui::TButton* InnerButton = nullptr;
  ui::TListBox* List1 = nullptr;
  ui::TMemo* Memo1 = nullptr;
  ui::TBitBtn* OkButton = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Qt's y is the parent's client height less Bottom less Height: 376 - 340 - 20 = 16 for Label1,
// and 150 - 10 - 25 = 115 for InnerButton, measured within Group1.
TEST(Form, ConvertsBottomLeftPositionsToQt) {
  TProbeForm form;
  EXPECT_EQ(form.Widget()->width(), 400);
  EXPECT_EQ(form.Widget()->height(), 376);
  // The frame adds 8 to the client width and 28 to its height.
  EXPECT_EQ(form.Width(), 408);   // the frame counts as the program counts it
  EXPECT_EQ(form.Height(), 404);
  EXPECT_EQ(form.Label1->Widget()->geometry(), QRect(12, 376 - 340 - 20, 100, 20));
  EXPECT_EQ(form.Group1->Widget()->geometry(), QRect(10, 376 - 60 - 150, 200, 150));
  EXPECT_EQ(form.InnerButton->Widget()->geometry(), QRect(5, 150 - 10 - 25, 80, 25));
  EXPECT_EQ(form.List1->Bottom(), 40);
}

TEST(Form, ControlsKeepTheirBottomEdgeWhenTheFormGrows) {
  TProbeForm form;
  // 504 less the 28 of the frame leaves a client height of 476. Bottom stays as it was, so Label1
  // moves from y 16 to 116.
  form.SetHeight(504);
  EXPECT_EQ(form.ClientHeight(), 476);
  EXPECT_EQ(form.Label1->Widget()->y(), 476 - 340 - 20);
  // The group grows upwards: its y goes from 476 - 60 - 150 = 266 to 166, and its button keeps its
  // distance from the group's lower edge.
  form.Group1->SetHeight(250);
  EXPECT_EQ(form.Group1->Widget()->y(), 476 - 60 - 250);
  EXPECT_EQ(form.InnerButton->Widget()->y(), 250 - 10 - 25);
}

TEST(Form, EveryShowingRerunsSetUpAndKeepsContents) {
  TProbeForm form;
  int showings = 0;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    EXPECT_EQ(showing.kind, ui::ModalShowing::Kind::Form);
    EXPECT_EQ(showing.form, &form);
    EXPECT_EQ(showing.window, form.Widget());
    EXPECT_EQ(showing.caption, "Probe");
    // Changes are made in the first showing alone, so the checks below prove that the second kept
    // them. The two list items also show that set-up does not add the description's items again.
    if (++showings == 1) {
      form.Memo1->AddLine("typed");
      form.Label1->SetCaption("changed");
    }
    return ui::cmOK;
  });
  EXPECT_EQ(form.ShowModal(), ui::cmOK);
  EXPECT_EQ(form.ShowModal(), ui::cmOK);
  EXPECT_EQ(form.log, (Log{"setup", "list-setup", "show", "setup", "list-setup", "show"}));
  EXPECT_EQ(form.Memo1->Lines(), (std::vector<std::string>{"typed"}));
  EXPECT_EQ(form.Label1->Caption(), "changed");
  EXPECT_EQ(form.List1->Count(), 2);
  EXPECT_FALSE(form.WindowOpen());
  EXPECT_TRUE(form.Widget()->isHidden());
}

TEST(Form, ButtonRunsItsClickHandlerBeforeItsResultEndsTheShowing) {
  TProbeForm form;
  ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
    form.OkButton->Click();
    // The result is already set when Click returns, yet the handler logged result=0: it ran first.
    EXPECT_EQ(form.ModalResult(), ui::cmOK);
    return ui::cmNull;  // the click decides
  });
  EXPECT_EQ(form.ShowModal(), ui::cmOK);
  EXPECT_EQ(form.log, (Log{"setup", "list-setup", "show", "click modal=1 result=0"}));
}

// Close and the window's close command run OnClose and give cmCancel. A result, whether from a
// button, from code or from the driver, ends the showing without OnClose.
TEST(Form, OnCloseRunsOnlyThroughClose) {
  struct Case {
    const char* what;
    // What act returns is the driver's answer; the cases that act on the form return cmNull so as
    // not to override what they did.
    std::function<int(TProbeForm&)> act;
    int result;
    bool closes;
  } cases[] = {
      {"button result", [](TProbeForm& f) { f.OkButton->Click(); return int(ui::cmNull); }, ui::cmOK, false},
      {"result by code", [](TProbeForm& f) { f.SetModalResult(ui::cmRetry); return int(ui::cmNull); }, ui::cmRetry,
       false},
      {"driver's answer", [](TProbeForm&) { return int(ui::cmYes); }, ui::cmYes, false},
      {"Close by code", [](TProbeForm& f) { f.Close(); return int(ui::cmNull); }, ui::cmCancel, true},
      {"window close command", [](TProbeForm& f) { f.Widget()->close(); return int(ui::cmNull); }, ui::cmCancel, true},
  };
  for (const Case& c : cases) {
    TProbeForm form;
    ui::ScopedModalDriver driver([&](ui::ModalShowing&) { return c.act(form); });
    EXPECT_EQ(form.ShowModal(), c.result) << c.what;
    EXPECT_EQ(form.log.back() == "close", c.closes) << c.what;
  }
}

// Counts the times the windowing system's input to a window is held back by a modal one.
class BlockCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) ++blocked;
    // False lets the event go on to the window, so counting changes nothing.
    return false;
  }
  int blocked = 0;
};

// Only a window that no modal one holds back gets its close command.
TEST(Form, AModalShowingHoldsBackOtherWindowsUnlessTheyAreToStayClosable) {
  for (const bool closable : {false, true}) {
    SCOPED_TRACE(closable);
    TProbeForm main;
    TProbeForm dialog;
    main.Show();
    // Declared after the window it watches and so destroyed first; Qt then drops the event filter
    // by itself.
    BlockCounter counter;
    main.Widget()->installEventFilter(&counter);
    // The optional lets the scope exist in one pass of the loop and not in the other. It must be
    // in place before ShowModal, since blocking happens as the dialog opens.
    std::optional<ui::OtherWindowsStayClosable> scope;
    if (closable) scope.emplace();
    ui::ScopedModalDriver driver([&](ui::ModalShowing&) {
      EXPECT_EQ(counter.blocked, closable ? 0 : 1);
      return ui::cmOK;
    });
    EXPECT_EQ(dialog.ShowModal(), ui::cmOK);
    main.Close();
  }
}

TEST(Form, EscapePressesTheCancelButton) {
  TProbeForm form;
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    static_cast<QDialog*>(showing.window)->reject();  // what the Escape key does
    return ui::cmNull;
  });
  EXPECT_EQ(form.ShowModal(), ui::cmCancel);
  // The button's result ended the showing, not Close, so OnClose did not run.
  EXPECT_NE(form.log.back(), "close");
}

// A modal window without a Cancel button would hold the user: Escape closes
// it as its close command does. Nothing else is closed by Escape.
TEST(Form, EscapeClosesOnlyAModalWindowWithoutACancelButton) {
  const char* const kPlain = "object Plain: TForm\n Caption = 'Plain'\nend\n";
  // Without border icons the window has no close command, so Escape has nothing to stand in for
  // and the window stays open.
  const char* const kNoClose = "object Plain: TForm\n BorderIcons = []\nend\n";
  // A disabled Cancel button still counts as one: Escape can neither press it nor close the window
  // in its place.
  const char* const kOffCancel =
      "object Plain: TForm\n object Back: TButton\n  Cancel = True\n  Enabled = False\n end\nend\n";
  struct Case {
    const char* what;
    const char* description;
    bool modal;
    bool closes;
  } cases[] = {
      {"modal, no Cancel button", kPlain, true, true},
      {"modal, no close command", kNoClose, true, false},
      {"modal, Cancel button disabled", kOffCancel, true, false},
      {"not modal", kPlain, false, false},
  };
  for (const Case& c : cases) {
    ui::TForm form("Plain");
    form.LoadFromText(c.description, "Plain.frm");
    bool open = false;
    auto pressEscape = [&](QWidget* window) {
      static_cast<QDialog*>(window)->reject();  // what the Escape key does
      // Read straight after the key and before the driver answers, as the answer ends the showing
      // anyway. A result other than cmNull means the window is on its way to closing even if it
      // still counts as open.
      open = form.WindowOpen() && form.ModalResult() == ui::cmNull;
    };
    if (c.modal) {
      ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
        pressEscape(showing.window);
        // Ends the showing in the cases where Escape left it open.
        return static_cast<int>(ui::cmOK);
      });
      form.ShowModal();
    } else {
      form.Show();
      pressEscape(form.Widget());
      form.Close();
    }
    EXPECT_EQ(open, !c.closes) << c.what;
  }
}

// The checking window turns its Cancel button into an OK button when a run
// ends: Escape must not press it then and end the window with OK.
TEST(Form, ButtonKindChangeSetsDefaultAndCancelAfresh) {
  struct Case {
    ui::TBitBtnKind from, to;
    bool isDefault, isCancel;
  } cases[] = {
      {ui::TBitBtnKind::Cancel, ui::TBitBtnKind::OK, true, false},
      {ui::TBitBtnKind::OK, ui::TBitBtnKind::Cancel, false, true},
      {ui::TBitBtnKind::OK, ui::TBitBtnKind::Help, false, false},
      {ui::TBitBtnKind::Cancel, ui::TBitBtnKind::Yes, false, false},
  };
  for (const Case& c : cases) {
    TProbeForm form;
    auto* button = form.Create<ui::TBitBtn>(nullptr, "Switched");
    // The first kind sets flags that the second must clear again: Cancel to Yes has to end with
    // neither Default nor Cancel.
    button->SetKind(c.from);
    button->SetKind(c.to);
    EXPECT_EQ(button->Default(), c.isDefault) << int(c.to);
    EXPECT_EQ(static_cast<QPushButton*>(button->Widget())->isDefault(), c.isDefault) << int(c.to);
    EXPECT_EQ(button->Cancel(), c.isCancel) << int(c.to);
  }

  TProbeForm form;
  // No Cancel button remains after this, so Escape closes the window as its close command would,
  // with cmCancel and not the cmOK of the changed button.
  form.Find<ui::TBitBtn>("CancelButton")->SetKind(ui::TBitBtnKind::OK);
  ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    static_cast<QDialog*>(showing.window)->reject();  // Escape
    return ui::cmNull;
  });
  EXPECT_EQ(form.ShowModal(), ui::cmCancel);
}

TEST(Form, ModalResultOutsideAModalShowingDoesNothing) {
  TProbeForm form;
  form.Show();
  EXPECT_EQ(form.log, (Log{"setup", "list-setup", "show"}));
  // The click adds the fourth log entry through its handler, but its result has no modal showing
  // to end, so the window stays open.
  form.OkButton->Click();
  EXPECT_TRUE(form.WindowOpen());
  EXPECT_TRUE(form.Widget()->isVisible());
  form.Show();  // already open: no second set-up
  EXPECT_EQ(form.log.size(), 4u);
  form.Close();
  EXPECT_EQ(form.log.back(), "close");
  EXPECT_FALSE(form.WindowOpen());
  EXPECT_FALSE(form.Widget()->isVisible());
}

TEST(Form, ShowModalOfAnOpenWindowDoesNotSetItUpAgain) {
  TProbeForm form;
  form.Show();
  // The window is already open, so the log must hold a single set-up although two showings were
  // asked for.
  ui::ScopedModalDriver driver([](ui::ModalShowing&) { return ui::cmOK; });
  EXPECT_EQ(form.ShowModal(), ui::cmOK);
  EXPECT_EQ(form.log, (Log{"setup", "list-setup", "show"}));
}

TEST(Form, EnabledOnAContainerReachesEveryControlInside) {
  TProbeForm form;
  // Disabled by itself first, to show that enabling the group later overrides this. In plain Qt a
  // child that was disabled explicitly would stay so.
  form.InnerButton->SetEnabled(false);
  form.Group1->SetEnabled(false);
  EXPECT_FALSE(form.List1->Enabled());
  EXPECT_FALSE(form.List1->Widget()->isEnabled());
  form.Group1->SetEnabled(true);
  EXPECT_TRUE(form.InnerButton->Enabled());
  EXPECT_TRUE(form.InnerButton->Widget()->isEnabled());
  form.SetEnabled(false);
  EXPECT_FALSE(form.InnerButton->Enabled());
  EXPECT_FALSE(form.OkButton->Enabled());
  form.SetEnabled(true);
  EXPECT_TRUE(form.InnerButton->Enabled());
}

TEST(Form, BitmapButtonKindsSetCaptionAndResult) {
  TProbeForm form;
  // The description gives this button just a Kind; caption, result and Default all follow from it.
  EXPECT_EQ(form.OkButton->Caption(), "~Ok");
  EXPECT_EQ(form.OkButton->ModalResult(), ui::cmOK);
  EXPECT_TRUE(form.OkButton->Default());
  auto* cancel = form.Find<ui::TBitBtn>("CancelButton");
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->Caption(), "Cancel");
  EXPECT_EQ(cancel->ModalResult(), ui::cmCancel);
  EXPECT_TRUE(cancel->Cancel());
  // The tilde that marks the access key becomes Qt's ampersand.
  EXPECT_EQ(static_cast<QAbstractButton*>(form.InnerButton->Widget())->text(), "&Inner");
}

// Replaces the first occurrence only. If the text does not contain the piece, find gives npos and
// replace throws std::out_of_range, so a case that no longer matches kProbe cannot pass unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Each case alters one piece of kProbe, and its message need only be part of the error's text.
// Some faults lie in the match with the class: Memo2 is a valid component, but it leaves the field
// Memo1 without one.
TEST(Form, DescriptionFaultsAreErrors) {
  struct Case {
    std::string from, to, message;
  } cases[] = {
      {"TListBox", "TNoSuchBox", "unknown class TNoSuchBox"},
      {"Caption = '~Inner'", "Kaption = 'x'", "InnerButton.Kaption: unknown property of TButton"},
      {"List1OnItemFocus", "List1OnNothing", "no handler List1OnNothing"},
      {"OnItemFocus = List1OnItemFocus", "OnItemFocus = List1OnSetupShow", "does not fit event OnItemFocus"},
      {"OnSetupShow = List1OnSetupShow", "OnSetupShow = 'List1OnSetupShow'", "handler name expected"},
      {"object Memo1: TMemo", "object Memo2: TMemo", "no component Memo1"},
      {"object Memo1: TMemo", "object Memo1: TListBox", "Memo1 is not of the class"},
      {"Left = 12", "Left = '12'", "number expected"},
      {"Kind = bkOK", "Kind = bkMaybe", "unknown button kind"},
      {"object ProbeForm: TProbeForm", "object OtherForm: TProbeForm", "describes OtherForm"},
      {"object Label1: TLabel", "object OkButton: TLabel", "a second component of that name"},
  };
  for (const Case& c : cases) {
    try {
      // The constructor loads the text, so the error comes from here and no form is left to clean
      // up.
      TProbeForm form(Replace(kProbe, c.from, c.to));
      ADD_FAILURE() << "accepted " << c.to;
    } catch (const ui::FormError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Form, ComponentsMadeByCodeBelongToTheForm) {
  TProbeForm form;
  // The first argument is the parent: Bottom 2 counts from the group's lower edge, which gives y =
  // 150 - 2 - 10 = 138.
  auto* label = form.Create<ui::TLabel>(form.Group1, "Made");
  label->SetBounds(1, 2, 30, 10);
  EXPECT_EQ(form.Find<ui::TLabel>("Made"), label);
  EXPECT_EQ(label->Widget()->parentWidget(), form.Group1->Widget());
  EXPECT_EQ(label->Widget()->y(), 150 - 2 - 10);
}

}  // namespace

// A text that would run under the control beside it widens the layout; a
// control that stands on a group box (written beside it, not in it) does not.
TEST(FormScale, GrowsForATextThatRunsUnderItsNeighbourOnly) {
  // Must be in place before the forms load, because the scale depends on the width of the texts
  // and is read right after loading.
  const FixedApplicationFont fixedFont;
  // The label reaches from 10 to 210 but the button begins at 60 and shares its height, so just 50
  // units of the label are free for its text.
  const char* const kRunsUnder = R"(
object Fit: TForm
  ClientWidth = 300
  ClientHeight = 100
  object Label1: TLabel
    Left = 10
    Bottom = 50
    Width = 200
    Height = 20
    Caption = 'A label that runs on'
  end
  object Button1: TButton
    Left = 60
    Bottom = 45
    Width = 80
    Height = 28
    Caption = 'Go'
  end
end)";
  // The check box lies within the group's rectangle, from 18 to 118, but is its sibling in the
  // description. Its top is at 40 and the group's at 90, well clear of the title.
  const char* const kStandsOn = R"(
object Fit: TForm
  ClientWidth = 300
  ClientHeight = 100
  object Group1: TGroupBox
    Left = 10
    Bottom = 10
    Width = 200
    Height = 80
    Caption = 'A rather long group title'
  end
  object Check1: TCheckBox
    Left = 18
    Bottom = 20
    Width = 100
    Height = 20
    Caption = 'On'
  end
end)";
  ui::TForm runsUnder("Fit");
  runsUnder.LoadFromText(kRunsUnder, "runs under");
  EXPECT_GT(runsUnder.ScaleX(), 1.0);
  // Widening must also have been enough: the whole text now fits beside the button.
  EXPECT_EQ(FitFaults(*runsUnder.Find<ui::TLabel>("Label1")), std::vector<std::string>{});
  ui::TForm standsOn("Fit");
  standsOn.LoadFromText(kStandsOn, "stands on");
  EXPECT_EQ(standsOn.ScaleX(), 1.0);
}
