#pragma once
// Levyscope's application object. OnInit runs the start-up and answers
// whether the program goes on into the event loop; the program's main.cpp
// holds wxIMPLEMENT_APP(LevyscopeApp).

#include <wx/app.h>

class LevyscopeApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(LevyscopeApp);
