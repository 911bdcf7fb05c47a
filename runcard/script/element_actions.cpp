/*
 * Implements element actions that find their targets by ID: the data actions through the handler's
 * DataHandler, the display actions through its GraphicElementHandler. Each first sets the prefix
 * its reports carry and checks its parameter count, then evaluates parameters with
 * GetParameterValue; an element that cannot be found is reported.
 */
#include "runcard/script/element_actions.h"

#include "runcard/elements/data_handler.h"
#include "runcard/elements/data_interface.h"
#include "runcard/elements/frame_interface.h"
#include "runcard/elements/graphic_element_handler.h"
#include "runcard/elements/gui_interface.h"
#include "runcard/script/action_handler.h"

void AddData::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("AddData"));
    if (!RequireParameters(2))
        return;
    const wxString id = GetParameterValue(0, handler);
    DataHandler* data = GetDataHandler(handler);
    if (!data) {
        ReportWithPrefix(wxS(" cant get DataHandler."));
        return;
    }
    // Checked once up front only to report; the element is fetched again inside the loop.
    if (!data->FindByID(id)) {
        ReportWithPrefix(wxS(": Element Not Found."));
        return;
    }
    // Parameters from 1 on are added in order, each as its own value; the loop stops once the
    // element is gone.
    for (unsigned i = 1; i < GetParameterCount(); ++i) {
        const wxString value = GetParameterValue(i, handler);
        // Each add may fire the element's triggers, which may close its
        // window; look it up again rather than keep a pointer across.
        DataInterface* element = data->FindByID(id);
        if (!element)
            return;
        element->AddValue(value);
    }
}

void SetData::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("SetData"));
    if (!RequireParameters(2))
        return;
    const wxString id = GetParameterValue(0, handler);
    DataHandler* data = GetDataHandler(handler);
    if (!data)
        return;
    if (!data->FindByID(id)) {
        ReportWithPrefix(wxS(": Element Not Found."));
        return;
    }
    wxString value;
    // Parts are joined with no separator, so "12" and "34" set "1234".
    for (unsigned i = 1; i < GetParameterCount(); ++i)
        value += GetParameterValue(i, handler);
    if (DataInterface* element = data->FindByID(id))
        element->SetValue(value);
}

void ShowElement::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("ShowElement"));
    if (!RequireParameters(2) || !RequireHandler(handler))
        return;
    GraphicElementHandler* elements = GetGraphicElementHandler(handler);
    if (!elements)
        return;
    // Only the exact text "True" shows; "true" or "1" hide.
    const bool show = GetParameterValue(0, handler) == wxS("True");
    // Every ID is handled even when earlier ones are missing.
    for (unsigned i = 1; i < GetParameterCount(); ++i) {
        const wxString id = GetParameterValue(i, handler);
        GUIInterface* element = elements->FindByID(id);
        if (!element) {
            ReportWithPrefix(wxS(": Cant find Element: ") + id);
            continue;
        }
        element->SetElementShown(show);
    }
}

void CloseFrame::Execute(ActionHandler* handler)
{
    SetPrefix(wxS("CloseFrame"));
    if (!RequireParameters(1) || !RequireHandler(handler))
        return;
    GraphicElementHandler* elements = handler->GetGraphicElementHandler();
    if (!elements) {
        ReportWithPrefix(wxS(": GraphicHandler not set."));
        return;
    }
    const wxString id = GetParameterValue(0, handler);
    GUIInterface* element = elements->FindByID(id);
    if (!element) {
        ReportWithPrefix(wxS(": Cant find Element: ") + id);
        return;
    }
    // Only a frame element can be closed; anything else is reported instead.
    if (FrameInterface* frame = dynamic_cast<FrameInterface*>(element))
        frame->DoClose();
    else
        ReportWithPrefix(wxS(": Element ") + id + wxS(" is not a frame."));
}
