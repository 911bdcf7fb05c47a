// The mercenary system's menu items and the command events of its editor
// windows and of the map's pool and mercenary clicks. The mercenary objects
// (the pool and mercenary lists and both editors) are built from the
// database together with the edit lock and the data version, which are not
// part of this window yet: until they exist these handlers act on nothing.
// The items stay disabled while the mercenary system is off; with it on they
// can be chosen and do nothing.
#include "levyscope/ui/main_frame.h"

void LevyscopeFrame::OnTypeDistribution(wxCommandEvent&)
{
}

void LevyscopeFrame::OnMaxDistribution(wxCommandEvent&)
{
}

void LevyscopeFrame::OnMercenaryDetails(wxCommandEvent&)
{
}

void LevyscopeFrame::OnPoolDetails(wxCommandEvent&)
{
}

void LevyscopeFrame::OnGenerateMercenaryFile(wxCommandEvent&)
{
}

void LevyscopeFrame::ExportToDatabase(wxCommandEvent&)
{
    // Without mercenary objects there is nothing to write, and the tables
    // `mercenaries` and `Pools` must stay as they are.
}

void LevyscopeFrame::OnMercenarySelected(wxCommandEvent&)
{
}

void LevyscopeFrame::OnPoolSelected(wxCommandEvent&)
{
}

void LevyscopeFrame::OnEditorValuesChanged(wxCommandEvent&)
{
}
