/*
 * Owns the pools in list order and tracks one selected pool, which renaming, deletion, region
 * edits and entry edits all go through. Each of these answers false when nothing is selected.
 * Names are checked by NameProblem, and a refusal writes its reason into the caller's optional
 * problem string. After AddRegionExclusive succeeds, the selected pool is the only listed pool
 * that holds that province.
 */
#include "levyscope/mercenary/pool_list.h"

#include <algorithm>

namespace {

// Always false, so that a refusal can end with `return Refuse(problem, ...)`.
bool Refuse(wxString* problem, const wxString& why)
{
    if (problem)
        *problem = why;
    return false;
}

} // namespace

PoolList::PoolList(const ProvinceList& provinces) : provinces_(provinces)
{
}

PoolList::~PoolList()
{
    selected_ = nullptr;
    for (auto& pool : pools_)
        pool.reset();
    pools_.clear();
}

Pool* PoolList::AppendPool(const wxString& name)
{
    // Each pool sits behind its own unique_ptr, so the returned pointer stays valid as the vector
    // grows, until that pool is erased.
    pools_.push_back(std::make_unique<Pool>(name));
    return pools_.back().get();
}

bool PoolList::Add(const wxString& name, wxString* problem)
{
    // The name check refuses every listed name, so an exact match too.
    if (const wxString why = NameProblem(name); !why.empty())
        return Refuse(problem, why);
    AppendPool(name);
    return true;
}

Pool* PoolList::Find(const wxString& name) const
{
    // Linear search; the first pool whose name matches exactly, or nullptr.
    for (const auto& pool : pools_) {
        if (pool->Name() == name)
            return pool.get();
    }
    return nullptr;
}

bool PoolList::Select(const wxString& name)
{
    Pool* pool = Find(name);
    if (!pool)
        return false;
    selected_ = pool;
    return true;
}

bool PoolList::SelectPool(const Pool* pool)
{
    // Only a pool from this list can be selected; a null or unknown pointer leaves the selection
    // as it was.
    for (const auto& listed : pools_) {
        if (listed.get() == pool) {
            selected_ = listed.get();
            return true;
        }
    }
    return false;
}

bool PoolList::SelectedPoolName(wxString& name) const
{
    if (!selected_)
        return false;
    name = selected_->Name();
    return true;
}

wxArrayString PoolList::Names() const
{
    wxArrayString names;
    names.reserve(pools_.size());
    for (const auto& pool : pools_)
        names.push_back(pool->Name());
    return names;
}

bool PoolList::RenameSelected(const wxString& name, wxString* problem)
{
    if (!selected_)
        return Refuse(problem, wxS("No pool is selected."));
    // The name check leaves out the selected pool itself.
    if (const wxString why = NameProblem(name, selected_); !why.empty())
        return Refuse(problem, why);
    // Keeping the current name would pass the check above, so it is refused here on its own.
    if (selected_->Name() == name)
        return Refuse(problem, wxS("The pool is already named \"") + name + wxS("\"."));
    selected_->SetName(name);
    return true;
}

bool PoolList::DeleteSelected()
{
    if (!selected_)
        return false;
    const auto it = std::find_if(pools_.begin(), pools_.end(),
                                 [this](const auto& pool) { return pool.get() == selected_; });
    // The selection is cleared before the erase so it never points at a destroyed pool; the answer
    // is true even if the pool was not found in the list.
    selected_ = nullptr;
    if (it != pools_.end())
        pools_.erase(it); // destroys the pool and its entries
    return true;
}

bool PoolList::SelectedHasRegion(int32_t province) const
{
    return selected_ && selected_->HasRegion(province);
}

bool PoolList::RemoveRegionFromSelected(int32_t province)
{
    return selected_ && selected_->RemoveRegion(province);
}

bool PoolList::AddRegionExclusive(int32_t province)
{
    // Other pools lose the province only after the selected pool has accepted it, so a refused add
    // changes nothing.
    if (!selected_ || !selected_->AddRegion(province))
        return false;
    for (const auto& pool : pools_) {
        if (pool.get() != selected_)
            pool->RemoveRegion(province);
    }
    return true;
}

bool PoolList::SelectPoolOfRegion(int32_t province)
{
    // Selects the first pool in list order that holds the province.
    for (const auto& pool : pools_) {
        if (pool->HasRegion(province)) {
            selected_ = pool.get();
            return true;
        }
    }
    return false;
}

bool PoolList::RemoveEntryFromSelected(int32_t id)
{
    return selected_ && selected_->RemoveEntry(id);
}

bool PoolList::SelectEntryOfSelected(int32_t id)
{
    return selected_ && selected_->SelectEntry(id);
}

bool PoolList::SelectedEntryValues(MercValues& values) const
{
    // Both a selected pool and a selected entry in it are needed; otherwise `values` is left
    // untouched.
    if (!selected_ || !selected_->SelectedEntry())
        return false;
    values = selected_->SelectedEntry()->Values();
    return true;
}

bool PoolList::SelectedEntryUniversalValues(MercValues& values) const
{
    if (!selected_ || !selected_->SelectedEntry())
        return false;
    values = selected_->SelectedEntry()->UniversalValues();
    return true;
}

bool PoolList::SetSelectedEntryValues(const MercValues& values)
{
    if (!selected_ || !selected_->SelectedEntry())
        return false;
    selected_->SelectedEntry()->SetValues(values);
    return true;
}
