// Mercenaries, pools and pool entries: ownership, selection, ids and values.
#include <gtest/gtest.h>
#include <memory>

#include "levyscope/mercenary/mercenary_model.h"

namespace {

// Base values given to every fixture mercenary. The fields run exp, cost, low, high, max, initial.
// The relative values below mix signs, so a sum can be checked field by field.
const MercValues kUniversal{3, 100, 1.0f, 2.0f, 10, 5};
const MercValues kRelative{-1, 5, 0.5f, 0.25f, 2, -3};

// True only when the entry is listed exactly once, so an entry listed twice fails the check just
// as a missing one does.
bool Lists(const EntryList& list, const PoolEntry* entry)
{
    return std::count(list.begin(), list.end(), entry) == 1;
}

// Linear search by id; gives nullptr when no listed entry has that id.
PoolEntry* EntryById(const EntryList& list, int32_t id)
{
    for (PoolEntry* entry : list)
        if (entry->Id() == id)
            return entry;
    return nullptr;
}

// Each test gets two fresh pools and mercenaries with ids 7 and 8. They are held in unique_ptrs so
// a test can destroy one early with reset(). Members are destroyed in reverse order, so at
// teardown the mercenaries go before the pools.
class ModelTest : public ::testing::Test {
protected:
    std::unique_ptr<Pool> north = std::make_unique<Pool>("North");
    std::unique_ptr<Pool> south = std::make_unique<Pool>("South");
    std::unique_ptr<Mercenary> archers = MakeMercenary("Archers", 7);
    std::unique_ptr<Mercenary> spears = MakeMercenary("Spears", 8);

    // Every fixture mercenary starts with kUniversal as its base, so an entry's real values can be
    // checked as sums.
    static std::unique_ptr<Mercenary> MakeMercenary(const char* name, int32_t id)
    {
        auto m = std::make_unique<Mercenary>();
        m->SetName(name);
        m->SetId(id);
        m->SetUniversalValues(kUniversal);
        return m;
    }
};

TEST_F(ModelTest, NewMercenaryIsEmptyAndHasNoSelection)
{
    Mercenary fresh;
    EXPECT_EQ("", fresh.Name());
    EXPECT_EQ("", fresh.EduType());
    EXPECT_EQ(0, fresh.Id());
    EXPECT_EQ(MercValues(), fresh.UniversalValues());
    EXPECT_EQ(MercValues(), fresh.SelectedEntryValues());
    EXPECT_FALSE(fresh.SetSelectedEntryValues(kRelative));
    EXPECT_TRUE(fresh.Regions().empty());
}

TEST_F(ModelTest, EntryIdsComeFromOneCounterThatNeverRestarts)
{
    // PeekNextEntryId reads the shared counter without taking an id. Each expected id below is an
    // offset from it: first, first + 1, first + 2, then the copy's first + 2, the paste's first +
    // 3 and the peek's first + 4.
    const int32_t first = PeekNextEntryId();
    EXPECT_EQ(first, archers->AddEntry(north.get()));
    EXPECT_EQ(first + 1, spears->AddEntry(north.get()));
    // A model built anew goes on from where the counter was.
    archers.reset();
    spears.reset();
    // Destroying both mercenaries did not rewind the counter, so this entry gets first + 2 rather
    // than first.
    auto again = MakeMercenary("Archers", 7);
    EXPECT_EQ(first + 2, again->AddEntry(south.get()));

    // A copy kept for pasting keeps the id; a pasted copy gets a new one.
    PoolEntry kept(*again->Entries().front());
    EXPECT_EQ(first + 2, kept.Id());
    // The copy constructor took no id, so the paste gets the next one, first + 3.
    EXPECT_EQ(first + 3, again->AddCopyOfEntry(kept, north.get()));
    EXPECT_EQ(first + 4, PeekNextEntryId());
}

TEST_F(ModelTest, AddEntryListsTheEntryOnBothSidesWithZeroValues)
{
    // A new entry is listed once in the pool and once in the mercenary. Its relative values are
    // zero, so its real values equal the mercenary's base.
    const int32_t id = archers->AddEntry(north.get());
    PoolEntry* entry = EntryById(archers->Entries(), id);
    ASSERT_NE(nullptr, entry);
    EXPECT_TRUE(Lists(north->Entries(), entry));
    EXPECT_EQ(MercValues(), entry->Values());
    EXPECT_EQ(kUniversal, entry->RealValues());
    EXPECT_EQ("Archers", entry->MercenaryName());
    EXPECT_EQ(7, entry->MercenaryId());
    EXPECT_EQ("North", entry->PoolName());
}

TEST_F(ModelTest, RealValuesAddTheUniversalValues)
{
    const int32_t id = archers->AddEntry(north.get());
    ASSERT_TRUE(archers->SetEntryValues(id, kRelative));
    PoolEntry* entry = archers->Entries().front();
    // Each real field is base plus relative: 3-1=2, 100+5=105, 1.0+0.5=1.5, 2.0+0.25=2.25,
    // 10+2=12, 5-3=2.
    EXPECT_EQ((MercValues{2, 105, 1.5f, 2.25f, 12, 2}), entry->RealValues());
    EXPECT_EQ(kUniversal, entry->UniversalValues());
    // A change of the base values moves the offer.
    archers->SetUniversalValues(MercValues{});
    // The entry follows the mercenary's current base; with a zero base its real values equal its
    // relative ones.
    EXPECT_EQ(kRelative, entry->RealValues());
}

TEST_F(ModelTest, EntryWithoutMercenaryOrPoolAnswersNeutralValues)
{
    // With no mercenary the base counts as zero, so real values equal relative values. Names are
    // empty, the mercenary id is -1, and both pool operations fail.
    PoolEntry orphan(nullptr, nullptr, 12345);
    orphan.SetValues(kRelative);
    EXPECT_EQ(kRelative, orphan.RealValues());
    EXPECT_EQ(MercValues(), orphan.UniversalValues());
    EXPECT_EQ("", orphan.MercenaryName());
    EXPECT_EQ(-1, orphan.MercenaryId());
    EXPECT_EQ("", orphan.PoolName());
    EXPECT_TRUE(orphan.PoolRegions().empty());
    EXPECT_FALSE(orphan.AddToPool());
    EXPECT_FALSE(orphan.CopyToPool(north.get()));
    EXPECT_TRUE(orphan.Highlights().empty());
}

TEST_F(ModelTest, MercenarySelectEntryClearsOnFailurePoolSelectEntryKeeps)
{
    const int32_t a = archers->AddEntry(north.get());
    const int32_t b = archers->AddEntry(north.get());
    ASSERT_TRUE(archers->SetEntryValues(b, kRelative));

    ASSERT_TRUE(archers->SelectEntry(b));
    EXPECT_EQ(kRelative, archers->SelectedEntryValues());
    // An unknown id makes Mercenary::SelectEntry fail and also drop the previous selection.
    EXPECT_FALSE(archers->SelectEntry(-5));
    EXPECT_EQ(nullptr, archers->SelectedEntry());
    // With nothing selected there is nothing to write the values into, so the call fails.
    EXPECT_FALSE(archers->SetSelectedEntryValues(kRelative));

    ASSERT_TRUE(north->SelectEntry(a));
    // Pool::SelectEntry fails too but keeps entry a selected, as the next two lines check.
    EXPECT_FALSE(north->SelectEntry(-5));
    ASSERT_NE(nullptr, north->SelectedEntry());
    EXPECT_EQ(a, north->SelectedEntry()->Id());
}

TEST_F(ModelTest, ValuesInPoolComparesNamesExactlyAndTakesTheFirstEntry)
{
    const int32_t first = archers->AddEntry(north.get());
    const int32_t second = archers->AddEntry(north.get());
    archers->SetEntryValues(first, kRelative);
    archers->SetEntryValues(second, kUniversal);
    EXPECT_TRUE(archers->HasEntryInPool("North"));
    // Both entries are in North; the first in list order answers, so kRelative wins over
    // kUniversal.
    EXPECT_EQ(kRelative, archers->ValuesInPool("North"));
    // Pool names are compared case-sensitively, and a pool without an entry answers zero values.
    EXPECT_FALSE(archers->HasEntryInPool("north"));
    EXPECT_EQ(MercValues(), archers->ValuesInPool("north"));
    EXPECT_FALSE(archers->HasEntryInPool("South"));
    EXPECT_EQ(MercValues(), archers->ValuesInPool("South"));
}

TEST_F(ModelTest, RegionsRepeatAPoolOncePerEntry)
{
    north->AddRegion(1);
    north->AddRegion(2);
    south->AddRegion(9);
    archers->AddEntry(north.get());
    archers->AddEntry(south.get());
    archers->AddEntry(north.get());
    // The list is built entry by entry from each entry's pool, with no merging: North {1,2}, South
    // {9}, North {1,2}.
    EXPECT_EQ((RegionList{1, 2, 9, 1, 2}), archers->Regions());
}

TEST_F(ModelTest, PoolRegionsAreASetInInsertionOrder)
{
    EXPECT_TRUE(north->AddRegion(4));
    EXPECT_TRUE(north->AddRegion(2));
    // A region already present is refused, and the list keeps its insertion order.
    EXPECT_FALSE(north->AddRegion(4));
    EXPECT_EQ((RegionList{4, 2}), north->Regions());
    EXPECT_FALSE(north->RemoveRegion(3));
    EXPECT_TRUE(north->RemoveRegion(4));
    EXPECT_FALSE(north->HasRegion(4));
    EXPECT_EQ(1u, north->RegionCount());
}

TEST_F(ModelTest, PoolRefusesASecondEntryWithTheSameId)
{
    const int32_t id = archers->AddEntry(north.get());
    // Passing the pool to the constructor tries to list the entry there; the pool refuses it
    // because it already holds this id.
    PoolEntry twin(north.get(), nullptr, id); // refused by the pool
    EXPECT_EQ(1u, north->Entries().size());
    EXPECT_FALSE(north->AddEntry(&twin));
    // An id below the highest listed one is still checked against the list.
    const int32_t later = archers->AddEntry(north.get());
    PoolEntry older(nullptr, nullptr, id);
    EXPECT_FALSE(north->AddEntry(&older));
    // An entry above every listed id is accepted (the pool destroys it).
    PoolEntry* unseen = new PoolEntry(north.get(), nullptr, later + 1000);
    EXPECT_TRUE(Lists(north->Entries(), unseen));
}

TEST_F(ModelTest, DeletingThroughTheMercenaryLeavesThePoolAndClearsItsSelection)
{
    const int32_t id = archers->AddEntry(north.get());
    const int32_t other = archers->AddEntry(north.get());
    ASSERT_TRUE(north->SelectEntry(id));
    // The mercenary's delete also takes the entry out of the pool and clears the pool's selection
    // of it. A second delete of the same id fails.
    EXPECT_TRUE(archers->DeleteEntry(id));
    EXPECT_EQ(nullptr, north->SelectedEntry());
    ASSERT_EQ(1u, north->Entries().size());
    EXPECT_EQ(other, north->Entries().front()->Id());
    EXPECT_FALSE(archers->DeleteEntry(id));
}

TEST_F(ModelTest, RemovingThroughThePoolLeavesTheMercenaryAndClearsItsSelection)
{
    const int32_t id = archers->AddEntry(north.get());
    ASSERT_TRUE(archers->SelectEntry(id));
    // Removal from the pool side also takes the entry from the mercenary and clears the
    // mercenary's selection.
    EXPECT_TRUE(north->RemoveEntry(id));
    EXPECT_EQ(nullptr, archers->SelectedEntry());
    EXPECT_TRUE(archers->Entries().empty());
    EXPECT_FALSE(north->RemoveEntry(id));
}

TEST_F(ModelTest, DestroyingAPoolRemovesItsEntriesFromTheirMercenaries)
{
    archers->AddEntry(north.get());
    const int32_t kept = archers->AddEntry(south.get());
    spears->AddEntry(north.get());
    // Only North's entries leave their mercenaries; the archers' South entry stays.
    north.reset();
    ASSERT_EQ(1u, archers->Entries().size());
    EXPECT_EQ(kept, archers->Entries().front()->Id());
    EXPECT_TRUE(spears->Entries().empty());
}

TEST_F(ModelTest, DestroyingAMercenaryRemovesItsEntriesFromTheirPools)
{
    archers->AddEntry(north.get());
    archers->AddEntry(south.get());
    const int32_t kept = spears->AddEntry(north.get());
    // Each of the archers' entries leaves its pool, while the spears' North entry stays.
    archers.reset();
    ASSERT_EQ(1u, north->Entries().size());
    EXPECT_EQ(kept, north->Entries().front()->Id());
    EXPECT_TRUE(south->Entries().empty());
}

TEST_F(ModelTest, CopiesArePastedWithNewIdsAndTheCopiedValues)
{
    const int32_t id = archers->AddEntry(north.get());
    archers->SetEntryValues(id, kRelative);
    // Copying does not list the copy in any pool or mercenary.
    const PoolEntry kept(*archers->Entries().front());
    EXPECT_EQ(1u, north->Entries().size()); // a copy is listed nowhere

    // Into another pool through the copy's own mercenary.
    ASSERT_TRUE(kept.CopyToPool(south.get()));
    ASSERT_EQ(1u, south->Entries().size());
    PoolEntry* pasted = south->Entries().front();
    EXPECT_NE(id, pasted->Id());
    EXPECT_EQ(archers.get(), pasted->GetMercenary());
    EXPECT_EQ(kRelative, pasted->Values());

    // Into another mercenary, keeping the copy's pool.
    const int32_t other = spears->AddCopyOfEntry(kept);
    PoolEntry* second = EntryById(north->Entries(), other);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(spears.get(), second->GetMercenary());
    EXPECT_EQ(kRelative, second->Values());
    EXPECT_EQ(2u, archers->Entries().size());
    EXPECT_EQ(1u, spears->Entries().size());
}

TEST_F(ModelTest, ACopyOutlivesThePoolAndMercenaryItRefersTo)
{
    const int32_t id = archers->AddEntry(north.get());
    archers->SetEntryValues(id, kRelative);
    auto kept = std::make_unique<PoolEntry>(*archers->Entries().front());
    // The copy is not listed anywhere, so destroying the mercenary and then the pool leaves it
    // with its id and values.
    archers.reset();
    // The mercenary took its entry out of the pool; the copy was in no list.
    EXPECT_TRUE(north->Entries().empty());
    north.reset();
    EXPECT_EQ(id, kept->Id());
    EXPECT_EQ(kRelative, kept->Values());
    kept.reset(); // touches neither
}

TEST_F(ModelTest, MercenaryCountAndTotalRealMax)
{
    auto cheap = MakeMercenary("Cheap", 9);
    cheap->SetUniversalValues(MercValues{0, 0, 0, 0, -20, 0});
    const int32_t a = archers->AddEntry(north.get());
    archers->AddEntry(north.get());
    cheap->AddEntry(north.get());
    archers->SetEntryValues(a, MercValues{0, 0, 0, 0, 5, 0});
    // Archers has two entries in North and is counted once, so two mercenaries in all.
    EXPECT_EQ(2u, north->MercenaryCount());
    // The sum of real max over North's entries: archers (10+5) + archers (10+0) + cheap (-20+0) =
    // 5. An empty pool gives 0.
    EXPECT_EQ(15 + 10 - 20, north->TotalRealMax());
    EXPECT_EQ(0, south->TotalRealMax());
    EXPECT_EQ(0u, south->MercenaryCount());
}

TEST_F(ModelTest, WhitenPoolRegionsTurnsEveryOccurrenceWhite)
{
    north->AddRegion(7);
    archers->AddEntry(north.get());
    const Colour red(255, 0, 0);
    HighlightList list = {{red, 7}, {red, 3}, {red, 7}};
    // Every highlight whose region is in the entry's pool becomes kWhite, both 7s here. The same
    // list is returned by reference.
    HighlightList& same = archers->Entries().front()->WhitenPoolRegions(list);
    EXPECT_EQ(&list, &same);
    EXPECT_EQ((HighlightList{{kWhite, 7}, {red, 3}, {kWhite, 7}}), list);

    // With no pool the list is left as it was.
    PoolEntry orphan(nullptr, nullptr, -1);
    HighlightList untouched = {{red, 7}};
    orphan.WhitenPoolRegions(untouched);
    EXPECT_EQ((HighlightList{{red, 7}}), untouched);
}

} // namespace
