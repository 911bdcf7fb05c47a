/*
 * Paints the about picture and runs the dialog that holds it. The panel loads the bitmap once at
 * construction, and each paint event draws it through Draw. The dialog builds the panel at a fixed
 * size and hides itself on close instead of being destroyed, so the main window can show it again.
 */
#include "levyscope/ui/about_dialog.h"

#include <wx/dcclient.h>
#include <wx/log.h>

#include "levyscope/ui/dialog_support.h"
#include "levyscope/ui/dialog_icons.h"

wxBEGIN_EVENT_TABLE(AboutPanel, wxPanel)
    EVT_PAINT(AboutPanel::OnPaint)
wxEND_EVENT_TABLE()

AboutPanel::AboutPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    // The picture is decoration: without it the dialog still opens, and the
    // program does not complain about a file the deployment left out.
    wxLogNull quiet;
    // The path is relative to the working folder at construction time; a failed load leaves
    // picture_ invalid, which Draw checks before drawing.
    picture_.LoadFile(wxS("about.bmp"), wxBITMAP_TYPE_BMP);
}

AboutPanel::~AboutPanel() = default;

void AboutPanel::Draw(wxDC& dc) const
{
    if (picture_.IsOk())
        dc.DrawBitmap(picture_, 0, 0, false);
}

void AboutPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

wxBEGIN_EVENT_TABLE(AboutDialog, wxDialog)
    EVT_CLOSE(AboutDialog::OnClose)
wxEND_EVENT_TABLE()

AboutDialog::AboutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    panel_ = new AboutPanel(this, ID_PANEL, wxPoint(0, 0), wxSize(381, 167), wxTAB_TRAVERSAL, wxS("panel"));
    SetTitle(wxS("About"));
    SetIcon(AboutIcon());
    SetSize(8, 8, 389, 434);
    Centre(wxBOTH);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::OnClose(wxCloseEvent&)
{
    HideReusableDialog(*this);
}
