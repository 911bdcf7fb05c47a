/*
 * Keeps the model's mercenaries in an owned vector, with `selected_` as a raw pointer into it, and
 * owns the pool list the mercenaries' entries point at. Most operations act on the selected
 * mercenary: they check `selected_` and pass the call on to `Mercenary`, returning false, -1 or
 * empty values when nothing is selected. Because `selected_` points into `mercenaries_`, each path
 * that removes a mercenary clears it first. The free functions at the end handle both tables:
 * export stages them into one shared `TableSwap`, and load reads the pools before the mercenaries.
 */
#include "levyscope/mercenary/mercenary_list.h"

#include <algorithm>

#include "levyscope/mercenary/table_swap.h"

MercenaryList::MercenaryList(std::unique_ptr<PoolList> pools) : pools_(std::move(pools))
{
}

MercenaryList::~MercenaryList()
{
    // Mercenaries first, in list order, so that their entries leave pools that
    // still exist; the pools, then without entries, go last.
    selected_ = nullptr;
    for (auto& mercenary : mercenaries_)
        mercenary.reset();
    mercenaries_.clear();
    pools_.reset();
}

Mercenary* MercenaryList::Append(std::unique_ptr<Mercenary> mercenary)
{
    mercenaries_.push_back(std::move(mercenary));
    // The vector holds `unique_ptr`s, so this pointer stays valid when the vector grows; it lasts
    // until that mercenary is erased.
    return mercenaries_.back().get();
}

bool MercenaryList::Select(const wxString& name)
{
    // `Find` returns the first name match, so with two mercenaries both named "A" only the first
    // can be selected by name; `SelectMercenary` reaches the other.
    selected_ = Find(name);
    return selected_ != nullptr;
}

bool MercenaryList::SelectMercenary(const Mercenary* mercenary)
{
    // Matches by address only, so a pointer to a mercenary of another list never matches.
    for (const auto& listed : mercenaries_) {
        if (listed.get() == mercenary) {
            selected_ = listed.get();
            return true;
        }
    }
    return false;
}

Mercenary* MercenaryList::Find(const wxString& name) const
{
    for (const auto& mercenary : mercenaries_) {
        if (mercenary->Name() == name)
            return mercenary.get();
    }
    return nullptr;
}

bool MercenaryList::SelectedName(wxString& name) const
{
    if (!selected_)
        return false;
    name = selected_->Name();
    return true;
}

wxArrayString MercenaryList::Names() const
{
    wxArrayString names;
    names.reserve(mercenaries_.size());
    for (const auto& mercenary : mercenaries_)
        names.push_back(mercenary->Name());
    return names;
}

bool MercenaryList::Add(std::unique_ptr<Mercenary>& mercenary)
{
    if (!mercenary)
        return false;
    // The id check runs before any move, so on a duplicate the caller's `unique_ptr` still holds
    // the mercenary.
    for (const auto& listed : mercenaries_) {
        if (listed->Id() == mercenary->Id())
            return false;
    }
    Append(std::move(mercenary));
    return true;
}

bool MercenaryList::RenameSelected(const wxString& name)
{
    // Any listed name blocks the rename, including the selected mercenary's own, so renaming "A"
    // to "A" returns false.
    if (!selected_ || Find(name))
        return false;
    selected_->SetName(name);
    return true;
}

bool MercenaryList::DeleteSelected()
{
    if (!selected_)
        return false;
    // The search uses `selected_`, so it must run before `selected_` is cleared on the next line.
    const auto it = std::find_if(mercenaries_.begin(), mercenaries_.end(),
                                 [this](const auto& m) { return m.get() == selected_; });
    selected_ = nullptr;
    // Erasing destroys the `Mercenary`, whose destructor detaches and deletes its entries. The
    // result is true even when the pointer was not found.
    if (it != mercenaries_.end())
        mercenaries_.erase(it); // its entries leave their pools
    return true;
}

int32_t MercenaryList::AddSelectedToPool(const wxString& poolName)
{
    // A missing pool or no selection both give -1, which no `TakeEntryId` result reaches until the
    // counter passes the `int32_t` range.
    Pool* pool = pools_->Find(poolName);
    if (!selected_ || !pool)
        return -1;
    return selected_->AddEntry(pool);
}

bool MercenaryList::DeleteEntryOfSelected(int32_t id)
{
    return selected_ && selected_->DeleteEntry(id);
}

bool MercenaryList::SelectEntryOfSelected(int32_t id)
{
    return selected_ && selected_->SelectEntry(id);
}

MercValues MercenaryList::SelectedEntryValues() const
{
    return selected_ ? selected_->SelectedEntryValues() : MercValues();
}

bool MercenaryList::SetSelectedEntryValues(const MercValues& values)
{
    return selected_ && selected_->SetSelectedEntryValues(values);
}

MercValues MercenaryList::SelectedUniversalValues() const
{
    return selected_ ? selected_->UniversalValues() : MercValues();
}

bool MercenaryList::SetSelectedUniversalValues(const MercValues& values)
{
    if (!selected_)
        return false;
    selected_->SetUniversalValues(values);
    return true;
}

HighlightList MercenaryList::SelectedHighlights() const
{
    return selected_ ? selected_->SelectionHighlights() : HighlightList();
}

HighlightList MercenaryList::HighlightsOf(const wxString& name) const
{
    const Mercenary* mercenary = Find(name);
    return mercenary ? mercenary->Highlights() : HighlightList();
}

MercenaryExportResult ExportMercenaryTables(const MercenaryList& list, const std::function<void()>& afterMercenaries,
                                            wxString* problem)
{
    TableSwap swap;
    if (!list.ExportToDatabase(&swap, problem))
        return MercenaryExportResult::MercenaryTableFailed;
    // Runs only after the mercenary table is staged, and before the pool table is staged.
    if (afterMercenaries)
        afterMercenaries();
    if (!list.Pools().ExportToDatabase(&swap, problem))
        return MercenaryExportResult::PoolTableFailed;
    // Both tables are staged in the same `swap`, so a failed commit leaves both live tables
    // unchanged. Any earlier `problem` text is replaced by the server's refusal.
    if (!swap.Commit()) {
        if (problem)
            *problem = ServerRefusedExport();
        return MercenaryExportResult::PoolTableFailed;
    }
    return MercenaryExportResult::Exported;
}

std::unique_ptr<MercenaryList> LoadMercenaryModel(const ProvinceList& provinces, const UnitNameList* unitNames)
{
    // The pools are read first because the mercenary rows name pools by column, and the entries
    // link to pool objects that must already exist.
    auto pools = std::make_unique<PoolList>(provinces);
    if (pools->ReadFromDatabase() == TableRead::Failed)
        return nullptr;
    if (unitNames)
        pools->SetUnitNames(*unitNames);
    auto model = std::make_unique<MercenaryList>(std::move(pools));
    if (unitNames)
        model->SetUnitNames(*unitNames);
    // Returning null destroys `model`, and with it the pools it has taken.
    if (model->ReadFromDatabase() == TableRead::Failed)
        return nullptr;
    return model;
}
