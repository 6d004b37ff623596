/*
 * Checks the on-screen keyboard's key table by direct calls, without an application or a screen.
 * The tests cover where keys land, what they type and sound like, and whether their rectangles
 * overlap.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/keyboards.h"

namespace {

struct Corner {
    int key, offsetX, offsetY, x, y;
};

// Where keys land on the screen: the source corner plus the keyboard's offset.
TEST(Keyboard, KeysSitAtTheirCornerPlusTheKeyboardOffset) {
    // Keys 0 and 38 are tried with both offsets. The last three rows spell out offset plus source
    // corner, so key 19 is expected at (519, 281).
    const Corner cases[] = {
        {0, keyboard::kNameOffsetX, keyboard::kNameOffsetY, 169, 238},
        {38, keyboard::kNameOffsetX, keyboard::kNameOffsetY, 630, 281},
        {0, keyboard::kLoginOffsetX, keyboard::kLoginOffsetY, 161, 347},
        {38, keyboard::kLoginOffsetX, keyboard::kLoginOffsetY, 622, 390},
        {19, keyboard::kNameOffsetX, keyboard::kNameOffsetY, 124 + 395, 231 + 50},
        {28, keyboard::kNameOffsetX, keyboard::kNameOffsetY, 124 + 367, 231 + 93},
        {35, keyboard::kNameOffsetX, keyboard::kNameOffsetY, 124 + 312, 231 + 136},
    };
    for (const Corner& c : cases) {
        keyboard::KeyRect r = keyboard::SourceRect(c.key);
        EXPECT_EQ(r.x + c.offsetX, c.x) << "key " << c.key;
        EXPECT_EQ(r.y + c.offsetY, c.y) << "key " << c.key;
    }
    EXPECT_EQ(keyboard::SourceRect(36).width, 264);
    EXPECT_EQ(keyboard::SourceRect(37).width, 66);
    EXPECT_EQ(keyboard::SourceRect(38).height, 83);
}

// Characters follow the key numbers: digits are 0 to 9, the letter rows 10 to 35, and the
// underscore is 36. The click sound changes at that same key 36.
TEST(Keyboard, TypingKeysFollowTheRowsAndTheTwoEditKeysTypeNothing) {
    std::string typed;
    for (int k = 0; k < keyboard::kTypingKeys; ++k) typed += keyboard::KeyCharacter(k);
    EXPECT_EQ(typed, "1234567890QWERTYUIOPASDFGHJKLZXCVBNM_");
    EXPECT_EQ(keyboard::KeyCharacter(keyboard::kDeleteKey), 0);
    EXPECT_EQ(keyboard::KeyCharacter(keyboard::kConfirmKey), 0);
    EXPECT_STREQ(keyboard::ClickSoundName(35), "button03.wav");
    EXPECT_STREQ(keyboard::ClickSoundName(36), "button01.wav");
    EXPECT_STREQ(keyboard::ClickSoundName(38), "button01.wav");
}

// No two keys of a row overlap but keys 1 and 2, which share one column.
TEST(Keyboard, OnlyTheDigitsTwoAndThreeShareAnEdge) {
    int shared = 0;
    for (int a = 0; a < keyboard::kKeys; ++a) {
        for (int b = a + 1; b < keyboard::kKeys; ++b) {
            keyboard::KeyRect p = keyboard::SourceRect(a), q = keyboard::SourceRect(b);
            // The comparisons include equality, so rectangles that merely touch count as
            // overlapping: a key from 10 with width 20 meets one that starts at 30.
            bool overlap = p.x <= q.x + q.width && q.x <= p.x + p.width && p.y <= q.y + q.height &&
                           q.y <= p.y + p.height;
            if (overlap) {
                ++shared;
                EXPECT_EQ(a, 1);
                EXPECT_EQ(b, 2);
            }
        }
    }
    // Without this count the test would also pass if no pair met at all.
    EXPECT_EQ(shared, 1);
}

}  // namespace
