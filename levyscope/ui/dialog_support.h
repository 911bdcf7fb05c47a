#pragma once
// Small rules shared by Levyscope's dialogs.

class wxDialog;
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
