#pragma once
// The window side around the window-free start-up: the toolkit's message
// boxes as the user interface, and no window left behind when start-up fails.

#include <wx/arrstr.h>
#include <wx/string.h>

#include "levyscope/app/startup_frame.h"

// Runs the start-up (levyscope/app/startup.h) with the toolkit's message
// boxes. When it fails, every top-level window it left (the main window, a
// progress dialog) is destroyed before this answers false.
bool StartLevyscope(const wxArrayString& args, const wxString& settingsPath,
                    const StartupFrameFactory& createFrame);

// Deletes every top-level window without a parent (their child dialogs go
// with them).
void DestroyStartupWindows();
