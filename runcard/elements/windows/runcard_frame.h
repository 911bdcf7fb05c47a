#pragma once
// The toolkit frame behind every frame of a script. Closing it, by the user
// or by the "CloseFrame" action, first fires its "FrameCloses" trigger and
// then destroys it with its child windows; a close is never vetoed. A frame
// that is already closing does not fire or close again, so a "CloseFrame" of
// itself inside its own "FrameCloses" trigger is harmless.
//
// Only shown frames keep the program running: a script's other frames stay
// hidden until an action shows them, and a program whose last visible frame
// has closed would otherwise go on invisibly, with nothing left to close.
// When the toolkit then closes the remaining frames, a frame whose parent
// window is already being destroyed neither fires nor destroys itself: it
// goes with its parent (destroying it there and then would pull it from
// under the toolkit's close).

#include "runcard/elements/frame_interface.h"
#include "runcard/elements/trigger_interface.h"

#include <wx/frame.h>

class wxStatusBar;

class RuncardFrame : public wxFrame, public TriggerInterface, public FrameInterface {
public:
    // Creates the frame with the window name "frame", then InitFrame. The
    // trigger handler is null and the element ID empty until the element
    // that owns the frame sets them.
    RuncardFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxDEFAULT_FRAME_STYLE);

    // A status bar (one field, size grip, window id 1002), no icon, centred
    // on the screen.
    void InitFrame();

    // The close-window event, whatever may veto it.
    void OnClose(wxCloseEvent& event);
    // The same without an event: fires "FrameCloses", then destroys the
    // frame (deferred, as the toolkit does for top-level windows).
    void DoClose() override;

    const wxString& GetFrameID() const { return m_id; }
    void SetFrameID(const wxString& id) { m_id = id; }
    bool IsClosing() const { return m_closing; }

    bool ShouldPreventAppExit() const override { return IsShown(); }

    // The toolkit fits a frame's only child to its client area. Under a
    // window manager wxGTK lays a new frame out once at a placeholder size
    // of 2 x 1 pixels while it waits for the manager's answer, and GTK
    // complains of a control squeezed into that; the child keeps its size
    // until the frame has a real one.
    bool Layout() override;

protected:
    wxStatusBar* m_statusBar = nullptr;
    wxString m_id;

private:
    bool m_closing = false;

    wxDECLARE_EVENT_TABLE();
};
