#pragma once
#include <cstdint>
#include <memory>

#include "engine/media/image_region.h"

class Sound;
class Input;

// One button or key of the menu. Picture 0 is the highlighted look at the
// button's screen position and also its hit area; only the music switch uses
// pictures 1 and 2.
struct MenuButton {
    uint8_t state = 0;  // 1 while the pointer is on it; the music switch uses 0 to 3
    std::unique_ptr<ImageRegion> pictures[3];
    Sound* clickSound = nullptr;  // not owned; null for buttons that play none
};

// The pointer is on a button when it lies inside picture 0, all four edges included.
bool PointerOn(const MenuButton& button, const Input& input);

// The primary mouse button is held (state 3) and was pressed on this screen:
// a button still held from the previous screen must not click here.
bool PrimaryHeld(const Input& input);

// Plays the click sound, when the button has one.
void PlayClick(const MenuButton& button);

// Draws picture 0 at its own position while the button's state is 1.
void DrawHighlight(const MenuButton& button);

// Deletes the button's pictures and forgets its sound.
void FreeButton(MenuButton& button);
