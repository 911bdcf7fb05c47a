// The mercenary and pool collections: selection, names, deletion, and the
// sequences of map clicks in the pool and mercenary views.
#include <gtest/gtest.h>
#include <memory>

#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/map_clicks.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"

namespace {

class CollectionsTest : public ::testing::Test {
protected:
    // The fixture's three pools hold A {1, 2}, B {2, 3} and C {} over this province list, and its
    // two mercenaries are Archers (id 7) and Spears (id 8); declared first, this member is
    // destroyed after the mercenary list that uses it.
    ProvinceList provinces;
    std::unique_ptr<MercenaryList> mercenaries;
    // Non-owning pointer into the pool list that the mercenary list owns; it is valid only while
    // mercenaries lives.
    PoolList* pools = nullptr;

    // Each call builds a fresh model, and reassigning the unique_ptr destroys the previous one;
    // the rename test calls it again for every case.
    void SetUp() override
    {
        auto owned = std::make_unique<PoolList>(provinces);
        // The raw pointer is taken before the move, because owned is empty afterwards.
        pools = owned.get();
        mercenaries = std::make_unique<MercenaryList>(std::move(owned));
        // ASSERT_TRUE here returns only from SetUp, so a failed Add still lets the test body run.
        for (const char* name : {"A", "B", "C"})
            ASSERT_TRUE(pools->Add(name));
        pools->Find("A")->AddRegion(1);
        pools->Find("A")->AddRegion(2);
        pools->Find("B")->AddRegion(2); // a province in two pools (as an import allows)
        pools->Find("B")->AddRegion(3);
        AddMercenary("Archers", 7);
        AddMercenary("Spears", 8);
    }

    // EXPECT_TRUE is used rather than ASSERT_TRUE, because gtest's ASSERT macros need a void
    // function. The pointer is taken before Add, because a successful Add empties m (see the
    // sameName check below).
    Mercenary* AddMercenary(const char* name, int32_t id)
    {
        auto m = std::make_unique<Mercenary>();
        m->SetName(name);
        m->SetId(id);
        Mercenary* raw = m.get();
        EXPECT_TRUE(mercenaries->Add(m));
        return raw;
    }

    wxString SelectedPool() const
    {
        // The value is preset because SelectedPoolName leaves its argument alone when no pool is
        // selected, so this helper returns "(none)" in that case.
        wxString name = "(none)";
        pools->SelectedPoolName(name);
        return name;
    }
};

TEST_F(CollectionsTest, FailedSelectionClearsMercenaryButKeepsPool)
{
    // A failed Select drops the mercenary selection, so SelectedName fails and leaves name as it
    // was. A failed pool Select keeps "B". The lookup is case-sensitive, since "b" does not match
    // "B".
    ASSERT_TRUE(mercenaries->Select("Archers"));
    EXPECT_FALSE(mercenaries->Select("All"));
    wxString name = "untouched";
    EXPECT_FALSE(mercenaries->SelectedName(name));
    EXPECT_EQ("untouched", name);

    ASSERT_TRUE(pools->Select("B"));
    EXPECT_FALSE(pools->Select("b"));
    EXPECT_EQ("B", SelectedPool());
}

TEST_F(CollectionsTest, AddRefusesTakenNamesOrIdsAndNeverSelects)
{
    // Pool names come back in insertion order, and Add never changes the selection.
    EXPECT_FALSE(pools->Add("A"));
    EXPECT_TRUE(pools->Add("D"));
    const wxArrayString names = pools->Names();
    EXPECT_EQ((std::vector<wxString>{"A", "B", "C", "D"}), std::vector<wxString>(names.begin(), names.end()));
    EXPECT_EQ("(none)", SelectedPool());

    // A taken id (7) is refused and the caller still owns the object. A taken name with a fresh id
    // (70) is accepted, ownership moves, and there are then 3 mercenaries.
    auto sameId = std::make_unique<Mercenary>();
    sameId->SetName("Other");
    sameId->SetId(7);
    EXPECT_FALSE(mercenaries->Add(sameId));
    EXPECT_NE(nullptr, sameId); // the caller keeps it
    auto sameName = std::make_unique<Mercenary>();
    sameName->SetName("Archers");
    sameName->SetId(70);
    EXPECT_TRUE(mercenaries->Add(sameName));
    EXPECT_EQ(nullptr, sameName);
    EXPECT_EQ(3u, mercenaries->Names().size());
    wxString name;
    EXPECT_FALSE(mercenaries->SelectedName(name));
}

// A null select means the case runs with nothing selected.
struct RenameCase {
    const char* select;
    const char* newName;
    bool renamed;
};

TEST_F(CollectionsTest, RenameRefusesAnyTakenNameAndNeedsASelection)
{
    // The case {"A", "a", true} shows that names differing only in case count as different.
    const RenameCase poolCases[] = {{"A", "A", false}, {"A", "B", false}, {nullptr, "Z", false},
                                    {"A", "a", true}};
    for (const auto& c : poolCases) {
        // The model is rebuilt so that an earlier successful rename cannot affect the next case.
        SetUp();
        if (c.select)
            pools->Select(c.select);
        EXPECT_EQ(c.renamed, pools->RenameSelected(c.newName)) << c.newName;
    }
    const RenameCase mercenaryCases[] = {{"Archers", "Archers", false}, {"Archers", "Spears", false},
                                         {nullptr, "Z", false}, {"Archers", "Bows", true}};
    for (const auto& c : mercenaryCases) {
        SetUp();
        if (c.select)
            mercenaries->Select(c.select);
        EXPECT_EQ(c.renamed, mercenaries->RenameSelected(c.newName)) << c.newName;
        if (c.renamed) {
            EXPECT_NE(nullptr, mercenaries->Find(c.newName));
        }
    }
}

TEST_F(CollectionsTest, DeletingThePoolRemovesItsEntriesFromEveryMercenary)
{
    Mercenary* archers = mercenaries->Find("Archers");
    Mercenary* spears = mercenaries->Find("Spears");
    archers->AddEntry(pools->Find("A"));
    archers->AddEntry(pools->Find("B"));
    spears->AddEntry(pools->Find("A"));
    // With nothing selected DeleteSelected fails. Deleting A removes its entries from both Archers
    // and Spears, leaves Archers' B entry, and clears the pool selection.
    EXPECT_FALSE(pools->DeleteSelected());
    ASSERT_TRUE(pools->Select("A"));
    EXPECT_TRUE(pools->DeleteSelected());
    EXPECT_EQ(nullptr, pools->Find("A"));
    EXPECT_EQ("(none)", SelectedPool());
    ASSERT_EQ(1u, archers->Entries().size());
    EXPECT_EQ("B", archers->Entries().front()->PoolName());
    EXPECT_TRUE(spears->Entries().empty());
}

TEST_F(CollectionsTest, DeletingTheMercenaryRemovesItsEntriesFromEveryPool)
{
    Mercenary* spears = mercenaries->Find("Spears");
    mercenaries->Find("Archers")->AddEntry(pools->Find("A"));
    // The id returned by AddEntry identifies Spears' entry, which must be the only one left in A
    // once Archers is gone.
    const int32_t kept = spears->AddEntry(pools->Find("A"));
    EXPECT_FALSE(mercenaries->DeleteSelected());
    ASSERT_TRUE(mercenaries->Select("Archers"));
    EXPECT_TRUE(mercenaries->DeleteSelected());
    EXPECT_EQ(nullptr, mercenaries->Find("Archers"));
    ASSERT_EQ(1u, pools->Find("A")->Entries().size());
    EXPECT_EQ(kept, pools->Find("A")->Entries().front()->Id());
}

// Destroying the list destroys the whole model, mercenaries first, then the
// pools, and takes every entry out of whatever outlives it: a pool outside
// the list loses the entries of the list's mercenaries, a mercenary outside
// it those in the list's pools.
TEST_F(CollectionsTest, DestroyingTheMercenaryListLeavesNoEntryInWhatOutlivesIt)
{
    // These locals outlive the list, so when the list is destroyed it must detach its entries from
    // them.
    Pool outsidePool("Outside");
    Mercenary outsider;
    mercenaries->Find("Archers")->AddEntry(pools->Find("A"));
    mercenaries->Find("Archers")->AddEntry(&outsidePool);
    mercenaries->Find("Spears")->AddEntry(pools->Find("B"));
    outsider.AddEntry(pools->Find("A"));
    outsider.AddEntry(&outsidePool);
    ASSERT_EQ(2u, outsidePool.Entries().size());
    ASSERT_EQ(2u, outsider.Entries().size());

    mercenaries.reset(); // must not touch freed entries or pools
    // Once the list is gone this pointer would dangle.
    pools = nullptr;
    // outsidePool keeps only outsider's entry, and outsider keeps only its outsidePool entry,
    // because its entry in A went with the list.
    ASSERT_EQ(1u, outsidePool.Entries().size());
    EXPECT_EQ(&outsider, outsidePool.Entries().front()->GetMercenary());
    ASSERT_EQ(1u, outsider.Entries().size());
    EXPECT_EQ(&outsidePool, outsider.Entries().front()->GetPool());
}

TEST_F(CollectionsTest, GettersOnNothingSelected)
{
    // With no selection the getters return a default MercValues or false; 418 shows the
    // out-parameter is left untouched.
    EXPECT_EQ(MercValues(), mercenaries->SelectedEntryValues());
    EXPECT_EQ(MercValues(), mercenaries->SelectedUniversalValues());
    EXPECT_FALSE(mercenaries->SetSelectedUniversalValues(MercValues{1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(mercenaries->SetSelectedEntryValues(MercValues{}));
    EXPECT_FALSE(mercenaries->SelectEntryOfSelected(0));
    EXPECT_FALSE(mercenaries->DeleteEntryOfSelected(0));
    EXPECT_TRUE(mercenaries->SelectedHighlights().empty());
    MercValues out{9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(pools->SelectedEntryValues(out));
    EXPECT_FALSE(pools->SelectedEntryUniversalValues(out));
    EXPECT_EQ((MercValues{9, 9, 9, 9, 9, 9}), out);
    EXPECT_FALSE(pools->SetSelectedEntryValues(MercValues{}));
    EXPECT_FALSE(pools->SelectedHasRegion(1));
    EXPECT_FALSE(pools->RemoveRegionFromSelected(1));
    EXPECT_FALSE(pools->AddRegionExclusive(1));
    EXPECT_TRUE(pools->SelectedEntryHighlights().empty());
}

TEST_F(CollectionsTest, SelectedEntryValuesThroughThePool)
{
    Mercenary* archers = mercenaries->Find("Archers");
    // The universal values belong to the mercenary, while each entry carries its own values; the
    // two are checked apart below.
    archers->SetUniversalValues(MercValues{3, 100, 1, 2, 10, 5});
    const int32_t id = archers->AddEntry(pools->Find("A"));
    ASSERT_TRUE(pools->Select("A"));
    MercValues out;
    EXPECT_FALSE(pools->SelectedEntryValues(out)); // no entry selected yet
    ASSERT_TRUE(pools->SelectEntryOfSelected(id));
    // Setting entry values {1,0,0,0,0,0} leaves the universal {3,100,1,2,10,5} unchanged.
    ASSERT_TRUE(pools->SetSelectedEntryValues(MercValues{1, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(pools->SelectedEntryValues(out));
    EXPECT_EQ((MercValues{1, 0, 0, 0, 0, 0}), out);
    ASSERT_TRUE(pools->SelectedEntryUniversalValues(out));
    EXPECT_EQ((MercValues{3, 100, 1, 2, 10, 5}), out);
    // Removing the entry through the pool also removes it from the mercenary, and the pool's entry
    // selection goes with it.
    EXPECT_TRUE(pools->RemoveEntryFromSelected(id));
    EXPECT_FALSE(pools->SelectedEntryValues(out));
    EXPECT_TRUE(archers->Entries().empty());
}

// Left click in the pool or mercenary view: select the pool of the province.
TEST_F(CollectionsTest, LeftClickSelectsTheFirstPoolOfTheProvince)
{
    struct Click {
        int32_t province;
        bool selects;
        const char* selectedAfter;
    };
    // Tracing the fixture: province 3 lies only in B. Province 2 lies in A and B and picks A, the
    // first. Provinces -1 and 9 are in no pool, so they fail, leave name as it is and keep A
    // selected from the previous click. Province 1 then picks A.
    const Click clicks[] = {{3, true, "B"}, {2, true, "A"}, {-1, false, "A"}, {9, false, "A"}, {1, true, "A"}};
    for (const auto& click : clicks) {
        wxString name = "untouched";
        EXPECT_EQ(click.selects, SelectPoolAt(*pools, click.province, name)) << click.province;
        EXPECT_EQ(click.selects ? wxString(click.selectedAfter) : wxString("untouched"), name);
        EXPECT_EQ(click.selectedAfter, SelectedPool()) << click.province;
    }
}

// Right clicks in the pool view toggle a province in the selected pool and
// keep provinces exclusive to one pool.
TEST_F(CollectionsTest, RightClicksInThePoolViewToggleAndMoveProvinces)
{
    wxString name;
    // With no pool selected the click fails, and province 5 lands in no pool.
    EXPECT_FALSE(TogglePoolRegionAt(*pools, 5, name)); // no pool selected: nothing
    for (const char* pool : {"A", "B", "C"})
        EXPECT_FALSE(pools->Find(pool)->HasRegion(5));

    ASSERT_TRUE(pools->Select("C"));
    // Province 2 lies in A and B: adding it to C takes it out of both.
    EXPECT_TRUE(TogglePoolRegionAt(*pools, 2, name));
    EXPECT_EQ("C", name);
    EXPECT_EQ((RegionList{1}), pools->Find("A")->Regions());
    EXPECT_EQ((RegionList{3}), pools->Find("B")->Regions());
    EXPECT_EQ((RegionList{2}), pools->Find("C")->Regions());
    // Clicking it again takes it out of C.
    EXPECT_TRUE(TogglePoolRegionAt(*pools, 2, name));
    EXPECT_TRUE(pools->Find("C")->Regions().empty());
    // Outside every province: nothing changes, but the click still counts.
    EXPECT_TRUE(TogglePoolRegionAt(*pools, -1, name));
    EXPECT_TRUE(pools->Find("C")->Regions().empty());

    // Moving from A to B: appended at the end of B.
    ASSERT_TRUE(pools->Select("B"));
    // By now B holds {3}, because province 2 was taken out of it above, so province 1 is appended
    // to give {3, 1}.
    EXPECT_TRUE(TogglePoolRegionAt(*pools, 1, name));
    EXPECT_EQ("B", name);
    EXPECT_EQ((RegionList{3, 1}), pools->Find("B")->Regions());
    EXPECT_TRUE(pools->Find("A")->Regions().empty());
}

TEST_F(CollectionsTest, AddRegionExclusiveOfAHeldProvinceChangesNothing)
{
    // B already holds 2, so AddRegionExclusive fails. Unlike the right click toggle, it does not
    // remove 2 from A.
    ASSERT_TRUE(pools->Select("B"));
    EXPECT_FALSE(pools->AddRegionExclusive(2));
    EXPECT_EQ((RegionList{1, 2}), pools->Find("A")->Regions()); // other pools untouched
    EXPECT_EQ((RegionList{2, 3}), pools->Find("B")->Regions());
}

// Right click in the mercenary view: select the pool of the province and add
// an entry of the selected mercenary to it.
TEST_F(CollectionsTest, RightClicksInTheMercenaryViewAddEntries)
{
    wxString name;
    // The click fails for lack of a mercenary, but the pool of province 1 is still selected.
    EXPECT_FALSE(OfferSelectedMercenaryAt(*mercenaries, 1, name)); // no mercenary selected
    EXPECT_EQ("A", SelectedPool()); // the pool was selected all the same
    EXPECT_TRUE(pools->Find("A")->Entries().empty());

    ASSERT_TRUE(mercenaries->Select("Archers"));
    // PeekNextEntryId gives the id the next entry receives; the two entries added below get it and
    // the following one.
    const int32_t first = PeekNextEntryId();
    EXPECT_TRUE(OfferSelectedMercenaryAt(*mercenaries, 3, name));
    EXPECT_EQ("Archers", name);
    EXPECT_TRUE(OfferSelectedMercenaryAt(*mercenaries, 3, name)); // a second entry in the same pool
    // Province 42 lies in no pool and -1 in no province. Both fail and leave B selected.
    EXPECT_FALSE(OfferSelectedMercenaryAt(*mercenaries, 42, name)); // a province of no pool
    EXPECT_FALSE(OfferSelectedMercenaryAt(*mercenaries, -1, name));
    EXPECT_EQ("B", SelectedPool());
    Mercenary* archers = mercenaries->Find("Archers");
    ASSERT_EQ(2u, archers->Entries().size());
    EXPECT_EQ(first, archers->Entries()[0]->Id());
    EXPECT_EQ(first + 1, archers->Entries()[1]->Id());
    for (const PoolEntry* entry : archers->Entries()) {
        EXPECT_EQ("B", entry->PoolName());
        // New entries start with default values.
        EXPECT_EQ(MercValues(), entry->Values());
    }
    EXPECT_EQ(2u, pools->Find("B")->Entries().size());
    // An unknown pool name yields -1 and adds no entry.
    EXPECT_EQ(-1, mercenaries->AddSelectedToPool("Nowhere"));
    EXPECT_EQ(2u, archers->Entries().size());
}

TEST_F(CollectionsTest, HighlightsOfAMercenaryByName)
{
    Mercenary* archers = mercenaries->Find("Archers");
    // A mercenary with no entries, or an unknown name, yields no highlights.
    EXPECT_TRUE(mercenaries->HighlightsOf("Archers").empty());
    EXPECT_TRUE(mercenaries->HighlightsOf("Nobody").empty());
    archers->AddEntry(pools->Find("B"));
    archers->AddEntry(pools->Find("A"));
    const Colour blue(76, 126, 240);
    // Highlights follow entry order and, within each entry, the pool's province order: B {2, 3}
    // then A {1, 2}. Province 2 therefore appears twice.
    EXPECT_EQ((HighlightList{{blue, 2}, {blue, 3}, {blue, 1}, {blue, 2}}),
              mercenaries->HighlightsOf("Archers"));
}

} // namespace
