/*
 * Holds the steps the menu's pages share for a button: pointer test, press test, click sound,
 * highlight and release of its pictures.
 */
#include "frontend/menu_button.h"

#include "engine/app/input.h"
#include "engine/media/image_region.h"
#include "engine/sound/sound.h"

bool PointerOn(const MenuButton& button, const Input& input) {
    const ImageRegion* p = button.pictures[0].get();
    // A button without picture 0 has no hit area, so it can be neither lit nor clicked.
    if (!p) return false;
    float mx = static_cast<float>(input.cursorX);
    float my = static_cast<float>(input.cursorY);
    // A button at x 45 that is 136 wide takes the pointer from 45 to 181.
    return p->x <= mx && mx <= p->x + static_cast<float>(p->width) && p->y <= my &&
           my <= p->y + static_cast<float>(p->height);
}

bool PrimaryHeld(const Input& input) {
    return input.buttons[0] == 3 && !input.buttonHeldFromBefore[0];
}

void PlayClick(const MenuButton& button) {
    if (button.clickSound) button.clickSound->Play();
}

void DrawHighlight(const MenuButton& button) {
    if (button.state == 1 && button.pictures[0])
        button.pictures[0]->Draw(button.pictures[0]->x, button.pictures[0]->y, 1.0f);
}

void FreeButton(MenuButton& button) {
    for (std::unique_ptr<ImageRegion>& p : button.pictures) p.reset();
    button.clickSound = nullptr;
}
