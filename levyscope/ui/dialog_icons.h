#pragma once
// The 32 x 32 window icons of Levyscope's dialogs, compiled into the program
// as XPM pictures (icons/*.xpm) so that no icon file has to be deployed.

#include <wx/icon.h>

wxIcon ProvinceDataIcon();
wxIcon ColorLegendIcon();
wxIcon AboutIcon();
