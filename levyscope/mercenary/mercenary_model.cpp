/*
 * Links mercenaries, pools and entries by raw pointers. A `Mercenary` allocates its `PoolEntry`
 * objects and lists them, a `Pool` lists the same pointers, and each entry points back at both.
 * `PoolEntry::Detach` is the one step that removes an entry from both lists and clears both
 * selections; every deletion path calls it before `delete`. Entry ids come from one file-scope
 * counter that only moves forward, and new entries and copies each take a fresh id.
 * `Pool::AddEntry` relies on this to skip its duplicate search. The destructors of `Mercenary` and
 * `Pool` purge clipboard copies, then detach and delete entries until their list is empty.
 */
#include "levyscope/mercenary/mercenary_model.h"

#include <algorithm>
#include <unordered_set>

#include "levyscope/mercenary/entry_clipboard.h"

namespace {

// One counter for the whole program. Unsigned, so that even an absurd number
// of entries wraps instead of overflowing.
uint32_t g_nextEntryId = 0;

int32_t TakeEntryId()
{
    // Post-increment: the first call gives 0, the next 1, and so on.
    return static_cast<int32_t>(g_nextEntryId++);
}

void RemoveFirst(EntryList& list, const PoolEntry* entry)
{
    // Removes only the first matching pointer, so an entry listed twice stays once.
    const auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end())
        list.erase(it);
}

PoolEntry* FindById(const EntryList& list, int32_t id)
{
    // Linear, and returns the first entry with that id in list order.
    for (PoolEntry* entry : list) {
        if (entry->Id() == id)
            return entry;
    }
    return nullptr;
}

} // namespace

int32_t PeekNextEntryId()
{
    // Reads the counter without advancing it, so the next `TakeEntryId` returns this same value.
    return static_cast<int32_t>(g_nextEntryId);
}

// --- PoolEntry ---------------------------------------------------------------

PoolEntry::PoolEntry(Pool* pool, Mercenary* mercenary, int32_t id)
    : pool_(pool), mercenary_(mercenary), id_(id)
{
    // The result is ignored, so if the pool already lists this id the entry is not in the pool's
    // list.
    if (pool_)
        pool_->AddEntry(this);
}

// Unlike the other constructor, this one never calls `AddEntry`, so the copy stays in neither
// list.
PoolEntry::PoolEntry(const PoolEntry& other)
    : pool_(other.pool_), mercenary_(other.mercenary_), values_(other.values_), id_(other.id_)
{
}

MercValues PoolEntry::UniversalValues() const
{
    return mercenary_ ? mercenary_->UniversalValues() : MercValues();
}

wxString PoolEntry::MercenaryName() const
{
    return mercenary_ ? mercenary_->Name() : wxString();
}

wxString PoolEntry::PoolName() const
{
    return pool_ ? pool_->Name() : wxString();
}

RegionList PoolEntry::PoolRegions() const
{
    return pool_ ? pool_->Regions() : RegionList();
}

bool PoolEntry::AddToPool()
{
    return pool_ && pool_->AddEntry(this);
}

bool PoolEntry::CopyToPool(Pool* pool) const
{
    // With a null `pool` the copy still joins the mercenary's list; `AddToPool` then fails, and
    // this still returns true.
    if (!mercenary_)
        return false;
    mercenary_->AddCopyOfEntry(*this, pool);
    return true;
}

void PoolEntry::Detach()
{
    if (pool_) {
        // The selection is cleared before removal, so neither side keeps a selected pointer to a
        // detached entry.
        if (pool_->selected_ == this)
            pool_->selected_ = nullptr;
        RemoveFirst(pool_->entries_, this);
    }
    if (mercenary_) {
        if (mercenary_->selected_ == this)
            mercenary_->selected_ = nullptr;
        RemoveFirst(mercenary_->entries_, this);
    }
}

// --- Mercenary ---------------------------------------------------------------

Mercenary::~Mercenary()
{
    // Copies kept for pasting must not outlive what they point at.
    EntryClipboard::Instance().RemoveCopiesOf(this);
    // `front()` is read again on each pass because `Detach` shrinks this vector. Entries of other
    // pools are deleted too, so those pools lose them from their lists first.
    while (!entries_.empty()) {
        PoolEntry* entry = entries_.front();
        entry->Detach();
        // Detach removes it from this list; guard against an entry that does
        // not point back here.
        if (!entries_.empty() && entries_.front() == entry)
            entries_.erase(entries_.begin());
        delete entry;
    }
}

PoolEntry* Mercenary::FindEntry(int32_t id) const
{
    return FindById(entries_, id);
}

bool Mercenary::SelectEntry(int32_t id)
{
    // A miss sets `selected_` to null, unlike `Pool::SelectEntry`, which keeps its selection.
    selected_ = FindEntry(id);
    return selected_ != nullptr;
}

MercValues Mercenary::SelectedEntryValues() const
{
    return selected_ ? selected_->Values() : MercValues();
}

bool Mercenary::SetSelectedEntryValues(const MercValues& values)
{
    if (!selected_)
        return false;
    selected_->SetValues(values);
    return true;
}

bool Mercenary::SetEntryValues(int32_t id, const MercValues& values)
{
    PoolEntry* entry = FindEntry(id);
    if (!entry)
        return false;
    entry->SetValues(values);
    return true;
}

bool Mercenary::HasEntryInPool(const wxString& poolName) const
{
    for (const PoolEntry* entry : entries_) {
        if (entry->GetPool() && entry->GetPool()->Name() == poolName)
            return true;
    }
    return false;
}

MercValues Mercenary::ValuesInPool(const wxString& poolName) const
{
    for (const PoolEntry* entry : entries_) {
        if (entry->GetPool() && entry->GetPool()->Name() == poolName)
            return entry->Values();
    }
    return MercValues();
}

void Mercenary::Append(PoolEntry* entry)
{
    entries_.push_back(entry);
}

int32_t Mercenary::AddEntry(Pool* pool)
{
    // The constructor lists the entry in the pool; `Append` lists it here. The order gives the
    // pool's list and this list the same new entry.
    PoolEntry* entry = new PoolEntry(pool, this, TakeEntryId());
    Append(entry);
    return entry->Id();
}

int32_t Mercenary::AddCopyOfEntry(const PoolEntry& entry, Pool* pool)
{
    // Copies pool, mercenary, values and id, then replaces all but the values. The fresh id means
    // the pool's duplicate check cannot refuse the copy, even when it goes into the original's
    // pool.
    PoolEntry* copy = new PoolEntry(entry);
    copy->mercenary_ = this;
    copy->id_ = TakeEntryId();
    copy->pool_ = pool;
    Append(copy);
    // Appended to the mercenary first, so the copy is owned even if the pool refuses it.
    copy->AddToPool();
    return copy->Id();
}

int32_t Mercenary::AddCopyOfEntry(const PoolEntry& entry)
{
    return AddCopyOfEntry(entry, entry.GetPool());
}

bool Mercenary::DeleteEntry(int32_t id)
{
    PoolEntry* entry = FindEntry(id);
    if (!entry)
        return false;
    // The entry must leave the pool's list before it is freed, or the pool would keep a dangling
    // pointer.
    entry->Detach();
    delete entry;
    return true;
}

RegionList Mercenary::Regions() const
{
    RegionList regions;
    for (const PoolEntry* entry : entries_) {
        if (entry->GetPool()) {
            // `RegionsRef` avoids copying each pool's region vector.
            const RegionList& own = entry->GetPool()->RegionsRef();
            regions.insert(regions.end(), own.begin(), own.end());
        }
    }
    return regions;
}

// --- Pool --------------------------------------------------------------------

Pool::~Pool()
{
    // Many entries here belong to mercenaries; `Detach` takes them out of those mercenaries' lists
    // before `delete`.
    EntryClipboard::Instance().RemoveCopiesOf(this);
    while (!entries_.empty()) {
        PoolEntry* entry = entries_.front();
        entry->Detach();
        if (!entries_.empty() && entries_.front() == entry)
            entries_.erase(entries_.begin());
        delete entry;
    }
}

bool Pool::HasRegion(int32_t province) const
{
    return std::find(regions_.begin(), regions_.end(), province) != regions_.end();
}

bool Pool::AddRegion(int32_t province)
{
    if (HasRegion(province))
        return false;
    regions_.push_back(province);
    return true;
}

bool Pool::RemoveRegion(int32_t province)
{
    const auto it = std::find(regions_.begin(), regions_.end(), province);
    if (it == regions_.end())
        return false;
    regions_.erase(it);
    return true;
}

bool Pool::AddEntry(PoolEntry* entry)
{
    if (!entry)
        return false;
    // The search is skipped when the id is above every id seen here. Example: with `highestId_` 7,
    // id 8 is appended without a search, while id 5 is searched for.
    if (entry->Id() <= highestId_ && FindById(entries_, entry->Id()))
        return false;
    entries_.push_back(entry);
    // `int64_t` with a start of -1 lets id 0 count as new, so the search is skipped for it.
    highestId_ = std::max<int64_t>(highestId_, entry->Id());
    return true;
}

bool Pool::RemoveEntry(int32_t id)
{
    if (selected_ && selected_->Id() == id)
        selected_ = nullptr;
    PoolEntry* entry = FindById(entries_, id);
    if (!entry)
        return false;
    entry->Detach();
    delete entry;
    return true;
}

bool Pool::SelectEntry(int32_t id)
{
    PoolEntry* entry = FindById(entries_, id);
    if (!entry)
        return false;
    selected_ = entry;
    return true;
}

int32_t Pool::TotalRealMax() const
{
    // Sums in 64 bits: two maxima of 2,000,000,000 give 4,000,000,000, which is then clamped
    // instead of overflowing `int32_t`.
    int64_t total = 0;
    for (const PoolEntry* entry : entries_)
        total += entry->RealValues().max;
    return ClampToInt32(total);
}

size_t Pool::MercenaryCount() const
{
    std::unordered_set<int32_t> ids;
    // Entries without a mercenary all report -1, so together they count as one.
    for (const PoolEntry* entry : entries_)
        ids.insert(entry->MercenaryId());
    return ids.size();
}
