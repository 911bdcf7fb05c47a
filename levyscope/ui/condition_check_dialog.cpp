#include "levyscope/ui/condition_check_dialog.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/panel.h>

#include "levyscope/data/byte_order.h"
#include "levyscope/db/text.h"

wxBEGIN_EVENT_TABLE(ConditionCheckDialog, wxDialog)
    EVT_CLOSE(ConditionCheckDialog::OnClose)
    EVT_LIST_COL_CLICK(ConditionCheckDialog::kListId, ConditionCheckDialog::OnColumnClick)
    EVT_BUTTON(ConditionCheckDialog::kFixId, ConditionCheckDialog::OnFixSelected)
wxEND_EVENT_TABLE()

namespace {

struct SortContext {
    const std::vector<std::array<std::string, 3>>* keys;
    int column;
    bool ascending;
};

int wxCALLBACK CompareRows(wxIntPtr first, wxIntPtr second, wxIntPtr data)
{
    const auto& context = *reinterpret_cast<const SortContext*>(data);
    const auto& keys = *context.keys;
    const int column = context.column;
    return DirectedAnswer(CompareBytes(keys[static_cast<size_t>(first)][column],
                                       keys[static_cast<size_t>(second)][column]),
                          context.ascending);
}

} // namespace

wxColour ConditionCheckDialog::FixedRowColour()
{
    return wxColour(49, 112, 179);
}

ConditionCheckDialog::ConditionCheckDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxS("dialog"))
{
    SetTitle(wxS("Recruitment Check"));
    // The panel is the only child, so the dialog's layout gives it the
    // whole client area.
    panel_ = new wxPanel(this, kPanelId, wxPoint(0, 0), wxSize(686, 300),
                         wxTAB_TRAVERSAL | wxNO_BORDER, wxS("panel"));
    fixButton_ = new wxButton(panel_, kFixId, wxS("Fix Selected"), wxPoint(296, 260),
                              wxSize(111, 24), 0, wxDefaultValidator, wxS("FixSelectedBtn"));
    list_ = new wxListCtrl(panel_, kListId, wxPoint(8, 11), wxSize(666, 236), wxLC_REPORT,
                           wxDefaultValidator, wxS("listCtrl"));
    // Each column goes in front of the ones before it: Faction, Unit,
    // Province from the left.
    list_->InsertColumn(0, wxS("Province"), wxLIST_FORMAT_LEFT, 150);
    list_->InsertColumn(0, wxS("Unit"), wxLIST_FORMAT_LEFT, 350);
    list_->InsertColumn(0, wxS("Faction"), wxLIST_FORMAT_LEFT, 150);

    SetSize(8, 8, 694, 334);
    Centre(wxBOTH);
}

ConditionCheckDialog::~ConditionCheckDialog()
{
    // Also reached without the close box: the main window destroys an open
    // check with itself.
    ClearRowsAndProblems();
}

void ConditionCheckDialog::ClearRowsAndProblems()
{
    if (list_)
        list_->DeleteAllItems();
    sortKeys_.clear();
    ReleaseProblems(problems_);
}

void ConditionCheckDialog::Fill(ConditionProblems problems)
{
    ClearRowsAndProblems();
    problems_ = std::move(problems);

    // The rows read from the last problem to the first. Appending them in
    // that order gives the same rows as putting each problem at the top in
    // turn, without moving every row already there once per insert.
    list_->Freeze();
    long row = 0;
    for (size_t i = problems_.size(); i-- > 0;) {
        const ConditionProblem& problem = *problems_[i];
        // Text and index in one insert: each separate change of a row makes
        // the list measure that row's text again.
        wxListItem first;
        first.SetId(row);
        first.SetText(problem.factionName);
        first.SetData(static_cast<wxUIntPtr>(i));
        const long item = list_->InsertItem(first);
        list_->SetItem(item, 1, problem.unit ? problem.unit->Name() : wxString());
        list_->SetItem(item, 2, problem.provinceName);
        ++row;
    }
    list_->Thaw();
}

ConditionProblem* ConditionCheckDialog::ProblemAt(long row) const
{
    if (row < 0 || row >= list_->GetItemCount())
        return nullptr;
    const size_t index = static_cast<size_t>(list_->GetItemData(row));
    return index < problems_.size() ? problems_[index].get() : nullptr;
}

void ConditionCheckDialog::MakeSortKeys()
{
    if (sortKeys_.size() == problems_.size())
        return;
    sortKeys_.clear();
    sortKeys_.reserve(problems_.size());
    for (const auto& problem : problems_) {
        sortKeys_.push_back({TextToBytes(problem->factionName),
                             TextToBytes(problem->unit ? problem->unit->Name() : wxString()),
                             TextToBytes(problem->provinceName)});
    }
}

void ConditionCheckDialog::OnColumnClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    bool* ascending = column == 0   ? &factionAscending_
                      : column == 1 ? &unitAscending_
                      : column == 2 ? &provinceAscending_
                                    : nullptr;
    if (!ascending)
        return;
    MakeSortKeys();
    SortContext context{&sortKeys_, column, *ascending};
    list_->SortItems(CompareRows, reinterpret_cast<wxIntPtr>(&context));
    *ascending = !*ascending;
}

void ConditionCheckDialog::OnFixSelected(wxCommandEvent&)
{
    // A toggle, not a reset: a second press restores the flags. The rows
    // stay, painted, and are not checked again.
    const wxColour painted = FixedRowColour();
    long row = -1;
    while ((row = list_->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1) {
        list_->SetItemBackgroundColour(row, painted);
        ConditionProblem* problem = ProblemAt(row);
        if (problem && problem->unit)
            problem->unit->ToggleFlag(static_cast<unsigned>(problem->provinceIndex));
    }
}

void ConditionCheckDialog::OnClose(wxCloseEvent&)
{
    ClearRowsAndProblems();
    Destroy();
}
