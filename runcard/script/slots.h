#pragma once
// The slots of a trigger, an action or a condition: the parser first sets
// their number (one per child of the script element), then adds the items in
// script order. An item that failed to be made still takes its slot, which
// stays empty and is marked unmade, so the items after it keep their
// positions (a search text never moves into the place of a file name).

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace runcard {

template <class Holder>
class Slots {
public:
    using Item = std::remove_pointer_t<decltype(&*std::declval<Holder>())>;

    // n = 0 changes nothing; otherwise n new empty slots replace the old ones.
    void SetCount(unsigned n)
    {
        if (n == 0)
            return;
        items_.clear();
        items_.resize(n);
        unmade_.assign(n, false);
        next_ = 0;
    }

    // Fills the next slot; an empty holder marks it unmade. Answers false
    // (and keeps nothing) when every slot is taken.
    bool Add(Holder item)
    {
        if (next_ >= items_.size())
            return false;
        unmade_[next_] = !item;
        items_[next_++] = std::move(item);
        return true;
    }

    unsigned Count() const { return static_cast<unsigned>(items_.size()); }
    Item* Get(unsigned index) const
    {
        return index < items_.size() ? Raw(items_[index]) : nullptr;
    }
    // The slot was given an item that could not be made.
    bool Unmade(unsigned index) const { return index < unmade_.size() && unmade_[index]; }

private:
    static Item* Raw(Item* item) { return item; }
    static Item* Raw(const std::unique_ptr<Item>& item) { return item.get(); }

    std::vector<Holder> items_;
    std::vector<bool> unmade_;
    size_t next_ = 0;
};

} // namespace runcard
