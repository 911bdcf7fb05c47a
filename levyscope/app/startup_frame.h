#pragma once
// What start-up needs of the main window, without naming a window class:
// the window side (gui/main_frame_hook.h) wraps the real main window in it,
// tests put a recording one in its place.

#include <functional>
#include <memory>
#include <wx/string.h>

// The values start-up hands to the main window's constructor; the window's
// id, title, position, size and style are fixed (gui/main_frame_hook.h).
struct MainFrameOptions {
    wxString remoteUser;           // the program's name in the edit lock
    bool editAllowed = false;      // switch -edit: "Edit Mode" may be used
    bool localFiles = false;       // data from the local data files
    bool mercenarySystem = false;  // the mercenary system is on
};

class StartupFrame {
public:
    virtual ~StartupFrame() = default;

    // Builds the controls and loads all data; false after the window has
    // shown its own message, and it must then have closed any progress
    // display it opened.
    virtual bool CreateControlsAndLoad() = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    // Writes every faction's units and all other data to the local files.
    virtual void SaveAllData() = 0;
    virtual void SetHighlight(int red, int green, int blue, double transparency) = 0;
    // Makes the window the application's top window and shows it.
    virtual void ShowAsTopWindow() = 0;
    // Start-up failed after the window was made: destroy it now.
    virtual void Discard() = 0;
};

// Makes the main window (not yet built or shown); nullptr when it cannot.
using StartupFrameFactory =
    std::function<std::unique_ptr<StartupFrame>(const MainFrameOptions& options)>;
