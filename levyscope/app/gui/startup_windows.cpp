#include "levyscope/app/gui/startup_windows.h"

#include <vector>
#include <wx/toplevel.h>

#include "levyscope/app/gui/main_frame_hook.h"
#include "levyscope/app/startup.h"
#include "levyscope/ui/wx_user_interface.h"

void DestroyWindowNow(wxWindow* window)
{
    if (!window)
        return;
    window->Hide();
    delete window;
}

void DestroyStartupWindows()
{
    std::vector<wxWindow*> windows;
    for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node;
         node = node->GetNext()) {
        if (!node->GetData()->GetParent())
            windows.push_back(node->GetData());
    }
    for (wxWindow* window : windows)
        DestroyWindowNow(window);
}

bool StartLevyscope(const wxArrayString& args, const wxString& settingsPath,
                    const StartupFrameFactory& createFrame)
{
    // The model's messages and progress go through the toolkit's dialogs for
    // the rest of the run.
    static WxUserInterface ui;
    SetCurrentUi(&ui);
    if (RunStartup(args, settingsPath, createFrame))
        return true;
    // A failed start-up never shows a window; what a failed load left open
    // (an application-modal progress dialog would keep the rest disabled)
    // goes now.
    DestroyStartupWindows();
    return false;
}
