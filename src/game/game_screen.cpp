/*
 * Builds what a game needs, puts its rules back to their starting values and frees its resources
 * again. Enter loads the pictures that stay the same throughout a game, then hands over to
 * StartGame, which resets the state that Update changes each frame and builds layers, weapons,
 * mission, frame sets, templates and entities in that order. FreeResources releases the owned
 * objects but leaves the plain counters alone, so a new game depends on StartGame to clear them.
 */
#include "game/game_screen.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/app/timer.h"
#include "engine/media/font.h"
#include "engine/media/image_region.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/sound/sound_bank.h"
#include "game/frame_set.h"
#include "game/hud.h"
#include "game/layer.h"
#include "game/picture_table.h"
#include "game/weapon.h"

namespace {

// Walker speeds in pixels per tick, kind by kind, lanes 0, 1 and 2. Kind B's
// second lane is faster than its first, unlike every other kind's.
struct KindSpeeds {
    Kind kind;
    float lanes[kLaneCount];
};
// Each row names its kind and StartGame stores it by that name, so the order of the rows does not
// matter.
constexpr KindSpeeds kWalkerSpeeds[kKindCount] = {
    {Kind::A, {2.5f, 1.5f, 1.25f}}, {Kind::C, {4.5f, 4.0f, 3.5f}}, {Kind::B, {2.6f, 2.8f, 1.85f}},
    {Kind::E, {3.0f, 2.0f, 1.0f}},  {Kind::D, {2.5f, 1.5f, 1.0f}}, {Kind::I, {4.6f, 4.1f, 3.6f}},
    {Kind::F, {3.0f, 2.0f, 1.0f}},  {Kind::H, {4.0f, 3.0f, 2.0f}}, {Kind::G, {5.5f, 4.5f, 3.5f}},
};

std::unique_ptr<ImageRegion> Region(Texture* texture, const picture::Cell& c) {
    return std::make_unique<ImageRegion>(texture, c.x, c.y, c.w, c.h);
}

}  // namespace

GameScreen::GameScreen() {
    // The slots are made with the screen and FreeResources does not release them, so a later Enter
    // finds them in place.
    entities.resize(kEntitySlots);
}

// Leaving the program from inside a game (F10, the window closed) never
// leaves the screen, so the destructor frees what the game holds.
GameScreen::~GameScreen() {
    // Resetting an empty pointer does nothing, so this may run after the resources have already
    // been freed.
    FreeResources();
}

void GameScreen::Enter() {
    BeginEnter();
    font = std::make_unique<Font>();
    font->texture = textureCache->Get("font.png");
    font->Load(basePath + "content/gfx/misc/font.xml");
    Texture* icons = textureCache->Get("icons.png");
    const picture::Cell& cross = picture::kCrosshair;
    crosshair = std::make_unique<Cursor>(icons, cross.x, cross.y, cross.w, cross.h, 0, 0);
    timeBox = Region(icons, picture::kTimeBox);
    scoreBox = Region(icons, picture::kScoreBox);
    filmIcon = Region(icons, picture::kFilmIcon);
    bombIcon = Region(icons, picture::kBombIcon);
    Texture* photos = textureCache->Get("fotos.png");
    for (int i = 0; i < kPhotoCount; ++i)
        photoPictures[i] = Region(photos, picture::kPhotoCells[i]);
    Texture* trophies = textureCache->Get("trophies.png");
    for (int k = 0; k < kKindCount; ++k) missionIcons[k] = Region(trophies, picture::TrophyCell(k));
    alcoMeter = std::make_unique<AlcoMeter>();
    alcoMeter->Load(*textureCache);
    StartGame();
}

void GameScreen::StartGame() {
    // Written again for every game, so a speed changed during play does not carry over into the
    // next one.
    for (const KindSpeeds& s : kWalkerSpeeds)
        for (int lane = 0; lane < kLaneCount; ++lane) WalkerSpeed(s.kind, lane) = s.lanes[lane];

    // Seconds: Update subtracts each time step and ends the game at 0 or below.
    clock = 120.0f;
    score = 0;
    paused = false;
    lastButtonState = 0;
    gaugeVisible = false;
    alcoholLevel = 0;
    // Stage 0 lets the front layer scroll to (0 + 1) * 1600 - 800 = 800 pixels.
    stage = 0;
    stageEndStep = 0;
    messageTimer = 0;
    std::fill(std::begin(messageShown), std::end(messageShown), false);
    popupVisible = false;
    popupX = popupY = 0.0f;
    popupValue = 0;
    std::fill(std::begin(weaponUnlocked), std::end(weaponUnlocked), 0);
    zoneCaps[0] = 7;
    zoneCaps[1] = 5;
    zoneCaps[2] = 3;
    seagullCap = 20;
    cloudCap = 3;
    // FireSelected holds a weapon back while its flag is set, so a flag left over from the last
    // game would block that weapon.
    flashActive = splashActive = bombSplashActive = kissActive = bubblesActive = 0;
    // Update counts these up before use. At 60 frames per second gate 4 wraps at 60 / 12 + 1 = 6.
    std::fill(std::begin(tickGate), std::end(tickGate), 0);
    // Puzzles and sequences.
    const int32_t startSlots[5] = {3, 1, 4, 5, 2};
    std::copy(std::begin(startSlots), std::end(startSlots), swapSlots);
    for (int i = 0; i < 5; ++i) swapItemIds[i] = i + 1;
    swapSelected = 0;
    cookLocked = 1;
    boatFlip = 1;
    boatGone = boatFrame = 0;
    boatX = boatY = 0.0f;
    pumpHits = 0;
    alarmTimer = 0.0f;
    std::fill(std::begin(orderList4), std::end(orderList4), 0);
    std::fill(std::begin(orderList7), std::end(orderList7), 0);
    std::fill(std::begin(orderList3), std::end(orderList3), 0);
    orderCount4 = orderCount7 = orderCount3 = 0;
    glassHits = 0;
    trioAwarded = 0;
    std::fill(std::begin(trioSeen), std::end(trioSeen), 0);
    runCount = runAwarded = 0;
    bombPropHits = bombStepOne = bombStepTwo = 0;
    bonusPropHits = 0;
    kissCount = 0;
    gateHits = 0;
    // The spawner's counts and flags.
    spawnDivider = 0;
    sharkActive = pairActive = 0;
    for (auto& zone : liveCounts) std::fill(std::begin(zone), std::end(zone), 0);
    seagullCount = cloudCount = 0;
    // Both sides start disarmed, so a crosshair that begins in a border scrolls nothing until it
    // has been between 200 and 598.
    scrollLeftArmed = scrollRightArmed = 0;
    // Update measures its first step from this reading; an old one would take the time between
    // games off the clock.
    lastFrameTime = timer->ElapsedMs();

    // A fresh bank starts at full volume, so only a switched-off effects
    // switch needs telling.
    Application& app = *Application::Instance();
    if (app.musicOn) soundBank->PlayMusic(0, true, 100);
    if (!app.effectsOn) soundBank->SetSoundVolume(-10000);
    // Must match the track started above, since Update keeps playing levelMusic. It is set even
    // with music off, so switching music on later finds the right track.
    levelMusic = 0;

    CreateLayers();
    CreateWeapons();
    ClearPhoto();
    missionQuota = 12;
    missionMode = 3;
    CreateMission();
    // Frame sets before the templates that point at them, templates before
    // the entities made from them, entities before the first walkers.
    CreateFrameSets();
    DefineEntityTemplates();
    ResetEntities();
    SpawnInitialCrowd();
}

void GameScreen::FreeResources() {
    // Clearing alone keeps the vector's memory; shrink_to_fit asks for its release.
    sceneTemplates.clear();
    sceneTemplates.shrink_to_fit();
    font.reset();
    crosshair.reset();
    frontLayer.reset();
    middleLayer.reset();
    backLayer.reset();
    alcoMeter.reset();
    for (auto& w : weapons) w.reset();
    timeBox.reset();
    scoreBox.reset();
    filmIcon.reset();
    bombIcon.reset();
    for (auto& p : photoPictures) p.reset();
    for (auto& m : missionIcons) m.reset();
    // Templates point at frame sets, so the scene templates go first and the sets last. The sheets
    // themselves stay with the texture cache.
    for (auto& s : frameSets) s.reset();
}
