/*
 * Drives the input state with scripted snapshots and checks how keys, buttons and the cursor
 * change from poll to poll. A test pushes a snapshot into the source, Poll turns it into state
 * codes and a clamped cursor position, and the test reads those fields directly. State carries
 * over between polls, so the order of the snapshots is part of each case. Further tests cover
 * Reset between screens, lost or failing devices, and the platform's mapping from scancodes to key
 * codes.
 */
#include "engine/app/input.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/app/key_codes.h"
#include "platform/input_source.h"

using dik::kEscape;
using platform::InputSnapshot;

namespace {
struct InputFixture : ::testing::Test {
    platform::ScriptedInputSource source;
    Input input;
    void SetUp() override {
        input.Init(&source, nullptr);
        input.SetBounds(0, 0, 800, 600);
    }
    // Pushes one snapshot for one poll, so each call is a single step. The result of the poll is
    // dropped here; tests that expect a failure push and poll by themselves.
    void Poll(const InputSnapshot& s) {
        source.Push(s);
        input.Poll();
    }
};
}  // namespace

TEST_F(InputFixture, KeyStatesStepThroughTheTable) {
    InputSnapshot down;
    down.Key(kEscape).Button(0);
    InputSnapshot up;
    // 1 is a fresh press, 3 held, 2 just released and 0 up. Polls 0 to 2 have the key down and
    // give 1, 3, 3; poll 3 releases it for 2, and poll 4 finds it still up for 0. The press at
    // poll 5 lasts one poll, so it goes from 1 straight to 2 without passing through 3.
    const int expected[] = {1, 3, 3, 2, 0, 1, 2, 0};
    const bool pressed[] = {true, true, true, false, false, true, false, false};
    for (int i = 0; i < 8; ++i) {
        Poll(pressed[i] ? down : up);
        EXPECT_EQ(input.keys[kEscape], expected[i]) << "poll " << i;
        EXPECT_EQ(input.buttons[0], expected[i]) << "poll " << i;
    }
    EXPECT_EQ(input.keys[0x02], 0);
}

TEST_F(InputFixture, CursorMovesByMotionAndStaysInBounds) {
    input.SetPosition(400, 300);
    Poll(InputSnapshot().Move(30, 20));
    EXPECT_EQ(input.cursorX, 430);
    EXPECT_EQ(input.cursorY, 320);
    Poll(InputSnapshot().Move(5000, 5000));
    EXPECT_EQ(input.cursorX, 800);  // the bounds are inclusive
    EXPECT_EQ(input.cursorY, 600);
    // Each axis is clamped by itself: x falls from 800 past the edge to 0, while y only moves from
    // 600 to 599.
    Poll(InputSnapshot().Move(-5000, -1));
    EXPECT_EQ(input.cursorX, 0);
    EXPECT_EQ(input.cursorY, 599);
}

TEST_F(InputFixture, BoundsPositionAndReset) {
    // The corners come in reverse order and must be sorted, or the minimum would lie above the
    // maximum and clamping would have no valid range.
    input.SetBounds(800, 600, 0, 0);
    EXPECT_EQ(input.minX, 0);
    EXPECT_EQ(input.maxX, 800);
    EXPECT_EQ(input.minY, 0);
    EXPECT_EQ(input.maxY, 600);
    input.SetPosition(1000, -5);
    EXPECT_EQ(input.cursorX, 800);
    EXPECT_EQ(input.cursorY, 0);

    input.SetBounds(10, 10, 20, 20);
    // The cursor was last at 800, 0. Clamping that to the new bounds would give 20, 10, so the
    // expected 10, 10 is the minimum corner.
    input.Reset();
    EXPECT_EQ(input.cursorX, 10);
    EXPECT_EQ(input.cursorY, 10);
}

TEST(Input, UnboundedBeforeSetBounds) {
    Input input;
    // No bounds are set yet, so positions far outside a screen must come through unclamped.
    input.SetPosition(-100000, 100000);
    EXPECT_EQ(input.cursorX, -100000);
    EXPECT_EQ(input.cursorY, 100000);
}

TEST_F(InputFixture, KeyHeldAcrossResetReadsHeldUntilReleased) {
    Poll(InputSnapshot().Key(kEscape).Button(0));
    Poll(InputSnapshot().Key(kEscape).Button(0));
    input.Reset();
    // Still down from the screen before: held, never a fresh press.
    EXPECT_EQ(input.keys[kEscape], 3);
    EXPECT_EQ(input.buttons[0], 3);
    EXPECT_TRUE(input.keyHeldFromBefore[kEscape]);
    EXPECT_TRUE(input.buttonHeldFromBefore[0]);
    EXPECT_EQ(input.keys[0x02], 0);
    Poll(InputSnapshot().Key(kEscape).Button(0));
    EXPECT_EQ(input.keys[kEscape], 3);
    EXPECT_EQ(input.buttons[0], 3);
    // The release reads 2 like any other and also clears the held-from-before marks, which lets
    // the next press count as fresh.
    Poll(InputSnapshot());
    EXPECT_EQ(input.keys[kEscape], 2);
    EXPECT_FALSE(input.keyHeldFromBefore[kEscape]);
    EXPECT_FALSE(input.buttonHeldFromBefore[0]);
    Poll(InputSnapshot().Key(kEscape));
    EXPECT_EQ(input.keys[kEscape], 1);  // a new press is a press again
}

TEST_F(InputFixture, KeysUpAtResetStayUp) {
    Poll(InputSnapshot().Key(kEscape));
    // This poll leaves the key at 2, just released. Reset must take it to 0 with no further poll,
    // so the next screen does not see a release that belongs to the last one.
    Poll(InputSnapshot());
    input.Reset();
    EXPECT_EQ(input.keys[kEscape], 0);
    EXPECT_FALSE(input.keyHeldFromBefore[kEscape]);
}

TEST_F(InputFixture, LostDeviceIsReacquiredOnce) {
    // The single fault hits the first read; the retry after reacquiring succeeds within the same
    // poll, so the press still arrives as 1.
    source.keyboardFaults = {platform::ReadResult::Lost};
    Poll(InputSnapshot().Key(kEscape));
    EXPECT_EQ(source.reacquires, 1);
    EXPECT_EQ(input.keys[kEscape], 1);

    // Lost twice in one poll: the poll gives up and nothing changes.
    source.keyboardFaults = {platform::ReadResult::Lost, platform::ReadResult::Lost};
    // The snapshot has the key up, so a poll that went through would turn the 1 into 2. Staying at
    // 1 shows that the state was left alone.
    source.Push(InputSnapshot());
    EXPECT_FALSE(input.Poll());
    EXPECT_EQ(input.keys[kEscape], 1);
}

TEST_F(InputFixture, FailedMouseReadKeepsCursorAndButtons) {
    input.SetPosition(100, 100);
    // The keyboard is read before the mouse, so a mouse failure comes too late to hold back the
    // key step. The poll returns false although part of the state has changed.
    source.mouseFaults = {platform::ReadResult::Failed};
    source.Push(InputSnapshot().Key(kEscape).Button(0).Move(50, 50));
    EXPECT_FALSE(input.Poll());
    EXPECT_EQ(input.keys[kEscape], 1);  // keys were already stepped
    EXPECT_EQ(input.buttons[0], 0);
    EXPECT_EQ(input.cursorX, 100);
}

TEST(Input, PollWithoutDevicesFails) {
    // Init was not called, so there is no source to read, and Poll has to report that by its
    // result.
    Input input;
    EXPECT_FALSE(input.Poll());
}

// The platform reports the codes the screens read: its key map agrees with
// key_codes.h for every named key. SDL's scancodes are the USB usage numbers.
TEST(KeyCodes, ThePlatformsKeyMapGivesTheNamedCodes) {
    struct Named {
        int scancode;
        int code;
    };
    const Named keys[] = {
        {41, dik::kEscape},     {30, dik::k1},      {31, dik::k2},           {32, dik::k3},
        {33, dik::k4},          {34, dik::k5},      {39, dik::k0},           {45, dik::kMinus},
        {42, dik::kBackspace},  {43, dik::kTab},    {40, dik::kReturn},      {224, dik::kLeftCtrl},
        {225, dik::kLeftShift}, {55, dik::kPeriod}, {229, dik::kRightShift}, {44, dik::kSpace},
        {58, dik::kF1},         {67, dik::kF10},    {88, dik::kNumpadEnter}, {82, dik::kUp},
        {80, dik::kLeft},       {79, dik::kRight},  {81, dik::kDown},        {76, dik::kDelete},
    };
    for (const Named& k : keys)
        EXPECT_EQ(platform::DikFromScancode(k.scancode), k.code) << k.scancode;

    // Letters: SDL numbers them from 4 in alphabetical order.
    const std::pair<char, int> letters[] = {
        {'Q', dik::kQ}, {'W', dik::kW}, {'E', dik::kE}, {'R', dik::kR}, {'T', dik::kT},
        {'Y', dik::kY}, {'U', dik::kU}, {'I', dik::kI}, {'O', dik::kO}, {'P', dik::kP},
        {'A', dik::kA}, {'S', dik::kS}, {'D', dik::kD}, {'F', dik::kF}, {'G', dik::kG},
        {'H', dik::kH}, {'J', dik::kJ}, {'K', dik::kK}, {'L', dik::kL}, {'Z', dik::kZ},
        {'X', dik::kX}, {'C', dik::kC}, {'V', dik::kV}, {'B', dik::kB}, {'N', dik::kN},
        {'M', dik::kM},
    };
    // For Q the offset from A is 16, which gives scancode 20. The sum relies on the letters having
    // consecutive character codes, as in ASCII.
    for (const auto& [letter, code] : letters)
        EXPECT_EQ(platform::DikFromScancode(4 + (letter - 'A')), code) << letter;
}
