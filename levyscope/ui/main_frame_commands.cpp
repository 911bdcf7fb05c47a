// The main window's commands: File, the edit commands, the dialogs of the
// View and Help menus, the "Add" button, the keyboard shortcuts, and the dump
// of the local data files.
#include <cctype>
#include <functional>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "levyscope/data/binary_file.h"
#include "levyscope/data/faction_table.h"
#include "levyscope/data/government.h"
#include "levyscope/data/province_list.h"
#include "levyscope/data/unit_catalog.h"
#include "levyscope/db/text.h"
#include "levyscope/ui/about_dialog.h"
#include "levyscope/ui/color_legend_dialog.h"
#include "levyscope/ui/condition_check_dialog.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/propagation_dialog.h"
#include "levyscope/ui/province_data_dialog.h"

void LevyscopeFrame::SaveMapAs()
{
    wxFileDialog dialog(this, wxS("Save image as..."), wxString(), wxString(), wxS("*.jpg"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The path as chosen: no extension is added.
    if (!mapPanel_->SaveAsJpeg(dialog.GetPath()))
        wxMessageBox(wxS("Couldnt save file."), wxS("Error!"), wxOK | wxICON_ERROR, this);
}

void LevyscopeFrame::OnSaveAs(wxCommandEvent&)
{
    SaveMapAs();
}

void LevyscopeFrame::OnExportChanges(wxCommandEvent&)
{
    ExportUnitChanges();
}

bool LevyscopeFrame::ExportUnitChanges()
{
    // Written whole or not at all; a file that cannot be made or written
    // is reported even when there is nothing to export.
    const wxString text = unitCatalog_->ExportText();
    if (!WriteFileAtomically(wxS("export.txt"), TextToBytes(text))) {
        wxMessageBox(wxS("ERROR! Couldnt write file."), wxS("Message"), wxOK | wxCENTRE, this);
        return false;
    }
    exportedUnitText_ = text;
    SetStatusText(wxS("File writen sucesfully."), 0);
    return true;
}

bool LevyscopeFrame::ConfirmUnitExport()
{
    // Unit changes reach nothing but "export.txt": whatever it would now
    // hold beyond what the last export wrote is lost with the window.
    if (!unitCatalog_ || unitCatalog_->ExportText() == exportedUnitText_)
        return true;
    if (wxMessageBox(wxS("There are unit changes that were not exported. Export them to export.txt before "
                         "closing? Otherwise they are lost."),
                     wxS("Export Changes."), wxYES_NO, this) != wxYES)
        return true;
    return ExportUnitChanges();
}

void LevyscopeFrame::OnLegend(wxCommandEvent&)
{
    legendDialog_->Show();
}

void LevyscopeFrame::OnProvinceDetails(wxCommandEvent&)
{
    provinceDataDialog_->Show();
}

void LevyscopeFrame::OnUnitDetails(wxCommandEvent&)
{
    unitDetailsDialog_->ShowDialog();
    unitDetailsDialog_->SetUnit(unitCombo_->GetValue(), factionCombo_->GetValue());
}

void LevyscopeFrame::OnPropagate(wxCommandEvent&)
{
    const int selection = unitCombo_->GetSelection();
    if (selection == wxNOT_FOUND || selection == 0) {
        wxMessageBox(wxS("First select unit!"), wxS("Message"), wxOK | wxCENTRE, this);
        return;
    }
    propagationDialog_->Fill(*unitCatalog_);
    propagationDialog_->ShowModal();
    unitDetailsDialog_->AfterPropagate();
}

void LevyscopeFrame::OnCheckConditions(wxCommandEvent&)
{
    // Every check makes a dialog of its own, which destroys itself when
    // closed; the frame keeps no reference to it.
    auto* dialog = new ConditionCheckDialog(this, 1, wxS("Recruitment Check"), wxDefaultPosition, wxDefaultSize,
                                            wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU);
    dialog->Fill(unitCatalog_->CheckConditions(governmentList_.get()));
    dialog->Show();
}

void LevyscopeFrame::OnAbout(wxCommandEvent&)
{
    aboutDialog_->ShowModal();
}

void LevyscopeFrame::OnAddNewUnit(wxCommandEvent&)
{
    // The toolkit has flipped the check mark before the handler runs.
    const bool show = menuBar_->IsChecked(ID_ADD_NEW_UNIT);
    newUnitNameText_->Show(show);
    newUnitGroup_->Show(show);
    addUnitButton_->Show(show);
}

void LevyscopeFrame::OnAddUnit(wxCommandEvent&)
{
    // As typed: no trimming, an empty name included.
    const wxString name = newUnitNameText_->GetValue();
    // "export.txt" holds names as single bytes: a character beyond them
    // would be written as '?'. The name stays typed, to be changed.
    if (!FitsInBytes(name)) {
        wxMessageBox(wxS("Couldn't add unit. Try different unit name.\nThe unit name \"") + name +
                         wxS("\" holds characters that export.txt cannot store."),
                     wxS("Error!"), wxOK | wxICON_ERROR, this);
        return;
    }
    UnitRecord* record = unitCatalog_->AddUnit(name);
    if (!record)
        return;
    unitCombo_->Append(name);
    unitCombo_->SetSelection(static_cast<int>(unitCombo_->GetCount()) - 1);
    newUnitNameText_->Clear();
    unitDetailsDialog_->SelectNewUnit(*record);
}

void LevyscopeFrame::OnKeyUp(wxKeyEvent& event)
{
    // Ctrl and a letter, either case; nothing else acts and nothing is
    // passed on.
    if (!event.ControlDown())
        return;
    const int key = event.GetKeyCode();
    if (key < 0 || key > 255)
        return;
    switch (std::toupper(key)) {
    case 'C':
        mapPanel_->ShowBaseMap();
        break;
    case 'L':
        legendDialog_->Show();
        break;
    case 'P':
        provinceDataDialog_->Show();
        break;
    case 'R':
        // From the main combo boxes alone, whatever the unit details dialog shows.
        RegenerateFromCombos();
        break;
    case 'S':
        SaveMapAs();
        break;
    default:
        break;
    }
}

void LevyscopeFrame::SaveAllData()
{
    // The unit and government files hold per-province values by index into
    // the province file written beside them. Without the provinces they
    // would be built against an empty list and no longer match the old
    // province file that stays, so they are not written either (and the
    // unit tables, whose province columns could not be matched, not read).
    if (provincesLoaded_)
        unitCatalog_->LoadAllFactions();
    bool allUnits = unitsLoaded_ && provincesLoaded_;
    for (size_t i = 0; i < unitCatalog_->Count(); ++i)
        allUnits = allUnits && unitCatalog_->List(i).IsLoaded();

    // The folder may not exist on a machine that has only used the database.
    if (!wxFileName::DirExists(wxS("Data")))
        wxFileName::Mkdir(wxS("Data"), wxS_DIR_DEFAULT);

    // A store that did not load completely is not written: its partial data
    // would replace good local files with less. Each file is written whole
    // or not at all.
    struct DumpFile {
        bool loaded;
        std::function<bool()> save;
        const wxChar* failure;
    };
    const DumpFile files[] = {
        {allUnits, [this] { return unitCatalog_->SaveToFile(wxS("Data/unit.ud")); },
         wxS("Couldnt save file unit.ud")},
        {governmentsLoaded_ && provincesLoaded_,
         [this] { return governmentList_->SaveToFile(wxS("Data/gov.gd")); },
         wxS("Couldnt save file gov.gd")},
        {factionsLoaded_, [this] { return factionTable_->SaveToFile(wxS("Data/factions.fd")); },
         wxS("Couldnt save file factions.fd")},
        {provincesLoaded_, [this] { return provinceList_->SaveToFile(wxS("Data/province.pd")); },
         wxS("Couldnt save file province.pd")},
    };
    for (const DumpFile& file : files) {
        if (!file.loaded || !file.save())
            wxMessageBox(file.failure, wxS("ERROR!"), wxOK | wxICON_ERROR);
    }
}
