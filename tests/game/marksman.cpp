/*
 * Plays the game for the tests by turning the state of the screen into input snapshots. Next
 * reloads an empty camera, waits while the weapon's effect runs, then shoots the first wanted
 * walker for which AimAt finds a point, and otherwise scrolls. Aiming asks the game's own hit
 * test, which means changing crosshair, shot flags and walker position for a moment; they are put
 * back before AimAt returns.
 */
#include "marksman.h"

#include <algorithm>
#include <cstdlib>

#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "game/frame_set.h"
#include "game/layer.h"
#include "game/weapon.h"

namespace gametest {

namespace {

// Snapshots carry motion, not a place: this one reaches x, y only if the cursor has not moved
// since it was made.
platform::InputSnapshot MoveTo(const Input& input, int x, int y) {
    platform::InputSnapshot s;
    s.Move(x - input.cursorX, y - input.cursorY);
    return s;
}

bool Moving(const Entity& e) {
    return KindOfType(e.type) == Kind::F ? e.state == 0 : e.state == 0 || e.state == 1;
}

// The weapon's effect on screen holds its next shot back.
bool HeldBack(const GameScreen& g) {
    switch (g.currentWeapon) {
        case kCamera:
            return g.flashActive != 0;
        case kWaterBlaster:
            return g.splashActive != 0;
        case kStraw:
            return g.bubblesActive != 0;
        case kKiss:
            return g.kissActive != 0;
        default:
            return g.bombSplashActive != 0;
    }
}

// The shot goes off two frames on, by when the walker may have taken two
// steps: the point must hit it where it is and where it will be.
bool HitsNowAndOnTheWay(GameScreen& g, Entity& e) {
    const Kind k = KindOfType(e.type);
    const bool right = k == Kind::F ? e.flip == 0 : e.state == 0;
    // Two steps ahead, negative to the left: at a speed of 1.5 a walker going left is tested at x
    // and at x - 3.
    const float step = 2.0f * g.WalkerSpeed(k, LaneOfType(e.type)) * (right ? 1.0f : -1.0f);
    const float x = e.x;
    bool hits = true;
    for (float dx : {0.0f, step}) {
        e.x = x + dx;
        // A hit may use up the shot, so both flags are set again for the second test. AimAt
        // restores them afterwards.
        g.shotPending = 1;
        g.shotConsumed = 0;
        hits = hits && g.HitTest(e);
    }
    e.x = x;
    return hits;
}

}  // namespace

bool Marksman::Wanted(GameScreen& g, const Entity& e) const {
    if (!IsWalkerType(e.type) || !Moving(e)) return false;
    if (!missionOnly_) return true;
    const Kind k = KindOfType(e.type);
    return g.MissionActive(k) && g.MissionCount(k) > 0;
}

bool Marksman::AimAt(GameScreen& g, Entity& e, int& x, int& y) const {
    const Layer& layer = e.depth < kFirstMiddleDepth  ? *g.backLayer
                         : e.depth < kFirstFrontDepth ? *g.middleLayer
                                                      : *g.frontLayer;
    float sx, sy;
    layer.WorldToScreen(&sx, &sy, e.x, e.y);
    const FrameSet* set = e.Selected();
    const ::Frame* f = set ? set->At(e.frame) : nullptr;
    if (!f) return false;
    const float w = static_cast<float>(f->source.right - f->source.left) * e.scale;
    const float h = static_cast<float>(f->source.bottom - f->source.top) * e.scale;
    // Away from the scrolling borders, so that the view stands while it shoots.
    if (sx + w < 200.0f || sx > 598.0f || sy + h < 0.0f || sy > 600.0f) return false;

    const int saved[4] = {g.crosshairX, g.crosshairY, g.shotPending, g.shotConsumed};
    bool found = false;
    const int cx = static_cast<int>(sx + w / 2), cy = static_cast<int>(sy + h / 2);
    // The search goes outward from the picture's middle in square rings, so the point found is on
    // the nearest ring that hits. A picture of 64 by 128 gives steps of 8 and a reach of 64 + 8 =
    // 72; tiny ones still step by 2.
    const int step = std::max(2, static_cast<int>(std::min(w, h) / 8));
    const int reach = static_cast<int>(std::max(w, h) / 2) + step;
    for (int r = 0; r <= reach && !found; r += step) {
        for (int dy = -r; dy <= r && !found; dy += step) {
            for (int dx = -r; dx <= r && !found; dx += step) {
                // Keeps to the outline of the square: at a radius of two steps that is 16 of 25
                // points, the inner 9 having been tried already.
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const int px = cx + dx, py = cy + dy;
                if (px < 200 || px > 598 || py < 0 || py >= 600) continue;
                g.crosshairX = px;
                g.crosshairY = py;
                if (HitsNowAndOnTheWay(g, e)) {
                    x = px;
                    y = py;
                    found = true;
                }
            }
        }
    }
    g.crosshairX = saved[0];
    g.crosshairY = saved[1];
    g.shotPending = saved[2];
    g.shotConsumed = saved[3];
    return found;
}

std::vector<platform::InputSnapshot> Marksman::Next(GameScreen& g, const Input& input) {
    if (g.currentWeapon == kCamera && g.weapons[kCamera]->ammo < 1) {
        platform::InputSnapshot reload;
        reload.Button(1);
        return {reload, reload};  // pressed, then held: the film is filled
    }
    if (HeldBack(g)) return {};
    for (Entity& e : g.entities) {
        int x, y;
        if (!Wanted(g, e) || !AimAt(g, e, x, y)) continue;
        platform::InputSnapshot press = MoveTo(input, x, y);
        press.Button(0);
        // Carries no motion, so the crosshair is still on the chosen point when the shot goes off.
        platform::InputSnapshot hold;
        hold.Button(0);
        ++shots;
        return {press, hold};  // it fires on the change to held
    }
    return Scroll(g, input);
}

// The weapon indexes the keys unchecked, so it must be 0 to 4. The empty second snapshot lets the
// key go.
std::vector<platform::InputSnapshot> Marksman::Choose(int weapon) {
    const int keys[kWeaponCount] = {dik::k1, dik::k2, dik::k3, dik::k4, dik::k5};
    platform::InputSnapshot s;
    s.Key(keys[weapon]);
    return {s, {}};
}

// Along the beach and back: a refused step turns it, through the middle
// band, which arms the other side again.
std::vector<platform::InputSnapshot> Marksman::Scroll(GameScreen& g, const Input& input) {
    const bool refused = sweep_ > 0 ? g.scrollRightArmed == 0 : g.scrollLeftArmed == 0;
    const bool atEdge = sweep_ > 0 ? input.cursorX >= 599 : input.cursorX <= 199;
    // With the cursor at 780 and the right side refused, this call goes to 400; the next is no
    // longer at an edge and moves on to 20.
    if (atEdge && refused) {
        sweep_ = -sweep_;
        return {MoveTo(input, 400, 300)};
    }
    return {MoveTo(input, sweep_ > 0 ? 780 : 20, 300)};
}

}  // namespace gametest
