#pragma once
// The window-less text value of a script ("String" elements): it has an ID,
// a value and a command-line name, fires nothing and lives for the whole run.

#include "runcard/elements/data_interface.h"

class SimpleString : public DataInterface {
public:
    SimpleString() = default;
    explicit SimpleString(const wxString& id) : m_id(id) {}

    // A plain value has nothing to select from.
    void SelectValue(const wxString& value) override;
    void SetValue(const wxString& value) override;
    wxString GetID() const override;
    void SetID(const wxString& id) override;
    // Appends to the value, with no separator.
    void AddValue(const wxString& value) override;
    wxString GetValue() override;
    // A list of one: the value.
    wxArrayString GetValues() const override;
    void ClearValues() override;

    virtual ~SimpleString();

private:
    wxString m_id;
    wxString m_value;
};
