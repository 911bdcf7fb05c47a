/*
 * Holds a script string value in memory with no window: setting replaces it, adding appends,
 * clearing empties it, and selecting does nothing.
 */
#include "runcard/elements/simple_string.h"

SimpleString::~SimpleString() = default;

void SimpleString::SelectValue(const wxString&) {}

void SimpleString::SetValue(const wxString& value)
{
    m_value = value;
}

wxString SimpleString::GetID() const
{
    return m_id;
}

void SimpleString::SetID(const wxString& id)
{
    m_id = id;
}

void SimpleString::AddValue(const wxString& value)
{
    m_value += value;
}

wxString SimpleString::GetValue()
{
    return m_value;
}

// Answers one item even when the value is empty.
wxArrayString SimpleString::GetValues() const
{
    wxArrayString values;
    values.Add(m_value);
    return values;
}

void SimpleString::ClearValues()
{
    m_value.clear();
}
