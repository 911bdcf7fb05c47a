// The main window's mercenary system at the scale of a large campaign (the
// shared 500 mercenaries x 100 pools over the benchmark data's provinces and
// map, in a database of its own on the benchmark server), under Xvfb:
//  - entering Edit Mode while the database holds a newer data version: the
//    lock, the rebuild of the mercenary data and both editor windows, against
//    the import of both tables alone through the same loading code;
//  - switching the mercenary view's distribution ("Type Distibution" and
//    "Max Distribution" in turn, with "All" chosen) and choosing the pool
//    view's next pool (its highlights), each against a plain copy of the map
//    picture (the map blend's own goal is 3x that copy).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/combobox.h>
#include <wx/menu.h>

#include "bench_mercenaries.h"
#include "bench_toolkit.h"
#include "levyscope/data/province_list.h"
#include "levyscope/db/database.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/pool_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "ratio_goals.h"

namespace {

using F = LevyscopeFrame;

struct WindowWorld {
    std::string error;
    std::string database;
    LevyscopeFrame* frame = nullptr;
    ProvinceList provinces;
    UnitNameList unitNames;
    unsigned version = 1;
    std::string connection[4]; // host, database, user, password

    WindowWorld()
    {
        error = StartBenchToolkit();
        if (error.empty())
            error = EnterBenchDataFolder();
        if (error.empty())
            error = MakeDatabase();
        if (error.empty())
            error = OpenFrame();
    }

    ~WindowWorld()
    {
        if (!database.empty())
            Database::Instance().Query("DROP DATABASE IF EXISTS `" + database + "`");
    }

    static bool Run(const std::string& statement) { return Database::Instance().Query(statement); }

    // Points the program's one connection at this run's database (other
    // benchmarks of the program point it elsewhere).
    bool UseDatabase()
    {
        Database& db = Database::Instance();
        db.SetConnection(connection[0], connection[1], connection[2], connection[3], Database::kDefaultPort);
        return db.Connect();
    }

    // The benchmark data's map tables with the large mercenary model and
    // data version 1, in a database of this run's own.
    std::string MakeDatabase()
    {
        const char* host = std::getenv("LEVYSCOPE_TEST_DB_HOST");
        const char* source = std::getenv("LEVYSCOPE_TEST_DB_NAME");
        const char* user = std::getenv("LEVYSCOPE_TEST_DB_USER");
        const char* password = std::getenv("LEVYSCOPE_TEST_DB_PASSWORD");
        if (!host || !source || !user || !password)
            return "the benchmark database server is not set up (LEVYSCOPE_TEST_DB_* variables)";
        Database& db = Database::Instance();
        db.SetConnection(host, source, user, password, Database::kDefaultPort);
        if (!db.Connect())
            return "cannot connect to the benchmark database";
        database = "mercwin_bench_" + std::to_string(getpid());
        if (!Run("DROP DATABASE IF EXISTS `" + database + "`") ||
            !Run("CREATE DATABASE `" + database + "` CHARACTER SET latin1"))
            return "cannot create the benchmark's database";
        // The tables the main window reads at start-up; each faction's unit
        // table only on first use, which these benchmarks never make.
        for (const char* table : {"province", "factions", "governments", "unitnames", "versionControl"}) {
            const std::string copy = "`" + database + "`.`" + table + "`";
            if (!Run("CREATE TABLE " + copy + " LIKE `" + source + "`.`" + table + "`") ||
                !Run("INSERT INTO " + copy + " SELECT * FROM `" + source + "`.`" + table + "`"))
                return std::string("cannot copy table ") + table;
        }
        connection[0] = host;
        connection[1] = database;
        connection[2] = user;
        connection[3] = password;
        if (!UseDatabase())
            return "cannot connect to the benchmark's database";
        if (!provinces.LoadFromDatabase() || !unitNames.LoadFromDatabase())
            return "the benchmark data's provinces or unit names did not load";
        const auto model = MakeBenchMercenaries(provinces, unitNames);
        if (ExportMercenaryTables(*model) != MercenaryExportResult::Exported)
            return "the benchmark's mercenary tables could not be written";
        if (!Run("UPDATE versionControl SET `user`='', `version`='1'"))
            return "cannot set the data version";
        return std::string();
    }

    std::string OpenFrame()
    {
        frame = new LevyscopeFrame(nullptr, wxS("bench"), true, false, true, 1, wxS("levyscope"), wxDefaultPosition,
                                   wxDefaultSize, wxDEFAULT_FRAME_STYLE & ~wxCLIP_CHILDREN);
        if (!frame->CreateControlsAndLoad())
            return "the benchmark data did not load";
        frame->SetHighlight(31, 255, 0, 0.5);
        frame->Show(true);
        PumpBenchEvents();
        if (!frame->MercenaryModel() || frame->MercenaryModel()->Mercenaries().size() != kBenchMercenaries)
            return "the main window did not load the mercenary data";
        return std::string();
    }

    void Send(int id, wxEventType type = wxEVT_MENU, const wxString& text = wxString())
    {
        wxCommandEvent event(type, id);
        event.SetEventObject(frame);
        event.SetString(text);
        frame->ProcessWindowEvent(event);
    }
};

WindowWorld& TheWorld()
{
    static WindowWorld world;
    return world;
}

std::string Ready()
{
    if (!TheWorld().error.empty())
        return TheWorld().error;
    return TheWorld().UseDatabase() ? std::string() : "cannot connect to the benchmark's database";
}

INTERLEAVED_RATIO_GOAL(
    "entering Edit Mode with a newer data version vs importing both tables", 1.5, "EnterEditModeRebuild",
    "ImportMercenaryTables", [](RatioSides& sides) {
        if (const std::string why = Ready(); !why.empty())
            return why;
        sides.subject = [](RoundClock& clock) {
            WindowWorld& world = TheWorld();
            clock.Pause();
            // Another program exported meanwhile.
            if (!WindowWorld::Run("UPDATE versionControl SET `version`='" + std::to_string(++world.version) + "'"))
                return clock.Fail("cannot raise the data version");
            clock.Resume();
            world.frame->GetMenuBar()->Check(F::ID_EDIT_MODE, true);
            world.Send(F::ID_EDIT_MODE);
            clock.Pause();
            if (world.frame->DataVersion() != wxString::Format("%u", world.version))
                return clock.Fail("Edit Mode did not rebuild the mercenary data");
            // Out of Edit Mode again without its export question.
            world.frame->GetMenuBar()->Check(F::ID_EDIT_MODE, false);
            world.frame->ReleaseLock(false);
            PumpBenchEvents();
            clock.Resume();
        };
        sides.baseline = [](RoundClock& clock) {
            WindowWorld& world = TheWorld();
            const auto model = LoadMercenaryModel(world.provinces, &world.unitNames);
            if (!model || model->Mercenaries().size() != kBenchMercenaries)
                clock.Fail("the import failed");
        };
        return std::string();
    },
    kServerBoundRounds);

INTERLEAVED_RATIO_GOAL("mercenary view distribution switch vs copy", 3.0, "SwitchMercenaryDistribution",
                       "MapCopyBaseline", [](RatioSides& sides) {
                           if (const std::string why = Ready(); !why.empty())
                               return why;
                           WindowWorld& world = TheWorld();
                           world.frame->GetMenuBar()->Check(F::ID_MERCENARIES_VIEW, true);
                           world.Send(F::ID_MERCENARIES_VIEW);
                           wxComboBox* combo = world.frame->MercenariesCombo();
                           combo->SetStringSelection(wxS("All"));
                           world.Send(F::ID_MERCENARIES_COMBO, wxEVT_COMBOBOX, wxS("All"));
                           PumpBenchEvents();
                           sides.subject = [next = 0](RoundClock&) mutable {
                               const int item = next++ % 2 ? F::ID_MAX_DISTRIBUTION : F::ID_TYPE_DISTRIBUTION;
                               TheWorld().frame->GetMenuBar()->Check(item, true);
                               TheWorld().Send(item);
                           };
                           sides.subjectCycle = 2;
                           sides.baseline = CopyPictureBaseline(world.frame->Map()->ShownImage());
                           return std::string();
                       });

INTERLEAVED_RATIO_GOAL("pool view highlights of the next pool vs copy", 3.0, "SwitchPool", "MapCopyBaseline",
                       [](RatioSides& sides) {
                           if (const std::string why = Ready(); !why.empty())
                               return why;
                           WindowWorld& world = TheWorld();
                           world.frame->GetMenuBar()->Check(F::ID_POOLS_VIEW, true);
                           world.Send(F::ID_POOLS_VIEW);
                           PumpBenchEvents();
                           sides.subject = [next = 0](RoundClock&) mutable {
                               wxComboBox* combo = TheWorld().frame->PoolsCombo();
                               const int index = next++ % static_cast<int>(combo->GetCount());
                               combo->SetSelection(index);
                               TheWorld().Send(F::ID_POOLS_COMBO, wxEVT_COMBOBOX, combo->GetString(index));
                           };
                           sides.subjectCycle = static_cast<long>(world.frame->PoolsCombo()->GetCount());
                           sides.baseline = CopyPictureBaseline(world.frame->Map()->ShownImage());
                           return std::string();
                       });

} // namespace
