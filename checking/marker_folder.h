#pragma once
// The marker folder in the list's folder: it says every file of the list was
// found good, and timer mode passes such folders over.

// The end of a verify run that the user did not cancel, in the list's folder
// (the current folder): the marker is made when every one of the list's
// different names (listNames of them, as the run paired them with files) was
// found good and the settings ask for it. Otherwise an empty marker folder is
// taken away, whatever kept a name from being confirmed: a bad, wrongly sized,
// missing, unreadable or skipped file, one not selected, or a run that
// stopped before it; an error box tells when it cannot be. GUI thread only.
void SettleMarkerFolder(int listNames);
