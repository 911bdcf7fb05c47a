// The main window at scale (the generated benchmark data: 255 provinces, 40
// factions of 400 units, a 2500 x 1540 map, in LEVYSCOPE_BENCH_DATA), under
// Xvfb:
//  - start-up in local mode to a shown main window, against decoding the
//    same three PNG pictures alone: the pictures dominate the start-up;
//  - switching the unit view's choice (a faction's unit, "ALL") as the
//    unit box does it: UnitCatalog::Regenerate with the map's new picture,
//    and once more with the window's paint of it on the X display, against
//    a plain copy of the map picture's bytes (the map blend's own goal is 3x
//    that copy); the blend alone of the same colourings is measured beside
//    them.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "levyscope/data/faction_unit_list.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_image.h"
#include "levyscope/ui/map_panel.h"
#include "bench_toolkit.h"
#include "ratio_goals.h"

namespace {

bool Prepare(benchmark::State& state)
{
    std::string why = StartBenchToolkit();
    if (why.empty())
        why = EnterBenchDataFolder();
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return false;
    }
    return true;
}

LevyscopeFrame* NewFrame()
{
    return new LevyscopeFrame(nullptr, wxS("bench"), false, true, false, 1, wxS("levyscope"), wxDefaultPosition,
                              wxDefaultSize, wxDEFAULT_FRAME_STYLE & ~wxCLIP_CHILDREN);
}

void BM_StartUpToShownWindow(benchmark::State& state)
{
    if (!Prepare(state))
        return;
    for (auto _ : state) {
        // As start-up does it: build and load, highlight settings, show.
        LevyscopeFrame* frame = NewFrame();
        if (!frame->CreateControlsAndLoad()) {
            state.SkipWithError("the benchmark data did not load");
            delete frame;
            return;
        }
        frame->SetHighlight(31, 255, 0, 0.5);
        frame->Show(true);
        frame->Update();
        PumpBenchEvents();
        state.PauseTiming();
        frame->Hide();
        delete frame;
        PumpBenchEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DecodeMapPictures(benchmark::State& state)
{
    if (!Prepare(state))
        return;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    for (auto _ : state) {
        wxImage shown, data, overlay;
        const bool ok = shown.LoadFile(wxS("showmap.png"), wxBITMAP_TYPE_PNG) &&
                        data.LoadFile(wxS("datamap.png"), wxBITMAP_TYPE_PNG) &&
                        overlay.LoadFile(wxS("maptext.png"), wxBITMAP_TYPE_PNG);
        if (!ok) {
            state.SkipWithError("a map picture did not load");
            return;
        }
        benchmark::DoNotOptimize(shown.GetData());
        benchmark::DoNotOptimize(data.GetData());
        benchmark::DoNotOptimize(overlay.GetData());
    }
}
BENCHMARK(BM_DecodeMapPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

RATIO_GOAL("start-up to the shown main window vs decoding its three pictures", "BM_StartUpToShownWindow/iterations:5",
           "BM_DecodeMapPictures/iterations:5", 1.5);

// One loaded main window, shown, kept for the switching benchmarks.
LevyscopeFrame* SharedFrame(benchmark::State& state)
{
    static LevyscopeFrame* frame = nullptr;
    if (!frame) {
        if (!Prepare(state))
            return nullptr;
        frame = NewFrame();
        if (!frame->CreateControlsAndLoad()) {
            state.SkipWithError("the benchmark data did not load");
            return nullptr;
        }
        frame->SetHighlight(31, 255, 0, 0.5);
        frame->Show(true);
        PumpBenchEvents();
    }
    return frame;
}

enum class Choice { Unit, All };

// Each step chooses the next faction and its unit (or "ALL") as the unit box
// does: the catalog's colouring and the map's new picture (its blend, handed
// to the window), and with paint also the window's paint of the part in view.
void BM_SwitchUnitView(benchmark::State& state, Choice choice, bool paint)
{
    LevyscopeFrame* frame = SharedFrame(state);
    if (!frame)
        return;
    UnitCatalog& catalog = *frame->Catalog();
    if (catalog.Count() == 0) {
        state.SkipWithError("no factions in the benchmark data");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        const FactionUnitList& list = catalog.List(next % catalog.Count());
        const wxString unit = choice == Choice::All || list.Count() == 0
                                  ? wxString(wxS("ALL"))
                                  : list.At((next / catalog.Count()) % list.Count()).Name();
        ++next;
        catalog.Regenerate(list.FactionName(), unit, wxS("ALL"), wxS("ALL"), false);
        if (paint)
            frame->Update();
    }
}
BENCHMARK_CAPTURE(BM_SwitchUnitView, unit, Choice::Unit, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchUnitView, all, Choice::All, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchUnitView, unit_painted, Choice::Unit, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchUnitView, all_painted, Choice::All, true)->Unit(benchmark::kMillisecond);

// For comparison: the map's blend alone of the same colourings on the same
// pictures, without the catalog, the window or the paint.
void BM_SwitchBlendOnly(benchmark::State& state, Choice choice)
{
    LevyscopeFrame* frame = SharedFrame(state);
    if (!frame)
        return;
    UnitCatalog& catalog = *frame->Catalog();
    MapImage map;
    map.SetImages(frame->Map()->ShownImage(), wxImage(wxS("datamap.png"), wxBITMAP_TYPE_PNG),
                  wxImage(wxS("maptext.png"), wxBITMAP_TYPE_PNG));
    map.SetProvinces(frame->Provinces());
    map.SetTransparency(0.5f);
    size_t next = 0;
    for (auto _ : state) {
        const FactionUnitList& list = catalog.List(next % catalog.Count());
        wxImage blended;
        if (choice == Choice::All) {
            blended = map.BlendProvinces(list.CountColours(wxS("ALL"), wxS("ALL"), false));
        } else {
            const UnitRecord& unit = list.At((next / catalog.Count()) % list.Count());
            std::vector<Colour> colours;
            for (unsigned p = 0; p < unit.FlagCount(); ++p)
                if (unit.FlagAt(p))
                    colours.push_back(frame->Provinces()->ColourAt(p));
            blended = map.BlendColours(colours, Colour(31, 255, 0));
        }
        ++next;
        benchmark::DoNotOptimize(blended.GetData());
    }
}

BENCHMARK_CAPTURE(BM_SwitchBlendOnly, unit, Choice::Unit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SwitchBlendOnly, all, Choice::All)->Unit(benchmark::kMillisecond);

// A plain copy of the map picture's bytes (2500 x 1540, three bytes a pixel).
void BM_MapCopyBaseline(benchmark::State& state)
{
    LevyscopeFrame* frame = SharedFrame(state);
    if (!frame)
        return;
    const wxImage picture = frame->Map()->ShownBitmap().ConvertToImage();
    const size_t bytes = size_t(picture.GetWidth()) * picture.GetHeight() * 3;
    std::vector<unsigned char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), picture.GetData(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MapCopyBaseline)->Unit(benchmark::kMillisecond);

// The map blend's goal (3x the copy) plus a fifth for the catalog's part.
RATIO_GOAL("unit view switch to a unit vs copy", "BM_SwitchUnitView/unit", "BM_MapCopyBaseline", 3.6);
RATIO_GOAL("unit view switch to ALL vs copy", "BM_SwitchUnitView/all", "BM_MapCopyBaseline", 3.6);
RATIO_GOAL("unit view switch to a unit, painted on screen, vs copy", "BM_SwitchUnitView/unit_painted",
           "BM_MapCopyBaseline", 3.6);
RATIO_GOAL("unit view switch to ALL, painted on screen, vs copy", "BM_SwitchUnitView/all_painted",
           "BM_MapCopyBaseline", 3.6);

} // namespace
