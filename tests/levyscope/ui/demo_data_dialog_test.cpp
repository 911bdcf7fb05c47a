// The province data dialog over the generated demo data: the units of the
// demo unit file recruitable in a province, their rows, and every row's card
// from the demo's card folder.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <wx/filefn.h>

#include "dialog_fixtures.h"
#include "gui_test.h"
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/ui/image_panel.h"
#include "levyscope/ui/province_data_dialog.h"
#include "levyscope/ui/unit_rows.h"
#include "temp_dir.h"

using namespace dialogtest;

namespace {

TEST(ProvinceDataDialogOverDemoData, ShowsAProvincesUnitsAndTheirCards)
{
    TempDir folder;
    const std::string out = folder / "demo";
    const std::string command = std::string("'") + LEVYSCOPE_DEMO_DATA_TOOL +
                                "' --provinces 20 --factions 3 --units 30 --out '" + out + "' >'" +
                                (folder / "log.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << TempDir::ReadFile(folder / "log.txt");
    const WorkingFolder inFolder(out);

    FactionUnitLists lists;
    ASSERT_TRUE(LoadUnitFile(wxS("Data/unit.ud"), lists));
    ASSERT_FALSE(lists.empty());
    const FactionUnitList& faction = *lists.front();

    // The province where this faction can recruit the most units.
    int province = 0;
    size_t most = 0;
    const unsigned provinces = faction.Count() ? faction.At(0).FlagCount() : 0;
    for (unsigned p = 0; p < provinces; ++p) {
        const size_t count = faction.UnitsInProvince(static_cast<int>(p), wxS("ALL"), wxS("ALL"), false).size();
        if (count > most) {
            most = count;
            province = static_cast<int>(p);
        }
    }
    ASSERT_GT(most, 1u);

    auto* dialog = new ProvinceDataDialog(nullptr);
    auto units = std::make_unique<std::vector<UnitRecord>>(
        faction.UnitsInProvince(province, wxS("ALL"), wxS("ALL"), false));
    std::vector<std::string> expected;
    for (auto unit = units->rbegin(); unit != units->rend(); ++unit)
        expected.push_back(unit->Name().utf8_string());
    dialog->SetProvince(wxS("Demo province"), std::move(units));
    dialog->Show();
    guitest::PumpEvents();
    EXPECT_EQ(expected, RowTexts(*dialog->UnitList()));

    // Each row's card: its own picture where the demo has one, else the
    // "not available" one, as the files say.
    for (long row = 0; row < dialog->UnitList()->GetItemCount(); ++row) {
        const UnitRecord* unit = RowRecord(*dialog->UnitList(), row);
        ASSERT_NE(nullptr, unit);
        const wxString file =
            wxFileExists(UnitCardPath(unit->Edu())) ? UnitCardPath(unit->Edu()) : MissingUnitCardPath();
        EnsureJpegHandler();
        wxImage card;
        ASSERT_TRUE(card.LoadFile(file, wxBITMAP_TYPE_JPEG)) << file;
        ClickRow(*dialog->UnitList(), row);
        EXPECT_EQ(card.GetSize(), dialog->CardPanel()->Bitmap().GetSize()) << unit->Name();
    }

    // Sorted by name through a column click, the rows stay with their records.
    SendListEvent(*dialog->UnitList(), wxEVT_LIST_COL_CLICK, -1, 0);
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return CompareUnitRows(UnitRecord(wxString::FromUTF8(a)), UnitRecord(wxString::FromUTF8(b)),
                               UnitSortState{true, 0}) < 0;
    });
    EXPECT_EQ(expected, RowTexts(*dialog->UnitList()));
    for (long row = 0; row < dialog->UnitList()->GetItemCount(); ++row)
        EXPECT_EQ(RowRecord(*dialog->UnitList(), row)->Name(), dialog->UnitList()->GetItemText(row));

    dialog->Destroy();
    guitest::PumpEvents();
}

} // namespace
