#pragma once
// "Recruitment Check": one row per place where the data let a unit be
// recruited against the rules (UnitCatalog::CheckConditions), with the
// faction, the unit and the province. A column click sorts by that column in
// byte order, ascending and descending in turn; "Fix Selected" flips the
// selected rows' flags. The main window makes a new dialog for each check and
// shows it without waiting; closing it destroys it.
//
// The dialog owns the problems it shows. A row's item data is the index of
// its problem in problems_, and the rows are always cleared before the
// problems are released, so no row ever refers to a freed problem, and the
// problems are freed exactly once however the dialog goes (its close box, or
// its parent's destruction).

#include <array>
#include <string>
#include <vector>
#include <wx/dialog.h>

#include "levyscope/data/unit_catalog.h"

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxPanel;

class ConditionCheckDialog : public wxDialog {
public:
    static constexpr int kPanelId = 1001;
    static constexpr int kFixId = 1002;
    static constexpr int kListId = 1003;
    // The background of a row whose flag "Fix Selected" flipped.
    static wxColour FixedRowColour();

    ConditionCheckDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize,
                         long style = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU);
    ~ConditionCheckDialog() override;

    // Takes the problems over and shows one row each; the last problem
    // stands at the top, the first at the bottom, until the first sort.
    // Rows and problems of an earlier fill are dropped first.
    void Fill(ConditionProblems problems);

    wxListCtrl* ProblemList() const { return list_; }
    wxButton* FixButton() const { return fixButton_; }
    // The problem shown in a row, or nullptr.
    ConditionProblem* ProblemAt(long row) const;
    size_t ProblemCount() const { return problems_.size(); }

private:
    void OnClose(wxCloseEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnFixSelected(wxCommandEvent& event);

    // Clears the rows, then frees the problems they showed.
    void ClearRowsAndProblems();
    // The byte forms of every problem's faction, unit and province name,
    // made once before the first sort rather than in every comparison.
    void MakeSortKeys();

    wxListCtrl* list_ = nullptr;
    wxButton* fixButton_ = nullptr;
    wxPanel* panel_ = nullptr;
    // Direction of the next sort by column 0, 1 and 2 (true: ascending).
    bool factionAscending_ = true;
    bool unitAscending_ = true;
    bool provinceAscending_ = true;

    ConditionProblems problems_;
    std::vector<std::array<std::string, 3>> sortKeys_;

    wxDECLARE_EVENT_TABLE();
};
