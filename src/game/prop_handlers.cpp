#include <algorithm>

#include "engine/sound/sound_bank.h"
#include "game/frame_set.h"
#include "game/game_screen.h"
#include "game/hit_reactions.h"
#include "game/weapon.h"

namespace {

// How a prop leaves the picture after its hit.
enum class Ending {
    kStays,
    kFalls,
    kDropsStraight,  // falls without a drift or a rise
    kFliesAway,
    kPuff0,
    kRandomPuff,
};

// What a prop type does on a recorded hit, in this order: it records the hit
// for the rules, scores the weapon's points, plays the weapon's sound and
// leaves.
struct Prop {
    int type;
    bool (*ready)(const GameScreen&);      // null: always; else the hit only takes the shot
    void (*record)(GameScreen&, Entity&);  // null: nothing to record
    bool scores;
    Ending ending;
};

// The scene has as many targets of a sequence as its list has places.
template <int N>
void Append(int32_t (&list)[N], int32_t& count, int32_t group) {
    if (count < N) list[count] = group;
    count += 1;
}

void RecordSeven(GameScreen& g, Entity& e) {
    Append(g.orderList7, g.orderCount7, e.group);
}
void RecordThree(GameScreen& g, Entity& e) {
    Append(g.orderList3, g.orderCount3, e.group);
}
void RecordFour(GameScreen& g, Entity& e) {
    Append(g.orderList4, g.orderCount4, e.group);
}
// The sixth glass scores 5000 with any weapon, and rings twice.
void CountGlass(GameScreen& g, Entity& e) {
    g.glassHits += 1;
    if (g.glassHits != 6) return;
    e.points[g.currentWeapon] = 5000;
    PlayWeaponSound(g, e);
}
void CompleteBombUnlock(GameScreen& g, Entity&) {
    if (g.bombStepOne == 1) g.bombStepTwo = 1;
}
void RefillBombs(GameScreen& g, Entity&) {
    Weapon& bomb = *g.weapons[kWaterBomb];
    bomb.ammo = bomb.maxAmmo;
}
void CountBonusProp(GameScreen& g, Entity&) {
    g.bonusPropHits += 1;
}
void CountGateBar(GameScreen& g, Entity&) {
    g.gateHits += 1;
}
void UnlockCook(GameScreen& g, Entity&) {
    g.cookLocked = 0;
}
void CountBombProp(GameScreen& g, Entity&) {
    g.bombPropHits += 1;
}
bool GateOpen(const GameScreen& g) {
    return g.gateHits == 4;
}

constexpr Prop kProps[] = {
    {type::kSoundProp, nullptr, nullptr, false, Ending::kStays},
    {type::kSequence7, nullptr, RecordSeven, true, Ending::kPuff0},
    {type::kGlass, nullptr, CountGlass, true, Ending::kFalls},
    {type::kSequence3, nullptr, RecordThree, true, Ending::kRandomPuff},
    {type::kBombKey, nullptr, CompleteBombUnlock, true, Ending::kRandomPuff},
    {type::kBombRefill, nullptr, RefillBombs, true, Ending::kFalls},
    {type::kBonusProp, nullptr, CountBonusProp, true, Ending::kFalls},
    {type::kFallingProp, nullptr, nullptr, true, Ending::kFalls},
    {type::kPuffProp, nullptr, nullptr, true, Ending::kRandomPuff},
    {type::kFlyAwayProp, nullptr, nullptr, true, Ending::kFliesAway},
    {type::kGate, GateOpen, nullptr, true, Ending::kPuff0},
    {type::kGateBar, nullptr, CountGateBar, true, Ending::kDropsStraight},
    {type::kKebabSpit, nullptr, UnlockCook, true, Ending::kFalls},
    {type::kBombProp, nullptr, CountBombProp, true, Ending::kFalls},
    {type::kSequence4, nullptr, RecordFour, true, Ending::kRandomPuff},
};

void Leave(GameScreen& g, Entity& e, Ending ending) {
    switch (ending) {
        case Ending::kStays:
            break;
        case Ending::kFalls:
            StartFall(e);
            break;
        case Ending::kDropsStraight:
            e.type = type::kFall;  // vx and vy are still 0
            break;
        case Ending::kFliesAway:
            StartFlyAway(e);
            break;
        case Ending::kPuff0:
            BurstIntoPuff(g, e, 0);
            break;
        case Ending::kRandomPuff:
            BurstIntoRandomPuff(g, e);
            break;
    }
}

void RunProp(GameScreen& g, Entity& e) {
    const Prop* prop = std::find_if(std::begin(kProps), std::end(kProps),
                                    [&e](const Prop& p) { return p.type == e.type; });
    if (prop == std::end(kProps)) return;
    if (!RecordedHit(g, e)) return;
    if (prop->ready && !prop->ready(g)) return;
    if (prop->record) prop->record(g, e);
    if (prop->scores) g.AwardHit(e);
    PlayWeaponSound(g, e);
    Leave(g, e, prop->ending);
}

// The blades turn on a small circle beside their windmill's base point, one
// step of the blade sheet per position.
constexpr int kBladeSteps = 16;
constexpr float kBladeX[kBladeSteps] = {38, 38, 38, 34, 30, 17, 7, 1, 0, 3, 10, 22, 35, 36, 37, 38};
constexpr float kBladeY[kBladeSteps] = {35, 36, 37, 37, 38, 38, 38, 34, 30, 17, 7, 1, 0, 3, 10, 22};

constexpr int kAlcoholPerDrink = 75;
constexpr int kAlcoholMax = 511;

}  // namespace

void GameScreen::UpdateSoundProp(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::UpdateSequenceItem(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::OnType17(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::OnType19(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::UpdateBombRefill(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::OnType21(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::UpdateFallingProp(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::UpdatePuffProp(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::UpdateFlyAwayProp(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::OnType27(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::OnType28(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::UpdateKebabSpit(Entity& e) {
    RunProp(*this, e);
}
void GameScreen::OnType59(Entity& e) {
    RunProp(*this, e);
}

// The straw drinks: the drink turns into bubbles, which hold the straw back
// while they rise. Other weapons burst it.
void GameScreen::UpdateDrink(Entity& e) {
    if (!RecordedHit(*this, e)) return;
    AwardHit(e);
    if (currentWeapon != kStraw) {
        PlayWeaponSound(*this, e);
        BurstIntoPuff(*this, e, 1);
        return;
    }
    alcoholLevel = std::min(alcoholLevel + kAlcoholPerDrink, kAlcoholMax);
    drankThisFrame = 1;
    const FrameSet* set = e.Selected();
    if (set) {
        e.x += set->HalfWidth(e.frame) - 16.0f;
        e.y += set->HalfHeight(e.frame) - 80.0f;
    }
    PlayWeaponSound(*this, e);
    ApplyEffectTemplate(fixedTemplates[tmpl::kBubbles], e);
}

// The alarm clock buys time, then falls like any prop on its next hit.
void GameScreen::UpdateAlarmClock(Entity& e) {
    if (!RecordedHit(*this, e)) return;
    soundBank->PlaySound("wecker01.wav");
    e.type = type::kFallingProp;
    clock += 15.0f;
    messageTimer = 25;
    MessageShown(Message::AlarmClock) = true;
}

// A mirror shatters through five frames, then is gone.
void GameScreen::UpdateMirror(Entity& e) {
    if (e.state == 0) {
        if (!RecordedHit(*this, e)) return;
        AwardHit(e);
        PlayWeaponSound(*this, e);
        e.state = 1;
        e.animIndex = 1;
        return;
    }
    if (!Tick(4)) return;
    e.frame += 1;
    if (e.frame >= 5) e.type = type::kFree;
}

void GameScreen::UpdateWindmillBlade(Entity& e) {
    const int s = e.group;
    e.x = kBladeX[s] + e.minX;
    e.y = kBladeY[s] + e.maxX;
    e.frame = s;
    if (Tick(4)) e.group = (s + 1) % kBladeSteps;
    if (!RecordedHit(*this, e)) return;
    AwardHit(e);
    PlayWeaponSound(*this, e);
    StartFall(e);
}
