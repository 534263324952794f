#pragma once
// The button pictures linked into the program: arrow down, arrow up, delete
// and new, each a 40 x 20 picture of two 20 x 20 glyphs side by side, the
// normal one and its greyed one. Registered at start-up for descriptions that
// name them; no window of the program uses them.

#include <string>
#include <vector>

// The table as it is linked in.
const std::string& ButtonBitmapTable();
void ButtonBitmapUnitInit();

// A 16-colour OS/2 bitmap drawn as rows of characters, one a pixel, the top
// row first: '.' silver (the background), '#' black, 'g' grey, 'w' white,
// 'r' red, 'B' blue, 'y' yellow. With greyed, the greyed glyph follows on
// the right: the shape in grey with a white edge below and right of it.
std::string BitmapFromArt(const std::vector<std::string>& rows, bool greyed);
