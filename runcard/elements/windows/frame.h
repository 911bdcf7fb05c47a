#pragma once
// A script's "Frame": a top-level window with a caption, system menu, close
// and minimise boxes (no resize border, no maximise box), titled with its
// ID until a "Label" gives it a title. Closing it fires its "FrameCloses"
// trigger (see RuncardFrame). It may hold child windows.

#include "runcard/elements/gui_interface.h"
#include "runcard/elements/windows/runcard_frame.h"

class Frame : public GUIInterface, public RuncardFrame {
public:
    // A parent only makes the frame belong to that window's top-level
    // window; the frame stays a top-level window of its own.
    Frame(wxWindow* parent, const wxString& id);
    ~Frame() override;

    bool SetParentWindow(wxWindow* parent) override;
    // Positions are on the screen.
    void SetX(int x) override;
    wxString GetID() const override;
    void SetID(const wxString& id) override;
    void SetY(int y) override;
    wxWindow* GetParentWindow() const override;
    void SetHeight(int height) override;
    void SetWidth(int width) override;
    // The title.
    void SetElementLabel(const wxString& label) override;
    void SetToolTip(const wxString& tip) override;
    // A frame takes no validator.
    void SetElementValidator(const wxValidator& validator) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    void SetElementForegroundColour(const wxColour& colour) override;
    // The frame's icon, from a Windows icon (.ico) file; a file that cannot
    // be read as one changes nothing.
    void SetImage(const wxString& fileName) override;
    bool IsElementShown() const override;
    void SetElementShown(bool show) override;
};
