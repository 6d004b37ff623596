#pragma once
// Entity type codes (what runs an entity each frame) and the fixed
// templates that the game's code names.

namespace type {
constexpr int kFree = 0;  // a free slot; in a template: makes no live entity
constexpr int kEndOfScene = -1;
constexpr int kObstacle = 1;  // takes shots and does nothing else (the masks)
constexpr int kKissEffect = 2;
constexpr int kBubbleEffect = 3;
constexpr int kCameraFlash = 4;
constexpr int kBlasterSplash = 5;
constexpr int kVanishEffect = 6;  // the puff
constexpr int kBombSplash = 7;
constexpr int kFlyAway = 8;
constexpr int kFall = 9;
constexpr int kSoundProp = 10;
constexpr int kSwapItem1 = 11;  // swap items 1 to 5 are types 11 to 15
constexpr int kSwapItem5 = 15;
constexpr int kSequence7 = 16;  // the seven order targets
constexpr int kGlass = 17;
constexpr int kSequence3 = 18;  // the three order targets
constexpr int kBombKey = 19;    // the prop that completes the water bomb's unlock
constexpr int kBombRefill = 20;
constexpr int kBonusProp = 21;
constexpr int kNone22 = 22;
constexpr int kPopUp = 23;
constexpr int kFallingProp = 24;
constexpr int kPuffProp = 25;
constexpr int kFlyAwayProp = 26;
constexpr int kGate = 27;     // hit only after the four gate bars
constexpr int kGateBar = 28;  // drops straight down
constexpr int kDrink = 29;
constexpr int kAlarmClock = 30;
// 31 to 57: the walkers (kinds.h).
constexpr int kKebabSpit = 58;
constexpr int kBombProp = 59;  // five hits start the water bomb's unlock
constexpr int kGoat = 60;
constexpr int kCloud = 61;
constexpr int kSpider = 62;
constexpr int kMirror = 63;
constexpr int kKebabCook = 64;
constexpr int kBarkeeper = 65;
constexpr int kNone66 = 66;
constexpr int kMotorboat = 67;
constexpr int kWaterSkier = 68;
constexpr int kNone69 = 69;
constexpr int kSharkFin = 70;
constexpr int kPump = 71;
constexpr int kWindmillBlade = 72;
constexpr int kSequence4 = 73;  // the four order targets
constexpr int kLast = 73;
}  // namespace type

// Fixed templates by number.
namespace tmpl {
constexpr int kScratch = 0;  // SetScratchTemplate copies here before a changed spawn
constexpr int kBonus = 1;    // the rules write its points before AwardBonus
constexpr int kHeart = 2;
constexpr int kCameraFlash = 3;
constexpr int kBubbles = 4;
constexpr int kBlasterSplash = 5;
constexpr int kBombSplash = 6;
constexpr int kPuff0 = 7;  // hit puffs 0 to 4 are templates 7 to 11
constexpr int kVanishPuff = 12;
constexpr int kFirstWalkerPool = 13;  // 13 to 174: the walkers' spawn pools
constexpr int kFirstSeagull = 175;    // 175 to 180
constexpr int kFirstCloud = 181;      // 181 to 192
constexpr int kMotorboat = 193;
constexpr int kWaterSkier = 194;
constexpr int kSharkFin = 195;
constexpr int kBombRefill = 196;
constexpr int kBonusProp1 = 197;  // 197 to 199: spawned by the bonus-prop rule
constexpr int kBonusProp2 = 198;
constexpr int kBonusProp3 = 199;
constexpr int kCount = 200;
}  // namespace tmpl

// Weapon indexes: they index the weapons and every entity's points and sounds.
constexpr int kCamera = 0;
constexpr int kWaterBlaster = 1;
constexpr int kStraw = 2;
constexpr int kKiss = 3;
constexpr int kWaterBomb = 4;
constexpr int kWeaponCount = 5;

// Depth bands: they decide the drawing order and which layers stop a shot.
constexpr int kFirstMiddleDepth = 4;  // 0 to 3: back band
constexpr int kFirstFrontDepth = 16;  // 4 to 15: middle band; 16 and up: front band
