// Edit Mode with the edit lock and the data version of the mercenary data,
// the rebuild of the mercenary objects when the database holds a newer
// version, "Export To Database", and closing the window.
//
// The statements and their decisions are EditLock's (edit_lock.h) and the
// tables' (ExportMercenaryTables, LoadMercenaryModel); this file asks the
// user and shows what happened.
#include <vector>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

#include "levyscope/mercenary/edit_lock.h"
#include "levyscope/mercenary/entry_clipboard.h"
#include "levyscope/mercenary/mercenary_list.h"
#include "levyscope/mercenary/unit_names.h"
#include "levyscope/ui/main_frame.h"
#include "levyscope/ui/map_panel.h"
#include "levyscope/ui/mercenary_editor.h"

namespace {

const wxString kExportQuestion = wxS("Export Mercenary Data to Database ?.");
const wxString kExportCaption = wxS("Export Changes.");

bool AskYesNo(wxWindow* parent, const wxString& text, const wxString& caption, long icon = 0)
{
    return wxMessageBox(text, caption, wxYES_NO | icon, parent) == wxYES;
}

// Names the holder when another program holds the lock, and says so when
// this program's name cannot be stored in the lock; whether the lock
// operation went through.
bool Accepted(wxWindow* parent, const EditLock::Answer& answer, const wxString& remoteUser)
{
    if (answer.result == EditLock::Result::HeldByOther)
        wxMessageBox(wxS("Current User: ") + answer.holder, wxS("Database in use."), wxOK | wxICON_ERROR, parent);
    if (answer.result == EditLock::Result::NameNotStorable)
        wxMessageBox(wxS("The setting remoteUser (\"") + remoteUser +
                         wxS("\") holds characters the database cannot store, so the edit lock cannot be taken "
                             "under this name. Change remoteUser in settings.cfg to a name without them. The "
                             "table versionControl was not changed."),
                     wxS("Error!"), wxOK | wxICON_ERROR, parent);
    return answer.result == EditLock::Result::Done;
}

wxString OfferCount(size_t count)
{
    return count == 1 ? wxString(wxS("1 offer")) : wxString::Format(wxS("%zu offers"), count);
}

// Whether to export although table mercenaries leaves out the given offers.
bool ExportLeavingOut(wxWindow* parent, const std::vector<LeftOutOffer>& leftOut)
{
    constexpr size_t kListed = 10;
    wxString text = wxS("Table mercenaries holds one offer per mercenary and pool: only the first of each is "
                        "stored. ") +
                    OfferCount(leftOut.size()) +
                    wxS(" would be left out, and gone once the data are loaded again:\n");
    for (size_t i = 0; i < leftOut.size() && i < kListed; ++i)
        text += wxString::Format(wxS("\nMercenary \"%s\", pool \"%s\", entry %d"), leftOut[i].mercenary,
                                 leftOut[i].pool, static_cast<int>(leftOut[i].entryId));
    if (leftOut.size() > kListed)
        text += wxString::Format(wxS("\n... and %zu more."), leftOut.size() - kListed);
    text += wxS("\n\nExport anyway? No exports nothing and keeps the offers here, so that you can remove "
                "the extra ones first.");
    return AskYesNo(parent, text, wxS("Warning!"), wxICON_WARNING | wxNO_DEFAULT);
}

} // namespace

bool LevyscopeFrame::CheckLock()
{
    return UsesEditLock() && Accepted(this, EditLock(remoteUser_).Check(), remoteUser_);
}

bool LevyscopeFrame::AcquireLock()
{
    if (!UsesEditLock())
        return false;
    holdsLock_ = Accepted(this, EditLock(remoteUser_).Acquire(), remoteUser_);
    return holdsLock_;
}

bool LevyscopeFrame::ReleaseLock(bool incrementVersion)
{
    if (!UsesEditLock())
        return false;
    const EditLock lock(remoteUser_);
    const wxString next = VersionText(VersionNumber(dataVersion_) + 1);
    const EditLock::Answer answer = incrementVersion ? lock.ReleaseWithVersion(next) : lock.Release();
    // Given back, or never this program's: either way it holds it no more.
    if (answer.result != EditLock::Result::Failed)
        holdsLock_ = false;
    if (!Accepted(this, answer, remoteUser_))
        return false;
    if (incrementVersion)
        dataVersion_ = next;
    return true;
}

bool LevyscopeFrame::SyncVersion()
{
    if (!UsesEditLock() || !provinceList_)
        return false;
    VersionRow row;
    if (!ReadVersionRow(row))
        return false;
    if (VersionNumber(row.version) <= VersionNumber(dataVersion_))
        return true;
    // Built aside and put in place only when both tables were read: a half
    // loaded model held under the new version would overwrite the tables
    // with the part it holds at the next export.
    std::unique_ptr<MercenaryList> model = LoadMercenaryModel(*provinceList_, unitNameList_.get());
    if (!model) {
        wxMessageBox(wxS("Couldnt import Mercenary Data!\nThe tables mercenaries and Pools could not be read; the "
                         "mercenary data held stay as they were."),
                     wxS("ERROR!"), wxOK | wxICON_ERROR, this);
        return false;
    }
    InstallMercenaryModel(std::move(model));
    dataVersion_ = row.version;
    return true;
}

void LevyscopeFrame::InstallMercenaryModel(std::unique_ptr<MercenaryList> model)
{
    // The new editors over the new objects first; both start hidden and
    // read-only, their controls built when first needed (most are never
    // shown before the next rebuild).
    static const UnitNameList kNoUnitNames;
    const UnitNameList& unitNames = unitNameList_ ? *unitNameList_ : kNoUnitNames;
    constexpr auto kControls = MercenaryEditor::Controls::WhenNeeded;
    auto* mercenaryEditor = new MercenaryEditor(this, 1, wxS("Mottler"), wxDefaultPosition, wxDefaultSize,
                                                MercenaryEditor::kStyle, kControls);
    mercenaryEditor->SetMercenaryMode(*model, unitNames);
    auto* poolEditor = new MercenaryEditor(this, 1, wxS("Mottler"), wxDefaultPosition, wxDefaultSize,
                                           MercenaryEditor::kStyle, kControls);
    poolEditor->SetPoolsMode(model->Pools(), unitNames);

    // Then the old ones go, before the objects they show: the copied
    // entries, the editors (at once: they must not outlive their objects
    // even until the next idle time), and the objects themselves.
    EntryClipboard::Instance().Clear();
    delete mercenaryEditor_;
    delete poolEditor_;
    mercenaryEditor_ = mercenaryEditor;
    poolEditor_ = poolEditor;
    mercenaryList_ = std::move(model);
    poolList_ = &mercenaryList_->Pools();

    // The combo boxes list the names of the objects they were filled from.
    if (mercenariesCombo_->IsShown())
        RefillMercenariesCombo();
    if (poolsCombo_->IsShown())
        RefillPoolsCombo();
}

void LevyscopeFrame::SetEditorsReadOnly(bool readOnly)
{
    if (!mercenaryEditor_ || !poolEditor_)
        return;
    mercenaryEditor_->SetReadOnly(readOnly);
    poolEditor_->SetReadOnly(readOnly);
    // Both: a pool editor left as it was would go on showing editable
    // cells while read-only, or read-only ones while editable.
    mercenaryEditor_->RefreshShown();
    poolEditor_->RefreshShown();
}

void LevyscopeFrame::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (menuBar_)
        menuBar_->Enable(ID_EXPORT_TO_DATABASE, !readOnly);
}

void LevyscopeFrame::OnEditMode(wxCommandEvent&)
{
    // The toolkit has flipped the check mark before the handler runs.
    const bool entering = menuBar_->IsChecked(ID_EDIT_MODE);
    if (entering && UsesEditLock() && !CheckLock()) {
        if (!AskYesNo(this,
                      wxS("Do You want to continue editing in Read Only Mode? \n (Data will be lost when You exit "
                          "program)"),
                      wxS("Continue...?"))) {
            menuBar_->Check(ID_EDIT_MODE, false);
            return;
        }
        SetReadOnly(true);
    }
    if (entering)
        EnterEditMode();
    else
        LeaveEditMode();
}

void LevyscopeFrame::EnterEditMode()
{
    if (!readOnly_ && UsesEditLock()) {
        // The lock first: data synced before taking it could be replaced by
        // another program's export in between, and this one would then edit
        // (and later export) stale data.
        if (!AcquireLock()) {
            menuBar_->Check(ID_EDIT_MODE, false);
            return;
        }
        if (!SyncVersion()) {
            ReleaseLock(false);
            menuBar_->Check(ID_EDIT_MODE, false);
            return;
        }
    }
    mapPanel_->SetEditMode(true);
    menuBar_->Enable(ID_ADD_NEW_UNIT, true);
    menuBar_->Enable(ID_PROPAGATE, true);
    menuBar_->Enable(ID_CHECK_CONDITIONS, true);
    if (mercenarySystem_)
        menuBar_->Enable(ID_GENERATE_MERCENARY_FILE, true);
    if (!readOnly_ && mercenarySystem_)
        menuBar_->Enable(ID_EXPORT_TO_DATABASE, true);
    menuBar_->Enable(ID_EXPORT_CHANGES, true);
    SetEditorsReadOnly(false);
}

void LevyscopeFrame::LeaveEditMode()
{
    mapPanel_->SetEditMode(false);
    menuBar_->Enable(ID_PROPAGATE, false);
    menuBar_->Check(ID_ADD_NEW_UNIT, false);
    menuBar_->Enable(ID_ADD_NEW_UNIT, false);
    for (int item : {ID_CHECK_CONDITIONS, ID_GENERATE_MERCENARY_FILE, ID_EXPORT_TO_DATABASE, ID_EXPORT_CHANGES})
        menuBar_->Enable(item, false);
    SetEditorsReadOnly(true);
    if (!readOnly_ && UsesEditLock()) {
        if (!AskYesNo(this, kExportQuestion, kExportCaption)) {
            GiveLockBack();
        } else if (ExportMercenaryData() == ExportOutcome::NothingToExport) {
            // Nothing was changed that the lock could protect.
            GiveLockBack();
        }
        // A failed export keeps the lock: the changes are still here, and
        // the next export or the question at closing can save them.
    }
    HideNewUnitControls();
}

void LevyscopeFrame::ExportToDatabase(wxCommandEvent&)
{
    ExportMercenaryData();
}

LevyscopeFrame::ExportOutcome LevyscopeFrame::ExportMercenaryData()
{
    if (!mercenaryList_) {
        // The tables must stay as they are: there is nothing to write them from.
        wxMessageBox(wxS("No mercenary data are loaded (the database's data version was never newer than "
                         "\"0\"), so there is nothing to export. The tables were not changed."),
                     wxS("Warning!"), wxOK | wxICON_WARNING, this);
        return ExportOutcome::NothingToExport;
    }
    // A value still being typed into an editor's cell goes with the export.
    for (MercenaryEditor* editor : {mercenaryEditor_, poolEditor_}) {
        if (editor)
            editor->StoreOpenEdit();
    }
    // Asked before anything is written: stopping keeps the tables, the lock
    // and these data as they are, as a refused export does.
    const std::vector<LeftOutOffer> leftOut = mercenaryList_->OffersLeftOutOfTable();
    if (!leftOut.empty() && !ExportLeavingOut(this, leftOut))
        return ExportOutcome::Failed;
    // An export gives the lock back while Edit Mode goes on, so by the next
    // one another program may hold the lock or have exported newer data:
    // writing over either would lose that program's work. So the export
    // takes the lock again and holds it while it writes.
    const EditLock::Answer before = EditLock(remoteUser_).TakeForExport(dataVersion_);
    if (before.result == EditLock::Result::NewerVersion) {
        wxMessageBox(wxS("Another program exported newer mercenary data (version ") + before.version +
                         wxS(") after these were loaded; exporting them would overwrite it. The tables were "
                             "not changed."),
                     wxS("Error!"), wxOK | wxICON_ERROR, this);
        return ExportOutcome::Failed;
    }
    if (before.result == EditLock::Result::Failed) {
        wxMessageBox(wxS("The edit lock and data version in table versionControl cannot be read or taken, so "
                         "the export would stay unseen by other programs. The tables were not changed."),
                     wxS("Error!"), wxOK | wxICON_ERROR, this);
        return ExportOutcome::Failed;
    }
    if (!Accepted(this, before, remoteUser_))
        return ExportOutcome::Failed;
    // Held from here until the export gives it back; a failed export keeps
    // it, as the changes are still unsaved.
    holdsLock_ = true;

    wxProgressDialog progress(wxS("Please Wait."), wxS("Exporting To Database..."), 100, nullptr,
                              wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    wxString problem;
    const MercenaryExportResult result =
        ExportMercenaryTables(*mercenaryList_, [&progress] { progress.Update(70); }, &problem);
    if (result != MercenaryExportResult::Exported) {
        const wxString text = result == MercenaryExportResult::MercenaryTableFailed
                                  ? wxS("Error Exporting Mercenary Data")
                                  : wxS("Error Exporting Pools Data");
        wxMessageBox(problem.empty() ? text : text + wxS("\n") + problem, wxS("Error!"), wxOK | wxICON_ERROR, this);
        return ExportOutcome::Failed;
    }
    progress.Update(99);
    if (!ReleaseLock(true)) {
        // Without the new version other programs would go on with the data
        // they hold and overwrite these tables at their next export.
        wxMessageBox(wxS("The mercenary data were exported, but the new data version could not be stored: other "
                         "programs will not see that the data changed. Export again to store it."),
                     wxS("Error!"), wxOK | wxICON_ERROR, this);
        return ExportOutcome::Exported;
    }
    wxString done = wxS("Data Exported Sucessfully.");
    if (!leftOut.empty())
        done += wxS("\n") + OfferCount(leftOut.size()) +
                wxS(" left out: table mercenaries holds one offer per mercenary and pool.");
    wxMessageBox(done, wxS("Done."), wxOK | wxICON_INFORMATION, this);
    return ExportOutcome::Exported;
}

void LevyscopeFrame::GiveLockBack()
{
    // Without the lock there is nothing to give back: the call would only
    // name another program that holds it now.
    if (holdsLock_)
        ReleaseLock(false);
}

bool LevyscopeFrame::ConfirmClose()
{
    if (!ConfirmUnitExport())
        return false;
    // Asked in Edit Mode, also when an earlier export gave the lock back
    // (what was changed since would be lost), and whenever this program
    // holds the lock or its editors are editable, also outside Edit Mode:
    // choosing the unit "ALL" unchecks Edit Mode without leaving it, so the
    // lock stays taken and the editors editable.
    const bool editing = menuBar_ && menuBar_->IsChecked(ID_EDIT_MODE);
    const bool editorsEditable = mercenaryEditor_ && !mercenaryEditor_->IsReadOnly();
    if (readOnly_ || !UsesEditLock() || !(holdsLock_ || editing || editorsEditable))
        return true;
    if (!AskYesNo(this, kExportQuestion, kExportCaption)) {
        GiveLockBack();
        return true;
    }
    switch (ExportMercenaryData()) {
    case ExportOutcome::Exported:
        return true;
    case ExportOutcome::NothingToExport:
        GiveLockBack();
        return true;
    case ExportOutcome::Failed:
        break;
    }
    if (!AskYesNo(this,
                  wxS("The mercenary data could not be exported. Close anyway? Your changes to them will be "
                      "lost."),
                  wxS("Warning!"), wxICON_WARNING | wxNO_DEFAULT))
        return false;
    // The changes are given up: nothing is left for the lock to protect.
    GiveLockBack();
    return true;
}

void LevyscopeFrame::OnClose(wxCloseEvent& event)
{
    if (!ConfirmClose() && event.CanVeto()) {
        event.Veto();
        return;
    }
    Destroy();
}

void LevyscopeFrame::OnExit(wxCommandEvent&)
{
    if (ConfirmClose())
        Destroy();
}
