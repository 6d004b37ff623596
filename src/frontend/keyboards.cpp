/*
 * Lays out an on-screen keyboard cut from one picture. SourceRect gives a key's place on the
 * picture, and Build draws it at the same place shifted by an offset. The key index ties the
 * functions together: 0 to 35 are the character keys in four rows, and 36 upwards are the larger
 * ones.
 */
#include "frontend/keyboards.h"

#include "engine/media/image_region.h"
#include "engine/sound/sound_bank.h"

namespace keyboard {

namespace {
// The digits' row is not evenly spaced on the picture.
constexpr int kDigitX[10] = {45, 83, 119, 156, 193, 230, 267, 304, 341, 378};
constexpr int kKeyWidth = 36;
constexpr int kKeyHeight = 40;
}  // namespace

// Keys below the digits stand 37 pixels apart: key 12 is at x = 62 + 37 * 2 = 136, y = 50. The key
// must not be negative, since it indexes kDigitX directly.
KeyRect SourceRect(int key) {
    if (key < 10) return {kDigitX[key], 7, kKeyWidth, kKeyHeight};
    if (key < 20) return {62 + 37 * (key - 10), 50, kKeyWidth, kKeyHeight};
    if (key < 29) return {71 + 37 * (key - 20), 93, kKeyWidth, kKeyHeight};
    if (key < 36) return {90 + 37 * (key - 29), 136, kKeyWidth, kKeyHeight};
    if (key == 36) return {149, 178, 264, 40};
    if (key == kDeleteKey) return {488, 5, 66, 40};
    return {506, 50, 50, 83};
}

char KeyCharacter(int key) {
    if (key >= 0 && key < 36) return kCharacters[key];
    if (key == 36) return '_';
    // Covers the keys that type nothing as well as the -1 KeyUnderPointer returns for a miss.
    return 0;
}

const char* ClickSoundName(int key) {
    return key < 36 ? "button03.wav" : "button01.wav";
}

void Build(MenuButton (&keys)[kKeys], Texture* texture, int offsetX, int offsetY,
           SoundBank* sounds) {
    for (int i = 0; i < kKeys; ++i) {
        KeyRect r = SourceRect(i);
        keys[i].pictures[0] = std::make_unique<ImageRegion>(static_cast<float>(r.x + offsetX),
                                                            static_cast<float>(r.y + offsetY),
                                                            texture, r.x, r.y, r.width, r.height);
        // Null if the bank does not hold the sound yet, so the click sounds have to be added
        // before the keys are built.
        keys[i].clickSound = sounds->FindSound(ClickSoundName(i));
    }
}

int KeyUnderPointer(const MenuButton (&keys)[kKeys], const Input& input) {
    for (int i = 0; i < kKeys; ++i) {
        if (PointerOn(keys[i], input)) return i;
    }
    return -1;
}

}  // namespace keyboard
