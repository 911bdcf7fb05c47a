#pragma once
// Helpers for tests that run real toolkit windows under Xvfb (see
// gui_main.cpp for the main that starts the toolkit).

#include <functional>
#include <wx/event.h>
#include <wx/string.h>

class wxTopLevelWindow;
class wxWindow;

namespace guitest {

// Handles every pending event, idle processing and deferred deletions,
// after a round trip to the display (so what the display has to say about
// the requests made so far, such as a shown window's map notice, is handled
// too).
void PumpEvents();

// Keeps handling events for the given time (timers fire meanwhile).
void PumpFor(int milliseconds);

// Pumps until the condition holds or the time is up; answers the condition.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMilliseconds = 5000);

// Sends a command event of the given type from the window, as the toolkit
// would when the user works the control, and pumps.
void SendCommand(wxWindow* window, wxEventType type, int intValue = 0,
                 const wxString& text = wxString());

// Destroys every top-level window that is still there and pumps.
void DestroyTopLevelWindows();

// The top-level window whose GTK window the given one is transient for (the
// window the window manager keeps it above and minimises it with), as GTK
// itself holds it; none when it is transient for no window.
wxWindow* TransientParent(const wxTopLevelWindow& window);

// While an object of this class lives, a modal dialog that no wxTEST_DIALOG
// answers runs its real modal loop instead of being cancelled, for tests of
// how a dialog ends its own modal run. The test must end the run itself (for
// example from a CallAfter) and should arm a timer that ends it on failure.
class RealModalRuns {
public:
    RealModalRuns();
    ~RealModalRuns();
    RealModalRuns(const RealModalRuns&) = delete;
    RealModalRuns& operator=(const RealModalRuns&) = delete;
};

} // namespace guitest
