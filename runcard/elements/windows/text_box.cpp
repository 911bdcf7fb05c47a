#include "runcard/elements/windows/text_box.h"

#include "runcard/elements/windows/element_geometry.h"
#include "runcard/script/trigger_handler.h"

using runcard::GeometryValue;

wxBEGIN_EVENT_TABLE(TextBox, wxTextCtrl)
    EVT_TEXT(wxID_ANY, TextBox::OnTextChanged)
wxEND_EVENT_TABLE()

TextBox::TextBox(wxWindow* parent, const wxString& id, long style)
    : wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style,
                 wxDefaultValidator, wxS("text")),
      m_id(id)
{
}

TextBox::~TextBox()
{
    LeaveGraphicElementHandler();
    LeaveDataHandler();
    SetTriggerHandler(nullptr);
}

bool TextBox::SetParentWindow(wxWindow* parent)
{
    return Reparent(parent);
}

void TextBox::SetX(int x)
{
    runcard::SetElementGeometry(this, GeometryValue::X, x);
}

wxString TextBox::GetID() const
{
    return m_id;
}

void TextBox::SetID(const wxString& id)
{
    m_id = id;
}

void TextBox::SetY(int y)
{
    runcard::SetElementGeometry(this, GeometryValue::Y, y);
}

wxWindow* TextBox::GetParentWindow() const
{
    return GetParent();
}

void TextBox::SetHeight(int height)
{
    runcard::SetElementGeometry(this, GeometryValue::Height, height);
}

void TextBox::SetWidth(int width)
{
    runcard::SetElementGeometry(this, GeometryValue::Width, width);
}

void TextBox::SetElementLabel(const wxString& label)
{
    SetName(label);
}

void TextBox::SetToolTip(const wxString& tip)
{
    runcard::SetElementToolTip(this, tip);
}

void TextBox::SetElementValidator(const wxValidator& validator)
{
    SetValidator(validator);
}

bool TextBox::SetBackgroundColour(const wxColour& colour)
{
    return wxTextCtrl::SetBackgroundColour(colour);
}

void TextBox::SetElementForegroundColour(const wxColour& colour)
{
    wxTextCtrl::SetForegroundColour(colour);
}

void TextBox::SetImage(const wxString&) {}

bool TextBox::IsElementShown() const
{
    return IsShown();
}

void TextBox::SetElementShown(bool show)
{
    wxWindow::Show(show);
}

void TextBox::SelectValue(const wxString&) {}

void TextBox::SetValue(const wxString& value)
{
    // The toolkit's own, by its qualified name: this function overrides it.
    wxTextCtrl::SetValue(value);
}

void TextBox::AddValue(const wxString& value)
{
    AppendText(value);
}

wxString TextBox::GetValue()
{
    return wxTextCtrl::GetValue();
}

wxArrayString TextBox::GetValues() const
{
    wxArrayString values;
    values.Add(wxTextCtrl::GetValue());
    return values;
}

void TextBox::ClearValues()
{
    Clear();
}

void TextBox::OnTextChanged(wxCommandEvent&)
{
    if (m_triggerHandler)
        m_triggerHandler->Fire(m_id, TEXT_CHANGED);
}
