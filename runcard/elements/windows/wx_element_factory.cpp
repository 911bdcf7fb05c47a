/*
 * Builds a script's elements for the parser one at a time. CreateElement makes the control under a
 * parent found in the window registry. It registers the control with the window, data and trigger
 * registries as its kind needs, and makes it the current element. The Set calls that follow act
 * only on that current element, so they must come after its CreateElement. When creation fails for
 * an unbuilt kind or a missing parent, both current pointers are cleared, so later settings are
 * reported instead of reaching the element made before. Strings are data-only elements that the
 * factory owns itself.
 */
#include "runcard/elements/windows/wx_element_factory.h"

#include "runcard/app/error_interface.h"
#include "runcard/elements/data_handler.h"
#include "runcard/elements/graphic_element_handler.h"
#include "runcard/elements/simple_string.h"
#include "runcard/elements/windows/button.h"
#include "runcard/elements/windows/check_box.h"
#include "runcard/elements/windows/combo_box.h"
#include "runcard/elements/windows/frame.h"
#include "runcard/elements/windows/panel.h"
#include "runcard/elements/windows/static_box.h"
#include "runcard/elements/windows/static_text.h"
#include "runcard/elements/windows/text_box.h"
#include "runcard/script/paths.h"
#include "runcard/script/script_values.h"

#include <wx/colour.h>

using runcard::LookValue;

namespace {

// The test is on the concrete class, so every other element kind fails it.
bool CanHoldWindows(GUIInterface* element)
{
    return dynamic_cast<Frame*>(element) || dynamic_cast<Panel*>(element) ||
           dynamic_cast<StaticBox*>(element);
}

// The channels are passed to wxColour in the order red, green, blue, alpha, unchanged.
wxColour ToColour(const runcard::ElementColour& colour)
{
    return wxColour(colour.red, colour.green, colour.blue, colour.alpha);
}

} // namespace

WxElementFactory::WxElementFactory() = default;

WxElementFactory::~WxElementFactory() = default;

// Every message goes through here, so a factory with no error sink reports nothing and carries on.
void WxElementFactory::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

// The result is returned untouched, meaning no parent, only when no element has the ID and the ID
// is "NULL". A registered element with the ID NULL is still taken as the parent.
WxElementFactory::ParentWindow WxElementFactory::FindParentWindow(const wxString& parentID,
                                                                  const wxString& id)
{
    ParentWindow parent;
    if (!m_graphicElementHandler) {
        Report(wxS("ElementFactory: Graphic Element Handler not set."));
        parent.kind = ParentKind::NotFound;
        return parent;
    }
    GUIInterface* element = m_graphicElementHandler->FindByID(parentID);
    if (!element) {
        if (parentID == wxS("NULL"))
            return parent;
        Report(wxS("ElementFactory: Cant find element: ") + parentID +
               wxS(" .Defined as Parent of element: ") + id);
        parent.kind = ParentKind::NotFound;
        return parent;
    }
    // A control is a native widget that cannot hold child windows.
    if (!CanHoldWindows(element)) {
        Report(wxS("ElementFactory: Element: ") + parentID +
               wxS(" Cant hold child windows. Defined as Parent of element: ") + id);
        parent.kind = ParentKind::CannotHold;
        return parent;
    }
    parent.kind = ParentKind::Window;
    // The element is the control itself, so this cast reaches the same object's window side.
    parent.window = dynamic_cast<wxWindow*>(element);
    return parent;
}

wxWindow* WxElementFactory::ControlParent(const wxString& parentID, const wxString& id)
{
    // Every other failure was already reported by FindParentWindow. The caller gives up whenever
    // the returned window is null.
    const ParentWindow parent = FindParentWindow(parentID, id);
    if (parent.kind == ParentKind::None)
        Report(wxS("ElementFactory: Element: ") + id +
               wxS(" Has no parent. Only frames can be made without one."));
    return parent.window;
}

void WxElementFactory::GiveTriggerHandler(GUIInterface* element, const wxString& id)
{
    // An element without TriggerInterface is reported but stays built and registered.
    if (TriggerInterface* trigger = dynamic_cast<TriggerInterface*>(element))
        trigger->SetTriggerHandler(m_triggerHandler);
    else
        Report(wxS("ElementFactory: Cant cast to TriggerInterface element: ") + id);
}

void WxElementFactory::RegisterDataElement(GUIInterface* element, const wxString& id)
{
    // This is set even when the cast fails, so a non-data element leaves no data element current.
    // It still enters the window registry, but it gets no trigger handler.
    m_currentDataElement = dynamic_cast<DataInterface*>(element);
    if (m_graphicElementHandler)
        m_graphicElementHandler->AddElement(element);
    if (!m_currentDataElement)
        return;
    GiveTriggerHandler(element, id);
    if (m_dataHandler)
        m_dataHandler->AddElement(m_currentDataElement);
}

// The handlers are checked in a fixed order, and only the first missing one is reported.
bool WxElementFactory::CheckHandlers()
{
    if (!m_graphicElementHandler)
        Report(wxS("ElementFactory: Graphic Element Handler not set."));
    else if (!m_dataHandler)
        Report(wxS("ElementFactory: Data Handler not set."));
    else if (!m_triggerHandler)
        Report(wxS("ElementFactory: Trigger Handler not set."));
    else
        return true;
    return false;
}

// A combo box, unlike the other data elements, needs all three registries and reports a failed
// data cast. It enters the window registry before that check, so a false return leaves it
// registered and current.
bool WxElementFactory::RegisterComboBox(GUIInterface* element, const wxString& id)
{
    if (!CheckHandlers())
        return false;
    m_currentDataElement = dynamic_cast<DataInterface*>(element);
    m_graphicElementHandler->AddElement(element);
    if (!m_currentDataElement) {
        Report(wxS("ElementFactory: Cant cast to DataInterface element: ") + id);
        return false;
    }
    GiveTriggerHandler(element, id);
    m_dataHandler->AddElement(m_currentDataElement);
    return true;
}

// Only warns; the element is made anyway. Example: a CHECK_BOX whose ID a string already holds is
// caught by the data check, even though strings are not in the window registry.
void WxElementFactory::ReportIDProblems(const wxString& id, ElementType type) const
{
    // Buttons are in neither registry, strings only in the data one, and
    // the text, combo and check boxes (codes 4 to 10) in both.
    const bool window = type != BUTTON && type != STRING;
    const bool data = type == STRING || (type >= TEXT_BOX && type <= CHECK_BOX);
    if ((window && m_graphicElementHandler && m_graphicElementHandler->FindByID(id)) ||
        (data && m_dataHandler && m_dataHandler->FindByID(id)))
        Report(wxS("ElementFactory: Element ID used twice: ") + id +
               wxS(". Both elements are made, but actions that name the ID may reach the wrong ")
               wxS("one; give each element an ID of its own."));
    if (id == wxS("MainFrame") && type != FRAME)
        Report(wxS("ElementFactory: Element MainFrame is not a frame: the program shows only a Frame ")
               wxS("with this ID as its window."));
}

// Returns true when an element was made. A combo box returns what its registration returns.
bool WxElementFactory::CreateElement(const wxString& id, ElementType type, const wxString& parentID)
{
    switch (type) {
    case FRAME: {
        // A frame is a top-level window with or without a parent.
        wxWindow* parent = FindParentWindow(parentID, id).window;
        // This runs before the frame registers itself, so the check does not find the new frame.
        ReportIDProblems(id, type);
        Frame* frame = new Frame(parent, id);
        m_currentGuiElement = frame;
        if (m_graphicElementHandler)
            m_graphicElementHandler->AddElement(frame);
        GiveTriggerHandler(frame, id);
        // A frame has no data side, and clearing this keeps later value settings from reaching the
        // element made before.
        m_currentDataElement = nullptr;
        return true;
    }
    case STRING: {
        ReportIDProblems(id, type);
        m_currentGuiElement = nullptr;
        // The factory owns each string for its whole life; the data registry is only handed a
        // pointer.
        m_strings.push_back(std::make_unique<SimpleString>());
        SimpleString* string = m_strings.back().get();
        m_currentDataElement = string;
        string->SetID(id);
        if (m_dataHandler)
            m_dataHandler->AddElement(string);
        return true;
    }
    case RADIO_BOX:
    case CHECK_LIST:
    case NOTEBOOK:
        // Not built: the element's settings must not land on the element
        // made before it, so the parser skips the whole "Element".
        Report(type == RADIO_BOX    ? wxS("RADIO_BOX Not Implemented.")
               : type == CHECK_LIST ? wxS("CHECK_LIST Not Implemented.")
                                    : wxS("NOTEBOOK Not Implemented."));
        m_currentGuiElement = nullptr;
        m_currentDataElement = nullptr;
        return false;
    case PANEL:
    case STATIC_BOX:
    case STATIC_TEXT:
    case TEXT_BOX:
    case MULTILINE_TEXT_BOX:
    case READ_ONLY_TEXT_BOX:
    case READ_ONLY_MULTILINE_TEXT_BOX:
    case COMBO_BOX:
    case READ_ONLY_COMBO_BOX:
    case CHECK_BOX:
    case BUTTON:
        break;
    default:
        Report(wxS("Unknown Element Type."));
        return false;
    }

    // A button has no data side, so the previous data element must not stay current.
    if (type == BUTTON)
        m_currentDataElement = nullptr;
    // Every kind that reaches this point needs a parent. A missing parent is reported and yields
    // null.
    wxWindow* parent = ControlParent(parentID, id);
    if (!parent) {
        m_currentGuiElement = nullptr;
        m_currentDataElement = nullptr;
        return false;
    }
    ReportIDProblems(id, type);
    switch (type) {
    case PANEL:
    case STATIC_BOX:
    case STATIC_TEXT: {
        GUIInterface* element;
        if (type == PANEL)
            element = new Panel(parent, id);
        else if (type == STATIC_BOX)
            element = new StaticBox(parent, id);
        else
            element = new StaticText(parent, id);
        m_currentGuiElement = element;
        if (m_graphicElementHandler)
            m_graphicElementHandler->AddElement(element);
        m_currentDataElement = nullptr;
        return true;
    }
    case TEXT_BOX:
    case MULTILINE_TEXT_BOX:
    case READ_ONLY_TEXT_BOX:
    case READ_ONLY_MULTILINE_TEXT_BOX: {
        // Example: READ_ONLY_MULTILINE_TEXT_BOX takes both branches and gets wxTE_MULTILINE |
        // wxTE_READONLY, while TEXT_BOX keeps style 0.
        long style = 0;
        if (type == MULTILINE_TEXT_BOX || type == READ_ONLY_MULTILINE_TEXT_BOX)
            style |= wxTE_MULTILINE;
        if (type == READ_ONLY_TEXT_BOX || type == READ_ONLY_MULTILINE_TEXT_BOX)
            style |= wxTE_READONLY;
        TextBox* box = new TextBox(parent, id, style);
        m_currentGuiElement = box;
        RegisterDataElement(box, id);
        return true;
    }
    case CHECK_BOX: {
        CheckBox* box = new CheckBox(parent, id);
        m_currentGuiElement = box;
        RegisterDataElement(box, id);
        return true;
    }
    case COMBO_BOX:
    case READ_ONLY_COMBO_BOX: {
        ComboBox* box = new ComboBox(parent, id, type == READ_ONLY_COMBO_BOX ? wxCB_READONLY : 0);
        m_currentGuiElement = box;
        return RegisterComboBox(box, id);
    }
    // Only BUTTON reaches this branch. It gets a trigger handler but enters neither registry.
    default: {
        Button* button = new Button(parent, id);
        m_currentGuiElement = button;
        GiveTriggerHandler(button, id);
        return true;
    }
    }
}

// When this fails, the report says whether the current element is a data-only one or whether there
// is none at all.
bool WxElementFactory::RequireGuiElement()
{
    if (m_currentGuiElement)
        return true;
    if (m_currentDataElement)
        Report(wxS("ElementFactory: Element: ") + m_currentDataElement->GetID() +
               wxS(" Is not of Graphic Type."));
    else
        Report(wxS("ElementFactory: No object."));
    return false;
}

bool WxElementFactory::RequireDataElement()
{
    if (m_currentDataElement)
        return true;
    if (m_currentGuiElement)
        Report(wxS("ElementFactory: Element: ") + m_currentGuiElement->GetID() +
               wxS(" Is Not ot Data Type."));
    else
        Report(wxS("ElementFactory: No object for."));
    return false;
}

// which is used both as the LookValue and as the index into kNotSet, whose entries follow X, Y,
// Width, Height. The four Parse functions below pass it.
int WxElementFactory::ParseLookValue(int which, const wxString& text)
{
    static const wxStringCharType* const kNotSet[] = {
        wxS("ElementFactory: GetX GraphicElementHandler not set."),
        wxS("ElementFactory: GetY GraphicElementHandler not set."),
        wxS("ElementFactory: GetWidth GraphicElementHandler not set."),
        wxS("ElementFactory: GetHeight GraphicElementHandler not set."),
    };
    const LookValue value = static_cast<LookValue>(which);
    if (!m_graphicElementHandler) {
        Report(kNotSet[which]);
        return 0;
    }
    if (!m_currentGuiElement) {
        Report(wxS("ElementFactory: GuiElement not initialized."));
        return 0;
    }
    // A percentage refers to the parent's full width (X, Width) or height.
    const wxWindow* parent = m_currentGuiElement->GetParentWindow();
    int dimension = 0;
    if (parent) {
        const wxSize size = parent->GetSize();
        dimension = value == LookValue::X || value == LookValue::Width ? size.GetWidth() : size.GetHeight();
    }
    wxString problem;
    const wxString id = m_currentGuiElement->GetID();
    const int result = runcard::ReadLookValue(value, text, id, parent ? &dimension : nullptr, &problem);
    if (!problem.empty())
        Report(problem);
    // GTK refuses a size below -1 and the display a window over 32767
    // pixels or placed beyond its 16-bit coordinates.
    const int limited = runcard::LimitLookValue(value, text, result, id, &problem);
    if (!problem.empty())
        Report(problem);
    return limited;
}

int WxElementFactory::ParseX(const wxString& text)
{
    return ParseLookValue(static_cast<int>(LookValue::X), text);
}

int WxElementFactory::ParseY(const wxString& text)
{
    return ParseLookValue(static_cast<int>(LookValue::Y), text);
}

int WxElementFactory::ParseWidth(const wxString& text)
{
    return ParseLookValue(static_cast<int>(LookValue::Width), text);
}

int WxElementFactory::ParseHeight(const wxString& text)
{
    return ParseLookValue(static_cast<int>(LookValue::Height), text);
}

void WxElementFactory::SetLook(const wxString& x, const wxString& y, const wxString& width,
                               const wxString& height)
{
    if (!m_currentGuiElement) {
        Report(wxS("ElementFactory: No object for SetDimensions "));
        return;
    }
    // The values are parsed height, width, X, Y, so messages come in that order. They are then set
    // X, Y, height, width, and each setter keeps the kept size for the values it does not set.
    const int heightValue = ParseHeight(height);
    const int widthValue = ParseWidth(width);
    const int xValue = ParseX(x);
    const int yValue = ParseY(y);
    m_currentGuiElement->SetX(xValue);
    m_currentGuiElement->SetY(yValue);
    m_currentGuiElement->SetHeight(heightValue);
    m_currentGuiElement->SetWidth(widthValue);
}

void WxElementFactory::SetLabelAndToolTip(const wxString& label, const wxString& toolTip)
{
    // A current data-only string fails here and is reported; the label is applied before the
    // tooltip.
    if (!RequireGuiElement())
        return;
    m_currentGuiElement->SetElementLabel(label);
    m_currentGuiElement->SetToolTip(toolTip);
}

void WxElementFactory::SetBackground(const runcard::ElementColour& colour)
{
    if (RequireGuiElement())
        m_currentGuiElement->SetBackgroundColour(ToColour(colour));
}

void WxElementFactory::SetForeground(const runcard::ElementColour& colour)
{
    if (RequireGuiElement())
        m_currentGuiElement->SetElementForegroundColour(ToColour(colour));
}

void WxElementFactory::SetImage(const wxString& fileName)
{
    // The name goes through ScriptPath first. The base element ignores a picture, so only elements
    // that override SetImage use it.
    if (RequireGuiElement())
        m_currentGuiElement->SetImage(runcard::ScriptPath(fileName));
}

void WxElementFactory::SetCmdLine(const wxString& name)
{
    if (RequireDataElement())
        m_currentDataElement->SetCmdLine(name);
}

void WxElementFactory::SetValues(const wxArrayString& values)
{
    if (!RequireDataElement())
        return;
    // The values are added in list order on top of any already there. For a text box, AddValue
    // appends with no separator, so "a" then "b" give "ab".
    for (const wxString& value : values)
        m_currentDataElement->AddValue(value);
}

wxWindow* WxElementFactory::GetCurrentWindow() const
{
    // Null when there is no current element, which is also the case while a string is being built.
    return dynamic_cast<wxWindow*>(m_currentGuiElement);
}

wxWindow* WxElementFactory::GetMainFrame() const
{
    // Null as well when no element is named MainFrame.
    if (!m_graphicElementHandler)
        return nullptr;
    // Any other window (a control inside a frame, say) shown as the main
    // one would leave its own frame hidden and the program running unseen.
    return dynamic_cast<Frame*>(m_graphicElementHandler->FindByID(wxS("MainFrame")));
}
