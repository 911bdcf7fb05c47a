#pragma once
// A script's "Frame": a top-level window with a caption, system menu, close
// and minimise boxes (no resize border, no maximise box), titled with its
// ID until a "Label" gives it a title. Closing it fires its "FrameCloses"
// trigger (see RuncardFrame). It may hold child windows. Its position is on
// the screen.

#include "runcard/elements/windows/runcard_frame.h"
#include "runcard/elements/windows/window_element.h"

class Frame : public WindowElement<RuncardFrame> {
public:
    // A parent only makes the frame belong to that window's top-level
    // window; the frame stays a top-level window of its own.
    Frame(wxWindow* parent, const wxString& id);
    ~Frame() override;

    // The frame's own ID, the one its close trigger fires under, stands
    // for the element's.
    wxString GetID() const override;
    void SetID(const wxString& id) override;
    // The title.
    void SetElementLabel(const wxString& label) override;
    // A frame takes no validator.
    void SetElementValidator(const wxValidator& validator) override;
    // The frame's icon, from a Windows icon (.ico) file; a file that cannot
    // be read as one changes nothing.
    void SetImage(const wxString& fileName) override;
};
