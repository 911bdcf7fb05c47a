// The condition check at scale (the generated benchmark data: 255
// provinces, 40 factions of 400 units, read from the local data files) and
// the dialog that lists its problems.
//
// The check must stay linear in units x provinces: each faction's
// government is looked up once and each unit's flags are counted once, not
// once per recruitable province. Most of its time goes into the tens of
// thousands of problem records it answers, so two goals hold it there:
//  - the check over all 40 factions against the check over the first 10
//    (a scaling goal): linear work gives about 4, while anything that grows
//    with the number of factions per province, such as looking the
//    government up by name for each province, pushes it higher;
//  - the check over all 40 factions against making the same records from
//    a list of the places found before: the search itself must cost little
//    beside its result. It runs at 1.1 to 1.6 on a shared machine, while
//    counting a unit's flags again for each of its provinces, or looking its
//    government up per province, gives 2.2 to 2.5.
// The records are freed outside the measured time (the dialog frees them
// when it closes), in reverse order as the dialog does, and each measured
// run starts from the same warm, unfragmented heap (see ResetHeap).
//
// The dialog (under Xvfb, as scripts/bench runs this program) fills its list
// of thousands of rows in one frozen pass, appending each row rather than
// putting it at the top of a growing list, then is shown: the time for 4N
// rows stays within 5 times the time for N rows (a scaling goal). About nine
// tenths of the fill is the toolkit's list measuring the text of every cell
// it is given (a client DC and a text layout each, three per row), a fixed
// cost per row that makes the fill linear.
//
// Each goal's two sides take turns in rounds (ratio_goals.h).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <wx/app.h>
#include <wx/init.h>

#include "levyscope/data/faction_table.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/ui/condition_check_dialog.h"
#include "bench_toolkit.h"
#include "ratio_goals.h"

namespace {

constexpr int kFewFactions = 10;
constexpr int kAllFactions = 40;
constexpr long kFewRows = 2500;
constexpr long kManyRows = 4 * kFewRows;

wxString Path(const std::string& path)
{
    return wxString::FromUTF8(path);
}

// The scale data, loaded once: all factions, and a catalog of the first ten.
struct ScaleData {
    ProvinceList provinces;
    FactionTable factions;
    std::unique_ptr<GovernmentList> governments;
    UnitCatalog all;
    UnitCatalog few;
    ConditionProblems problems;  // the check over all factions, for the dialog
    std::string error;

    ScaleData()
    {
        const char* folder = std::getenv("LEVYSCOPE_BENCH_DATA");
        if (!folder || !*folder) {
            error = "LEVYSCOPE_BENCH_DATA is not set; run scripts/bench, which generates the data";
            return;
        }
        const std::string data = std::string(folder) + "/Data/";
        governments = std::make_unique<GovernmentList>(provinces, factions);
        FactionUnitLists lists;
        if (!provinces.LoadFromFile(Path(data + "province.pd")) ||
            !factions.LoadFromFile(Path(data + "factions.fd")) ||
            !governments->LoadFromFile(Path(data + "gov.gd")) ||
            !all.LoadFromFile(Path(data + "unit.ud")) ||
            !LoadUnitFile(Path(data + "unit.ud"), lists)) {
            error = "the local data files in " + data + " did not load";
            return;
        }
        if (all.Count() < static_cast<size_t>(kAllFactions)) {
            error = "the benchmark data hold fewer than 40 factions";
            return;
        }
        for (int f = 0; f < kFewFactions; ++f)
            few.AppendList(std::move(lists[static_cast<size_t>(f)]));
        all.SetProvinces(&provinces);
        few.SetProvinces(&provinces);
        problems = all.CheckConditions(governments.get());
        if (problems.size() < static_cast<size_t>(kManyRows))
            error = "the benchmark data give too few problems for the dialog";
    }

};

const ScaleData& Data()
{
    static const ScaleData data;
    return data;
}

// Runs a whole check and frees its records, last first, outside the
// measured time. The two sides of a goal take turns, and each leaves the
// heap in its own state; after this step every measured check starts from
// the same one, a warm and unfragmented region large enough for any of them.
void ResetHeap(RoundClock& clock, const ScaleData& data)
{
    clock.Pause();
    ConditionProblems problems =
        const_cast<UnitCatalog&>(data.all).CheckConditions(data.governments.get());
    ReleaseProblems(problems);
    clock.Resume();
}

// The check over the first ten factions or over all forty.
RatioWork CheckConditions(const ScaleData& data, int factions)
{
    UnitCatalog& catalog = const_cast<UnitCatalog&>(factions == kAllFactions ? data.all : data.few);
    return [&data, &catalog](RoundClock& clock) {
        ResetHeap(clock, data);
        ConditionProblems problems = catalog.CheckConditions(data.governments.get());
        benchmark::DoNotOptimize(problems.data());
        // Freeing the records is the dialog's work when it closes.
        clock.Pause();
        ReleaseProblems(problems);
        clock.Resume();
    };
}

// The records a check over all factions makes, made from a list of the
// places found before: the part of the check's cost that its result itself
// fixes.
RatioWork MakeProblemRecords(const ScaleData& data)
{
    return [&data](RoundClock& clock) {
        ResetHeap(clock, data);
        ConditionProblems problems;
        problems.reserve(data.problems.size());
        for (const auto& place : data.problems)
            problems.push_back(std::make_unique<ConditionProblem>(
                place->unit, place->factionName,
                data.provinces.NameAt(static_cast<unsigned>(place->provinceIndex)),
                place->provinceIndex));
        benchmark::DoNotOptimize(problems.data());
        clock.Pause();
        ReleaseProblems(problems);
        clock.Resume();
    };
}

INTERLEAVED_RATIO_GOAL("condition check: 40 factions vs 10", 5.0, "BM_CheckConditions/40", "BM_CheckConditions/10",
                       [](RatioSides& sides) {
                           const ScaleData& data = Data();
                           if (!data.error.empty())
                               return data.error;
                           sides.subject = CheckConditions(data, kAllFactions);
                           sides.baseline = CheckConditions(data, kFewFactions);
                           return std::string();
                       });

INTERLEAVED_RATIO_GOAL("condition check vs making its records", 1.8, "BM_CheckConditions/40",
                       "BM_MakeProblemRecords", [](RatioSides& sides) {
                           const ScaleData& data = Data();
                           if (!data.error.empty())
                               return data.error;
                           sides.subject = CheckConditions(data, kAllFactions);
                           sides.baseline = MakeProblemRecords(data);
                           return std::string();
                       });

// As the main window does: a new dialog, filled with the first `rows`
// problems, then shown; its first paint belongs to showing the rows. Making
// the records and destroying the dialog lie outside the measured time.
RatioWork FillConditionDialog(const ScaleData& data, size_t rows)
{
    return [&data, rows](RoundClock& clock) {
        clock.Pause();
        ConditionProblems problems;
        problems.reserve(rows);
        for (size_t i = 0; i < rows; ++i)
            problems.push_back(std::make_unique<ConditionProblem>(*data.problems[i]));
        auto* dialog = new ConditionCheckDialog(nullptr, 1, wxS("Recruitment Check"));
        clock.Resume();

        dialog->Fill(std::move(problems));
        dialog->Show();
        dialog->Update();

        clock.Pause();
        dialog->Destroy();
        wxTheApp->ProcessIdle();
        clock.Resume();
    };
}

INTERLEAVED_RATIO_GOAL("condition dialog fill: 4N rows vs N", 5.0, "BM_FillConditionDialog/10000",
                       "BM_FillConditionDialog/2500", [](RatioSides& sides) {
                           const ScaleData& data = Data();
                           std::string error = data.error;
                           if (error.empty())
                               error = StartBenchToolkit();
                           if (!error.empty())
                               return error;
                           sides.subject = FillConditionDialog(data, kManyRows);
                           sides.baseline = FillConditionDialog(data, kFewRows);
                           return std::string();
                       });

} // namespace
