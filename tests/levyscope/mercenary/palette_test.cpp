// The map highlights of the mercenary model and the colours of its palettes.
#include <gtest/gtest.h>
#include <memory>

#include "levyscope/data/province_list.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/palette.h"
#include "levyscope/mercenary/pool_list.h"

namespace {

// The colour that a mercenary's own highlights give every entry's provinces while that entry is
// not selected.
const Colour kBlue(76, 126, 240);

// The pool palette for N pools in list order, none selected.
struct PoolPaletteCase {
    int pools;
    std::vector<Colour> colours;
};

// Each pool gets one region equal to its index, so the expected list holds one highlight per pool
// in list order. A pool's colour depends on both its position and the number of pools: one pool
// gets a different colour than the first of two.
TEST(PoolPaletteTest, ColoursByPositionInTheList)
{
    const PoolPaletteCase cases[] = {
        {1, {{0, 255, 255}}},
        {2, {{255, 255, 0}, {0, 127, 255}}},
        {3, {{255, 255, 0}, {0, 170, 255}, {0, 85, 255}}},
        {4, {{255, 0, 0}, {127, 255, 0}, {0, 255, 170}, {0, 63, 255}}},
        {6, {{255, 0, 0}, {170, 255, 0}, {85, 255, 0}, {0, 127, 255}, {0, 85, 255}, {0, 42, 255}}},
        {8, {{255, 0, 0}, {255, 127, 0}, {127, 255, 0}, {63, 255, 0}, {0, 255, 170}, {0, 255, 212},
             {0, 63, 255}, {0, 31, 255}}},
    };
    for (const auto& c : cases) {
        ProvinceList provinces;
        PoolList pools(provinces);
        HighlightList expected;
        for (int q = 0; q < c.pools; ++q) {
            pools.Add(wxString::Format("P%d", q));
            pools.Find(wxString::Format("P%d", q))->AddRegion(q);
            // Each case row must hold at least `pools` colours, because q indexes the row without
            // a check.
            expected.emplace_back(c.colours[static_cast<size_t>(q)], q);
        }
        EXPECT_EQ(expected, pools.PoolHighlights()) << c.pools << " pools";
    }
}

TEST(PoolPaletteTest, SelectedPoolIsWhiteAndEmptyPoolsAddNothing)
{
    ProvinceList provinces;
    PoolList pools(provinces);
    // With no pools, all three highlight lists are empty.
    EXPECT_TRUE(pools.PoolHighlights().empty());
    EXPECT_TRUE(pools.MaxDistribution().empty());
    EXPECT_TRUE(pools.TypeDistribution().empty());
    pools.Add("Only");
    // A pool gives one highlight for each of its regions, in the order the regions were added.
    pools.Find("Only")->AddRegion(4);
    pools.Find("Only")->AddRegion(5);
    EXPECT_EQ((HighlightList{{Colour(0, 255, 255), 4}, {Colour(0, 255, 255), 5}}), pools.PoolHighlights());
    // Selecting a pool replaces the palette colour of every one of its regions with white.
    pools.Select("Only");
    EXPECT_EQ((HighlightList{{kWhite, 4}, {kWhite, 5}}), pools.PoolHighlights());
    // A pool without regions adds no highlight, so the count stays at Only's two regions.
    pools.Add("Empty");
    EXPECT_EQ(2u, pools.PoolHighlights().size());
}

TEST(GradientTest, SamplesOfTheTwoDistributionScales)
{
    // The first stop is red and the second green; each ColorVector starts with three zeroed
    // channels, so only channel 0 or 1 is set.
    TwoColorGradient gradient;
    ColorVector stops[2] = {ColorVector(3), ColorVector(3)};
    stops[0][0] = 255;
    stops[1][1] = 255;
    ASSERT_TRUE(gradient.SetStops(stops, 2));

    const uint8_t max20[20][2] = {{255, 0},   {241, 13},  {228, 26},  {214, 40},  {201, 53},
                                  {187, 67},  {174, 80},  {161, 93},  {147, 107}, {134, 120},
                                  {120, 134}, {107, 147}, {93, 161},  {80, 174},  {67, 187},
                                  {53, 201},  {40, 214},  {26, 228},  {13, 241},  {0, 255}};
    // In every call here the count passed in comes back two larger (18 to 20, 13 to 15, 0 to 2),
    // and the vector holds that many samples.
    unsigned count = 18;
    std::vector<ColorVector> colours = gradient.Sample(count);
    ASSERT_EQ(20u, count);
    ASSERT_EQ(20u, colours.size());
    // The samples run from the first stop to the second in equal steps of 255/19, about 13.42,
    // with channels cut to whole numbers. For example, sample 1 is 255 − 13.42 = 241.58, read as
    // 241, on red, and 13.42, read as 13, on green.
    for (unsigned i = 0; i < 20; ++i)
        EXPECT_EQ(Colour(max20[i][0], max20[i][1], 0), colours[i].ToColour()) << i;

    // With 15 samples the step is 255/14, about 18.21, so sample 7 lands at 127.5 on both channels
    // and both read as 127.
    const uint8_t type15[15][2] = {{255, 0},  {236, 18}, {218, 36},  {200, 54},  {182, 72},
                                   {163, 91}, {145, 109}, {127, 127}, {109, 145}, {91, 163},
                                   {72, 182}, {54, 200}, {36, 218},  {18, 236},  {0, 255}};
    count = 13;
    colours = gradient.Sample(count);
    ASSERT_EQ(15u, count);
    for (unsigned i = 0; i < 15; ++i)
        EXPECT_EQ(Colour(type15[i][0], type15[i][1], 0), colours[i].ToColour()) << i;

    // Even a requested count of zero yields both stops.
    count = 0;
    colours = gradient.Sample(count);
    ASSERT_EQ(2u, count);
    EXPECT_EQ(Colour(255, 0, 0), colours[0].ToColour());
    EXPECT_EQ(Colour(0, 255, 0), colours[1].ToColour());

    // Positions outside 0 to 1 are held at the nearest stop.
    EXPECT_EQ(Colour(255, 0, 0), gradient.ColorAt(-0.5f).ToColour());
    EXPECT_EQ(Colour(0, 255, 0), gradient.ColorAt(2.0f).ToColour());
}

TEST(ColorVectorTest, ResizeZeroesAndCopiesAreDeep)
{
    ColorVector a(3);
    a[0] = 9;
    ColorVector b = a;
    b[0] = 1;
    EXPECT_EQ(9, a[0]);
    // Resize grows the vector and also zeroes the values already in it, so a[0] goes from 9 to 0.
    a.Resize(4);
    EXPECT_EQ(4u, a.Count());
    EXPECT_EQ(0, a[0]);
    const ColorVector& read = a;
    // Reading past the end through a const reference answers 0 (index 10 of 4).
    EXPECT_EQ(0, read[10]);
}

// The fixture owns the mercenaries and destroys them in TearDown, while the pools they have
// entries in still exist.
class DistributionTest : public ::testing::Test {
protected:
    ProvinceList provinces;
    PoolList pools{provinces};
    std::vector<std::unique_ptr<Mercenary>> mercenaries;

    Pool* PoolWithRegion(const char* name, int32_t province)
    {
        pools.Add(name);
        Pool* pool = pools.Find(name);
        pool->AddRegion(province);
        return pool;
    }

    // n entries of n different mercenaries, each with real max `max`.
    void Offer(Pool* pool, int count, int32_t max)
    {
        for (int i = 0; i < count; ++i) {
            mercenaries.push_back(std::make_unique<Mercenary>());
            // Ids count up from 1 across all calls in one test, so every mercenary added is
            // distinct.
            mercenaries.back()->SetId(static_cast<int32_t>(mercenaries.size()));
            // Only the fifth value is set, to `max`; the other values stay zero.
            mercenaries.back()->SetUniversalValues(MercValues{0, 0, 0, 0, max, 0});
            mercenaries.back()->AddEntry(pool);
        }
    }

    void TearDown() override { mercenaries.clear(); }
};

TEST_F(DistributionTest, MaxDistributionByTotalRealMaximum)
{
    struct Case {
        int32_t total;
        bool drawn;
        Colour colour;
    };
    // A pool's total t picks sample t − 1 of the 20-sample scale, so 1 gives the first sample and
    // 2 the second. A total of 20 or more gives the last sample, and a total of 0 is not drawn.
    // The test expects −3 to get the last colour too.
    const Case cases[] = {{0, false, {}},          {1, true, {255, 0, 0}},  {2, true, {241, 13, 0}},
                          {20, true, {0, 255, 0}}, {21, true, {0, 255, 0}}, {-3, true, {0, 255, 0}}};
    int32_t province = 0;
    HighlightList expected;
    for (const auto& c : cases) {
        Pool* pool = PoolWithRegion(wxString::Format("P%d", province).c_str(), province);
        Offer(pool, 1, c.total);
        if (c.drawn)
            expected.emplace_back(c.colour, province);
        ++province;
    }
    pools.Select("P1"); // the selected pool has no colour of its own here
    EXPECT_EQ(expected, pools.MaxDistribution());
}

TEST_F(DistributionTest, TypeDistributionByNumberOfMercenaries)
{
    struct Case {
        int mercenaries;
        bool drawn;
        Colour colour;
    };
    // With n mercenaries a pool takes sample n − 1 of the 15-sample scale, so 8 gives sample 7,
    // which is 127 on red and green. A count of 15 or more gives the last sample, and a pool that
    // nobody offers is not drawn.
    const Case cases[] = {{0, false, {}}, {1, true, {255, 0, 0}}, {8, true, {127, 127, 0}},
                          {15, true, {0, 255, 0}}, {16, true, {0, 255, 0}}};
    int32_t province = 0;
    HighlightList expected;
    for (const auto& c : cases) {
        Pool* pool = PoolWithRegion(wxString::Format("P%d", province).c_str(), province);
        Offer(pool, c.mercenaries, 1);
        if (c.drawn)
            expected.emplace_back(c.colour, province);
        ++province;
    }
    EXPECT_EQ(expected, pools.TypeDistribution());
}

TEST_F(DistributionTest, AProvinceInTwoPoolsOccursOncePerPool)
{
    Pool* a = PoolWithRegion("A", 5);
    Pool* b = PoolWithRegion("B", 5);
    Offer(a, 1, 1);
    Offer(b, 1, 1);
    const HighlightList palette = pools.PoolHighlights();
    // Province 5 is listed once for each pool, with the two-pool palette colours in the order the
    // pools were added.
    EXPECT_EQ((HighlightList{{Colour(255, 255, 0), 5}, {Colour(0, 127, 255), 5}}), palette);
    EXPECT_EQ(2u, pools.MaxDistribution().size());
    EXPECT_EQ(2u, pools.TypeDistribution().size());
}

TEST_F(DistributionTest, MercenaryHighlightsWithTheSelectedEntryInWhite)
{
    Pool* a = PoolWithRegion("A", 1);
    a->AddRegion(2);
    Pool* b = PoolWithRegion("B", 3);
    Mercenary archers;
    EXPECT_TRUE(archers.Highlights().empty());
    EXPECT_TRUE(archers.SelectionHighlights().empty());
    // AddEntry answers the entry id that SelectEntry takes later.
    const int32_t first = archers.AddEntry(a);
    archers.AddEntry(b);
    archers.AddEntry(a);
    // There is one highlight for each province of each entry's pool, in entry order, so A's two
    // provinces occur twice.
    EXPECT_EQ((HighlightList{{kBlue, 1}, {kBlue, 2}, {kBlue, 3}, {kBlue, 1}, {kBlue, 2}}),
              archers.Highlights());
    // Without a selected entry, the selection view equals the plain view.
    EXPECT_EQ(archers.Highlights(), archers.SelectionHighlights());
    ASSERT_TRUE(archers.SelectEntry(first));
    // Both copies of A's provinces turn white.
    EXPECT_EQ((HighlightList{{kWhite, 1}, {kWhite, 2}, {kBlue, 3}, {kWhite, 1}, {kWhite, 2}}),
              archers.SelectionHighlights());
}

TEST_F(DistributionTest, SelectedEntryHighlightsOfTheSelectedPool)
{
    Pool* a = PoolWithRegion("A", 1);
    Pool* b = PoolWithRegion("B", 2);
    Mercenary archers;
    archers.AddEntry(a);
    const int32_t inB = archers.AddEntry(b);
    // A result needs both a selected pool and a selected entry within it. It is then the
    // highlights of that entry's mercenary, with the selected entry's provinces in white.
    EXPECT_TRUE(pools.SelectedEntryHighlights().empty()); // no pool selected
    pools.Select("B");
    EXPECT_TRUE(pools.SelectedEntryHighlights().empty()); // no entry selected
    ASSERT_TRUE(pools.SelectEntryOfSelected(inB));
    EXPECT_EQ((HighlightList{{kBlue, 1}, {kWhite, 2}}), pools.SelectedEntryHighlights());
}

} // namespace
