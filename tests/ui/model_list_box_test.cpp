// The list box over a list the program keeps answers as the list box with
// items of its own does, and shows the list without a copy.

#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/model_list_box.h"
#include "support/user_input.h"

#include <QAbstractItemModel>
#include <QListView>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const kBoxes = R"(
object BoxesForm: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Own: TListBox
    Left = 0
    Bottom = 100
    Width = 300
    Height = 100
  end
  object Shown: TModelListBox
    Left = 0
    Bottom = 0
    Width = 300
    Height = 100
  end
end
)";

struct BoxesForm : ui::TForm {
  BoxesForm() : TForm("BoxesForm") {
    Field("Own", Own);
    Field("Shown", Shown);
    LoadFromText(kBoxes, "BoxesForm.frm");
  }
  ui::TListBox* Own = nullptr;
  ui::TModelListBox* Shown = nullptr;
};

QString DisplayOf(const ui::TControl& box, int row) {
  const QAbstractItemModel* model = static_cast<const QListView*>(box.Widget())->model();
  return model->data(model->index(row, 0), Qt::DisplayRole).toString();
}

// What a box answers about its items and its focus, the same for both kinds.
template <class Box>
std::vector<std::string> Answers(Box& box) {
  std::vector<std::string> answers{std::to_string(box.Count()), std::to_string(box.ItemIndex())};
  for (const std::string& item : box.Items()) answers.push_back(item);
  for (int i = 0; i < box.Count(); ++i) {
    answers.push_back(box.Item(i) + (box.Selected(i) ? " selected" : ""));
    answers.push_back(DisplayOf(box, i).toStdString());
  }
  for (int row : box.SelectedIndices()) answers.push_back("selection " + std::to_string(row));
  return answers;
}

TEST(ModelListBox, AnswersAsTheListBoxWithItemsOfItsOwn) {
  BoxesForm form;
  const std::vector<std::vector<std::string>> lists{
      {},
      {"only.bin"},
      {"b.bin", "A.BIN", "M\x81LLER.TXT", "b.bin"},  // code page 850, a name twice
  };
  for (const std::vector<std::string>& texts : lists) {
    for (int focus : {-1, 0, 2, 7}) {
      form.Own->SetItems(texts);
      form.Shown->SetList(texts);
      form.Own->SetItemIndex(focus);
      form.Shown->SetItemIndex(focus);
      EXPECT_EQ(Answers(*form.Shown), Answers(*form.Own)) << texts.size() << " items, focus " << focus;
      EXPECT_THROW(form.Shown->Item(static_cast<int>(texts.size())), std::out_of_range);
      EXPECT_THROW(form.Shown->Item(-1), std::out_of_range);
    }
  }
}

TEST(ModelListBox, ShowsTheListItselfUntilItIsCleared) {
  BoxesForm form;
  const std::vector<std::string> texts{"first name of a long list", "second"};
  form.Shown->SetList(texts);
  EXPECT_EQ(&form.Shown->Item(1), &texts[1]);  // no copy
  EXPECT_EQ(DisplayOf(*form.Shown, 0), QString::fromUtf8("first name of a long list"));
  EXPECT_TRUE(static_cast<QListView*>(form.Shown->Widget())->uniformItemSizes());
  form.Shown->Clear();
  EXPECT_EQ(form.Shown->Count(), 0);
  EXPECT_TRUE(form.Shown->Items().empty());
}

// As with the list box of its own items: the focus coming to the box chooses no row.
TEST(ModelListBox, TheFocusAloneChoosesNoRow) {
  BoxesForm form;
  const std::vector<std::string> texts{"a", "b", "c"};
  form.Shown->SetList(texts);
  form.Show();
  form.Shown->SetFocus();
  EXPECT_EQ(form.Shown->ItemIndex(), -1);
  EXPECT_TRUE(form.Shown->SelectedIndices().empty());
  PressKey(*form.Shown, Qt::Key_Down);
  EXPECT_EQ(form.Shown->ItemIndex(), 0);
  form.Close();
}

}  // namespace
