/*
 * Holds the program's copied pool entries as a vector of owned slots, where an empty slot stands
 * for a copied row without an entry. Fill and FillEmpty always start from Clear, the paste methods
 * only read the slots, and RemoveCopiesOf shrinks the vector so that no slot keeps a copy of the
 * given pool or mercenary.
 */
#include "levyscope/mercenary/entry_clipboard.h"

#include <algorithm>

EntryClipboard& EntryClipboard::Instance()
{
    // Allocated on the first call and never deleted, so no destructor runs for it at exit.
    static EntryClipboard* const store = new EntryClipboard;
    return *store;
}

const PoolEntry* EntryClipboard::Slot(size_t index) const
{
    return index < slots_.size() ? slots_[index].get() : nullptr;
}

void EntryClipboard::Clear()
{
    slots_.clear();
}

void EntryClipboard::Fill(const EntryList& entries, const std::vector<std::optional<int32_t>>& rowIds)
{
    Clear();
    // Sized to the row count first so that slot k matches row k even when rows are skipped; rows
    // {5, none, 9} give three slots with the middle one empty.
    slots_.resize(rowIds.size());
    for (size_t k = 0; k < rowIds.size(); ++k) {
        if (!rowIds[k])
            continue;
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const PoolEntry* entry) { return entry->Id() == *rowIds[k]; });
        if (it != entries.end())
            slots_[k] = std::make_unique<PoolEntry>(**it);
    }
}

void EntryClipboard::FillEmpty(size_t rows)
{
    Clear();
    slots_.resize(rows);
}

size_t EntryClipboard::PasteIntoPool(Pool& pool) const
{
    size_t added = 0;
    for (const auto& copy : slots_) {
        // Counts only the copies for which CopyToPool answers true.
        if (copy && copy->CopyToPool(&pool))
            ++added;
    }
    return added;
}

size_t EntryClipboard::PasteIntoMercenary(Mercenary& mercenary) const
{
    size_t added = 0;
    for (const auto& copy : slots_) {
        if (copy && copy->GetPool()) {
            mercenary.AddCopyOfEntry(*copy);
            ++added;
        }
    }
    return added;
}

template <class Match>
size_t EntryClipboard::RemoveCopiesWhere(Match match)
{
    const size_t before = slots_.size();
    // Erase with remove_if drops the matching copies and keeps the rest in order; empty slots
    // never match.
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(),
                                [&](const std::unique_ptr<PoolEntry>& copy) { return copy && match(*copy); }),
                 slots_.end());
    return before - slots_.size();
}

size_t EntryClipboard::RemoveCopiesOf(const Pool* pool)
{
    if (slots_.empty() || !pool)
        return 0;
    return RemoveCopiesWhere([pool](const PoolEntry& copy) { return copy.GetPool() == pool; });
}

size_t EntryClipboard::RemoveCopiesOf(const Mercenary* mercenary)
{
    if (slots_.empty() || !mercenary)
        return 0;
    return RemoveCopiesWhere([mercenary](const PoolEntry& copy) { return copy.GetMercenary() == mercenary; });
}
