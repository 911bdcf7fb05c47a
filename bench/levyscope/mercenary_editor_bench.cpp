// The mercenary editor windows at the scale of a large campaign (the
// benchmark mercenaries: 500 mercenaries, 100 pools, 125 entries in each
// pool, 25 pools for each mercenary), under Xvfb, the editors shown:
//  - the pool editor showing the largest pool, and the mercenary editor
//    showing the mercenary with the most entries (RefreshGrid: sorting the
//    entries, deciding every cell's text, read-only flag, colour and editor,
//    and handing the rows to the grid), each against filling a plain grid of
//    the same size with the same texts through the toolkit's cell writes,
//    without any attribute (wxGrid::SetCellValue on its own string table,
//    frozen like the editor's);
//  - the pool editor showing a pool of 4N entries against one of N (linear).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include "levyscope/data/province_list.h"
#include "levyscope/db/text.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/mercenary_editor.h"
#include "levyscope/ui/mercenary_grid_table.h"
#include "bench_mercenaries.h"
#include "bench_toolkit.h"
#include "ratio_goals.h"

namespace {

constexpr int kProvinces = 255;
// The scaling pair: pools of N and 4N entries (4N = every mercenary).
constexpr int kSmallPool = kBenchMercenaries / 4;
constexpr int kLargePool = kBenchMercenaries;

struct EditorWorld {
    std::string why;
    ProvinceList provinces;
    UnitNameList unitNames;
    std::unique_ptr<MercenaryList> model;
    wxFrame* parent = nullptr;
    MercenaryEditor* poolEditor = nullptr;
    MercenaryEditor* mercenaryEditor = nullptr;
    // The baseline: a plain grid of the same size in a dialog of its own.
    wxDialog* plainDialog = nullptr;
    wxGrid* plainGrid = nullptr;
    wxString largestPool;
    wxString busiestMercenary;

    EditorWorld()
    {
        why = StartBenchToolkit();
        if (!why.empty())
            return;
        char name[32];
        for (int i = 0; i < kProvinces; ++i) {
            std::snprintf(name, sizeof name, "Province %03d", i);
            provinces.Add(BytesToText(name), Colour(static_cast<uint8_t>(i), 1, 2));
        }
        model = MakeBenchMercenaries(provinces, unitNames);
        PoolList& pools = model->Pools();
        Pool* small = pools.AppendPool(wxS("Bench_N"));
        Pool* large = pools.AppendPool(wxS("Bench_4N"));
        small->AddRegion(0);
        large->AddRegion(1);
        const auto& mercenaries = model->Mercenaries();
        for (int m = 0; m < kLargePool; ++m) {
            Mercenary& mercenary = *mercenaries[static_cast<size_t>(m)];
            const MercValues values{m % 3 - 1, m % 50 - 25, 0.01f * (m % 4), -0.125f, m % 5 - 2, 0};
            if (m < kSmallPool)
                mercenary.SetEntryValues(mercenary.AddEntry(small), values);
            mercenary.SetEntryValues(mercenary.AddEntry(large), values);
        }
        // The largest of the campaign's own pools, the first of the busiest
        // mercenaries.
        size_t most = 0;
        for (const auto& pool : pools.Pools()) {
            if (pool.get() != small && pool.get() != large && pool->Entries().size() > most) {
                most = pool->Entries().size();
                largestPool = pool->Name();
            }
        }
        most = 0;
        for (const auto& mercenary : mercenaries) {
            if (mercenary->Entries().size() > most) {
                most = mercenary->Entries().size();
                busiestMercenary = mercenary->Name();
            }
        }

        parent = new wxFrame(nullptr, wxID_ANY, wxS("bench parent"));
        poolEditor = new MercenaryEditor(parent);
        poolEditor->SetPoolsMode(pools, unitNames);
        poolEditor->Show();
        mercenaryEditor = new MercenaryEditor(parent);
        mercenaryEditor->SetMercenaryMode(*model, unitNames);
        mercenaryEditor->Show();
        plainDialog = new wxDialog(parent, wxID_ANY, wxS("plain grid"), wxDefaultPosition, wxSize(585, 363));
        plainGrid = new wxGrid(plainDialog, wxID_ANY, wxPoint(5, 56), wxSize(566, 224), wxWANTS_CHARS);
        plainGrid->CreateGrid(0, kEditorColumns, wxGrid::wxGridSelectCells);
        plainDialog->Show();
    }
};

EditorWorld& World()
{
    static EditorWorld world;
    return world;
}

// The texts the editor shows for the name, row after row.
std::vector<wxString> ShownTexts(MercenaryEditor& editor, const wxString& name, int& rows)
{
    editor.RefreshGrid(name);
    rows = editor.Table()->RowCount();
    std::vector<wxString> texts;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kEditorColumns; ++column)
            texts.push_back(editor.Table()->GetValue(row, column));
    }
    return texts;
}

RatioWork ShowInEditor(MercenaryEditor* editor, const wxString& name, int rows)
{
    return [editor, name, rows](RoundClock& clock) {
        editor->RefreshGrid(name);
        if (editor->Grid()->GetNumberRows() != rows)
            clock.Fail("the editor did not show the expected rows");
    };
}

// The same texts written into the plain grid cell by cell.
RatioWork FillPlainGrid(std::shared_ptr<const std::vector<wxString>> texts, int rows)
{
    return [texts, rows](RoundClock&) {
        wxGrid* grid = World().plainGrid;
        grid->Freeze();
        if (grid->GetNumberRows() > 0)
            grid->DeleteRows(0, grid->GetNumberRows());
        grid->AppendRows(rows);
        size_t i = 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < kEditorColumns; ++column)
                grid->SetCellValue(row, column, (*texts)[i++]);
        }
        grid->Thaw();
    };
}

enum class Shown { LargestPool, BusiestMercenary, RealLargestPool };

std::function<std::string(RatioSides&)> EditorAgainstPlainGrid(Shown shown)
{
    return [shown](RatioSides& sides) {
        EditorWorld& world = World();
        if (!world.why.empty())
            return world.why;
        MercenaryEditor* editor = shown == Shown::BusiestMercenary ? world.mercenaryEditor : world.poolEditor;
        const wxString name = shown == Shown::BusiestMercenary ? world.busiestMercenary : world.largestPool;
        editor->ShowRealDataBox()->SetValue(shown == Shown::RealLargestPool);
        int rows = 0;
        auto texts = std::make_shared<const std::vector<wxString>>(ShownTexts(*editor, name, rows));
        if (rows < 2)
            return std::string("the editor shows no entries");
        sides.subject = ShowInEditor(editor, name, rows);
        sides.baseline = FillPlainGrid(texts, rows);
        return std::string();
    };
}

std::string ScalingSides(RatioSides& sides)
{
    EditorWorld& world = World();
    if (!world.why.empty())
        return world.why;
    world.poolEditor->ShowRealDataBox()->SetValue(false);
    int small = 0;
    int large = 0;
    ShownTexts(*world.poolEditor, wxS("Bench_N"), small);
    ShownTexts(*world.poolEditor, wxS("Bench_4N"), large);
    if (small != kSmallPool || large != kLargePool)
        return std::string("the scaling pools do not have N and 4N entries");
    sides.subject = ShowInEditor(world.poolEditor, wxS("Bench_4N"), large);
    sides.baseline = ShowInEditor(world.poolEditor, wxS("Bench_N"), small);
    return std::string();
}

INTERLEAVED_RATIO_GOAL("pool editor shows the largest pool vs plain cell writes", 2.0, "PoolEditorLargestPool",
                       "PlainGridCellWrites", EditorAgainstPlainGrid(Shown::LargestPool));
INTERLEAVED_RATIO_GOAL("pool editor shows the largest pool with ShowRealData vs plain cell writes", 2.0,
                       "PoolEditorLargestPoolReal", "PlainGridCellWrites",
                       EditorAgainstPlainGrid(Shown::RealLargestPool));
INTERLEAVED_RATIO_GOAL("mercenary editor shows the busiest mercenary vs plain cell writes", 2.0,
                       "MercenaryEditorBusiestMercenary", "PlainGridCellWrites",
                       EditorAgainstPlainGrid(Shown::BusiestMercenary));
INTERLEAVED_RATIO_GOAL("pool editor: a pool of 4N entries vs N", 5.0, "PoolEditorPool4N", "PoolEditorPoolN",
                       ScalingSides);

} // namespace
