#pragma once
// An ordered list of elements with an index from ID to the element's entries.
// A lookup answers the first live entry in registration order, exactly as a
// walk of the list comparing IDs would, but stays fast for scripts with
// thousands of elements. Entries of destroyed elements are cleared and never
// reused, so the order of the others does not change.
//
// The index is one flat table of entry numbers (open addressing, linear
// probing), each slot holding the first live entry of one ID; further live
// entries of the same ID are chained from it in registration order. A lookup
// so reads the slot, the entry and the entry's ID, where a node-based map
// would also chase its bucket, node and list: with thousands of elements
// those are cache misses, and they grow with the script.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>
#include <wx/string.h>

namespace runcard {

// Hashes the string's own characters without copying them.
struct IdHash {
    size_t operator()(const wxString& id) const
    {
        static_assert(std::is_same<wxStringCharType, wchar_t>::value,
                      "wxString is expected to hold wchar_t");
        return std::hash<std::wstring_view>()(std::wstring_view(id.wx_str(), id.length()));
    }
};

template <class Element>
class ElementIndex {
public:
    // Appends the element under the given ID; answers its entry number.
    size_t Append(Element* element, const wxString& id)
    {
        const size_t entry = entries_.size();
        const size_t hash = IdHash()(id);
        entries_.push_back({element, id, hash, kNone});
        if (2 * (live_ + 1) > slots_.size())
            Rehash(slots_.empty() ? 16 : 2 * slots_.size());
        const size_t slot = SlotOf(id, hash);
        if (slots_[slot].entry == kNone) {
            slots_[slot] = {hash, entry};
            ++live_;
        } else {
            // A later element with a known ID goes to the end of its chain.
            size_t last = slots_[slot].entry;
            while (entries_[last].nextSame != kNone)
                last = entries_[last].nextSame;
            entries_[last].nextSame = entry;
        }
        return entry;
    }

    // Clears an entry: its element is no longer listed or found.
    void Clear(size_t entry)
    {
        if (entry >= entries_.size() || !entries_[entry].element)
            return;
        Entry& gone = entries_[entry];
        gone.element = nullptr;
        const size_t slot = SlotOf(gone.id, gone.hash);
        if (slots_[slot].entry == entry) {
            if (gone.nextSame != kNone)
                slots_[slot].entry = gone.nextSame;
            else
                Erase(slot);
        } else if (slots_[slot].entry != kNone) {
            size_t before = slots_[slot].entry;
            while (entries_[before].nextSame != kNone && entries_[before].nextSame != entry)
                before = entries_[before].nextSame;
            if (entries_[before].nextSame == entry)
                entries_[before].nextSame = gone.nextSame;
        }
    }

    // The first live element registered under the ID, or null.
    Element* Find(const wxString& id) const
    {
        if (slots_.empty())
            return nullptr;
        const size_t entry = slots_[SlotOf(id, IdHash()(id))].entry;
        return entry == kNone ? nullptr : entries_[entry].element;
    }

    size_t Size() const { return entries_.size(); }
    // The element of an entry, null for a cleared one.
    Element* At(size_t entry) const { return entries_[entry].element; }

private:
    static constexpr size_t kNone = SIZE_MAX;

    struct Entry {
        Element* element;
        wxString id;
        size_t hash;
        size_t nextSame;  // the next live entry of the same ID, or kNone
    };
    struct Slot {
        size_t hash = 0;
        size_t entry = kNone;  // the first live entry of an ID, or kNone
    };

    // The slot holding the ID, or the empty slot where it would go.
    size_t SlotOf(const wxString& id, size_t hash) const
    {
        const size_t mask = slots_.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot& s = slots_[slot];
            if (s.entry == kNone)
                return slot;
            if (s.hash == hash && entries_[s.entry].id == id)
                return slot;
        }
    }

    void Rehash(size_t size)
    {
        std::vector<Slot> old(size);
        old.swap(slots_);
        const size_t mask = size - 1;
        for (const Slot& s : old) {
            if (s.entry == kNone)
                continue;
            size_t slot = s.hash & mask;
            while (slots_[slot].entry != kNone)
                slot = (slot + 1) & mask;
            slots_[slot] = s;
        }
    }

    // Empties a slot, moving later slots of its probe run back so that no
    // lookup stops early at the hole.
    void Erase(size_t hole)
    {
        const size_t mask = slots_.size() - 1;
        slots_[hole] = Slot();
        --live_;
        for (size_t slot = (hole + 1) & mask; slots_[slot].entry != kNone; slot = (slot + 1) & mask) {
            const size_t home = slots_[slot].hash & mask;
            // The slot may move to the hole when its home is not within
            // (hole, slot], cyclically.
            const bool between = hole <= slot ? (home > hole && home <= slot) : (home > hole || home <= slot);
            if (!between) {
                slots_[hole] = slots_[slot];
                slots_[slot] = Slot();
                hole = slot;
            }
        }
    }

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;  // a power of two in size, at most half used
    size_t live_ = 0;          // used slots
};

} // namespace runcard
