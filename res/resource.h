// Ids shared by the resource script and the host.
#pragma once

#define IDI_TESSALY 108
#define IDC_TABS 1029
#define IDC_ABOUT_ICON 1030
