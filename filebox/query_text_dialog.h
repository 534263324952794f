#pragma once
// A one-line text question in a small dialog built in code. Like every
// window, it belongs to the GUI thread.

#include <string>

// Shows the dialog with the prompt and value in its edit. On OK, value takes
// the typed text and the answer is true; otherwise value stays as it was.
bool QueryTextDialog(const std::string& caption, const std::string& prompt, std::string& value);
