#pragma once
#include <string>

#include "frontend/menu_button.h"

class Texture;
class SoundBank;

// The on-screen keyboards of the name entry and the online form: 39 keys,
// cut from keyboard_hilighted.png, placed at their source corner plus the
// keyboard's offset.
namespace keyboard {

constexpr int kKeys = 39;
constexpr int kTypingKeys = 37;  // 0..35 the table below, 36 the underscore
constexpr int kDeleteKey = 37;
constexpr int kConfirmKey = 38;

// What keys 0 to 35 type; key 36 types '_'.
constexpr const char* kCharacters = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";

constexpr int kNameOffsetX = 124;
constexpr int kNameOffsetY = 231;
constexpr int kLoginOffsetX = 116;
constexpr int kLoginOffsetY = 340;

struct KeyRect {
    int x, y, width, height;
};

// Key i's rectangle on keyboard_hilighted.png.
KeyRect SourceRect(int key);

// The character a typing key adds; 0 for the delete and confirm keys.
char KeyCharacter(int key);

// The click sound's file name: button03.wav for the letters and digits,
// button01.wav for the underscore, delete and confirm.
const char* ClickSoundName(int key);

// Builds the 39 keys' pictures on the texture at the keyboard's offset, with
// their click sounds from the bank.
void Build(MenuButton (&keys)[kKeys], Texture* texture, int offsetX, int offsetY,
           SoundBank* sounds);

// The key under the pointer: the first in index order, so a click on the
// edge two keys share types only one character. -1 for none.
int KeyUnderPointer(const MenuButton (&keys)[kKeys], const Input& input);

}  // namespace keyboard
