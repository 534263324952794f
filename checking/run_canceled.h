#pragma once
// What the user is told when a run stops before its last file, by the CRC-32
// and the MD5 run alike. Any thread: the box is shown on the GUI thread.

#include "platform/ui/modal.h"

inline void ShowOperationCanceled() { ui::MessageBox("Operation canceled", ui::BoxKind::Information, ui::mbOK); }
