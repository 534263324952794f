/*
 * Checks two linked-in picture tables and the explorer button that changes its look under the
 * pointer. The table tests decode the raw bytes, read header fields at fixed offsets, and then
 * load pictures by name. The button tests put a fake pointer state in place, send mouse events and
 * timer ticks by hand, and judge the result by the button's flags and by pixels grabbed from its
 * widget.
 */
#include "filebox/button_bitmaps.h"
#include "filebox/check_bitmaps.h"
#include "filebox/explorer_button.h"

#include "platform/ui/class_registry.h"
#include "platform/ui/form.h"
#include "platform/ui/form_description.h"
#include "platform/ui/pictures.h"
#include "platform/ui/pointer.h"
#include "support/program_fixture.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Reads four bytes, lowest first, by shifting them in from the highest down: 1A 00 00 00 gives 26.
// The cast keeps bytes from 0x80 up from being sign-extended. The index is not checked, so callers
// must know the string is long enough.
std::uint32_t U32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}
int U16(const std::string& s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}

// ---- the linked-in tables ----

TEST(LinkedBitmapTables, HoldTheirPicturesAs16ColourOs2Bitmaps) {
  struct Case {
    const std::string& table;
    std::vector<std::string> names;
    int width, height;
    // Pixel data offset plus rows padded to four bytes. 40 pixels at 4 bits take 20 bytes, so 74 +
    // 20 * 20 = 474; 15 pixels take 7.5, padded to 8, so 74 + 8 * 15 = 194.
    std::size_t bytes;
  };
  const Case cases[] = {
      {ButtonBitmapTable(), {"BTN_ARROWDOWN", "BTN_ARROWUP", "BTN_DELETE", "BTN_NEW"}, 40, 20, 474},
      {CheckBitmapTable(), {"CHK_GRAYED", "CHK_UNCHECKED", "CHK_CHECKED"}, 15, 15, 194},
  };
  for (const Case& c : cases) {
    std::vector<ui::LinkedPicture> pictures;
    ASSERT_TRUE(ui::DecodePictureTable(c.table, pictures));
    ASSERT_EQ(pictures.size(), c.names.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const std::string& file = pictures[i].data;
      EXPECT_EQ(pictures[i].name, c.names[i]);
      // Fatal, since the reads below use fixed offsets into this string.
      ASSERT_EQ(file.size(), c.bytes) << c.names[i];
      EXPECT_EQ(file.substr(0, 2), "BM");
      EXPECT_EQ(U32(file, 2), 26u);                                          // header size
      EXPECT_EQ(U16(file, 6), c.width / 2);                                  // hotspot: the centre
      EXPECT_EQ(U16(file, 8), c.height / 2);
      // 14 bytes of file header, 12 of information header and 16 palette entries of 3 bytes each:
      // 14 + 12 + 48 = 74.
      EXPECT_EQ(U32(file, 10), 74u);                                         // pixel data
      EXPECT_EQ(U32(file, 14), 12u);                                         // information header
      EXPECT_EQ(U16(file, 18), c.width);
      EXPECT_EQ(U16(file, 20), c.height);
      EXPECT_EQ(U16(file, 24), 4);                                           // bits a pixel
    }
  }
}

// Registered when the program starts.
TEST(LinkedBitmapTables, AreRegisteredAndLookedUpByNameWithoutCase) {
  ui::TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromResourceName("btn_delete"));
  EXPECT_EQ(bitmap.Width(), 40);
  EXPECT_EQ(bitmap.Height(), 20);
  // The red cross, and its greyed twin on the right.
  EXPECT_EQ(bitmap.Image().pixel(9, 9), QColor(0xFF, 0, 0).rgb());
  // The same spot as above, moved right by half the width: 9 + 20 = 29.
  EXPECT_EQ(bitmap.Image().pixel(29, 9), QColor(0x80, 0x80, 0x80).rgb());
  EXPECT_EQ(bitmap.Image().pixel(0, 0), QColor(0xC0, 0xC0, 0xC0).rgb());
  ASSERT_TRUE(bitmap.LoadFromResourceName("Chk_Checked"));
  EXPECT_EQ(bitmap.Width(), 15);
  EXPECT_EQ(bitmap.Image().pixel(5, 9), QColor(0, 0, 0).rgb());  // the tick
  ASSERT_TRUE(bitmap.LoadFromResourceName("CHK_UNCHECKED"));
  // The pixel that was black with the tick is white here, so the two pictures really differ.
  EXPECT_EQ(bitmap.Image().pixel(5, 9), QColor(0xFF, 0xFF, 0xFF).rgb());
}

// ---- the explorer button ----

class FixedPointer final : public ui::PointerState {
 public:
  // Installs itself by raw pointer and takes itself out again on destruction, so no dangling
  // pointer stays behind. Only one may live at a time, as the end of a second would also remove
  // the first.
  FixedPointer() { ui::SetPointerState(this); }
  ~FixedPointer() override { ui::SetPointerState(nullptr); }
  bool ApplicationActive() override { return active; }
  bool Over(const ui::TControl&) override { return over; }
  bool active = true;
  bool over = true;
};

// One flat colour per picture lets a single pixel tell which one is drawn. Centred in a 40 by 40
// button, 8 by 8 pixels cover 16 to 23, which includes the sampled point 20, 20.
ui::TBitmap Solid(QColor colour) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  ui::TBitmap bitmap;
  bitmap.SetImage(image);
  return bitmap;
}

// The form colour 65280 is 0x00FF00, a green that none of the test pictures uses, so a hidden
// frame can be told by its pixel. The description gives the button no size, which leaves its
// default size to be tested.
class ButtonForm : public ui::TForm {
 public:
  ButtonForm() : TForm("ButtonForm") {
    Field("ExplorerButton1", Button);
    LoadFromText(
        "object ButtonForm: TForm\n  ClientWidth = 100\n  ClientHeight = 100\n  Color = 65280\n"
        "  object ExplorerButton1: TExplorerButton\n    Left = 10\n    Bottom = 10\n  end\nend\n",
        "ButtonForm.frm");
  }
  TExplorerButton* Button = nullptr;
};

class ExplorerButton : public ProgramTest {
 protected:
  ExplorerButton() {
    b.SetGlyph(plain);
  }
  // The colour of the button's lower-left corner pixel and of its middle.
  int Corner() { return Pixel(0, 39); }
  int Middle() { return Pixel(20, 20); }
  // Here y counts from the top, as in QImage, so row 39 is the lowest of a button 40 high. The
  // mask drops the alpha byte.
  int Pixel(int x, int y) {
    form.Show();
    return static_cast<int>(b.Widget()->grab().toImage().pixel(x, y) & 0xFFFFFF);
  }

  // Declared before the form so that the fake is installed before the button exists and removed
  // only after it is gone. The reference below likewise needs the form to be built first.
  FixedPointer pointer;
  ButtonForm form;
  TExplorerButton& b = *form.Button;
  const ui::TBitmap plain = Solid(Qt::blue);
  const ui::TBitmap up = Solid(Qt::yellow);
  const ui::TBitmap down = Solid(Qt::red);
};

TEST_F(ExplorerButton, StartsFlatAt40By40WithAHoverTimerOf50Ms) {
  EXPECT_NE(ui::FindComponentClass("TExplorerButton"), nullptr);
  EXPECT_EQ(b.Width(), 40);
  EXPECT_EQ(b.Height(), 40);
  EXPECT_EQ(b.Caption(), "");
  EXPECT_TRUE(b.Flat());
  EXPECT_TRUE(b.GlyphUp().Empty());
  EXPECT_TRUE(b.GlyphDown().Empty());
  EXPECT_EQ(b.HoverTimer().Interval(), 50);
  EXPECT_FALSE(b.HoverTimer().Running());
  EXPECT_FALSE(b.Framed());
  EXPECT_EQ(Corner(), 0x00FF00);  // the frame hidden in the parent's colour
  EXPECT_EQ(Middle(), 0x0000FF);
}

TEST_F(ExplorerButton, ShowsItsFrameAndPicturesWhilePointedAtOrPressed) {
  b.SetGlyphUp(&up);
  b.SetGlyphDown(&down);
  b.MouseMove(5, 5);
  EXPECT_TRUE(b.Hovering());
  EXPECT_TRUE(b.HoverTimer().Running());
  EXPECT_NE(Corner(), 0x00FF00);
  EXPECT_EQ(Middle(), 0xFFFF00);
  b.MouseDown(ui::TMouseButton::Left, 5, 5);
  EXPECT_TRUE(b.Held());
  EXPECT_EQ(Middle(), 0xFF0000);
  b.MouseUp(ui::TMouseButton::Left, 5, 5);
  EXPECT_FALSE(b.Held());
  EXPECT_EQ(Middle(), 0xFFFF00);
  // The pointer left: the next tick makes it flat and stops the timer.
  pointer.over = false;
  // Called directly, so the test need not wait 50 ms for the real timer.
  b.HoverTimerTick(nullptr);
  EXPECT_FALSE(b.Hovering());
  EXPECT_FALSE(b.HoverTimer().Running());
  EXPECT_EQ(Corner(), 0x00FF00);
  EXPECT_EQ(Middle(), 0x0000FF);
}

TEST_F(ExplorerButton, StatesTable) {
  const ui::TBitmap empty;
  struct Case {
    const char* what;
    bool active, enabled;
    const ui::TBitmap* glyphUp;
    bool framed;
    QRgb middle;
  };
  const Case cases[] = {
      {"pointed at", true, true, &up, true, 0xFFFF00},
      {"an empty GlyphUp shows the Glyph", true, true, &empty, true, 0x0000FF},
      {"disabled stays flat", true, false, &up, false, 0x0000FF},
      {"inactive application", false, true, &up, false, 0x0000FF},
  };
  for (const Case& c : cases) {
    // A new form for each case keeps the hover state of one from reaching the next; the fake
    // pointer is shared, so its active flag is set each time.
    ButtonForm f;
    TExplorerButton& e = *f.Button;
    e.SetGlyph(plain);
    e.SetGlyphUp(c.glyphUp);
    e.SetEnabled(c.enabled);
    pointer.active = c.active;
    e.MouseMove(5, 5);
    EXPECT_EQ(e.Framed(), c.framed) << c.what;
    f.Show();
    const QImage image = e.Widget()->grab().toImage();
    EXPECT_EQ(image.pixel(20, 20) & 0xFFFFFF, c.middle) << c.what;
    // Both sides are truth values: the corner must show the form's green exactly when no frame is
    // expected.
    EXPECT_EQ((image.pixel(0, 39) & 0xFFFFFF) == 0x00FF00, !c.framed) << c.what;
  }
}

TEST_F(ExplorerButton, WhileHeldItStaysFramedEvenWithThePointerElsewhere) {
  b.MouseMove(5, 5);
  b.MouseDown(ui::TMouseButton::Left, 5, 5);
  pointer.over = false;
  b.MouseMove(60, 60);  // dragged off the button
  // The pointer is reported elsewhere, yet the held button keeps its frame. The timer has to go on
  // running too, because it is a later tick that removes the frame after the release.
  b.HoverTimerTick(nullptr);
  EXPECT_TRUE(b.Framed());
  EXPECT_TRUE(b.HoverTimer().Running());
  b.MouseUp(ui::TMouseButton::Left, 60, 60);
  EXPECT_TRUE(b.Framed());  // until the next tick
  b.HoverTimerTick(nullptr);
  EXPECT_FALSE(b.Framed());
}

}  // namespace
