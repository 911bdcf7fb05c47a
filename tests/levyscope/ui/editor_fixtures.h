#pragma once
// Shared pieces of the mercenary editor tests: a small mercenary model, a
// parent window that records the editors' events, the two editors over the
// model, the events a user's work on the grid, menus and combo box sends, and
// answers for the text-entry dialogs and message boxes.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/mercenary_editor.h"

namespace editortest {

std::string Utf8(const wxString& text);
wxString T(const char* utf8);

// One event that reached the parent.
struct SentEvent {
    wxEventType type;
    int id;
    std::string text;
    bool operator==(const SentEvent& other) const
    {
        return type == other.type && id == other.id && text == other.text;
    }
};
std::ostream& operator<<(std::ostream& out, const SentEvent& event);

// The main window's place: records every event of ids 0 to 7 that reaches it.
class RecordingParent : public wxFrame {
public:
    RecordingParent();
    std::vector<SentEvent> events;
};

// Pools North (regions 1, 2), South (region 3) and Empty (none); mercenaries
// Archers (41; base 2, 100, 1.5, 2, 10, 3) with entries in North, South and
// Empty, and Pikes (42; base 0, 50, 0.25, 0.5, 4, 1) with an entry in North.
// Units 41 Archers, 42 Pikes, 43 Slingers and 120 Heavy Horse. Both editors
// are made as the main window makes them, with the recording parent.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PoolEntry* EntryOf(const char* mercenary, const char* pool) const;

    // The texts of a grid row, left to right, and of one column top down.
    std::vector<std::string> RowTexts(MercenaryEditor* editor, int row) const;
    std::vector<std::string> ColumnTexts(MercenaryEditor* editor, int column) const;
    wxColour Background(MercenaryEditor* editor, int row, int column) const;

    // What a user's actions send.
    void SendMenu(MercenaryEditor* editor, int id);
    void ChooseInCombo(MercenaryEditor* editor, const char* name);
    void ToggleShowRealData(MercenaryEditor* editor, bool on);
    void ClickColumnLabel(MercenaryEditor* editor, int column);
    // A left click on a row label through the label window's mouse handling
    // (so the toolkit's own selection happens unless the editor prevents it).
    void ClickRowLabel(MercenaryEditor* editor, int row);
    // The middle of a row's label, in the row label window's coordinates.
    wxPoint RowLabelPoint(MercenaryEditor* editor, int row) const;
    void DoubleClickCell(MercenaryEditor* editor, int row, int column);
    // Types the text into the cell's editor and leaves the cell, as a user
    // does (the change event follows when the value changed).
    void TypeIntoCell(MercenaryEditor* editor, int row, int column, const wxString& text);

    ProvinceList provinces;
    UnitNameList unitNames;
    std::unique_ptr<MercenaryList> model;
    PoolList* pools = nullptr;
    RecordingParent* parent = nullptr;
    MercenaryEditor* poolEditor = nullptr;
    MercenaryEditor* mercenaryEditor = nullptr;
};

// Types the text into a cell's editor and leaves the cell, as a user does
// (the change event follows when the value changed).
void TypeIntoGridCell(MercenaryEditor* editor, int row, int column, const wxString& text);
// Types the text into a cell's editor and leaves the editor open, as a user
// who has not pressed Enter yet.
void StartTypingIntoGridCell(MercenaryEditor* editor, int row, int column, const wxString& text);

// What an expected text-entry dialog showed.
struct ShownTextEntry {
    int count = 0;
    std::string caption;
    std::string message;
    std::string initial;
    long style = 0;
};
// Answers a text-entry dialog with a text and OK (or with Cancel).
class ExpectTextEntry : public wxExpectModalBase<wxTextEntryDialog, ExpectTextEntry> {
public:
    ExpectTextEntry(ShownTextEntry* shown, const wxString& answer, int button = wxID_OK)
        : shown_(shown), answer_(answer), button_(button)
    {
    }

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override;

private:
    ShownTextEntry* shown_;
    wxString answer_;
    int button_;
};

// What an expected message box showed; it is answered with the given button.
struct ShownMessage {
    int count = 0;
    std::vector<std::string> texts;
    std::string caption;
    long style = 0;
};
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    explicit ExpectMessage(ShownMessage* shown, int answer = wxID_OK) : shown_(shown), answer_(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;

private:
    ShownMessage* shown_;
    int answer_;
};

} // namespace editortest
