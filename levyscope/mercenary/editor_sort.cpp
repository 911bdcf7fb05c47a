/*
 * Keeps the editor's sort column, with a remembered direction for each column, and reorders an
 * entry list in place by one column's key. ClickColumn only updates that state; SortEntries reads
 * none of it and takes the column and direction as arguments. Keys are built once per entry before
 * sorting, and the sorted pointers are written back into the same list.
 */
#include "levyscope/mercenary/editor_sort.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "levyscope/db/text.h"

void EditorSortState::ClickColumn(int column)
{
    if (column < 0 || column >= kEditorColumns)
        return;
    // A click on the current column flips its direction; a click on another column only switches
    // to it, so each column keeps the direction it was last left with. Example: column 1
    // ascending, click 3 (stored false) gives column 3 descending, and a click back on 1 gives
    // column 1 ascending again.
    if (column == column_)
        ascending_[static_cast<size_t>(column)] = !ascending_[static_cast<size_t>(column)];
    else
        column_ = column;
}

namespace {

// Sorts by a key taken once per entry; the comparison is strict, so
// stable_sort keeps entries with equal keys in their order.
template <class Key, class MakeKey>
void SortByKey(EntryList& entries, bool ascending, MakeKey makeKey)
{
    // Each key is paired with its entry pointer, so makeKey runs once per entry rather than once
    // per comparison.
    std::vector<std::pair<Key, PoolEntry*>> keyed;
    keyed.reserve(entries.size());
    for (PoolEntry* entry : entries)
        keyed.emplace_back(makeKey(*entry), entry);
    if (ascending) {
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    } else {
        // Descending swaps the operands instead of negating the ascending test, so the comparison
        // stays strict and equal keys stay in their order.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return b.first < a.first; });
    }
    // keyed has exactly as many elements as entries, so every slot of the list is overwritten.
    for (size_t i = 0; i < keyed.size(); ++i)
        entries[i] = keyed[i].second;
}

} // namespace

void SortEntries(EntryList& entries, EditorMode mode, int column, bool ascending)
{
    switch (column) {
    case 1:
        // Names as their bytes: std::string compares them as unsigned
        // bytes, a proper prefix first.
        SortByKey<std::string>(entries, ascending, [mode](const PoolEntry& e) {
            return TextToBytes(mode == EditorMode::Pools ? e.MercenaryName() : e.PoolName());
        });
        break;
    case 2: SortByKey<int32_t>(entries, ascending, [](const PoolEntry& e) { return e.Values().exp; }); break;
    case 3: SortByKey<int32_t>(entries, ascending, [](const PoolEntry& e) { return e.Values().cost; }); break;
    case 4:
        SortByKey<float>(entries, ascending, [](const PoolEntry& e) { return e.Values().replenishLow; });
        break;
    case 5:
        SortByKey<float>(entries, ascending, [](const PoolEntry& e) { return e.Values().replenishHigh; });
        break;
    case 6: SortByKey<int32_t>(entries, ascending, [](const PoolEntry& e) { return e.Values().max; }); break;
    case 7: SortByKey<int32_t>(entries, ascending, [](const PoolEntry& e) { return e.Values().initial; }); break;
    default: break; // column 0: no key
    }
}
