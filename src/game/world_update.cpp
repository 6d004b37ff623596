#include <algorithm>

#include "game/game_screen.h"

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
    // (The rules that follow the walk come with the game's rules.)
}
