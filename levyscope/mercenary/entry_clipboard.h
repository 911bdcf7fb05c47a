#pragma once
// EntryClipboard: the one store of copied pool entries for the
// whole program, shared by both editor windows. "Copy Pools" fills it with
// one slot per selected row (empty for a row without an entry), "Paste Pools"
// adds the copies to a pool or a mercenary and keeps them, "Delete" removes
// the copies of the pool or mercenary it deletes, and the model rebuild
// empties it.
//
// A copy points at the pool and the mercenary of its entry. So that no copy
// ever points at a destroyed object, the destructors of Pool and Mercenary
// drop the copies that refer to them, whichever path destroys them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "levyscope/mercenary/mercenary_model.h"

class EntryClipboard {
public:
    // The program's store. It lives until the process ends (it is never
    // destroyed, so objects destroyed during the program's exit can still
    // report to it).
    static EntryClipboard& Instance();

    EntryClipboard() = default;
    EntryClipboard(const EntryClipboard&) = delete;
    EntryClipboard& operator=(const EntryClipboard&) = delete;

    int32_t Count() const { return static_cast<int32_t>(slots_.size()); }
    // The copy in a slot, or none for an empty slot (or a slot past the end).
    const PoolEntry* Slot(size_t index) const;

    // Destroys every copy; count 0.
    void Clear();
    // "Copy Pools": Clear, then one slot per row, in order. A row with an
    // entry id gets a copy of the first entry with that id among `entries`
    // (the shown pool's or mercenary's); other rows leave their slot empty.
    void Fill(const EntryList& entries, const std::vector<std::optional<int32_t>>& rowIds);
    // "Copy Pools" of rows whose object is gone: that many empty slots.
    void FillEmpty(size_t rows);

    // "Paste Pools": a new entry of each copy's mercenary in the pool, with
    // the copy's values (copies without a mercenary add nothing). Answers the
    // number of entries added.
    size_t PasteIntoPool(Pool& pool) const;
    // A new entry of the mercenary in each copy's pool, with its values
    // (copies without a pool add nothing).
    size_t PasteIntoMercenary(Mercenary& mercenary) const;

    // Destroys the copies whose pool (or mercenary) is the given one and
    // removes their slots; the other slots, empty ones included, keep their
    // order. Answers the number of copies removed.
    size_t RemoveCopiesOf(const Pool* pool);
    size_t RemoveCopiesOf(const Mercenary* mercenary);

private:
    template <class Match>
    size_t RemoveCopiesWhere(Match match);

    std::vector<std::unique_ptr<PoolEntry>> slots_;
};
