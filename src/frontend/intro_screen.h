#pragma once
#include "engine/app/screen.h"

// (Interim: shows nothing yet; Escape ends the program.)
class IntroScreen : public Screen {
public:
    ~IntroScreen() override;
    void Enter() override;
    void Leave() override;
    int Update() override;
    bool Render() override;
    void LoadResources() override;
    void FreeResources() override;
};
