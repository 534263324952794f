#pragma once
// The check-box pictures linked into the program, 15 x 15 each: the greyed
// third state, a box without a tick and a box with a tick. Registered at
// start-up for descriptions that name them; no window of the program uses them.

#include <string>

// The table as it is linked in.
const std::string& CheckBitmapTable();
void CheckBitmapUnitInit();
