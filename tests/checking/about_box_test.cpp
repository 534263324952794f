/*
 * Shows one about box twice, with a driver acting for the user, and collects its texts at each
 * showing to compare them afterwards.
 */
#include "checking/about_box.h"

#include "platform/ui/modal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AboutBox, NamesTheProductAndVersionAtEveryShowing) {
  TAboutBox1 form;
  std::vector<std::vector<std::string>> seen;
  const ui::ScopedModalDriver driver([&](ui::ModalShowing& showing) {
    seen.push_back({showing.caption, form.ProductName->Caption(), form.Version->Caption(), form.Copyright->Caption()});
    // Unless the next showing sets the name again, it would read "changed".
    form.ProductName->SetCaption("changed");
    // The click ends the showing; the driver's cmNull adds no result.
    form.OKButton->Click();
    return static_cast<int>(ui::cmNull);
  });
  EXPECT_EQ(form.ShowModal(), 1);  // the OK button's own modal result
  form.ShowModal();
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& s : seen) {
    EXPECT_EQ(s[0], "About Tarvelo");
    EXPECT_EQ(s[1], "Tarvelo");
    EXPECT_EQ(s[2], "2.0 (Build 115)");
    EXPECT_FALSE(s[3].empty());
  }
  EXPECT_FALSE(form.ProgramIcon->Picture().Empty());
}

}  // namespace
