#pragma once
// TPanel: a container with a bevelled edge (raised, lowered or none, outer
// and inner) and an optional caption in its middle.

#include "platform/ui/component.h"

#include <string>

class QFrame;
class QLabel;

namespace ui {

enum class TBevel { None, Lowered, Raised };

class TPanel : public TControl {
 public:
  TPanel(TForm& owner, TControl* parent);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TBevel BevelOuter() const { return outer_; }
  TBevel BevelInner() const { return inner_; }
  void SetBevelOuter(TBevel bevel);
  void SetBevelInner(TBevel bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  bool SetProperty(const std::string& name, const FormValue& value) override;
  void Place() override;

 private:
  void ShowBevel();
  QFrame* frame_;
  QLabel* label_;
  std::string caption_;
  TBevel outer_ = TBevel::Raised;
  TBevel inner_ = TBevel::None;
  int bevelWidth_ = 1;
};

}  // namespace ui
