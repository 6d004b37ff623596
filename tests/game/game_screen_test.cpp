/*
 * Checks the life cycle of the game screen: its state before any game, a restart after a long
 * game, the effect of the sound switches on entry, and leaving the program during play. The
 * restart test works in two halves: Scramble puts unusual values into the live screen, then the
 * test leaves, enters again and compares the fields with their starting values. That order
 * matters, because Scramble needs the objects that entering creates. The last test scripts a
 * complete program run through a driver instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "frontend/menu_screen.h"
#include "game/layer.h"
#include "game/weapon.h"
#include "game_fixture.h"
#include "platform/audio.h"
#include "program_scenario.h"

namespace gametest {
namespace {

// Before any game the screen holds nothing and every field is 0 (the
// application may pause it and read its crosshair first).
TEST(GameScreenObject, StartsEmptyAndFreesNothingTwice) {
    // Built outside any application, so the values below come from construction alone.
    GameScreen game;
    EXPECT_EQ(game.crosshairX, 0);
    EXPECT_EQ(game.crosshairY, 0);
    EXPECT_FALSE(game.paused);
    EXPECT_EQ(game.cookLocked, 0);
    EXPECT_EQ(game.boatFlip, 0);
    EXPECT_EQ(game.clock, 0.0f);
    EXPECT_EQ(game.zoneCaps[0], 0);
    EXPECT_EQ(game.swapSlots[0], 0);
    // Entries far into the arrays are read as well as first ones, so clearing only the start of an
    // array would not pass.
    EXPECT_EQ(game.fixedTemplates[199].type, 0);
    EXPECT_EQ(game.frontLayer, nullptr);
    EXPECT_EQ(game.weapons[kWaterBomb], nullptr);
    EXPECT_EQ(game.frameSets[252], nullptr);
    EXPECT_EQ(game.entities.size(), 550u);
    // The first call meets a screen that never loaded anything, the second one that was already
    // freed; both have to cope with null pointers.
    game.FreeResources();
    game.FreeResources();
}

// Leaves every field a game changes as a long game would leave it.
void Scramble(GameScreen& g) {
    // Call this only after EnterGame: the weapon and layer pointers used below are null on a
    // screen with no game.
    std::fill(std::begin(g.zoneCaps), std::end(g.zoneCaps), 1);
    g.seagullCap = 2;
    g.cloudCap = 9;
    g.paused = true;
    g.levelMusic = 3;
    g.score = 4321;
    g.clock = 2.5f;
    g.currentWeapon = kKiss;
    g.weapons[kCamera]->ammo = 0;
    g.weapons[kCamera]->maxAmmo = 8;
    g.weapons[kWaterBomb]->ammo = 1;
    g.weapons[kWaterBomb]->maxAmmo = 7;
    g.gaugeVisible = true;
    g.alcoholLevel = 300;
    std::fill(std::begin(g.kindVanished), std::end(g.kindVanished), 1);
    g.messageTimer = 20;
    std::fill(std::begin(g.messageShown), std::end(g.messageShown), true);
    g.popupVisible = true;
    g.WalkerSpeed(Kind::B, 1) = 0.5f;
    g.WalkerSpeed(Kind::G, 0) = 0.5f;
    std::fill(std::begin(g.tickGate), std::end(g.tickGate), 3);
    g.missionQuota = 42;
    g.missionMode = 4;
    g.stage = 4;
    g.stageEndStep = 3;
    g.popupX = g.popupY = 77.0f;
    g.popupValue = 500;
    g.spawnDivider = 1;
    // A new game starts with 1 here, so 0 is the value that shows a missed reset. The same holds
    // for boatFlip below.
    g.cookLocked = 0;
    g.lastButtonState = 3;
    g.pumpHits = 2;
    g.alarmTimer = 4.0f;
    // Both arrays become 5, 4, 3, 2, 1, which differs from their starting orders of 3, 1, 4, 5, 2
    // and 1, 2, 3, 4, 5.
    for (int i = 0; i < 5; ++i) g.swapSlots[i] = g.swapItemIds[i] = 5 - i;
    g.swapSelected = 2;
    std::fill(std::begin(g.orderList4), std::end(g.orderList4), 2);
    std::fill(std::begin(g.orderList7), std::end(g.orderList7), 2);
    std::fill(std::begin(g.orderList3), std::end(g.orderList3), 2);
    g.orderCount4 = g.orderCount7 = g.orderCount3 = 2;
    g.glassHits = g.trioAwarded = g.runCount = g.runAwarded = 1;
    std::fill(std::begin(g.trioSeen), std::end(g.trioSeen), 1);
    g.sharkActive = g.pairActive = g.boatGone = 1;
    g.boatFrame = 5;
    g.boatX = g.boatY = 300.0f;
    g.boatFlip = 0;
    g.bombPropHits = g.bombStepOne = g.bombStepTwo = g.bonusPropHits = g.kissCount = 3;
    g.scrollLeftArmed = g.scrollRightArmed = 1;
    std::fill(std::begin(g.weaponUnlocked), std::end(g.weaponUnlocked), 1);
    for (auto& zone : g.liveCounts) std::fill(std::begin(zone), std::end(zone), 4);
    g.seagullCount = g.cloudCount = 4;
    g.photoTime = 3.0f;
    std::fill(std::begin(g.photoTaken), std::end(g.photoTaken), true);
    g.flashActive = g.splashActive = g.bombSplashActive = g.kissActive = g.bubblesActive = 1;
    g.gateHits = 4;
    // Moves the layers off their start, so that finding position 0 and first tile 0 later proves
    // something.
    g.frontLayer->ScrollForward(2000.0f);
    g.middleLayer->ScrollBack(100.0f);
    g.backLayer->ScrollForward(10.0f);
    // With the list emptied, the next game can only pass by building the scene again.
    g.sceneTemplates.clear();
    // Marks free slots too, since a later spawn may reuse any of them.
    for (Entity& e : g.entities) e.state = 9;
}

TEST_F(Game, ASecondGameStartsLikeTheFirst) {
    EnterGame();
    // Some real play comes first, so the restart also has to clear what ordinary frames leave
    // behind.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Frame(), kStay);
    Scramble(Screen());
    ASSERT_EQ(PressKey(dik::kEscape), kToMenu);
    // Left: the screen holds nothing of the game until the next one.
    EnterScreen(app_.menuScreen);
    {
        // The same GameScreen object serves both games, which is why leftovers could carry over at
        // all.
        GameScreen& left = Screen();
        EXPECT_TRUE(left.sceneTemplates.empty());
        EXPECT_EQ(left.font, nullptr);
        EXPECT_EQ(left.frontLayer, nullptr);
        EXPECT_EQ(left.weapons[kCamera], nullptr);
        EXPECT_EQ(left.missionIcons[8], nullptr);
        for (const auto& set : left.frameSets) EXPECT_EQ(set, nullptr);
    }
    // Paused from outside while the menu shows.
    Frame();
    // This sets the flag on a screen that holds no game. Entering must clear it, or the next game
    // would begin paused.
    App().PauseGame();
    EXPECT_TRUE(Screen().paused);
    EnterGame();

    GameScreen& g = Screen();
    EXPECT_EQ(g.zoneCaps[0], 7);
    EXPECT_EQ(g.zoneCaps[1], 5);
    EXPECT_EQ(g.zoneCaps[2], 3);
    EXPECT_EQ(g.seagullCap, 20);
    EXPECT_EQ(g.cloudCap, 3);
    EXPECT_FALSE(g.paused);
    EXPECT_EQ(g.levelMusic, 0);
    // The fake clock moves only on polls, so entry must have taken the time at its very end for
    // the two to match. An older value would make the first frame count loading time as play. The
    // check against 0 rules out a match of two unset times.
    EXPECT_EQ(g.lastFrameTime, App().timer->ElapsedMs());
    EXPECT_GT(g.lastFrameTime, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.clock, 120.0f);
    // The camera with 6 films, 5 water bombs, weapons 1 to 4 locked.
    EXPECT_EQ(g.currentWeapon, kCamera);
    EXPECT_EQ(g.weapons[kCamera]->ammo, 6);
    EXPECT_EQ(g.weapons[kCamera]->maxAmmo, 6);
    EXPECT_EQ(g.weapons[kWaterBomb]->ammo, 5);
    EXPECT_EQ(g.weapons[kWaterBomb]->maxAmmo, 5);
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(g.WeaponUnlocked(w), 0) << "weapon " << w;
    EXPECT_FALSE(g.gaugeVisible);
    EXPECT_EQ(g.alcoholLevel, 0);
    EXPECT_EQ(g.messageTimer, 0);
    EXPECT_EQ(std::count(std::begin(g.messageShown), std::end(g.messageShown), true), 0);
    EXPECT_FALSE(g.popupVisible);
    // Kind B's second lane is its fastest.
    EXPECT_EQ(g.WalkerSpeed(Kind::A, 0), 2.5f);
    EXPECT_EQ(g.WalkerSpeed(Kind::B, 0), 2.6f);
    EXPECT_EQ(g.WalkerSpeed(Kind::B, 1), 2.8f);
    EXPECT_EQ(g.WalkerSpeed(Kind::B, 2), 1.85f);
    EXPECT_EQ(g.WalkerSpeed(Kind::G, 0), 5.5f);
    EXPECT_EQ(g.WalkerSpeed(Kind::I, 2), 3.6f);
    EXPECT_EQ(g.WalkerSpeed(Kind::F, 2), 1.0f);
    EXPECT_EQ(std::count(std::begin(g.tickGate), std::end(g.tickGate), 0), kGateCount);
    // The first mission of three kinds took 12; the next one will take 18.
    EXPECT_EQ(std::accumulate(std::begin(g.missionCounts), std::end(g.missionCounts), 0), 12);
    // The total and the number of active kinds are fixed, but the test leaves open which kinds
    // they are and how the 12 is split.
    EXPECT_EQ(std::count(std::begin(g.missionActive), std::end(g.missionActive), true), 3);
    EXPECT_EQ(g.missionQuota, 18);
    EXPECT_EQ(g.missionMode, 3);
    EXPECT_EQ(g.stage, 0);
    EXPECT_EQ(g.stageEndStep, 0);
    EXPECT_EQ(g.popupX, 0.0f);
    EXPECT_EQ(g.popupY, 0.0f);
    EXPECT_EQ(g.popupValue, 0);
    EXPECT_EQ(g.spawnDivider, 0);
    EXPECT_EQ(g.cookLocked, 1);
    EXPECT_EQ(g.lastButtonState, 0);
    EXPECT_EQ(g.pumpHits, 0);
    EXPECT_EQ(g.alarmTimer, 0.0f);
    const int32_t slots[5] = {3, 1, 4, 5, 2}, ids[5] = {1, 2, 3, 4, 5};
    EXPECT_TRUE(std::equal(std::begin(slots), std::end(slots), g.swapSlots));
    EXPECT_TRUE(std::equal(std::begin(ids), std::end(ids), g.swapItemIds));
    EXPECT_EQ(g.swapSelected, 0);
    // Related counters are checked as one sum; Scramble left 2 + 2 + 2 = 6 here. A failure shows
    // the total, not which counter was wrong.
    EXPECT_EQ(g.orderCount4 + g.orderCount7 + g.orderCount3, 0);
    // One entry from each list stands for the whole list, at a different index each time.
    EXPECT_EQ(g.orderList4[0] + g.orderList7[6] + g.orderList3[2], 0);
    EXPECT_EQ(g.glassHits + g.trioAwarded + g.runCount + g.runAwarded, 0);
    EXPECT_EQ(std::count(std::begin(g.trioSeen), std::end(g.trioSeen), 0), kTrioCount);
    EXPECT_EQ(g.sharkActive + g.pairActive + g.boatGone + g.boatFrame, 0);
    EXPECT_EQ(g.boatX, 0.0f);
    EXPECT_EQ(g.boatY, 0.0f);
    EXPECT_EQ(g.boatFlip, 1);
    EXPECT_EQ(g.bombPropHits + g.bombStepOne + g.bombStepTwo + g.bonusPropHits + g.kissCount, 0);
    EXPECT_EQ(g.scrollLeftArmed + g.scrollRightArmed, 0);
    EXPECT_EQ(g.seagullCount + g.cloudCount, 0);
    EXPECT_EQ(g.photoTime, 0.0f);
    EXPECT_EQ(std::count(std::begin(g.photoTaken), std::end(g.photoTaken), true), 0);
    EXPECT_EQ(g.flashActive + g.splashActive + g.bombSplashActive + g.kissActive + g.bubblesActive,
              0);
    EXPECT_EQ(g.gateHits, 0);
    // Leaving freed the old layers, so these are new objects that must start unscrolled.
    for (Layer* layer : {g.frontLayer.get(), g.middleLayer.get(), g.backLayer.get()}) {
        EXPECT_EQ(layer->position, 0.0f);
        EXPECT_EQ(layer->firstTile, 0);
    }
    // The tables are built again, the scene is back, and no slot keeps the
    // first game's state.
    for (const auto& set : g.frameSets) EXPECT_NE(set, nullptr);
    EXPECT_FALSE(g.sceneTemplates.empty());
    EXPECT_EQ(g.sceneTemplates.back().type, type::kEndOfScene);
    for (const Entity& e : g.entities) EXPECT_EQ(e.state, 0);
    // The values alone do not show that the rebuilt game runs, so one frame is played as well.
    ASSERT_EQ(Frame(), kStay);
}

TEST_F(Game, TheSwitchesDecideTheLevelMusicAndTheEffectsVolume) {
    // The third case sets the switches differently, so it would catch one switch controlling both
    // sounds.
    const struct {
        bool musicOn, effectsOn;
    } cases[] = {{true, true}, {false, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.musicOn << ", effects " << c.effectsOn);
        // The switches are set before entering, because the checks below look at what entry itself
        // does with them.
        App().musicOn = c.musicOn;
        App().effectsOn = c.effectsOn;
        // Without this, the music started in the first case would still be counted in the two
        // silent ones.
        test_->audio->log.clear();
        EnterGame();
        EXPECT_EQ(Plays("level01.ogg"), c.musicOn ? 1 : 0);
        bool silenced = false;
        // One volume event at -10000 is enough, and later events do not undo the finding.
        for (const platform::AudioEvent& e : test_->audio->EventsFor("hit01.wav"))
            silenced |= e.kind == platform::AudioEventKind::Volume && e.volume == -10000;
        // Tests both directions: with effects on, no such event may appear at all.
        EXPECT_EQ(silenced, !c.effectsOn);
    }
}

// Leaving the program from inside a game: the screen is never left, so its
// destructor frees what the game holds (the sanitizer build's leak check
// watches this run).
class LeavingTheProgram : public ::testing::TestWithParam<platform::EventType> {};

TEST_P(LeavingTheProgram, FromInsideAGameEndsWithZero) {
    testsupport::TempDir dir;
    if (!testsupport::LinkGeneratedContent(dir.Path())) GTEST_SKIP() << "no generated content";
    testsupport::Scenario scenario(dir.Path());
    // Bounds the run, so a program that ignores the exit event fails the test instead of hanging
    // it.
    scenario.maxPolls = 5000;
    frontendtest::Driver driver(scenario);
    // Goes up only while the game screen is current, because && skips the increment elsewhere. The
    // condition first holds at the 21st check, with played at 21, so the exit event arrives in a
    // game already under way. The lambda holds a reference to it, so it must outlive the run.
    int played = 0;
    // These calls only queue the script; the steps are carried out while RunGame is running below.
    driver.Click(150, 560)
        .Until([](Application& app) {
            return app.currentScreen == app.menuScreen &&
                   static_cast<MenuScreen*>(app.menuScreen)->page == MenuScreen::kMainPage;
        })
        .Click(100, 200)
        .Until(
            [&](Application& app) { return app.currentScreen == app.gameScreen && ++played > 20; })
        .Do([&](Application&) {
            scenario.Window().Push({GetParam(), 0});
        });
    EXPECT_EQ(testsupport::RunGame(scenario), 0);
    // An exit code of 0 is not enough alone: the run must also have ended before the poll limit,
    // with the script completed and no message box shown.
    EXPECT_FALSE(scenario.HitPollLimit());
    EXPECT_TRUE(driver.Finished());
    EXPECT_GT(played, 20);
    EXPECT_TRUE(scenario.Test().messages->boxes.empty());
}

// Runs the same script twice, once ending with the F10 key and once with the window being
// destroyed.
INSTANTIATE_TEST_SUITE_P(ByF10OrTheWindow, LeavingTheProgram,
                         ::testing::Values(platform::EventType::KeyF10,
                                           platform::EventType::Destroyed));

}  // namespace
}  // namespace gametest
