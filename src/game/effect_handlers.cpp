#include "engine/sound/sound_bank.h"
#include "game/game_screen.h"

namespace {

// A short animation left by a shot or a hit. While a weapon's effect plays,
// its flag holds that weapon back.
struct Effect {
    const char* startSound;
    int32_t GameScreen::*flag;  // null: holds no weapon back
    int gate;                   // the frames move on ticks of this gate
    int endCount;               // frames until the effect is gone
};

constexpr Effect kHearts{"kuss01.wav", &GameScreen::kissActive, 2, 32};
constexpr Effect kBubbles{"blubb01.wav", &GameScreen::bubblesActive, 1, 32};
constexpr Effect kFlash{"camera_shot.wav", &GameScreen::flashActive, 1, 8};
constexpr Effect kSplash{"blubb03.wav", &GameScreen::splashActive, 1, 10};
constexpr Effect kPuff{"wusch01.wav", nullptr, 4, 5};
constexpr Effect kBombSplash{"platsch01.wav", &GameScreen::bombSplashActive, 1, 10};

// An effect made from a vanishing creature (its state is not 0) starts
// silently.
void RunEffect(GameScreen& game, Entity& e, const Effect& effect) {
    if (e.state == 0) {
        e.state = 1;
        if (effect.flag) game.*effect.flag = 1;
        game.soundBank->PlaySound(effect.startSound);
    }
    if (!game.Tick(effect.gate)) return;
    e.frame += 1;
    if (e.frame >= effect.endCount) {
        e.type = type::kFree;
        if (effect.flag) game.*effect.flag = 0;
    }
}

}  // namespace

void GameScreen::UpdateKissEffect(Entity& e) {
    RunEffect(*this, e, kHearts);
}
void GameScreen::UpdateBubbleEffect(Entity& e) {
    RunEffect(*this, e, kBubbles);
}
void GameScreen::UpdateCameraFlash(Entity& e) {
    RunEffect(*this, e, kFlash);
}
void GameScreen::UpdateBlasterSplash(Entity& e) {
    RunEffect(*this, e, kSplash);
}
void GameScreen::UpdateVanishEffect(Entity& e) {
    RunEffect(*this, e, kPuff);
}
void GameScreen::UpdateBombSplash(Entity& e) {
    RunEffect(*this, e, kBombSplash);
}

// The motions carry a hit object out of the picture, on ticks of gate 0.
void GameScreen::UpdateFlyAway(Entity& e) {
    if (!Tick(0)) return;
    e.y -= e.vy;
    e.vy += 0.125f;
    if (e.y < -300.0f) e.type = type::kFree;
}

// It rises first, slows, and falls ever faster.
void GameScreen::UpdateFall(Entity& e) {
    if (!Tick(0)) return;
    e.y = e.y - e.vy + 0.7f;
    e.vy -= 0.125f;
    e.x += e.vx;
    if (e.y >= 600.0f) e.type = type::kFree;
}
