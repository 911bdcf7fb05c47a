#pragma once
// The whole start-up of Levyscope, window-free: command line, settings,
// mode, connection and REDIRECT chain, write-back, then the main window made
// by the given factory, loaded, configured and shown. The application
// object's OnInit answers what this answers.

#include <wx/arrstr.h>
#include <wx/string.h>

#include "levyscope/app/startup_frame.h"

// args[0] is the program's name. False ends the program without a window:
// the messages have been shown, and a main window that was made has been
// discarded. The settings file is saved on every path once values were
// written to it (database mode), and never touched in local mode.
bool RunStartup(const wxArrayString& args, const wxString& settingsPath,
                const StartupFrameFactory& createFrame);
