#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/screen.h"
#include "game/entity.h"
#include "game/entity_types.h"
#include "game/kinds.h"

class Cursor;
class Font;
class FrameSet;
class ImageRegion;
class Layer;
class Texture;
class Weapon;
class AlcoMeter;

constexpr int kEntitySlots = 550;
constexpr int kFrameSetCount = 253;
constexpr int kPhotoCount = 30;
constexpr int kGateCount = 5;

// The in-game messages, in the order of their flags in messageShown.
enum class Message {
    AlarmClock,     // text 20
    TwentySeconds,  // text 21
    ThirtySeconds,  // text 22
    StageEnd0,      // texts 12 to 15
    StageEnd1,
    StageEnd2,
    StageEnd3,
    BlasterEarned,  // text 16
    KissEarned,     // text 18
    StrawEarned,    // text 17
    BombEarned,     // text 19
};
constexpr int kMessageCount = 11;

// The screen on which a game is played: one object, made once, holding
// everything of the game. Its operations are spread over files by topic:
// game_screen.cpp (life cycle), assets.cpp (loading), game_control.cpp
// (Update), world_update.cpp (the walk and the rules), missions.cpp,
// spawner.cpp, entities.cpp, frame_set.cpp (hit test), layer.cpp,
// walkers.cpp, effect_handlers.cpp, prop_handlers.cpp,
// special_objects.cpp, scene_render.cpp and hud.cpp (Render),
// animation_table.cpp and entity_templates.cpp (the tables).
//
// The pause state and the crosshair (paused, pauseX, pauseY, crosshairX,
// crosshairY) are GameScreenBase's, which the application pauses.
class GameScreen : public GameScreenBase {
  public:
    GameScreen();
    ~GameScreen() override;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- Screen operations
    void Enter() override;
    int Update() override;
    bool Render() override;
    void LoadResources() override;
    void FreeResources() override;

    // --- Life cycle, assets and tables
    void StartGame();
    void DrawLoadingStep();
    void CreateLayers();
    void CreateWeapons();
    void CreateFrameSets();
    void DefineEntityTemplates();

    // --- Entities
    void ResetEntities();
    // False when every slot is taken; then nothing changes.
    bool SpawnEntity(const EntityTemplate& t);
    void SetScratchTemplate(const EntityTemplate& t);
    void ApplyEffectTemplate(const EntityTemplate& effect, Entity& e);
    void AwardHit(const Entity& e);
    void AwardBonus(const EntityTemplate& t);
    bool HitTest(Entity& e);

    // --- The frame's world and its rules
    void UpdateWorld();
    void CreateMission();
    void DrawMission();

    // --- Spawner
    void SpawnRandom();
    void SpawnInitialCrowd();
    // A walker of a zoned kind gives its zone's live count back.
    void ReleaseSpawnSlot(Kind kind, const Entity& walker);
    bool RandomTurn(const Entity& walker);

    // --- Handlers, one per entity type (world_update.cpp dispatches)
    void UpdateWalker(Entity& e);  // types 31 to 57
    // effects and motions
    void UpdateKissEffect(Entity& e);
    void UpdateBubbleEffect(Entity& e);
    void UpdateCameraFlash(Entity& e);
    void UpdateBlasterSplash(Entity& e);
    void UpdateVanishEffect(Entity& e);
    void UpdateBombSplash(Entity& e);
    void UpdateFlyAway(Entity& e);
    void UpdateFall(Entity& e);
    // props
    void UpdateSoundProp(Entity& e);
    void UpdateSequenceItem(Entity& e);  // types 16, 73 and 18, by the entity's type
    void OnType17(Entity& e);
    void OnType19(Entity& e);
    void UpdateBombRefill(Entity& e);
    void OnType21(Entity& e);
    void UpdateFallingProp(Entity& e);
    void UpdatePuffProp(Entity& e);
    void UpdateFlyAwayProp(Entity& e);
    void OnType27(Entity& e);
    void OnType28(Entity& e);
    void UpdateDrink(Entity& e);
    void UpdateAlarmClock(Entity& e);
    void UpdateKebabSpit(Entity& e);
    void OnType59(Entity& e);
    void UpdateMirror(Entity& e);
    void UpdateWindmillBlade(Entity& e);
    // special objects
    void UpdateSwapItem(Entity& e);  // types 11 to 15, by the entity's type
    void UpdatePopUp(Entity& e);
    void UpdateGoat(Entity& e);
    void UpdateCloud(Entity& e);
    void UpdateSpider(Entity& e);
    void UpdateKebabCook(Entity& e);
    void UpdateBarkeeper(Entity& e);
    void UpdateMotorboat(Entity& e);
    void UpdateWaterSkier(Entity& e);
    void UpdateSharkFin(Entity& e);
    void UpdatePump(Entity& e);

    // --- Rendering and HUD
    int DrawBackEntities();
    int DrawMiddleEntities(int start);
    void DrawFrontEntities(int start);
    void ClearPhoto();
    bool DrawPhoto();

    // --- The kind orders: each array keeps its own order of the kinds
    float& WalkerSpeed(Kind kind, int lane) { return walkerSpeed[3 * SpeedIndex(kind) + lane]; }
    // Walkers of the kind that vanished in this frame.
    int32_t& KindVanished(Kind kind) { return kindVanished[VanishedIndex(kind)]; }
    int32_t& MissionCount(Kind kind) { return missionCounts[MissionIndex(kind)]; }
    bool& MissionActive(Kind kind) { return missionActive[MissionIndex(kind)]; }
    // Zoned kinds only (not F).
    int32_t& LiveCount(int zone, Kind kind) { return liveCounts[zone][LiveCountIndex(kind)]; }
    // Kinds C, E and B only.
    int32_t& TrioSeen(Kind kind) { return trioSeen[TrioIndex(kind)]; }
    // Weapons 1 to 4 (the camera is always unlocked).
    int32_t& WeaponUnlocked(int weapon) { return weaponUnlocked[weapon - 1]; }
    bool& MessageShown(Message m) { return messageShown[static_cast<int>(m)]; }
    // Whether gate g ticks in this frame.
    bool Tick(int gate) const { return tickGate[gate] == 0; }

    // --- Spawner caps
    int32_t zoneCaps[kZoneCount] = {};  // live walkers of one kind per zone
    int32_t seagullCap = 0;
    int32_t cloudCap = 0;
    // --- Stage
    int32_t levelMusic = 0;  // the level track (music id 0 to 4) Update keeps playing
    // --- Clock and score
    // The timer's reading (ms) at the previous frame: the frame time is the
    // span since, which stays right when the reading wraps.
    int32_t lastFrameTime = 0;
    int32_t score = 0;
    float clock = 0.0f;  // seconds left
    // --- Weapons and alcohol
    int32_t currentWeapon = 0;
    bool gaugeVisible = false;
    int32_t alcoholLevel = 0;  // 0 to 511
    // --- Mission
    int32_t kindVanished[kKindCount] = {};  // vanished order; see KindVanished
    // --- Messages
    int32_t messageTimer = 0;  // shared by the shown messages and the points popup
    bool messageShown[kMessageCount] = {};
    bool popupVisible = false;
    // --- Walkers
    float walkerSpeed[kKindCount * kLaneCount] = {};  // speed order; see WalkerSpeed
    // --- Clock
    int32_t tickGate[kGateCount] = {};  // divisors 100, 75, 50, 25, 12 of the frame rate
    // --- Mission
    int32_t missionQuota = 0;
    int32_t missionMode = 0;                 // kinds per mission, 3 or 4
    int32_t missionCounts[kKindCount] = {};  // mission order
    bool missionActive[kKindCount] = {};     // mission order
    // --- Stage
    int32_t stage = 0;         // 0 to 5
    int32_t stageEndStep = 0;  // 0 to 4: the next stage end's jingle and track
    // --- Messages
    float popupX = 0.0f;
    float popupY = 0.0f;
    int32_t popupValue = 0;
    // --- HUD, layers, weapons (owned)
    std::unique_ptr<Font> font;
    std::unique_ptr<Cursor> crosshair;
    std::unique_ptr<Layer> frontLayer;
    std::unique_ptr<Layer> middleLayer;
    std::unique_ptr<Layer> backLayer;
    std::unique_ptr<AlcoMeter> alcoMeter;
    std::array<std::unique_ptr<Weapon>, kWeaponCount> weapons;
    std::unique_ptr<ImageRegion> timeBox;
    std::unique_ptr<ImageRegion> scoreBox;
    std::unique_ptr<ImageRegion> filmIcon;
    std::unique_ptr<ImageRegion> bombIcon;
    std::array<std::unique_ptr<ImageRegion>, kPhotoCount> photoPictures;
    std::array<std::unique_ptr<ImageRegion>, kKindCount> missionIcons;  // mission order
    // --- Entities
    std::vector<Entity*> liveEntities;           // this frame's live slots by depth
    std::vector<Entity> entities;                // the 550 slots, sized once, never resized
    std::vector<EntityTemplate> sceneTemplates;  // the scene list and its end marker
    // --- Loading screen (alive only while LoadResources runs)
    float loadingShipX = 0.0f;
    float loadingShipY = 0.0f;
    std::unique_ptr<Texture> loadingShip;
    std::unique_ptr<Texture> loadingBackground;
    // --- The frame's shot
    int32_t shotPending = 0;   // a weapon fired in this frame
    int32_t shotConsumed = 0;  // an entity took this frame's shot
    // --- Spawner
    int32_t spawnDivider = 0;
    // --- Puzzles and input
    int32_t cookLocked = 0;  // the kebab cook ignores hits until the spit is hit
    int32_t lastButtonState = 0;
    int32_t pumpHits = 0;
    // --- Clock
    float alarmTimer = 0.0f;
    // --- Swap puzzle
    int32_t swapSlots[5] = {};
    int32_t swapSelected = 0;
    int32_t swapItemIds[5] = {};
    // --- Sequences and bonuses
    int32_t orderList4[4] = {};
    int32_t orderCount4 = 0;
    int32_t orderList7[7] = {};
    int32_t orderCount7 = 0;
    int32_t glassHits = 0;
    int32_t trioAwarded = 0;
    int32_t trioSeen[kTrioCount] = {};  // trio order; see TrioSeen
    int32_t runCount = 0;
    int32_t runAwarded = 0;
    int32_t orderList3[3] = {};
    int32_t orderCount3 = 0;
    // --- Spawner and the boat pair
    int32_t sharkActive = 0;
    int32_t pairActive = 0;
    int32_t boatGone = 0;
    int32_t boatFrame = 0;
    float boatX = 0.0f;
    float boatY = 0.0f;
    int32_t boatFlip = 0;
    // --- The water bomb's unlock and refills
    int32_t bombPropHits = 0;
    int32_t bombStepOne = 0;
    int32_t bombStepTwo = 0;
    int32_t nextRefillScore = 0;
    int32_t bonusPropHits = 0;
    // --- Alcohol and kisses
    int32_t drankThisFrame = 0;
    int32_t kissCount = 0;
    // --- Input
    int32_t scrollLeftArmed = 0;
    int32_t scrollRightArmed = 0;
    // --- Weapons
    int32_t weaponUnlocked[kWeaponCount - 1] = {};  // weapons 1 to 4; see WeaponUnlocked
    // --- Spawner counts
    int32_t liveCounts[kZoneCount][kZonedKindCount] = {};  // live-count order; see LiveCount
    int32_t seagullCount = 0;
    int32_t cloudCount = 0;
    // --- Clock
    int32_t alarmStamp = 0;  // the timer's reading (ms) at the alarm's last run-down step
    // --- Photos
    float photoTime = 0.0f;
    bool photoTaken[kPhotoCount] = {};
    // --- Effects on screen: while one is set its weapon does not fire
    int32_t flashActive = 0;
    int32_t splashActive = 0;
    int32_t bombSplashActive = 0;
    int32_t kissActive = 0;
    int32_t bubblesActive = 0;
    // --- Sequences
    int32_t gateHits = 0;
    // --- Tables
    EntityTemplate fixedTemplates[tmpl::kCount];
    std::array<std::unique_ptr<FrameSet>, kFrameSetCount> frameSets;

    // --- The world's rules (world_update.cpp)
    // After the walk: what the handlers recorded, turned into unlocks,
    // bonuses, mission counts, the stage end and the alarm.
    void ApplyRules();
};
