// The Runcard program: the application object does all the work (see
// runcard/app/runcard_app.h).
#include "runcard/app/runcard_app.h"

wxIMPLEMENT_APP(RuncardApp);
