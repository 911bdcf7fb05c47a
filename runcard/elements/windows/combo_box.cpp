#include "runcard/elements/windows/combo_box.h"

#include "runcard/elements/windows/element_geometry.h"
#include "runcard/script/trigger_handler.h"

using runcard::GeometryValue;

wxBEGIN_EVENT_TABLE(ComboBox, wxComboBox)
    EVT_COMBOBOX(wxID_ANY, ComboBox::OnSelectionChanged)
    EVT_TEXT(wxID_ANY, ComboBox::OnTextChanged)
wxEND_EVENT_TABLE()

ComboBox::ComboBox(wxWindow* parent, const wxString& id, long style)
    : wxComboBox(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                 style, wxDefaultValidator, wxS("comboBox")),
      m_id(id)
{
}

ComboBox::~ComboBox()
{
    LeaveGraphicElementHandler();
    LeaveDataHandler();
    SetTriggerHandler(nullptr);
}

bool ComboBox::SetParentWindow(wxWindow* parent)
{
    return Reparent(parent);
}

void ComboBox::SetX(int x)
{
    runcard::SetElementGeometry(this, GeometryValue::X, x);
}

wxString ComboBox::GetID() const
{
    return m_id;
}

void ComboBox::SetID(const wxString& id)
{
    m_id = id;
}

void ComboBox::SetY(int y)
{
    runcard::SetElementGeometry(this, GeometryValue::Y, y);
}

wxWindow* ComboBox::GetParentWindow() const
{
    return GetParent();
}

void ComboBox::SetHeight(int height)
{
    runcard::SetElementGeometry(this, GeometryValue::Height, height);
}

void ComboBox::SetWidth(int width)
{
    runcard::SetElementGeometry(this, GeometryValue::Width, width);
}

void ComboBox::SetElementLabel(const wxString& label)
{
    SetName(label);
}

void ComboBox::SetToolTip(const wxString& tip)
{
    runcard::SetElementToolTip(this, tip);
}

void ComboBox::SetElementValidator(const wxValidator& validator)
{
    SetValidator(validator);
}

bool ComboBox::SetBackgroundColour(const wxColour& colour)
{
    return wxComboBox::SetBackgroundColour(colour);
}

void ComboBox::SetElementForegroundColour(const wxColour& colour)
{
    wxComboBox::SetForegroundColour(colour);
}

void ComboBox::SetImage(const wxString&) {}

bool ComboBox::IsElementShown() const
{
    return IsShown();
}

void ComboBox::SetElementShown(bool show)
{
    wxWindow::Show(show);
}

void ComboBox::SelectValue(const wxString& value)
{
    SetValue(value);
}

void ComboBox::SetValue(const wxString& value)
{
    if (HasFlag(wxCB_READONLY)) {
        const int item = FindString(value, false);
        if (item != wxNOT_FOUND)
            SetSelection(item);
        return;
    }
    // The toolkit's own, by its qualified name: this function overrides it.
    wxComboBox::SetValue(value);
}

void ComboBox::AddValue(const wxString& value)
{
    Append(value);
}

wxString ComboBox::GetValue()
{
    return wxComboBox::GetValue();
}

wxArrayString ComboBox::GetValues() const
{
    return GetStrings();
}

void ComboBox::ClearValues()
{
    Clear();
}

void ComboBox::OnSelectionChanged(wxCommandEvent&)
{
    if (m_triggerHandler)
        m_triggerHandler->Fire(m_id, SELECTION_CHANGED);
}

void ComboBox::OnTextChanged(wxCommandEvent&)
{
    if (m_triggerHandler)
        m_triggerHandler->Fire(m_id, TEXT_CHANGED);
}
