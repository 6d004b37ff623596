#include "engine/sound/sound_bank.h"
#include "game/game_screen.h"

namespace {

// The heights of the puzzle's five slots.
constexpr float kSlotY[5] = {95, 136, 175, 213, 253};

int SlotHolding(const int32_t (&slots)[5], int32_t id) {
    for (int k = 0; k < 5; ++k)
        if (slots[k] == id) return k;
    return -1;
}

}  // namespace

// Five items in five slots: a first hit selects an item, a hit on another
// exchanges the two, and a second hit on the selected one lets it go.
void GameScreen::UpdateSwapItem(Entity& e) {
    const int32_t id = swapItemIds[e.type - type::kSwapItem1];
    const int slot = SlotHolding(swapSlots, id);
    if (slot >= 0) e.y = kSlotY[slot];
    if (!HitTest(e)) return;
    if (currentWeapon != kCamera && currentWeapon != kWaterBlaster) return;
    soundBank->PlaySound("treffer_diverse01.wav");
    if (swapSelected == 0) {
        swapSelected = id;
        return;
    }
    const int selected = SlotHolding(swapSlots, swapSelected);
    if (slot >= 0 && selected >= 0) {
        swapSlots[slot] = swapSelected;
        swapSlots[selected] = id;
    }
    swapSelected = 0;
}
