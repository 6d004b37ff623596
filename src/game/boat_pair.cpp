#include "game/game_screen.h"
#include "game/hit_reactions.h"

// The motorboat goes to and fro and publishes where it is; its water skier
// follows fifty pixels behind, showing the boat's frame.

namespace {

constexpr int kEngineFrames = 3;  // frames 0 to 2 while it runs
constexpr int kHitFrame = 3;      // the sinking shows frames 3 to 7
constexpr int kSunk = 8;
constexpr float kSkierDistance = 50.0f;

}  // namespace

void GameScreen::UpdateMotorboat(Entity& e) {
    if (e.state == 2) {
        // Sinking; it can no longer be hit.
        if (!Tick(4)) return;
        e.frame += 1;
        boatFrame = e.frame;
        if (e.frame >= kSunk) {
            e.type = type::kFree;
            pairActive = 0;
            boatGone = 1;
        }
        return;
    }
    e.frame = e.reactionTicks;
    boatFrame = e.reactionTicks;
    e.animIndex = 0;
    if (Tick(4)) e.reactionTicks = (e.reactionTicks + 1) % kEngineFrames;
    e.flip = e.state == 0 ? 0 : 1;
    boatX = e.x;
    boatY = e.y;
    boatFlip = e.flip;
    if (Tick(1)) {
        if (e.state == 0) {
            e.x -= 0.5f;
            if (e.x < e.minX) {
                e.state = 1;
                return;
            }
        } else {
            e.x += 0.5f;
            if (e.x > e.maxX) {
                e.state = 0;
                return;
            }
        }
    }
    if (!RecordedHit(*this, e)) return;
    e.frame = kHitFrame;
    e.state = 2;
    boatFrame = kHitFrame;
    AwardHit(e);
    PlayWeaponSound(*this, e);
}

void GameScreen::UpdateWaterSkier(Entity& e) {
    if (e.state == 1) {
        // Hit: it sinks on its own.
        if (!Tick(4)) return;
        e.frame += 1;
        if (e.frame >= kSunk) e.type = type::kFree;
        return;
    }
    // Its boat has sunk: it goes too, before it shows or is hit with a frame
    // past the end of its pictures.
    if (boatGone == 1 && boatFrame >= kSunk) {
        e.type = type::kFree;
        return;
    }
    e.flip = boatFlip == 1 ? 1 : 0;
    e.x = boatFlip == 1 ? boatX - kSkierDistance : boatX + kSkierDistance;
    e.y = boatY;
    e.frame = boatFrame;
    if (!RecordedHit(*this, e)) return;
    e.state = 1;
    e.frame = kHitFrame;
    AwardHit(e);
    // It sinks from the call of its hit on.
    if (Tick(4)) e.frame += 1;
}
