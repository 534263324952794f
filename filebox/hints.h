#pragma once
// The hint style components. Placing one on a form sets how every hint of the
// program looks; until the balloons are drawn, hints show as plain tool-tips
// and these components keep the style's settings.

#include "platform/ui/component.h"

class TCustomHint : public ui::TComponent {
 public:
  TCustomHint(ui::TForm& owner, ui::TControl* parent);
  ~TCustomHint() override;

  bool Outlined = true;
  int OutlineColor = 0;
  int ShadowStyle = 1;  // 1 stippled, any other value solid
  int ShadowColor = 0;
  int HintPenColor = -1;  // the application's hint text colour
  int HintColor = -1;     // the application's hint background colour
  int MaxWidth = 200;

  int ShadowSize() const { return shadowSize_; }
  void SetShadowSize(int value);  // values outside 0 to 50 are ignored
  int Origin() const { return origin_; }
  void SetOrigin(int value);

  bool SetProperty(const std::string& name, const ui::FormValue& value) override;

 private:
  int shadowSize_ = 10;
  int origin_ = 1;
};

class TBalloonHint : public TCustomHint {
 public:
  TBalloonHint(ui::TForm& owner, ui::TControl* parent);
  ~TBalloonHint() override;

  int BalloonShape = 1;  // 0 square corners, any other value rounded

  bool SetProperty(const std::string& name, const ui::FormValue& value) override;
};

// The components whose settings the hints use; nullptr when none exists.
extern TCustomHint* ActiveHint;
extern TBalloonHint* ActiveBalloonHint;
