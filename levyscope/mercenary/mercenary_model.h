#pragma once
// The mercenary model: mercenaries (a unit offered as a mercenary, with its
// base values), pools (named sets of provinces that offer the same
// mercenaries) and pool entries (one mercenary offered in one pool, its values
// stored relative to the mercenary's base values, so that changing a base
// value moves the offer in every pool at once).
//
// Ownership: a mercenary owns its entries; a pool only lists them. An entry is
// always detached from both lists before it is destroyed, whichever side
// removes it, so copies kept for pasting (made with the copy constructor and
// listed nowhere) can be dropped at any time. A destroyed pool or mercenary
// takes the copies in EntryClipboard that point at it along.
//
// Entry lists are plain vectors of pointers and are handed out directly: the
// game-file writer walks a pool's list, and the editor grid sorts the shown
// pool's or mercenary's list in place, so their order is the order of
// creation until an editor sorts it.

#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/string.h>

#include "levyscope/data/province_highlight.h"
#include "levyscope/mercenary/merc_values.h"

class Mercenary;
class Pool;

using EntryList = std::vector<class PoolEntry*>;
using RegionList = std::vector<int32_t>;

// Colours of the mercenary highlights on the map.
constexpr Colour kMercenaryRegionColour(76, 126, 240);
constexpr Colour kSelectedRegionColour(255, 255, 255);

class PoolEntry {
public:
    // A new entry with zero values; it lists itself in the pool (not in the
    // mercenary: Mercenary::AddEntry does that).
    PoolEntry(Pool* pool, Mercenary* mercenary, int32_t id);
    // A copy with the same pool, mercenary, values and id, listed nowhere.
    PoolEntry(const PoolEntry& other);
    PoolEntry& operator=(const PoolEntry&) = delete;
    // Releases the entry only; it does not touch the pool or the mercenary.
    ~PoolEntry() = default;

    int32_t Id() const { return id_; }
    const MercValues& Values() const { return values_; }
    void SetValues(const MercValues& values) { values_ = values; }
    // Relative values plus the mercenary's base values.
    inline MercValues RealValues() const;
    MercValues UniversalValues() const;
    wxString MercenaryName() const;
    // -1 without a mercenary.
    inline int32_t MercenaryId() const;
    wxString PoolName() const;
    RegionList PoolRegions() const;

    Pool* GetPool() const { return pool_; }
    Mercenary* GetMercenary() const { return mercenary_; }

    bool AddToPool();
    // A new entry of this entry's mercenary in the given pool, with these values.
    bool CopyToPool(Pool* pool) const;
    // Leaves the pool's and the mercenary's lists (and their selections); the
    // entry keeps pointing at both.
    void Detach();

    // Every element whose province is one of the pool's regions turns white;
    // order and length stay. Changes the list in place and returns it.
    HighlightList& WhitenPoolRegions(HighlightList& list) const;
    // The mercenary's regions with this entry's pool in white; empty without
    // a mercenary.
    HighlightList Highlights() const;

private:
    friend class Mercenary;

    Pool* pool_;
    Mercenary* mercenary_;
    MercValues values_;
    int32_t id_;
};

class Mercenary {
public:
    Mercenary() = default;
    // Detaches and destroys its entries, first one first.
    ~Mercenary();
    Mercenary(const Mercenary&) = delete;
    Mercenary& operator=(const Mercenary&) = delete;

    int32_t Id() const { return id_; }
    void SetId(int32_t id) { id_ = id; }
    wxString Name() const { return name_; }
    void SetName(const wxString& name) { name_ = name; }
    wxString EduType() const { return eduType_; }
    void SetEduType(const wxString& eduType) { eduType_ = eduType; }
    MercValues UniversalValues() const { return universal_; }
    void SetUniversalValues(const MercValues& values) { universal_ = values; }

    // Clears the selection, then selects the first entry with that id.
    bool SelectEntry(int32_t id);
    PoolEntry* SelectedEntry() const { return selected_; }
    MercValues SelectedEntryValues() const;
    bool SetSelectedEntryValues(const MercValues& values);
    bool SetEntryValues(int32_t id, const MercValues& values);

    // Pool names compare exactly (case-sensitive).
    bool HasEntryInPool(const wxString& poolName) const;
    // The values of the first entry whose pool has that name; zero without one.
    MercValues ValuesInPool(const wxString& poolName) const;

    // A new entry in the pool with zero values; its id.
    int32_t AddEntry(Pool* pool);
    // A new entry of this mercenary with the given entry's values, in the given
    // pool or in the entry's own pool; its id.
    int32_t AddCopyOfEntry(const PoolEntry& entry, Pool* pool);
    int32_t AddCopyOfEntry(const PoolEntry& entry);
    bool DeleteEntry(int32_t id);

    // The regions of the pools of all entries, entry after entry: a pool's
    // provinces appear once for every entry the mercenary has in it.
    RegionList Regions() const;

    HighlightList Highlights() const;
    HighlightList SelectionHighlights() const;

    EntryList& Entries() { return entries_; }
    const EntryList& Entries() const { return entries_; }

private:
    friend class PoolEntry;

    PoolEntry* FindEntry(int32_t id) const;
    void Append(PoolEntry* entry);

    // What every real value and unit line reads comes first, in the object's
    // first cache line.
    int32_t id_ = 0;
    MercValues universal_;
    PoolEntry* selected_ = nullptr;
    EntryList entries_; // owned
    wxString name_;
    wxString eduType_;
};

class Pool {
public:
    explicit Pool(const wxString& name) : name_(name) {}
    // Detaches and destroys every entry still listed, first one first.
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    wxString Name() const { return name_; }
    void SetName(const wxString& name) { name_ = name; }

    bool HasRegion(int32_t province) const;
    // Appends the province; false when it is already there.
    bool AddRegion(int32_t province);
    bool RemoveRegion(int32_t province);
    size_t RegionCount() const { return regions_.size(); }
    RegionList Regions() const { return regions_; }
    const RegionList& RegionsRef() const { return regions_; }

    // Appends the entry; false when an entry with the same id is listed.
    bool AddEntry(PoolEntry* entry);
    // Detaches and destroys the first entry with that id.
    bool RemoveEntry(int32_t id);
    // Selects the first entry with that id; a failure keeps the selection.
    bool SelectEntry(int32_t id);
    PoolEntry* SelectedEntry() const { return selected_; }

    // Sum of the real maxima, negative ones included (clamped to 32 bits).
    int32_t TotalRealMax() const;
    // Number of different mercenary ids among the entries.
    size_t MercenaryCount() const;

    HighlightList SelectedEntryHighlights() const;

    EntryList& Entries() { return entries_; }
    const EntryList& Entries() const { return entries_; }

private:
    friend class PoolEntry;

    EntryList entries_; // not owned
    RegionList regions_;
    wxString name_;
    PoolEntry* selected_ = nullptr;
    // Ids from the program's counter only grow, so an entry above every id
    // seen here cannot be listed yet: AddEntry then skips its search.
    int64_t highestId_ = -1;
};

inline MercValues PoolEntry::RealValues() const
{
    return mercenary_ ? values_ + mercenary_->UniversalValues() : values_;
}

inline int32_t PoolEntry::MercenaryId() const
{
    return mercenary_ ? mercenary_->Id() : -1;
}

// The next id the program's entry counter will hand out (it starts at 0 and
// is never reset, not even when the model is rebuilt).
int32_t PeekNextEntryId();
