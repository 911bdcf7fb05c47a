#pragma once
// Small parts for Runcard's tests: a sink that keeps every report, and
// elements that implement the element interfaces without the toolkit's
// windows, so registries, triggers and actions run against real code.

#include "runcard/app/error_interface.h"
#include "runcard/elements/data_interface.h"
#include "runcard/elements/gui_interface.h"
#include "runcard/elements/trigger_interface.h"

#include <ostream>
#include <string>
#include <vector>
#include <wx/string.h>

// Lets GoogleTest show wxString values in failures.
void PrintTo(const wxString& text, std::ostream* os);

// Keeps every reported line, in order.
class CollectingSink : public ErrorInterface {
public:
    void Report(const wxString& message) override { lines.push_back(message.utf8_string()); }
    std::vector<std::string> lines;
};

// A window-less data element with a list of values and a current value, as
// a combo box keeps them; each SetValue fires its "TextChanged" trigger, as
// a text box does, so triggers can set each other's values.
class TestValue : public DataInterface, public TriggerInterface {
public:
    explicit TestValue(const wxString& id) : m_id(id) {}
    ~TestValue();

    void SelectValue(const wxString& value) override { SetValue(value); }
    void SetValue(const wxString& value) override;
    wxString GetID() const override { return m_id; }
    void SetID(const wxString& id) override { m_id = id; }
    void AddValue(const wxString& value) override { m_values.Add(value); }
    wxString GetValue() override { return m_current; }
    wxArrayString GetValues() const override { return m_values; }
    void ClearValues() override
    {
        m_values.clear();
        m_current.clear();
    }

    int setCount = 0;

private:
    wxString m_id;
    wxArrayString m_values;
    wxString m_current;
};

// A GUI element without a window: only its ID and its shown flag are real.
class TestWidget : public GUIInterface {
public:
    explicit TestWidget(const wxString& id, bool shown = true) : m_id(id), m_shown(shown) {}

    bool SetParentWindow(wxWindow*) override { return false; }
    void SetX(int) override {}
    wxString GetID() const override { return m_id; }
    void SetID(const wxString& id) override { m_id = id; }
    void SetY(int) override {}
    wxWindow* GetParentWindow() const override { return nullptr; }
    void SetHeight(int) override {}
    void SetWidth(int) override {}
    void SetElementLabel(const wxString&) override {}
    void SetToolTip(const wxString&) override {}
    void SetElementValidator(const wxValidator&) override {}
    bool SetBackgroundColour(const wxColour&) override { return false; }
    void SetElementForegroundColour(const wxColour&) override {}
    void SetImage(const wxString&) override {}
    bool IsElementShown() const override { return m_shown; }
    void SetElementShown(bool show) override { m_shown = show; }

private:
    wxString m_id;
    bool m_shown;
};
