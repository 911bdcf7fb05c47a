#pragma once
// Small rules shared by Levyscope's dialogs and main window.

class wxComboBox;
class wxDialog;
class wxString;
class wxWindow;

// The close box of a dialog that is created once and reused: it hides the
// dialog instead of destroying it. When the dialog runs modally, hiding
// alone would leave its caller waiting inside the modal run on some
// toolkits, so the modal run is ended as well.
void HideReusableDialog(wxDialog& dialog);

// The dialogs are laid out in fixed pixels; where the desktop theme's font
// needs more room for a control's text than its laid-out size gives, the
// control grows (right and down, keeping its position) rather than cut
// the text.
void GrowToFitText(wxWindow& control);

// A read-only combo box shows the text of its selected entry or, with none
// selected, an empty text. On GTK it keeps showing the text of an entry
// after the selection is taken away, and ignores a value that is not one of
// its entries (and matches a value to an entry regardless of case); these
// two keep what it shows and what it has selected the same.
// No entry selected, an empty text shown.
void ShowNoEntry(wxComboBox& combo);
// The first entry of exactly this text selected, or none when there is no
// such entry.
void ShowEntry(wxComboBox& combo, const wxString& text);
