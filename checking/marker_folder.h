#pragma once
// The marker folder in the list's folder: it says every file of the list was
// found good, and timer mode passes such folders over.

// The end of a verify run that was not cancelled, in the list's folder (the
// current folder): the marker is made when every one of the list's different
// names (listNames of them, as the run paired them with files) was found
// good and the settings ask for it, and an empty marker folder is taken away
// when the run found a bad, wrongly sized or missing file. GUI thread only.
void SettleMarkerFolder(int listNames);
