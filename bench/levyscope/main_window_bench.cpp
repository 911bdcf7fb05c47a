// The main window at scale (the generated benchmark data: 255 provinces, 40
// factions of 400 units, a 2500 x 1540 map, in LEVYSCOPE_BENCH_DATA), under
// Xvfb:
//  - start-up in local mode to a shown main window, against decoding the
//    same three PNG pictures alone: the pictures dominate the start-up;
//  - switching the unit view's choice (a faction's unit, "ALL") as the
//    unit box does it: UnitCatalog::Regenerate with the map's new picture,
//    against a plain copy of the map picture's bytes (the map blend's own
//    goal is 3x that copy);
//  - the same switches with the window's paint of the new picture on the X
//    display (the map's part in view, the gauge and the count in the status
//    bar), against painting the same view once more with nothing changed:
//    the paint costs a few copies of the map on its own (converting the part
//    in view and sending it to the X server), so the ratio shows what the
//    switch adds to it. Each call of both starts with the processor's caches
//    full of other data, as after the user's other work;
//  - the blend alone of the same colourings, for comparison, without a goal.
// Each goal's two sides take turns in rounds (ratio_goals.h).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>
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

// Starts the toolkit and enters the data folder; empty, or why not.
std::string Prepare()
{
    std::string why = StartBenchToolkit();
    if (why.empty())
        why = EnterBenchDataFolder();
    return why;
}

LevyscopeFrame* NewFrame()
{
    return new LevyscopeFrame(nullptr, wxS("bench"), false, true, false, 1, wxS("levyscope"), wxDefaultPosition,
                              wxDefaultSize, wxDEFAULT_FRAME_STYLE & ~wxCLIP_CHILDREN);
}

// As start-up does it: build and load, highlight settings, show, until the
// toolkit has nothing left to do. Closing the window is not measured.
RatioWork StartUpToShownWindow()
{
    return [](RoundClock& clock) {
        LevyscopeFrame* frame = NewFrame();
        if (!frame->CreateControlsAndLoad()) {
            clock.Fail("the benchmark data did not load");
            delete frame;
            return;
        }
        frame->SetHighlight(31, 255, 0, 0.5);
        frame->Show(true);
        frame->Update();
        PumpBenchEvents();
        clock.Pause();
        frame->Hide();
        delete frame;
        PumpBenchEvents();
        clock.Resume();
    };
}

RatioWork DecodeMapPictures()
{
    return [](RoundClock& clock) {
        wxImage shown, data, overlay;
        const bool ok = shown.LoadFile(wxS("showmap.png"), wxBITMAP_TYPE_PNG) &&
                        data.LoadFile(wxS("datamap.png"), wxBITMAP_TYPE_PNG) &&
                        overlay.LoadFile(wxS("maptext.png"), wxBITMAP_TYPE_PNG);
        if (!ok) {
            clock.Fail("a map picture did not load");
            return;
        }
        benchmark::DoNotOptimize(shown.GetData());
        benchmark::DoNotOptimize(data.GetData());
        benchmark::DoNotOptimize(overlay.GetData());
    };
}

INTERLEAVED_RATIO_GOAL("start-up to the shown main window vs decoding its three pictures", 1.5,
                       "BM_StartUpToShownWindow", "BM_DecodeMapPictures", [](RatioSides& sides) {
                           const std::string why = Prepare();
                           if (!why.empty())
                               return why;
                           if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
                               wxImage::AddHandler(new wxPNGHandler);
                           sides.subject = StartUpToShownWindow();
                           sides.baseline = DecodeMapPictures();
                           return std::string();
                       });

// One loaded main window, shown, kept for the switching benchmarks; nullptr
// with the reason in why when it cannot be made.
LevyscopeFrame* SharedFrame(std::string& why)
{
    static LevyscopeFrame* frame = nullptr;
    static std::string problem;
    if (!frame && problem.empty()) {
        problem = Prepare();
        if (problem.empty()) {
            frame = NewFrame();
            if (!frame->CreateControlsAndLoad()) {
                problem = "the benchmark data did not load";
                frame = nullptr;
            } else if (frame->Catalog()->Count() == 0) {
                problem = "no factions in the benchmark data";
                frame = nullptr;
            } else {
                frame->SetHighlight(31, 255, 0, 0.5);
                frame->Show(true);
                PumpBenchEvents();
            }
        }
    }
    why = problem;
    return frame;
}

enum class Choice { Unit, All };

// Each call chooses the next faction and its unit (or "ALL") as the unit box
// does: the catalog's colouring and the map's new picture (its blend, handed
// to the window), and with paint also the window's paint of the part in view.
RatioWork SwitchUnitView(LevyscopeFrame* frame, Choice choice, bool paint)
{
    auto next = std::make_shared<size_t>(0);
    return [frame, choice, paint, next](RoundClock&) {
        UnitCatalog& catalog = *frame->Catalog();
        const FactionUnitList& list = catalog.List(*next % catalog.Count());
        const wxString unit = choice == Choice::All || list.Count() == 0
                                  ? wxString(wxS("ALL"))
                                  : list.At((*next / catalog.Count()) % list.Count()).Name();
        ++*next;
        catalog.Regenerate(list.FactionName(), unit, wxS("ALL"), wxS("ALL"), false);
        if (paint)
            frame->Update();
    };
}

// The window's paint of the same view once more, nothing changed: what
// showing it on the X display costs on its own. A switch repaints the map's
// part in view, the gauge and the status bar's count; so does this.
RatioWork RepaintSameView(LevyscopeFrame* frame)
{
    return [frame](RoundClock&) {
        frame->Map()->Refresh();
        frame->MapGauge()->Refresh();
        frame->GetStatusBar()->Refresh();
        frame->Update();
    };
}

// The work preceded, outside the measured time, by writing a block larger
// than the processor's caches: the call starts cold, as a paint does after
// the user's other work. A repaint in a tight loop would otherwise find the
// whole picture still in the caches, while the switch's blend has just
// pushed it out.
RatioWork StartingCold(RatioWork work)
{
    auto other = std::make_shared<std::vector<unsigned char>>(size_t(64) << 20);
    return [other, work](RoundClock& clock) {
        clock.Pause();
        std::memset(other->data(), 1, other->size());
        benchmark::ClobberMemory();
        clock.Resume();
        work(clock);
    };
}

// The switch without its paint against the copy: the map blend's goal (3x
// the copy) plus a fifth for the catalog's part. With its paint, against the
// paint alone: the switch may add at most as much as the paint costs; both
// start cold.
std::function<std::string(RatioSides&)> SwitchGoal(Choice choice, bool paint)
{
    return [choice, paint](RatioSides& sides) {
        std::string why;
        LevyscopeFrame* frame = SharedFrame(why);
        if (!frame)
            return why;
        if (paint) {
            sides.subject = StartingCold(SwitchUnitView(frame, choice, true));
            sides.baseline = StartingCold(RepaintSameView(frame));
        } else {
            sides.subject = SwitchUnitView(frame, choice, false);
            sides.baseline = CopyPictureBaseline(frame->Map()->ShownBitmap().ConvertToImage());
        }
        // Every round goes through all factions.
        sides.subjectCycle = static_cast<long>(frame->Catalog()->Count());
        return std::string();
    };
}

INTERLEAVED_RATIO_GOAL("unit view switch to a unit vs copy", 3.6, "BM_SwitchUnitView/unit", "BM_MapCopyBaseline",
                       SwitchGoal(Choice::Unit, false));
INTERLEAVED_RATIO_GOAL("unit view switch to ALL vs copy", 3.6, "BM_SwitchUnitView/all", "BM_MapCopyBaseline",
                       SwitchGoal(Choice::All, false));
INTERLEAVED_RATIO_GOAL("unit view switch to a unit, painted on screen, vs repainting the same view", 2.0,
                       "BM_SwitchUnitView/unit_painted", "BM_RepaintSameView",
                       SwitchGoal(Choice::Unit, true));
INTERLEAVED_RATIO_GOAL("unit view switch to ALL, painted on screen, vs repainting the same view", 2.0,
                       "BM_SwitchUnitView/all_painted", "BM_RepaintSameView",
                       SwitchGoal(Choice::All, true));

// For comparison, without a goal: the map's blend alone of the same
// colourings on the same pictures, without the catalog, the window or the
// paint.
void BM_SwitchBlendOnly(benchmark::State& state, Choice choice)
{
    std::string why;
    LevyscopeFrame* frame = SharedFrame(why);
    if (!frame) {
        state.SkipWithError(why.c_str());
        return;
    }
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

} // namespace
