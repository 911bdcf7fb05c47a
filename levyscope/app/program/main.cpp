/*
 * Defines the program's entry point, which creates and runs LevyscopeApp.
 */
#include "levyscope/app/gui/levyscope_app.h"

wxIMPLEMENT_APP(LevyscopeApp);
