#pragma once
#include <cstdint>
#include <memory>

#include "engine/app/screen.h"
#include "engine/media/image_region.h"

class Sound;
class Texture;

// One of the six language buttons.
struct LanguageButton {
    uint8_t state = 0;                         // 0 normal, 1 under the mouse, 2 pressed, 3 chosen
    std::unique_ptr<ImageRegion> pictures[4];  // one per state
    Sound* clickSound = nullptr;               // not owned
};

// The splash picture with six language buttons: choosing one loads the texts
// and sets the language index for the rest of the run.
class LanguageScreen : public Screen {
  public:
    static constexpr int kButtons = 6;

    ~LanguageScreen() override;
    void Enter() override;
    int Update() override;
    bool Render() override;
    void LoadResources() override;
    void FreeResources() override;

    // The texts file of button i, below the base path.
    static const char* TextsFile(int button);

    std::unique_ptr<Cursor> cursor;
    LanguageButton languageButtons[kButtons];
    Texture* background = nullptr;

  private:
    // One frame drawn outside the frame loop.
    void DrawFrame();
};
