#pragma once
// MercenaryEditor: the grid window in which pools and
// mercenaries are inspected and edited. The main window owns two for the
// life of the mercenary model: one in pools mode (one pool, a row per
// mercenary offered in it) and one in mercenary mode (one mercenary, its
// "Base Data" row, a row per pool that offers it). Both start hidden and
// read-only; closing one hides it.
//
// The main window rebuilds both editors with the mercenary data (at start-up
// and whenever Edit Mode finds a newer data version), while most editors are
// never shown before the next rebuild, and building both windows' controls
// and taking them down again costs about half as much as loading the data.
// So the main window makes its editors without controls: such an editor
// keeps what it would show (the combo box's text and names, the grid's rows,
// the labels of its mode, the read-only state), acts on the mercenary
// objects exactly as a built one does, and builds its controls, laid out and
// placed as they would have been when it was made, before it is first shown
// or any of its parts is asked for.
//
// What the grid shows and what an edit does are decided without a window in
// levyscope/mercenary (editor_grid.h, editor_sort.h, entry_clipboard.h); this
// class moves those decisions into the grid, its menus and dialogs:
//   mercenary_editor.cpp           controls, modes, showing and sorting, the
//                                  menus' enabled states, combo box and switch
//   mercenary_editor_commands.cpp  the editing commands and the events sent
//                                  to the parent (ids in editor_events.h)
//
// Every command acts on the pool or mercenary the grid shows (the one last
// given to RefreshGrid): it is made the collection's selected object first,
// since the main window's map and combo boxes may have selected another one
// meanwhile. An object that is no longer listed is never acted on.

#include <array>
#include <vector>
#include <wx/dialog.h>

#include "levyscope/mercenary/editor_grid.h"
#include "levyscope/mercenary/editor_sort.h"

class AddUnitDialog;
class EditorComboBox;
class MercenaryGridTable;
class MercenaryList;
class Mercenary;
class Pool;
class PoolList;
class UnitNameList;
class wxBoxSizer;
class wxCheckBox;
class wxGrid;
class wxGridEvent;
class wxMenu;
class wxPanel;
class wxShowEvent;
class wxStaticBoxSizer;
class wxUpdateUIEvent;

class MercenaryEditor : public wxDialog {
public:
    enum {
        ID_PANEL = 1002,
        ID_COMBO = 1005,
        ID_GRID = 1006,
        ID_SHOW_REAL_DATA = 1007,
        ID_DELETE_ENTRIES = 1008, // "Delete Pool"
        ID_DELETE = 1009,
        ID_RENAME = 1010,
        ID_ADD = 1011,
        ID_COPY_POOLS = 1012,
        ID_PASTE_POOLS = 1014,
        ID_REFRESH = 1016,
        ID_COPY_CELLS = 1017,
        ID_PASTE_CELLS = 1018,
    };
    // The style the main window gives both editors.
    static constexpr long kStyle = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER;

    enum class Controls {
        AtOnce,
        WhenNeeded, // built by EnsureControls (showing and the parts' getters call it)
    };

    // A hidden, read-only editor without a mode, titled "Mottler"; the
    // creator sets the mode at once.
    MercenaryEditor(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxS("Mottler"),
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = kStyle, Controls controls = Controls::AtOnce);
    ~MercenaryEditor() override;

    // Builds the controls of an editor made without them, showing what it
    // holds; nothing when they exist.
    void EnsureControls();
    bool HasControls() const { return grid_ != nullptr; }
    // Builds the controls first when showing.
    bool Show(bool show = true) override;

    // Pools mode: shows pools of this list ("Pools Details").
    void SetPoolsMode(PoolList& pools, const UnitNameList& unitNames);
    // Mercenary mode: shows mercenaries of this list ("Mercenary Details").
    void SetMercenaryMode(MercenaryList& mercenaries, const UnitNameList& unitNames);
    // The combo box's menu ("Add", "Rename", "Delete") exists only while
    // editable; the cells follow at the next refresh. A value still being
    // typed into a cell is stored before the editor becomes read-only.
    void SetReadOnly(bool readOnly);
    // Ends an open cell edit as Enter would: the typed value is stored (and
    // the main window told) unless the editor is read-only.
    void StoreOpenEdit();
    bool IsReadOnly() const { return readOnly_; }

    // Shows the pool or mercenary of that name (sorted as the labels say);
    // a name that none has leaves an empty grid, the name in the combo box.
    void RefreshGrid(const wxString& name);
    // RefreshGrid with the combo box's text: what the editor shows, shown
    // again. (Named apart so that wxWindow::Refresh, the repaint, stays as
    // it is.)
    void RefreshShown();
    // The combo box lists all names again, sorted byte-wise; its text becomes
    // empty; the grid stays as it is. While the editor is hidden the names
    // wait and go into the combo box when they are first needed: when the
    // editor is shown, when a name is looked up or through Combo(). The item
    // of the text shown is selected then.
    void RefillCombo();

    bool HasMode() const { return poolList_ || mercenaryList_; }
    EditorMode Mode() const { return mode_; }
    // The pool or mercenary the grid shows, while it is still listed.
    Pool* ShownPool() const;
    Mercenary* ShownMercenary() const;
    // The combo box's text.
    wxString ComboText() const;

    // The parts, for the main window and tests (built first when needed).
    wxGrid* Grid();
    MercenaryGridTable* Table();
    // With every name in place (the waiting ones are put in first).
    EditorComboBox* Combo();
    wxCheckBox* ShowRealDataBox();
    wxMenu* CellMenu();
    wxMenu* ObjectMenu();
    // The "Select Unit" dialog, made on first use (only "Add" in mercenary
    // mode runs it) and kept for the editor's life.
    AddUnitDialog* UnitChooser();
    const EditorSortState& SortState() const { return sort_; }
    const std::vector<GridCellPos>& CopiedCells() const { return copiedCells_; }
    const std::vector<wxString>& CopiedTexts() const { return copiedTexts_; }

    // Stores the value of an edited cell; a manual edit and
    // "Paste Cells" use it.
    void ApplyCell(int row, int column);

private:
    // Building and showing (mercenary_editor.cpp).
    void CentreAsWhenMade();
    void SetModeLabels(const wxString& title, const wxString& box, const wxString& nameColumn);
    void ShowComboText(const wxString& text);
    void FillComboSorted(wxArrayString names);
    // Puts the names that wait for the combo box into it.
    void AppendWaitingNames();
    // Selects the item whose name the combo box shows, if any.
    void SelectItemOfText();
    void OnShow(wxShowEvent& event);
    std::vector<int> SelectedRows() const;
    std::vector<GridCellPos> SelectedCells() const;
    // Makes the shown object the collection's selected one; false when there
    // is none (then nothing may be done).
    bool SelectShown();
    bool ShowsRealData() const;
    int ChosenEventId() const;

    void OnCellRightClick(wxGridEvent& event);
    void OnLabelLeftClick(wxGridEvent& event);
    void OnLabelRightClick(wxGridEvent& event);
    void OnSelectCell(wxGridEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnRefresh(wxCommandEvent& event);
    void OnShowRealData(wxCommandEvent& event);
    void OnComboSelected(wxCommandEvent& event);
    // Whether a command of the grid's menu can act now. Its item shows this
    // state, and the command itself does nothing when it cannot: a command
    // can also arrive without its menu having been brought up to date, and
    // nothing may change the data while the editor is read-only.
    bool CanCopyPools() const;
    bool CanPastePools() const;
    bool CanPasteCells() const;
    bool CanDeleteEntries() const;
    void OnUpdateCopyPools(wxUpdateUIEvent& event);
    void OnUpdatePastePools(wxUpdateUIEvent& event);
    void OnUpdateCopyCells(wxUpdateUIEvent& event);
    void OnUpdatePasteCells(wxUpdateUIEvent& event);
    void OnUpdateDeleteEntries(wxUpdateUIEvent& event);

    // Commands (mercenary_editor_commands.cpp).
    void OnCellChange(wxGridEvent& event);
    void OnCellDoubleClick(wxGridEvent& event);
    void OnCopyPools(wxCommandEvent& event);
    void OnPastePools(wxCommandEvent& event);
    void OnCopyCells(wxCommandEvent& event);
    void OnPasteCells(wxCommandEvent& event);
    void OnDeleteEntries(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void AddPool();
    void AddMercenaries();
    // Sends a command event to the parent and returns when it is handled.
    void Notify(wxEventType type, int id, const wxString& text = wxString());
    int ValuesChangedEventId() const;
    int NamesChangedEventId() const;

    wxMenu* cellMenu_ = nullptr;
    wxMenu* objectMenu_ = nullptr;
    wxCheckBox* showRealData_ = nullptr;
    wxGrid* grid_ = nullptr;
    MercenaryGridTable* table_ = nullptr; // owned by the grid, by the editor until the grid exists
    EditorComboBox* combo_ = nullptr;
    // Until the controls exist: the combo box's text, the static box's label
    // (empty: "Universal"), and where the main window was when the editor
    // was made (it is centred on that).
    wxString comboText_;
    wxString boxLabel_;
    wxRect parentRectWhenMade_;
    bool centreOnRectWhenMade_ = false;
    // Names for the combo box, kept back while the editor is hidden:
    // GTK builds a menu item per row as it is added (and takes them down row
    // by row when the box is cleared or destroyed), which costs about as much
    // as loading the mercenary data, and an editor may never be shown before
    // the main window builds new ones.
    wxArrayString waitingNames_;
    bool namesWaiting_ = false;
    wxStaticBoxSizer* universalBox_ = nullptr;
    wxBoxSizer* innerSizer_ = nullptr;
    wxPanel* panel_ = nullptr;
    wxBoxSizer* outerSizer_ = nullptr;
    AddUnitDialog* unitChooser_ = nullptr;
    MercenaryList* mercenaryList_ = nullptr;
    PoolList* poolList_ = nullptr;
    const UnitNameList* unitNames_ = nullptr;
    EditorMode mode_ = EditorMode::Pools;
    EditorSortState sort_;
    bool readOnly_ = true;
    std::vector<GridCellPos> copiedCells_;
    std::vector<wxString> copiedTexts_;
    // The object last shown by RefreshGrid (checked against its list before
    // each use).
    Pool* shownPool_ = nullptr;
    Mercenary* shownMercenary_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
