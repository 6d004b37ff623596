#include "engine/base/random.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_bank.h"
#include "game/game_screen.h"
#include "game/hit_reactions.h"

namespace {

constexpr float kCreaturePuffOffset = 102.0f;

// The goat's idle frames, a step per tick of gate 4.
constexpr int32_t kGoatIdle[16] = {0, 1, 2, 1, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr float kCloudRightEnd = 5400.0f;
constexpr float kCloudLeftEnd = 150.0f;
constexpr float kCloudGone = 400.0f;

// The cook and the barkeeper patrol fixed stretches of their stalls.
struct Stall {
    float left, right;
};
constexpr Stall kCookStall{3049.0f, 3226.0f};
constexpr Stall kBarStall{3664.0f, 3929.0f};
constexpr int32_t kServing = 2;  // the state after a hit

constexpr int32_t kFinSurfacing = 0;
constexpr int32_t kFinLeft = 1;
constexpr int32_t kFinRight = 2;

bool Points(const GameScreen& g, const Entity& e) {
    return e.points[g.currentWeapon] != 0;
}

// Walks to and fro on its stall, a frame step on each tick of gate 4; after
// a hit with water while it is unlocked it vanishes.
void RunStall(GameScreen& g, Entity& e, const Stall& stall, bool unlocked) {
    auto step = [&]() {
        if (g.Tick(4)) e.frame = (e.frame + 1) % 8;
    };
    if (e.state == 0) {
        e.flip = 0;
        e.x += 0.5f;  // in every frame, not on ticks
        step();
        if (e.x > stall.right) e.state = 1;
    }
    if (e.state == 1) {
        e.flip = 1;
        e.x -= 0.5f;
        step();
        if (e.x < stall.left) e.state = 0;
    } else if (e.state == kServing && g.Tick(4)) {
        e.reactionTicks += 1;
        if (e.reactionTicks == 15) VanishInPuff(g, e, kCreaturePuffOffset, kCreaturePuffOffset);
    }
    if (!g.HitTest(e) || e.state == kServing) return;
    if (g.currentWeapon != kWaterBlaster && g.currentWeapon != kWaterBomb) return;
    if (!unlocked) return;
    e.state = kServing;
    e.frame = 0;
    e.animIndex = 1;
    e.reactionTicks = 0;
    g.AwardHit(e);
    g.soundBank->PlaySound("ups01.wav");
}

}  // namespace

// Pictures that show at fixed places for a while, for the camera only.
void GameScreen::UpdatePopUp(Entity& e) {
    if (e.state == 0) {
        e.x = 0.0f;
        e.y = -100.0f;  // out of sight
        if (Tick(4)) {
            e.group -= 1;
            if (e.group <= 0) {
                e.state = 1;
                e.group = 45;
            }
        }
    }
    if (e.state != 1) return;
    e.x = e.minX;
    e.y = e.maxX;
    if (currentWeapon == kCamera && HitTest(e)) {
        AwardHit(e);
        soundBank->PlaySound("ohh02.wav");
        e.type = type::kFree;  // caught for the rest of the game
    }
    if (Tick(4)) {
        e.group -= 1;
        if (e.group <= 0) {
            e.state = 0;
            e.group = Rand() % 100 + 70;
        }
    }
}

void GameScreen::UpdateGoat(Entity& e) {
    if (e.state == 0) {
        if (HitTest(e) && Points(*this, e)) {
            e.state = 1;
            e.frame = 0;
            e.animIndex = 1;
            AwardHit(e);
            PlayWeaponSound(*this, e);
            e.reactionTicks = 0;
        } else if (Tick(4)) {
            e.reactionTicks = (e.reactionTicks + 1) % 16;
            e.frame = kGoatIdle[e.reactionTicks];
        }
    }
    if (e.state == 1 && Tick(4)) {
        e.reactionTicks += 1;
        if (e.reactionTicks == 15) VanishInPuff(*this, e, kCreaturePuffOffset, kCreaturePuffOffset);
    }
}

// A cloud drifts across the sky; hit, it sinks out of it, still taking shots.
void GameScreen::UpdateCloud(Entity& e) {
    const float speed = e.minX;
    if (Tick(0)) {
        if (e.state == 0) {
            if (e.flip == 0) {
                e.x += speed;
                if (e.x >= kCloudRightEnd) e.flip = 1;
            } else {
                e.x -= speed;
                if (e.x <= kCloudLeftEnd) e.flip = 0;
            }
        } else {
            e.x += e.flip == 0 ? speed : -speed;
            e.y += 1.5f;
            if (e.y >= kCloudGone) {
                e.type = type::kFree;
                cloudCount -= 1;
            }
        }
    }
    if (!HitTest(e) || e.state != 0) return;
    if (currentWeapon != kCamera && currentWeapon != kWaterBlaster) return;
    e.state = 1;
    e.reactionTicks = 0;
    soundBank->PlaySound("fx01.wav");
    AwardHit(e);
}

void GameScreen::UpdateSpider(Entity& e) {
    if (e.state == 0 && HitTest(e) && Points(*this, e)) {
        AwardHit(e);
        soundBank->PlaySound("ohoh01.wav");
        e.state = 1;
    }
    if (e.state != 1) return;
    e.animIndex = 1;  // photographed
    if (!Tick(4)) return;
    e.reactionTicks += 1;
    if (e.reactionTicks == 10) VanishInPuff(*this, e, kCreaturePuffOffset, kCreaturePuffOffset);
}

// The cook reacts once the kebab spit has fallen.
void GameScreen::UpdateKebabCook(Entity& e) {
    RunStall(*this, e, kCookStall, cookLocked == 0);
}

// The barkeeper reacts only to a player who has drunk enough.
void GameScreen::UpdateBarkeeper(Entity& e) {
    RunStall(*this, e, kBarStall, alcoholLevel >= 256);
}

// The fin surfaces (frames 3 to 0 of its second set), then swims to and fro;
// it can be hit only while swimming.
void GameScreen::UpdateSharkFin(Entity& e) {
    if (e.state == kFinSurfacing) {
        e.flip = 0;
        e.animIndex = 1;
        e.frame = 3 - e.reactionTicks;
        if (!Tick(4)) return;
        e.reactionTicks += 1;
        e.x -= 0.5f;
        if (e.reactionTicks == 4) {
            e.reactionTicks = 0;
            e.animIndex = 0;
            e.frame = 0;
            e.state = kFinLeft;
        }
        return;
    }
    const bool left = e.state == kFinLeft;
    e.flip = left ? 0 : 1;
    e.animIndex = 0;
    e.frame = e.reactionTicks;
    if (Tick(4)) {
        e.reactionTicks = (e.reactionTicks + 1) % 4;
        if (left) {
            e.x -= 1.5f;
            if (e.x < e.minX) {
                e.state = kFinRight;
                return;
            }
        } else {
            e.x += 1.5f;
            if (e.x > e.maxX) {
                e.state = kFinLeft;
                return;
            }
        }
    }
    if (!RecordedHit(*this, e)) return;
    sharkActive = 0;  // the spawner may send another
    AwardHit(e);
    PlayWeaponSound(*this, e);
    BurstIntoPuff(*this, e, 2);
}

// The pump sprays for eight ticks after each hit; the first and the tenth
// hit score.
void GameScreen::UpdatePump(Entity& e) {
    if (e.state == 0) {
        e.animIndex = 0;
        e.frame = 0;
        if (!RecordedHit(*this, e)) return;
        e.state = 1;
        soundBank->PlaySound("wasser06.wav");
        pumpHits += 1;
        if (pumpHits == 1) {
            e.points[kWaterBlaster] = 25;
            AwardHit(e);
        } else if (pumpHits == 10) {
            e.points[kWaterBlaster] = 500;
            AwardHit(e);
            pumpHits = 11;
            soundBank->PlaySound("moeve03.wav");
            soundBank->PlaySound("wasser06.wav");
        }
    }
    if (e.state != 1) return;
    e.animIndex = 1;
    if (!Tick(4)) return;
    e.frame += 1;
    if (e.frame >= 8) {
        e.frame = 0;
        e.state = 0;
        if (Sound* water = soundBank->FindSound("wasser06.wav")) water->StopAll();
    }
}
