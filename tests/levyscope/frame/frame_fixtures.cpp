/*
 * Builds the fixtures the main window tests share: a four-province world written as data files and
 * PNG maps, the demo data made once by an external tool and copied out, the frame made and loaded,
 * and synthetic combo, menu, close, mouse and key events. Each event sender handles the event
 * directly on its window and then pumps pending events, so handlers have finished by the time it
 * returns. Both message-box expectations feed one ShownMessage through Record, and LogRecorder
 * swaps itself in as the log target for its lifetime.
 */
#include "frame_fixtures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "gui_test.h"
#include "levyscope/app/gui/main_frame_hook.h"
#include "levyscope/data/faction_table.h"
#include "levyscope/data/faction_unit_list.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "temp_dir.h"

namespace frametest {

namespace {

// Each province's key colour; the same values go into province.pd and datamap.png, so a data-map
// pixel names its province.
const Colour kArdena{200, 10, 10};
const Colour kBelmor{10, 200, 10};
const Colour kCorvia{10, 10, 200};
const Colour kDunhold{200, 200, 10};

// The province at a point of the data map (half the shown map's size).
Colour DataColour(int x, int y)
{
    // Data map is 100 x 50: rows below 25 are Ardena (x < 50) or Belmor; lower rows are Corvia (x
    // < 50), Dunhold (x < 75), or black. E.g. the Nowhere point (180, 80) halves to (90, 40),
    // giving black.
    const int w = TinyWorld::kWidth / 2, h = TinyWorld::kHeight / 2;
    if (y < h / 2)
        return x < w / 2 ? kArdena : kBelmor;
    if (x < w / 2)
        return kCorvia;
    if (x < 3 * w / 4)
        return kDunhold;
    return Colour(0, 0, 0);
}

void SavePng(const wxImage& image, const std::string& path)
{
    // A PNG handler is registered only when none is, so repeated saves add no duplicates.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // A failed ASSERT returns from SavePng only, and the message carries the path.
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
}

UnitRecord Unit(const char* name, int complex, int level, std::vector<uint8_t> flags)
{
    // Education is always 1; only the complex, level and flags vary between units.
    UnitRecord unit{wxString::FromAscii(name)};
    unit.SetMicComplex(complex);
    unit.SetMicLevel(level);
    unit.SetEdu(1);
    unit.SetFlags(std::move(flags));
    return unit;
}

} // namespace

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

void TinyWorld::Write(const std::string& folder)
{
    std::filesystem::create_directories(folder + "/Data");
    const auto path = [&](const char* name) { return wxString::FromUTF8(folder + "/" + name); };

    FactionTable factions;
    // Added unsorted and with one lower-case name, the order the header describes as out of order.
    factions.Add(wxS("Zeta Realm"), wxS("zeta"));
    factions.Add(wxS("alpha league"), wxS("alpha"));
    factions.Add(wxS("Beta Empire"), wxS("beta"));
    ASSERT_TRUE(factions.SaveToFile(path("Data/factions.fd")));

    ProvinceList provinces;
    provinces.Add(wxS("Ardena"), kArdena);
    provinces.Add(wxS("Belmor"), kBelmor);
    provinces.Add(wxS("Corvia"), kCorvia);
    provinces.Add(wxS("Dunhold"), kDunhold);
    ASSERT_TRUE(provinces.SaveToFile(path("Data/province.pd")));

    GovernmentList governments(provinces, factions);
    Government zeta(wxS("zeta"));
    // One byte per province in the order added above: zeta gets Ardena as homeland and Belmor as
    // expansion. Alpha gets no government.
    zeta.SetBytes({Government::kHomeland, Government::kExpansion, Government::kOther, Government::kOther});
    governments.Add(zeta);
    Government beta(wxS("beta"));
    beta.SetBytes({Government::kOther, Government::kOther, Government::kHomeland, Government::kOther});
    governments.Add(beta);
    // A failing ASSERT returns from Write, so the files after it are not written.
    ASSERT_TRUE(governments.SaveToFile(path("Data/gov.gd")));

    FactionUnitLists lists;
    lists.push_back(std::make_unique<FactionUnitList>(wxS("Zeta Realm"), "zeta"));
    lists.back()->Append(Unit("Spearmen", 1, 1, {1, 0, 1, 0}));
    lists.back()->Append(Unit("Archers", 21, 2, {0, 1, 0, 0}));
    lists.back()->Append(Unit("Axemen", 31, 3, {1, 1, 1, 1}));
    lists.push_back(std::make_unique<FactionUnitList>(wxS("alpha league"), "alpha"));
    lists.back()->Append(Unit("Spearmen", 2, 1, {0, 0, 0, 1}));
    lists.push_back(std::make_unique<FactionUnitList>(wxS("Beta Empire"), "beta"));
    lists.back()->Append(Unit("Spearmen", 5, 4, {0, 0, 1, 1}));
    lists.back()->Append(Unit("Knights", 40, 5, {1, 0, 0, 0}));
    ASSERT_TRUE(SaveUnitFile(path("Data/unit.ud"), lists));

    // The images are not cleared on creation; the loops below set every pixel.
    wxImage data(kWidth / 2, kHeight / 2, false);
    wxImage shown(kWidth, kHeight, false);
    wxImage overlay(kWidth, kHeight, false);
    for (int y = 0; y < kHeight / 2; ++y)
        for (int x = 0; x < kWidth / 2; ++x) {
            const Colour c = DataColour(x, y);
            data.SetRGB(x, y, c.red, c.green, c.blue);
        }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Each shown pixel takes the data pixel at half its coordinates, lightened: 200
            // becomes 160 and 10 becomes 65, so shown colours never equal the key colours.
            const Colour c = DataColour(x / 2, y / 2);
            shown.SetRGB(x, y, c.red / 2 + 60, c.green / 2 + 60, c.blue / 2 + 60);
            // A dark label in the middle of the map; white is transparent.
            const bool label = x >= 90 && x < 110 && y >= 45 && y < 55;
            // The label covers x 90-109 and y 45-54; every other overlay pixel is white.
            overlay.SetRGB(x, y, label ? 20 : 255, label ? 20 : 255, label ? 30 : 255);
        }
    SavePng(shown, folder + "/showmap.png");
    SavePng(data, folder + "/datamap.png");
    SavePng(overlay, folder + "/maptext.png");
}

namespace {

const TempDir& DemoFolder()
{
    // Lives for the whole test program. The flag is set before the tool runs, so a failing run is
    // not retried.
    static const TempDir folder;
    static bool made = false;
    if (!made) {
        made = true;
        // Paths are single-quoted for the shell, and the tool's output goes to log.txt for the
        // failure message.
        const std::string command = std::string("'") + LEVYSCOPE_DEMO_DATA_TOOL +
                                    "' --provinces 12 --factions 4 --units 10 --width 400 --height 240 --out '" +
                                    (folder / "demo") + "' >'" + (folder / "log.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        // EXPECT rather than ASSERT, so the folder is still returned when the tool fails.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << TempDir::ReadFile(folder / "log.txt");
    }
    return folder;
}

} // namespace

void CopyDemoData(const std::string& folder)
{
    // Recursive, overwriting files left by an earlier copy.
    std::filesystem::copy(DemoFolder() / "demo", folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

std::string DemoSql()
{
    return TempDir::ReadFile(DemoFolder() / "demo/levyscope.sql");
}

LevyscopeFrame* MakeFrame(bool editAllowed, bool localFiles, bool mercenarySystem, const wxString& remoteUser)
{
    // Constructed only; CreateControlsAndLoad is not called here.
    return new LevyscopeFrame(nullptr, remoteUser, editAllowed, localFiles, mercenarySystem, kMainFrameId,
                              kMainFrameTitle, wxDefaultPosition, wxDefaultSize, kMainFrameStyle);
}

LevyscopeFrame* LoadedFrame(bool editAllowed, bool localFiles, bool mercenarySystem)
{
    LevyscopeFrame* frame = MakeFrame(editAllowed, localFiles, mercenarySystem);
    // A load failure is recorded, but the frame is still shown and returned.
    EXPECT_TRUE(frame->CreateControlsAndLoad());
    frame->Show();
    guitest::PumpEvents();
    return frame;
}

void ChooseEntry(wxComboBox* combo, const wxString& text)
{
    // Case-sensitive match; a missing entry fails and returns before anything changes.
    const int index = combo->FindString(text, true);
    ASSERT_NE(wxNOT_FOUND, index) << Utf8(text);
    // Selection comes first, so handlers that read GetSelection see the new entry.
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(index);
    event.SetString(text);
    combo->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

void SendMenu(LevyscopeFrame* frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

void SendCheckMenu(LevyscopeFrame* frame, int id, bool checked)
{
    // The mark is set before the event, and the event's int carries the same state.
    frame->GetMenuBar()->Check(id, checked);
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    event.SetInt(checked ? 1 : 0);
    frame->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

void CloseFrame(LevyscopeFrame* frame, bool viaMenu)
{
    if (viaMenu) {
        SendMenu(frame, LevyscopeFrame::ID_EXIT);
        return;
    }
    // The close box path: a vetoable close event the frame may refuse.
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, frame->GetId());
    event.SetEventObject(frame);
    event.SetCanVeto(true);
    frame->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

void ClickMap(LevyscopeFrame* frame, int x, int y, bool right)
{
    MapPanel* map = frame->Map();
    wxMouseEvent event(right ? wxEVT_RIGHT_UP : wxEVT_LEFT_UP);
    // Converts a point of the shown picture to window coordinates under the current scroll, so the
    // click lands on that picture pixel.
    event.SetPosition(map->CalcScrolledPosition(wxPoint(x, y)));
    event.SetEventObject(map);
    event.SetId(map->GetId());
    map->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

void PressKey(LevyscopeFrame* frame, int keyCode, bool control)
{
    wxKeyEvent event(wxEVT_KEY_UP);
    // Fields are set directly; the event carries only the key code and Ctrl.
    event.m_keyCode = keyCode;
    event.m_controlDown = control;
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    guitest::PumpEvents();
}

std::string StatusField(LevyscopeFrame* frame, int field)
{
    return Utf8(frame->GetStatusBar()->GetStatusText(field));
}

std::vector<std::string> Items(const wxComboBox* combo)
{
    std::vector<std::string> items;
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        items.push_back(Utf8(combo->GetString(i)));
    return items;
}

std::vector<unsigned char> ShownPixels(LevyscopeFrame* frame)
{
    const wxImage image = frame->Map()->ShownBitmap().ConvertToImage();
    // An empty vector when nothing is shown.
    if (!image.IsOk())
        return {};
    const unsigned char* data = image.GetData();
    // Three bytes per pixel, counted in size_t: 200 x 100 gives 60000 bytes.
    return std::vector<unsigned char>(data, data + size_t(image.GetWidth()) * image.GetHeight() * 3);
}

namespace {

// Count and texts grow with each dialog, while caption and style keep only the last. The returned
// value becomes the dialog's result.
int Record(ShownMessage* shown, wxMessageDialog* dialog, int answer)
{
    ++shown->count;
    shown->texts.push_back(Utf8(dialog->GetMessage()));
    shown->caption = Utf8(dialog->GetCaption());
    shown->captions.push_back(shown->caption);
    shown->style = dialog->GetMessageDialogStyle();
    return answer;
}

} // namespace

int ExpectMessage::OnInvoked(wxMessageDialog* dialog) const
{
    // Always answers OK.
    return Record(shown_, dialog, wxID_OK);
}

int AnswerMessage::OnInvoked(wxMessageDialog* dialog) const
{
    return Record(shown_, dialog, answer_);
}

// Installs itself as the active log target and restores the previous one on destruction, so
// recorders must nest.
LogRecorder::LogRecorder() : previous_(wxLog::SetActiveTarget(this))
{
}

LogRecorder::~LogRecorder()
{
    wxLog::SetActiveTarget(previous_);
}

void LogRecorder::DoLogTextAtLevel(wxLogLevel level, const wxString& text)
{
    // Lower levels are more severe, so fatal errors, errors and warnings are kept, and info and
    // debug text is dropped.
    if (level <= wxLOG_Warning)
        errors.push_back(Utf8(text));
}

} // namespace frametest
