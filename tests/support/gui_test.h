#pragma once
// Helpers for tests that run real toolkit windows under Xvfb (see
// gui_main.cpp for the main that starts the toolkit).

#include <functional>
#include <wx/event.h>
#include <wx/string.h>

class wxWindow;

namespace guitest {

// Handles every pending event, idle processing and deferred deletions.
void PumpEvents();

// Keeps handling events for the given time (timers fire meanwhile).
void PumpFor(int milliseconds);

// Pumps until the condition holds or the time is up; answers the condition.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMilliseconds = 5000);

// Pumps until the window system has really mapped the window (shown it on
// the screen), after Show. On a busy display the map notice can come late;
// a window hidden before it arrives is marked shown again by the toolkit
// when it does, and a scrolled window has no size to scroll in until then.
bool WaitUntilMapped(wxWindow& window, int timeoutMilliseconds = 20000);

// Sends a command event of the given type from the window, as the toolkit
// would when the user works the control, and pumps.
void SendCommand(wxWindow* window, wxEventType type, int intValue = 0,
                 const wxString& text = wxString());

// Destroys every top-level window that is still there and pumps.
void DestroyTopLevelWindows();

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
