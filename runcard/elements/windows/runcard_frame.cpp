/*
 * Implements the toolkit frame behind script frames. Construction adds a status bar and centres
 * the frame, and Layout skips the placeholder size. The close event and the CloseFrame action both
 * end in DoClose, which fires the trigger at most once and then destroys the frame.
 */
#include "runcard/elements/windows/runcard_frame.h"

#include "runcard/script/trigger_handler.h"

#include <wx/icon.h>
#include <wx/statusbr.h>

wxBEGIN_EVENT_TABLE(RuncardFrame, wxFrame)
    EVT_CLOSE(RuncardFrame::OnClose)
wxEND_EVENT_TABLE()

RuncardFrame::RuncardFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, wxS("frame"))
{
    InitFrame();
}

void RuncardFrame::InitFrame()
{
    m_statusBar = new wxStatusBar(this, 1002, wxSTB_SIZEGRIP, wxS("statusBar"));
    SetStatusBar(m_statusBar);
    SetIcon(wxNullIcon);
    Centre(wxBOTH);
}

bool RuncardFrame::Layout()
{
    const wxSize client = GetClientSize();
    if (client.x <= 2 && client.y <= 1)
        return false;
    return wxFrame::Layout();
}

void RuncardFrame::OnClose(wxCloseEvent&)
{
    DoClose();
}

void RuncardFrame::DoClose()
{
    if (m_closing)
        return;
    m_closing = true;
    // The flag is already set when this early return is taken, so a later close request on this
    // frame also does nothing.
    if (GetParent() && GetParent()->IsBeingDeleted())
        return;
    if (m_triggerHandler)
        m_triggerHandler->Fire(m_id, FRAME_CLOSES);
    Destroy();
}
