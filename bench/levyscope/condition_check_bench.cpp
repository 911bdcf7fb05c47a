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
// rows stays within 5 times the time for N rows (a scaling goal).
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
// measured time. The benchmarks of this program run interleaved, and each
// leaves the heap in its own state; after this step every measured check
// starts from the same one, a warm and unfragmented region large enough for
// any of them.
void ResetHeap(benchmark::State& state, const ScaleData& data)
{
    state.PauseTiming();
    ConditionProblems problems =
        const_cast<UnitCatalog&>(data.all).CheckConditions(data.governments.get());
    ReleaseProblems(problems);
    state.ResumeTiming();
}

void BM_CheckConditions(benchmark::State& state)
{
    const ScaleData& data = Data();
    if (!data.error.empty()) {
        state.SkipWithError(data.error.c_str());
        return;
    }
    UnitCatalog& catalog =
        const_cast<UnitCatalog&>(state.range(0) == kAllFactions ? data.all : data.few);
    size_t found = 0;
    for (auto _ : state) {
        ResetHeap(state, data);
        ConditionProblems problems = catalog.CheckConditions(data.governments.get());
        found = problems.size();
        benchmark::DoNotOptimize(problems.data());
        // Freeing the records is the dialog's work when it closes.
        state.PauseTiming();
        ReleaseProblems(problems);
        state.ResumeTiming();
    }
    state.counters["problems"] = static_cast<double>(found);
}
BENCHMARK(BM_CheckConditions)->Arg(kFewFactions)->Arg(kAllFactions)->Unit(benchmark::kMillisecond);

// The records a check over all factions makes, made from a list of the
// places found before: the part of the check's cost that its result itself
// fixes.
void BM_MakeProblemRecords(benchmark::State& state)
{
    const ScaleData& data = Data();
    if (!data.error.empty()) {
        state.SkipWithError(data.error.c_str());
        return;
    }
    for (auto _ : state) {
        ResetHeap(state, data);
        ConditionProblems problems;
        problems.reserve(data.problems.size());
        for (const auto& place : data.problems)
            problems.push_back(std::make_unique<ConditionProblem>(
                place->unit, place->factionName,
                data.provinces.NameAt(static_cast<unsigned>(place->provinceIndex)),
                place->provinceIndex));
        benchmark::DoNotOptimize(problems.data());
        state.PauseTiming();
        ReleaseProblems(problems);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeProblemRecords)->Unit(benchmark::kMillisecond);

RATIO_GOAL("condition check: 40 factions vs 10", "BM_CheckConditions/40", "BM_CheckConditions/10",
           5.0);
RATIO_GOAL("condition check vs making its records", "BM_CheckConditions/40",
           "BM_MakeProblemRecords", 1.8);

void BM_FillConditionDialog(benchmark::State& state)
{
    const ScaleData& data = Data();
    std::string error = data.error;
    if (error.empty())
        error = StartBenchToolkit();
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const size_t rows = static_cast<size_t>(state.range(0));
    auto makeDialog = [&] {
        ConditionProblems problems;
        problems.reserve(rows);
        for (size_t i = 0; i < rows; ++i)
            problems.push_back(std::make_unique<ConditionProblem>(*data.problems[i]));
        return std::make_pair(new ConditionCheckDialog(nullptr, 1, wxS("Recruitment Check")),
                              std::move(problems));
    };
    auto fill = [](ConditionCheckDialog* dialog, ConditionProblems problems) {
        // As the main window does: fill the new dialog, then show it; its
        // first paint belongs to showing the rows.
        dialog->Fill(std::move(problems));
        dialog->Show();
        dialog->Update();
    };
    auto dispose = [](ConditionCheckDialog* dialog) {
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    };
    // One untimed fill of the same size first, so every size starts from a
    // heap in the same state whatever ran before (glibc's heap otherwise
    // makes the larger fill look superlinear from run to run).
    {
        auto [dialog, problems] = makeDialog();
        fill(dialog, std::move(problems));
        dispose(dialog);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto [dialog, problems] = makeDialog();
        state.ResumeTiming();

        fill(dialog, std::move(problems));

        state.PauseTiming();
        dispose(dialog);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillConditionDialog)->Arg(kFewRows)->Arg(kManyRows)->Unit(benchmark::kMillisecond);

RATIO_GOAL("condition dialog fill: 4N rows vs N", "BM_FillConditionDialog/10000",
           "BM_FillConditionDialog/2500", 5.0);

} // namespace
