/*
 * Builds each dialog's window icon afresh on every call, from an XPM picture compiled into the
 * program.
 */
#include "levyscope/ui/dialog_icons.h"

#include "levyscope/ui/icons/about.xpm"
#include "levyscope/ui/icons/color_legend.xpm"
#include "levyscope/ui/icons/province_data.xpm"

wxIcon ProvinceDataIcon()
{
    return wxIcon(province_data_xpm);
}

wxIcon ColorLegendIcon()
{
    return wxIcon(color_legend_xpm);
}

wxIcon AboutIcon()
{
    return wxIcon(about_xpm);
}
