// The rebuild's load of the whole model from both tables: a model only when
// both could be read, so that a failed load never stands in for the data.
#include <gtest/gtest.h>

#include "mercenary_db_fixture.h"

namespace {

class ModelLoadTest : public MercenaryDbTest {
protected:
    void SetUp() override
    {
        MercenaryDbTest::SetUp();
        AddPool("North", {"Alpha", "Beta"});
        AddPool("South", {});
        Offer(AddMercenary("Archers", 41, MercValues{3, 100, 0.5f, 1.25f, 10, 2}), "North",
              MercValues{-1, 0, 0.25f, 0.0f, 5, 0});
        ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    }
};

TEST_F(ModelLoadTest, BothTablesGiveTheModelWithItsUnitNames)
{
    const auto loaded = LoadMercenaryModel(provinces, &unitNames);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(Summary(*model, provinces), Summary(*loaded, provinces));
    EXPECT_EQ(&unitNames, loaded->UnitNames());
    EXPECT_EQ(&unitNames, loaded->Pools().UnitNames());
}

TEST_F(ModelLoadTest, AMercenaryTableWithoutRowsIsAModelWithoutMercenaries)
{
    NewModel();
    AddPool("North", {"Alpha"});
    ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
    const auto loaded = LoadMercenaryModel(provinces, &unitNames);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ("pool [North]: Alpha\n", Summary(*loaded, provinces));
}

TEST_F(ModelLoadTest, ATableThatCannotBeReadGivesNoModel)
{
    const char* const spoils[] = {
        "DROP TABLE Pools",
        "DROP TABLE mercenaries",
        "ALTER TABLE mercenaries DROP COLUMN data, DROP COLUMN North, DROP COLUMN South",
    };
    for (const char* spoil : spoils) {
        SCOPED_TRACE(spoil);
        ASSERT_EQ(MercenaryExportResult::Exported, ExportMercenaryTables(*model));
        Exec(spoil);
        EXPECT_EQ(nullptr, LoadMercenaryModel(provinces, &unitNames));
    }
}

} // namespace
