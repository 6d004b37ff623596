#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "engine/score/highscore_table.h"
#include "engine/sound/sound_bank.h"
#include "game/game_screen.h"
#include "game/layer.h"
#include "game/weapon.h"

namespace {

constexpr int kPauseTrack = 5;
constexpr int kGateDivisors[kGateCount] = {100, 75, 50, 25, 12};

int EndGame(int pendingScore) {
    Application::Instance()->highscores->pendingScore = pendingScore;
    return kToMenu;
}

// A gate with divisor D ticks on every (F div D + 1)-th frame at F frames per
// second; before the timer has measured a rate (0) every gate ticks.
void StepTickGates(int32_t (&gates)[kGateCount], int32_t fps) {
    for (int g = 0; g < kGateCount; ++g) gates[g] = (gates[g] + 1) % (fps / kGateDivisors[g] + 1);
}

// Only the first of F, M and 1 to 5 pressed in a frame counts, even when
// its action is refused.
void HandleKeys(GameScreen& game, Application& app) {
    const int32_t* keys = game.input->keys;
    if (keys[dik::kF] == 1) {
        app.effectsOn = !app.effectsOn;
        game.soundBank->SetSoundVolume(app.effectsOn ? 0 : -10000);
        return;
    }
    if (keys[dik::kM] == 1) {
        app.musicOn = !app.musicOn;
        game.soundBank->SetMusicVolume(app.musicOn ? 0 : -10000);
        return;
    }
    const int weaponKeys[kWeaponCount] = {dik::k1, dik::k2, dik::k3, dik::k4, dik::k5};
    for (int w = 0; w < kWeaponCount; ++w) {
        if (keys[weaponKeys[w]] != 1) continue;
        if (w == kCamera || game.WeaponUnlocked(w)) game.currentWeapon = w;
        return;
    }
}

// The shot's effect is placed in the fixed template itself, then spawned.
void PlaceEffect(GameScreen& game, int templateNumber, float half) {
    EntityTemplate& t = game.fixedTemplates[templateNumber];
    t.x = static_cast<float>(game.crosshairX) - half + game.frontLayer->position;
    t.y = static_cast<float>(game.crosshairY) - half;
    t.depth = 18;
    game.SpawnEntity(t);
}

// A weapon whose effect is still on screen holds its shot back; only the
// empty camera says so.
void FireSelected(GameScreen& game) {
    Weapon& weapon = *game.weapons[game.currentWeapon];
    switch (game.currentWeapon) {
        case kCamera:
            if (weapon.ammo < 1) {
                game.soundBank->PlaySound("camera_empty.wav");
            } else if (game.flashActive == 0) {
                game.shotPending = 1;
                PlaceEffect(game, tmpl::kCameraFlash, 64.0f);
                weapon.ammo -= 1;
            }
            break;
        case kWaterBlaster:
            if (game.splashActive == 0) {
                game.shotPending = 1;
                PlaceEffect(game, tmpl::kBlasterSplash, 51.0f);
            }
            break;
        case kStraw:
            if (game.bubblesActive == 0) game.shotPending = 1;
            break;
        case kKiss:
            if (game.kissActive == 0) game.shotPending = 1;
            break;
        case kWaterBomb:
            if (weapon.ammo > 0 && game.bombSplashActive == 0) {
                game.shotPending = 1;
                PlaceEffect(game, tmpl::kBombSplash, 51.0f);
                weapon.ammo -= 1;
            }
            break;
        default:
            break;
    }
}

// A shot needs a new press of the left button; the right button reloads the
// camera, but not in a frame in which the left one changed.
void FireOrReload(GameScreen& game) {
    game.shotPending = 0;
    const int32_t state = game.input->buttons[0];
    if (state != game.lastButtonState) {
        game.lastButtonState = state;
        if (state == 3) FireSelected(game);
        return;
    }
    Weapon& camera = *game.weapons[kCamera];
    if (game.input->buttons[1] == 3 && game.currentWeapon == kCamera &&
        camera.ammo < camera.maxAmmo) {
        game.soundBank->PlaySound("camera_load.wav");
        camera.ammo = camera.maxAmmo;
    }
}

void ScrollAll(GameScreen& game, float d, bool back) {
    Layer* layers[3] = {game.frontLayer.get(), game.middleLayer.get(), game.backLayer.get()};
    const float parallax[3] = {1.0f, 0.875f, 0.75f};
    for (int i = 0; i < 3; ++i) {
        if (back)
            layers[i]->ScrollBack(d * parallax[i]);
        else
            layers[i]->ScrollForward(d * parallax[i]);
    }
}

// The crosshair in the 200-pixel borders scrolls, faster the further out it
// is. Each stage opens 1600 more pixels to the right; the last one wraps
// without end. A refused step disarms its side until the crosshair has been
// back in the middle band.
void ScrollAtEdges(GameScreen& game, float dt) {
    const int x = game.crosshairX;
    const float position = game.frontLayer->position;
    if (x <= 199 && game.scrollLeftArmed == 1) {
        const float d = static_cast<float>(199 - x) * dt * 2.0f;
        if (position - d > 0.0f || game.stage == 5)
            ScrollAll(game, d, true);
        else
            game.scrollLeftArmed = 0;
    } else if (x >= 599 && game.scrollRightArmed == 1) {
        const float d = static_cast<float>(x - 599) * dt * 2.0f;
        const float limit = static_cast<float>((game.stage + 1) * 1600 - 800);
        if (position + d <= limit || game.stage == 5)
            ScrollAll(game, d, false);
        else
            game.scrollRightArmed = 0;
    }
    if (x > 199 && x < 599) game.scrollLeftArmed = game.scrollRightArmed = 1;
}

}  // namespace

int GameScreen::Update() {
    Application& app = *Application::Instance();

    // The time step runs also while paused, so a pause leaves no jump in dt.
    // From the span between two readings, which stays right when the
    // reading wraps and stays exact however long the program has run.
    const int32_t now = timer->ElapsedMs();
    const float dt = static_cast<float>(MsBetween(lastFrameTime, now)) * 0.001f;
    lastFrameTime = now;

    if (input->keys[dik::kP] == 1) {
        paused = !paused;
        if (paused) {
            pauseX = crosshairX;
            pauseY = crosshairY;
        }
        input->SetPosition(pauseX, pauseY);
    }
    if (paused) {
        // The mouse cannot move the crosshair, and nothing of the game runs.
        input->SetPosition(pauseX, pauseY);
        if (input->keys[dik::kEscape] == 1) {
            score = 0;
            return EndGame(0);
        }
        if (app.musicOn) {
            soundBank->StopMusic(levelMusic);
            soundBank->PlayMusic(kPauseTrack, true, 100);
        }
        return kStay;
    }
    // A track that plays already plays on, so the level track continues
    // where the pause stopped it.
    if (app.musicOn) {
        soundBank->StopMusic(kPauseTrack);
        soundBank->PlayMusic(levelMusic, true, 100);
    }

    clock -= dt;
    StepTickGates(tickGate, timer->fps);
    crosshairX = input->cursorX;
    crosshairY = input->cursorY;
    if (input->keys[dik::kEscape] == 1) {
        score = 0;
        return EndGame(0);
    }
    HandleKeys(*this, app);
    FireOrReload(*this);

    SpawnRandom();
    UpdateWorld();
    ScrollAtEdges(*this, dt);

    photoTime -= dt;
    if (photoTime <= 0.0f) ClearPhoto();

    // The gauge shows while there is alcohol, which runs down on gate 4.
    if (gaugeVisible) {
        if (Tick(4) && alcoholLevel > 0) {
            alcoholLevel -= 1;
            if (alcoholLevel == 0) gaugeVisible = false;
        }
    } else if (alcoholLevel > 0) {
        gaugeVisible = true;
    }

    // After this frame's world update, so a time bonus in the last frame
    // still counts.
    if (clock <= 0.0f) return EndGame(score);
    return kStay;
}
