#include <algorithm>
#include <iterator>

#include "engine/app/application.h"
#include "engine/app/timer.h"
#include "engine/base/random.h"
#include "engine/sound/sound_bank.h"
#include "game/game_screen.h"
#include "game/weapon.h"

namespace {

using Handler = void (GameScreen::*)(Entity&);

// What runs each entity type; null: nothing (a free slot, types 22, 66, 69).
struct Dispatch {
    Handler handlers[type::kLast + 1] = {};
    constexpr Dispatch() {
        Handler* h = handlers;
        h[type::kKissEffect] = &GameScreen::UpdateKissEffect;
        h[type::kBubbleEffect] = &GameScreen::UpdateBubbleEffect;
        h[type::kCameraFlash] = &GameScreen::UpdateCameraFlash;
        h[type::kBlasterSplash] = &GameScreen::UpdateBlasterSplash;
        h[type::kVanishEffect] = &GameScreen::UpdateVanishEffect;
        h[type::kBombSplash] = &GameScreen::UpdateBombSplash;
        h[type::kFlyAway] = &GameScreen::UpdateFlyAway;
        h[type::kFall] = &GameScreen::UpdateFall;
        h[type::kSoundProp] = &GameScreen::UpdateSoundProp;
        for (int t = type::kSwapItem1; t <= type::kSwapItem5; ++t)
            h[t] = &GameScreen::UpdateSwapItem;
        h[type::kSequence7] = &GameScreen::UpdateSequenceItem;
        h[type::kGlass] = &GameScreen::OnType17;
        h[type::kSequence3] = &GameScreen::UpdateSequenceItem;
        h[type::kBombKey] = &GameScreen::OnType19;
        h[type::kBombRefill] = &GameScreen::UpdateBombRefill;
        h[type::kBonusProp] = &GameScreen::OnType21;
        h[type::kPopUp] = &GameScreen::UpdatePopUp;
        h[type::kFallingProp] = &GameScreen::UpdateFallingProp;
        h[type::kPuffProp] = &GameScreen::UpdatePuffProp;
        h[type::kFlyAwayProp] = &GameScreen::UpdateFlyAwayProp;
        h[type::kGate] = &GameScreen::OnType27;
        h[type::kGateBar] = &GameScreen::OnType28;
        h[type::kDrink] = &GameScreen::UpdateDrink;
        h[type::kAlarmClock] = &GameScreen::UpdateAlarmClock;
        for (int t = kFirstWalkerType; t <= kLastWalkerType; ++t) h[t] = &GameScreen::UpdateWalker;
        h[type::kKebabSpit] = &GameScreen::UpdateKebabSpit;
        h[type::kBombProp] = &GameScreen::OnType59;
        h[type::kGoat] = &GameScreen::UpdateGoat;
        h[type::kCloud] = &GameScreen::UpdateCloud;
        h[type::kSpider] = &GameScreen::UpdateSpider;
        h[type::kMirror] = &GameScreen::UpdateMirror;
        h[type::kKebabCook] = &GameScreen::UpdateKebabCook;
        h[type::kBarkeeper] = &GameScreen::UpdateBarkeeper;
        h[type::kMotorboat] = &GameScreen::UpdateMotorboat;
        h[type::kWaterSkier] = &GameScreen::UpdateWaterSkier;
        h[type::kSharkFin] = &GameScreen::UpdateSharkFin;
        h[type::kPump] = &GameScreen::UpdatePump;
        h[type::kWindmillBlade] = &GameScreen::UpdateWindmillBlade;
        h[type::kSequence4] = &GameScreen::UpdateSequenceItem;
    }
};
constexpr Dispatch kDispatch;

// Where a bomb refill may appear, chosen at random.
struct RefillPlace {
    float x, y, scale;
};
constexpr RefillPlace kRefillPlaces[5] = {
    {2921.0f, 296.0f, 0.5f},  {4034.0f, 132.0f, 0.25f}, {4395.0f, 378.0f, 0.25f},
    {6128.0f, 285.0f, 0.25f}, {6658.0f, 359.0f, 0.25f},
};

// What each stage end brings, cycling through the level tracks.
struct StageEnd {
    int message;  // -1: none
    int jingle;
    int oldTrack, newTrack;
    int next;
};
constexpr StageEnd kStageEnds[5] = {
    {static_cast<int>(Message::StageEnd0), 6, 0, 1, 1},
    {static_cast<int>(Message::StageEnd1), 7, 1, 2, 2},
    {static_cast<int>(Message::StageEnd2), 7, 2, 3, 3},
    {static_cast<int>(Message::StageEnd3), 9, 3, 4, 4},
    {-1, 9, 4, 0, 0},
};

constexpr int kJingleEarned = 6;
constexpr int kJingleBonus = 7;

template <int N>
bool InOrder(const int32_t (&list)[N]) {
    for (int i = 0; i < N; ++i)
        if (list[i] != i + 1) return false;
    return true;
}

void Raise(GameScreen& game, Message m) {
    game.MessageShown(m) = true;
    game.messageTimer = 25;
}

// Jingles sound only while the music switch is on.
void Jingle(GameScreen& game, int id) {
    if (Application::Instance()->musicOn) game.soundBank->PlayMusic(id, false, 100);
}

void Bonus(GameScreen& game, int points) {
    EntityTemplate& bonus = game.fixedTemplates[tmpl::kBonus];
    bonus.points[game.currentWeapon] = points;
    game.AwardBonus(bonus);
}

void Unlock(GameScreen& game, int weapon, Message m, int jingle) {
    game.WeaponUnlocked(weapon) = 1;
    Raise(game, m);
    Jingle(game, jingle);
}

// One vanished walker of a kind: the run of kind A, the trio of C, E and B,
// and the mission's count.
void CountVanished(GameScreen& game, Kind kind) {
    if (kind == Kind::A) {
        game.runCount += 1;
        std::fill(std::begin(game.trioSeen), std::end(game.trioSeen), 0);
    } else if (kind == Kind::B || kind == Kind::E || kind == Kind::C) {
        game.runCount = 0;
        game.TrioSeen(kind) = 1;
    } else {
        game.runCount = 0;
        std::fill(std::begin(game.trioSeen), std::end(game.trioSeen), 0);
    }
    if (game.MissionCount(kind) > 0) game.MissionCount(kind) -= 1;
}

void EndStage(GameScreen& game) {
    Application& app = *Application::Instance();
    const StageEnd& row = kStageEnds[game.stageEndStep];
    if (row.message >= 0 && game.stage != 5) Raise(game, static_cast<Message>(row.message));
    Jingle(game, row.jingle);
    // Without the configuration's music flag only the first track is loaded.
    if (app.musicFlag) {
        game.soundBank->StopMusic(row.oldTrack);
        if (app.musicOn) game.soundBank->PlayMusic(row.newTrack, true, 100);
        game.levelMusic = row.newTrack;
    }
    if (game.stageEndStep == 0) game.zoneCaps[0] = 5;
    game.stageEndStep = row.next;
    game.stage = std::min(game.stage + 1, 5);
    game.CreateMission();
    // The mission just made keeps the old mode.
    if (game.stage >= 4) game.missionMode = 4;
    game.clock += 90.0f;
}

// In the last ten seconds the alarm sounds at once and then about once a
// second of real time.
void SoundAlarm(GameScreen& game) {
    const int32_t now = game.timer->ElapsedMs();
    if (game.alarmTimer <= 0.0f) {
        game.alarmTimer = 1.0f;
        game.alarmStamp = now;
        game.soundBank->PlaySound("wecker01.wav");
        return;
    }
    game.alarmTimer -= static_cast<float>(MsBetween(game.alarmStamp, now)) * 0.001f;
    game.alarmStamp = now;
}

}  // namespace

void GameScreen::UpdateWorld() {
    std::fill(std::begin(kindVanished), std::end(kindVanished), 0);
    drankThisFrame = 0;

    liveEntities.clear();
    for (Entity& e : entities)
        if (e.type != type::kFree) liveEntities.push_back(&e);
    std::stable_sort(liveEntities.begin(), liveEntities.end(), CompareEntityDepth);

    shotConsumed = 0;
    // Front-most first, so the nearest entity takes the shot. Entities spawned
    // during the walk wait for the next frame; one freed is passed over.
    for (size_t i = liveEntities.size(); i-- > 0;) {
        Entity& e = *liveEntities[i];
        if (e.type == type::kObstacle) {
            HitTest(e);
        } else if (e.type > 0 && e.type <= type::kLast) {
            // Through a local: GCC 12's bounds sanitizer misreads the index of a
            // member-pointer call made straight from the table.
            const Handler handler = kDispatch.handlers[e.type];
            if (handler) (this->*handler)(e);
        }
    }
    ApplyRules();
}

// In their fixed order: the trio and run bonuses therefore come in the frame
// after the vanishing that completes them.
void GameScreen::ApplyRules() {
    const bool missed = shotPending == 1 && shotConsumed == 0;
    if (currentWeapon == kCamera && missed) {
        ClearPhoto();
        photoTaken[16] = true;  // the empty scene
        photoTime = 1.0f;
    }
    if (std::equal(std::begin(swapSlots), std::end(swapSlots), std::begin(swapItemIds)) &&
        !WeaponUnlocked(kWaterBlaster))
        Unlock(*this, kWaterBlaster, Message::BlasterEarned, kJingleEarned);
    // The four targets' list is never reset: one wrong order loses the straw.
    if (orderCount4 == 4 && !WeaponUnlocked(kStraw) && InOrder(orderList4))
        Unlock(*this, kStraw, Message::StrawEarned, kJingleBonus);
    if (orderCount7 == 7 && InOrder(orderList7)) {
        orderCount7 = 0;
        Bonus(*this, 1000);
        Jingle(*this, kJingleBonus);
        // Reloading fills up to the new capacities.
        weapons[kCamera]->maxAmmo = 8;
        weapons[kWaterBomb]->maxAmmo = 7;
    }
    if (missed) std::fill(std::begin(trioSeen), std::end(trioSeen), 0);
    if (trioSeen[0] == 1 && trioSeen[1] == 1 && trioSeen[2] == 1 && trioAwarded == 0) {
        trioAwarded = 1;
        Bonus(*this, 10000);
        Jingle(*this, kJingleBonus);
        clock += 20.0f;
        Raise(*this, Message::TwentySeconds);
    }
    if (missed) runCount = 0;
    if (runAwarded == 0 && runCount == 5) {
        runAwarded = 1;
        Bonus(*this, 3000);
        Jingle(*this, kJingleBonus);
        clock += 20.0f;
        Raise(*this, Message::TwentySeconds);
    }
    if (orderCount3 == 3 && InOrder(orderList3)) {
        orderCount3 = 0;
        Unlock(*this, kKiss, Message::KissEarned, kJingleEarned);
    }
    if (!WeaponUnlocked(kWaterBomb)) {
        if (bombPropHits == 5 && score >= 10000) bombStepOne = 1;
        if (bombStepTwo == 1) {
            nextRefillScore = score + 5000;
            Unlock(*this, kWaterBomb, Message::BombEarned, kJingleEarned);
        }
    }
    // At most one refill a frame; the next is counted from the present score.
    if (WeaponUnlocked(kWaterBomb) && score >= nextRefillScore) {
        const RefillPlace& place = kRefillPlaces[Rand() % 5];
        EntityTemplate& refill = fixedTemplates[tmpl::kBombRefill];
        refill.x = place.x;
        refill.y = place.y;
        refill.scale = place.scale;
        refill.depth = 4;
        nextRefillScore = score + 5000;
        SpawnEntity(refill);
    }
    if (bonusPropHits == 10) {
        bonusPropHits = 0;
        SpawnEntity(fixedTemplates[tmpl::kBonusProp1]);
        SpawnEntity(fixedTemplates[tmpl::kBonusProp2]);
        SpawnEntity(fixedTemplates[tmpl::kBonusProp3]);
    }
    // The straw on anything but a drink empties the gauge.
    if (currentWeapon == kStraw && alcoholLevel > 0 && shotConsumed == 1) {
        if (drankThisFrame == 0) alcoholLevel = 0;
        gaugeVisible = false;
    }
    if (kissCount == 5) {
        kissCount = 6;  // once a game
        clock += 30.0f;
        Raise(*this, Message::ThirtySeconds);
    }
    // Each vanished walker counts, also two of one kind in one frame.
    for (Kind kind : kMissionOrder)
        for (int n = KindVanished(kind); n > 0; --n) CountVanished(*this, kind);
    if (std::all_of(std::begin(missionCounts), std::end(missionCounts),
                    [](int32_t c) { return c == 0; }))
        EndStage(*this);
    if (clock <= 10.0f) SoundAlarm(*this);
}
