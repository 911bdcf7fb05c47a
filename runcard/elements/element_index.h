#pragma once
// An ordered list of elements with an index from ID to the element's entries.
// A lookup answers the first live entry in registration order, exactly as a
// walk of the list comparing IDs would, but stays fast for scripts with
// thousands of elements. Entries of destroyed elements are cleared and never
// reused, so the order of the others does not change.

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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
        entries_.push_back({element, id});
        byId_[id].push_back(entry);
        return entry;
    }

    // Clears an entry: its element is no longer listed or found.
    void Clear(size_t entry)
    {
        if (entry >= entries_.size() || !entries_[entry].element)
            return;
        entries_[entry].element = nullptr;
        auto found = byId_.find(entries_[entry].id);
        if (found != byId_.end()) {
            std::vector<size_t>& list = found->second;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (*it == entry) {
                    list.erase(it);
                    break;
                }
            }
            if (list.empty())
                byId_.erase(found);
        }
    }

    // The first live element registered under the ID, or null.
    Element* Find(const wxString& id) const
    {
        auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : entries_[found->second.front()].element;
    }

    size_t Size() const { return entries_.size(); }
    // The element of an entry, null for a cleared one.
    Element* At(size_t entry) const { return entries_[entry].element; }

private:
    struct Entry {
        Element* element;
        wxString id;
    };
    std::vector<Entry> entries_;
    std::unordered_map<wxString, std::vector<size_t>, IdHash> byId_;
};

} // namespace runcard
