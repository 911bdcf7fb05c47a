#pragma once
// Helpers for tests that run real toolkit windows under Xvfb (see
// gui_main.cpp for the main that starts the toolkit).

#include <functional>
#include <memory>
#include <wx/event.h>
#include <wx/string.h>

class wxDialog;
class wxWindow;

namespace guitest {

// Handles every pending event, idle processing and deferred deletions.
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

// The test main cancels every modal dialog that no test expects. A test that
// must see a dialog end its own modal run (its buttons and close box call
// EndModal) lets that dialog's ShowModal really run while this object lives;
// the test ends the run from inside, for example through CallAfter. A
// watchdog ends a run still going when the time is up and fails the test, so
// a dialog that never ends its modal run cannot hang the program.
class RealModalRun {
public:
    explicit RealModalRun(wxDialog* dialog, int timeoutMilliseconds = 5000);
    ~RealModalRun();
    RealModalRun(const RealModalRun&) = delete;
    RealModalRun& operator=(const RealModalRun&) = delete;

    // Whether the watchdog had to end the run.
    bool TimedOut() const;

private:
    struct Watchdog;
    std::unique_ptr<Watchdog> watchdog_;
};

} // namespace guitest
