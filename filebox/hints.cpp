/*
 * Measures a hint's text, breaks it into lines, sizes the window around them and paints body,
 * shadow and text. Building a component registers its window class and makes it the active one;
 * the windows fetch its settings through Look() whenever they measure or draw. Showing sizes the
 * window with HintSize, and painting splits the text again by the same limit, so both must keep
 * the same wrapping rule. The balloon reuses the rectangle's Redraw, which calls the virtual
 * outline and text methods. Y grows upwards here: a rectangle's Top is greater than its Bottom.
 */
#include "filebox/hints.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form_description.h"

#include <algorithm>
#include <cstring>

// Neither pointer owns its component. The constructors set them and the destructors clear them.
TCustomHint* ActiveHint = nullptr;
TBalloonHint* ActiveBalloonHint = nullptr;

namespace {

const ui::ComponentClassRegistration<TCustomHint> kCustomHint("TCustomHint");
const ui::ComponentClassRegistration<TBalloonHint> kBalloonHint("TBalloonHint");

// The settings the hint windows use: the active components', or their
// defaults while none exists (a hint may show after the window that held the
// component is gone).
struct THintLook {
  bool outlined = true;
  ui::TColor outlineColor = 0;
  int shadowSize = 10;
  int shadowStyle = 1;
  ui::TColor shadowColor = 0;
  ui::TColor penColor = ui::HintPenColor();
  ui::TColor color = ui::HintColor();
  int maxWidth = 200;
  int balloonShape = 1;

  // Lines must be narrower than this, not equal to it: with the defaults 200 - 10 = 190, a text
  // 190 wide is already wrapped.
  int Limit() const { return maxWidth - shadowSize; }
};

// Returns a copy, so a caller works with one consistent set of values. A balloon component fills
// both pointers, because its base constructor runs too; only the shape is taken from the balloon
// pointer.
THintLook Look() {
  THintLook look;
  if (ActiveHint != nullptr) {
    look.outlined = ActiveHint->Outlined;
    look.outlineColor = ActiveHint->OutlineColor;
    look.shadowSize = ActiveHint->ShadowSize();
    look.shadowStyle = ActiveHint->ShadowStyle;
    look.shadowColor = ActiveHint->ShadowColor;
    look.penColor = ActiveHint->HintPenColor;
    look.color = ActiveHint->HintColor;
    look.maxWidth = ActiveHint->MaxWidth;
  }
  if (ActiveBalloonHint != nullptr) look.balloonShape = ActiveBalloonHint->BalloonShape;
  return look;
}

// The test for '\0' is needed because strchr also finds the terminator of the list.
bool IsBreakChar(char c) { return c != '\0' && std::strchr(HintBreakChars, c) != nullptr; }

// A line may end after byte i unless that would cut a UTF-8 character.
bool CharacterEnds(const std::string& s, std::size_t i) {
  // Continuation bytes have the form 10xxxxxx. In a two-byte character C3 A9, i = 1 points at A9
  // and gives false, while i = 2 is a valid end.
  return i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}

// A text goes on several lines when it is as wide as the limit or holds a line break.
bool OnSeveralLines(const std::string& text, int width, int limit) {
  // The comparison has to match the one in SplitPiece, which also refuses a width equal to the
  // limit.
  return width >= limit || ui::HintLines(text).size() > 1;
}

// Breaks a text without line breaks into lines narrower than the limit.
void SplitPiece(ui::TCanvas& canvas, int limit, std::string s, std::vector<std::string>& lines, int& width,
                int& height) {
  // Each round takes one line off the front: up to the last fitting break character, else as many
  // whole characters as fit, else a single character. With characters 10 wide and a limit of 60,
  // "one two" gives "one " and then "two". At least one byte goes each round, so the loop ends
  // even when the limit is zero or negative. Width and height are added to, so the caller must set
  // them first.
  while (!s.empty()) {
    std::size_t pos = 0;
    // Takes the first i bytes when they are narrower than the limit.
    const auto fits = [&](std::size_t i) {
      const int w = canvas.TextExtent(s.substr(0, i)).Width;
      if (w >= limit) return false;
      pos = i;
      width = std::max(width, w);
      return true;
    };
    for (std::size_t i = 1; i <= s.size(); ++i) {
      // Only prefixes that end in a break character are measured. The first one too wide ends the
      // search, and pos keeps the last that fitted.
      if (IsBreakChar(s[i - 1]) && !fits(i)) break;
    }
    if (pos == 0) {
      for (std::size_t i = 1; i <= s.size(); ++i) {
        if (CharacterEnds(s, i) && !fits(i)) break;
      }
    }
    if (pos == 0) {
      // One character goes on the line even when it is too wide; the window
      // must still be wide enough for it.
      pos = 1;
      while (!CharacterEnds(s, pos)) ++pos;
      width = std::max(width, canvas.TextExtent(s.substr(0, pos)).Width);
    }
    lines.push_back(s.substr(0, pos));
    s.erase(0, pos);
    height += canvas.FontHeight();
  }
}

}  // namespace

// ---- the components ----

TCustomHint::TCustomHint(ui::TForm& owner, ui::TControl*)
    : ui::TComponent(owner), HintPenColor(ui::HintPenColor()), HintColor(ui::HintColor()), origin_(ui::HintPosition()) {
  // For a balloon this runs before its own constructor body, which then registers the balloon's
  // window class instead. The component built last decides.
  ui::SetHintWindowClass<TCustomHintWindow>();
  ActiveHint = this;
  SetName("CustomHint");
}

TCustomHint::~TCustomHint() {
  // A component built later may have taken the pointer over, and it must stay in use when this one
  // goes.
  if (ActiveHint == this) ActiveHint = nullptr;
}

void TCustomHint::SetShadowSize(int value) {
  if (value >= 0 && value <= 50) shadowSize_ = value;
}

void TCustomHint::SetOrigin(int value) {
  // The position belongs to the whole application; origin_ only remembers what this component set.
  ui::SetHintPosition(value);
  origin_ = value;
}

// True means the name was handled, even where SetShadowSize ignored a value out of range. Names
// not known here go on to the base class.
bool TCustomHint::SetProperty(const std::string& name, const ui::FormValue& value) {
  if (name == "Outlined") {
    Outlined = ui::AsBoolean(value);
  } else if (name == "OutlineColor") {
    OutlineColor = ui::AsInteger(value);
  } else if (name == "ShadowSize") {
    SetShadowSize(ui::AsInteger(value));
  } else if (name == "ShadowStyle") {
    ShadowStyle = ui::AsInteger(value);
  } else if (name == "ShadowColor") {
    ShadowColor = ui::AsInteger(value);
  } else if (name == "HintPenColor") {
    HintPenColor = ui::AsInteger(value);
  } else if (name == "HintColor") {
    HintColor = ui::AsInteger(value);
  } else if (name == "MaxWidth") {
    MaxWidth = ui::AsInteger(value);
  } else if (name == "Origin") {
    SetOrigin(ui::AsInteger(value));
  } else {
    return ui::TComponent::SetProperty(name, value);
  }
  return true;
}

TBalloonHint::TBalloonHint(ui::TForm& owner, ui::TControl* parent) : TCustomHint(owner, parent) {
  // These settings must follow the base constructor, which has just registered the rectangular
  // window and set its own name.
  ui::SetHintWindowClass<TBalloonHintWindow>();
  ActiveBalloonHint = this;
  ui::SetHintPosition(0);  // a balloon is always above the pointer
  SetName("BalloonHint");
}

TBalloonHint::~TBalloonHint() {
  // The base destructor runs next and clears ActiveHint in the same way.
  if (ActiveBalloonHint == this) ActiveBalloonHint = nullptr;
}

bool TBalloonHint::SetProperty(const std::string& name, const ui::FormValue& value) {
  // Caught before the base class sees it, because TCustomHint would accept the name and move the
  // hints.
  if (name == "Origin") return false;  // always above the pointer
  if (name != "BalloonShape") return TCustomHint::SetProperty(name, value);
  BalloonShape = ui::AsInteger(value);
  return true;
}

// ---- the rectangular hint ----

void TCustomHintWindow::SplitHintText(const std::string& text, std::vector<std::string>& lines, int& width,
                                      int& height) {
  const int limit = Look().Limit();
  ui::TCanvas& canvas = Canvas();
  width = 0;
  height = 0;
  // A line break in the text ends a line where it stands; what lies between
  // two breaks stays whole where it fits, as a text that fits does.
  const std::vector<std::string> pieces = ui::HintLines(text);
  for (const std::string& piece : pieces) {
    const int pieceWidth = canvas.TextExtent(piece).Width;
    // A text of one piece goes to SplitPiece without this test, since the callers split it only
    // when it is too wide.
    if (pieces.size() > 1 && pieceWidth < limit) {
      lines.push_back(piece);
      width = std::max(width, pieceWidth);
      height += canvas.FontHeight();
    } else {
      SplitPiece(canvas, limit, piece, lines, width, height);
    }
  }
}

// With the default shadow of 10, a text 100 wide and 16 high needs a window of 126 by 36. Redraw
// takes its margins from this extra room, so the two must change together.
ui::TSize TCustomHintWindow::HintSize(const std::string& text) {
  const THintLook look = Look();
  ui::TSize size = Canvas().TextExtent(text);
  if (OnSeveralLines(text, size.Width, look.Limit())) {
    std::vector<std::string> lines;
    SplitHintText(text, lines, size.Width, size.Height);
  }
  return {size.Width + look.shadowSize + 16, size.Height + look.shadowSize + 10};
}

void TCustomHintWindow::ShowHintWindow(const ui::TRect& rect, const std::string& text) {
  const ui::TSize size = HintSize(text);
  // At position 0 the window's lower edge is level with the pointer; otherwise its upper edge lies
  // 15 below it. Only the left edge of rect is used.
  const int bottom = ui::HintPosition() == 0 ? Pointer().Y : Pointer().Y - 15 - size.Height;
  THintWindow::ShowHintWindow({rect.Left, bottom, rect.Left + size.Width, bottom + size.Height}, text);
}

ui::TPath TCustomHintWindow::DrawHintShape(const ui::TRect& r) {
  const ui::TPoint corners[] = {
      {r.Left, r.Bottom}, {r.Right, r.Bottom}, {r.Right, r.Top}, {r.Left, r.Top}, {r.Left, r.Bottom}};
  return ui::TPath::Polyline(corners);
}

void TCustomHintWindow::Redraw(ui::TCanvas& canvas, const ui::TRect& rect) {
  const THintLook look = Look();
  const int ss = look.shadowSize;
  const ui::TRect client = canvas.ClientRect();
  canvas.SetColor(look.color);
  canvas.SetLineWidth(1);
  canvas.SetPattern(ui::TPattern::Solid);
  canvas.ClipToRect(rect);

  // Body and shadow have the same size, the shadow moved right and down by ss. In a client area of
  // 126 by 36 with ss = 10, the body spans 0 to 112 across and 10 to 32 up, the shadow 10 to 122
  // and 0 to 22.
  const ui::TRect body{client.Left, client.Bottom + ss, client.Right - (ss + 4), client.Top - 4};
  canvas.FillPath(DrawHintShape(body));
  if (look.outlined) {
    canvas.SetColor(look.outlineColor);
    canvas.DrawPath(DrawHintShape(body));
  }
  if (ss > 0) {
    canvas.SetColor(look.shadowColor);
    // The shadow shows only outside the body.
    canvas.ExcludeClipPath(DrawHintShape(body));
    // Style 1 replaces the shadow colour set above with 0, so ShadowColor counts only for the
    // other styles.
    if (look.shadowStyle == 1) {
      canvas.SetMix(ui::TMix::Or);
      canvas.SetPattern(ui::TPattern::Halftone);
      canvas.SetColor(0);
      canvas.SetBackColor(0);
    }
    const ui::TRect shadow{client.Left + ss, client.Bottom, client.Right - 4, client.Top - (ss + 4)};
    canvas.FillPath(DrawHintShape(shadow));
  }
  // The text lies within the body, which is still cut out of the clip region, so the clip and the
  // shadow's mix and pattern must be reset before it is drawn.
  canvas.SetMix(ui::TMix::Overpaint);
  canvas.SetPattern(ui::TPattern::Solid);
  canvas.RemoveClip();

  canvas.SetColor(look.penColor);
  DrawHintText(Text(), {client.Left, client.Bottom + ss, client.Right - (ss + 3), client.Top});
}

void TCustomHintWindow::DrawHintText(const std::string& text, ui::TRect r) {
  ui::TCanvas& canvas = Canvas();
  canvas.ClipToRect(r);
  ui::TSize size = canvas.TextExtent(text);
  canvas.SetTextTransparent(true);
  // Centres the text, but never starts left of the rectangle, so a text that is too wide loses its
  // end and not its beginning.
  const auto left = [&r](int width) { return std::max(r.Left, r.Left + (r.Right - r.Left - width) / 2); };
  if (!OnSeveralLines(text, size.Width, Look().Limit())) {
    canvas.TextOut(left(size.Width), std::max(r.Bottom, r.Bottom + (r.Top - r.Bottom - size.Height) / 2), text);
  } else {
    std::vector<std::string> lines;
    SplitHintText(text, lines, size.Width, size.Height);
    const int x = left(size.Width);
    // Centres the block of lines and starts with the top one. In a rectangle 100 high, three lines
    // of 16 make 48, so y runs 58, 42, 26. All lines share the x of the widest one.
    int y = r.Top - canvas.FontHeight() - (r.Top - r.Bottom - size.Height) / 2;
    for (const std::string& line : lines) {
      canvas.TextOut(x, y, line);
      y -= canvas.FontHeight();
    }
  }
  canvas.SetTextTransparent(false);
  canvas.RemoveClip();
}

// ---- the balloon ----

void TBalloonHintWindow::ShowHintWindow(const ui::TRect& rect, const std::string& text) {
  const ui::TSize size = HintSize(text);
  // The 15 added to the height below is the same 15 by which DrawHintShape and DrawHintText lift
  // the body and the text; change them together.
  const int bottom = ui::HintPosition() == 0 ? Pointer().Y : Pointer().Y - 15 - size.Height;
  // The tail adds its room below the body.
  THintWindow::ShowHintWindow({rect.Left, bottom, rect.Left + size.Width + 8, bottom + size.Height + 15}, text);
}

// Runs from the tail's tip along the lower edge, up the right side, back along the top and down
// the left side to the tip. The body starts 15 above r's bottom and 5 in from its left. Redraw
// uses it for the shadow as well, which therefore has a tail too.
ui::TPath TBalloonHintWindow::DrawHintShape(const ui::TRect& r) {
  const int l = r.Left;
  const int b = r.Bottom;
  ui::TPath path;
  path.MoveTo({l, b});  // the tail's tip
  path.LineTo({l + 20, b + 15});
  if (Look().balloonShape != 0) {
    path.LineTo({r.Right - 8, b + 15});
    path.Arc({r.Right - 8, b + 23}, 8, 270, 90);
    path.LineTo({r.Right, r.Top - 8});
    path.Arc({r.Right - 8, r.Top - 8}, 8, 0, 90);
    path.LineTo({l + 13, r.Top});
    path.Arc({l + 13, r.Top - 8}, 8, 90, 90);
    path.LineTo({l + 5, b + 23});
    // Stopping at 250 degrees instead of 270 leaves the arc near l + 10, b + 15, where the next
    // line joins the tail.
    path.Arc({l + 13, b + 23}, 8, 180, 70);  // ends next to where the tail begins
  } else {
    path.LineTo({r.Right, b + 15});
    path.LineTo({r.Right, r.Top});
    path.LineTo({l + 5, r.Top});
    path.LineTo({l + 5, b + 15});
  }
  path.LineTo({l + 10, b + 15});
  path.LineTo({l, b});
  return path;
}

void TBalloonHintWindow::DrawHintText(const std::string& text, ui::TRect rect) {
  // Moves the text off the tail and the body's left inset; rect is a copy, so the caller's
  // rectangle stays the same.
  rect.Left += 4;
  rect.Bottom += 15;
  TCustomHintWindow::DrawHintText(text, rect);
}
