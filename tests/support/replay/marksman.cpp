#include "marksman.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/app/input.h"
#include "engine/app/key_codes.h"
#include "engine/app/timer.h"
#include "game/frame_set.h"
#include "game/layer.h"
#include "game/weapon.h"

namespace replay {

namespace {

constexpr int kLeftBorder = 199;   // the crosshair at or left of it scrolls left
constexpr int kRightBorder = 599;  // at or right of it, right
// A walker this near the middle of the view (in front-layer pixels) is in
// view; one that could not be hit there is not chased for a while.
constexpr float kInView = 250.0f;
constexpr int32_t kPassOverMs = 8000;

platform::InputSnapshot MoveTo(const Input& input, int x, int y) {
    platform::InputSnapshot s;
    s.Move(x - input.cursorX, y - input.cursorY);
    return s;
}

float Parallax(const GameScreen& g, const Layer& layer) {
    return &layer == g.middleLayer.get() ? 0.875f : &layer == g.backLayer.get() ? 0.75f : 1.0f;
}

// The front layer's right stop in this stage; the last stage has none.
float RightStop(const GameScreen& g) {
    return static_cast<float>((g.stage + 1) * 1600 - 800);
}

// The shortest frame the game may be running: a scroll step is at least
// this long's worth.
float ShortestFrame(const GameScreen& g) {
    return 1.0f / static_cast<float>(std::max(g.timer->fps + 1, 200));
}

// Whether the crosshair at x, in a border, leaves the view standing: the
// side is disarmed, or a step would pass the stop.
bool ViewStands(const GameScreen& g, int x) {
    if (x > kLeftBorder && x < kRightBorder) return true;
    if (g.stage == 5) return false;
    const float p = g.frontLayer->position;
    if (x <= kLeftBorder) {
        const float d = static_cast<float>(kLeftBorder - x) * ShortestFrame(g) * 2.0f;
        return g.scrollLeftArmed == 0 || p - d <= 0.0f;
    }
    const float d = static_cast<float>(x - kRightBorder) * ShortestFrame(g) * 2.0f;
    return g.scrollRightArmed == 0 || p + d > RightStop(g);
}

bool TakesShots(int type) {
    if (type == type::kObstacle) return true;
    return type >= type::kSoundProp && type <= type::kLast && type != type::kNone22 &&
           type != type::kNone66 && type != type::kNone69;
}

// The world's walk goes front-most first, in slot order from the last
// within a depth: o has the shot before e when it comes first.
bool ComesFirst(const Entity& o, const Entity& e) {
    return o.depth > e.depth || (o.depth == e.depth && &o > &e);
}

// A shot at the crosshair now would hit e.
bool Hits(GameScreen& g, Entity& e) {
    g.shotPending = 1;
    g.shotConsumed = 0;
    return g.HitTest(e);
}

// The shot goes off two frames on, by when a walker may have taken two
// steps: the point must hit it where it is and where it will be.
bool HitsNowAndOnTheWay(GameScreen& g, Entity& e) {
    if (!IsWalkerType(e.type)) return Hits(g, e);
    const Kind k = KindOfType(e.type);
    const bool right = k == Kind::F ? e.flip == 0 : e.state == 0;
    const float step = 2.0f * g.WalkerSpeed(k, LaneOfType(e.type)) * (right ? 1.0f : -1.0f);
    const float x = e.x;
    bool hits = true;
    for (float dx : {0.0f, step}) {
        e.x = x + dx;
        hits = hits && Hits(g, e);
    }
    e.x = x;
    return hits;
}

bool Covered(GameScreen& g, const Entity& e) {
    for (Entity& o : g.entities) {
        if (&o == &e || !TakesShots(o.type) || !ComesFirst(o, e)) continue;
        if (Hits(g, o)) return true;
    }
    return false;
}

}  // namespace

const Layer& LayerOf(const GameScreen& g, const Entity& e) {
    return e.depth < kFirstMiddleDepth  ? *g.backLayer
           : e.depth < kFirstFrontDepth ? *g.middleLayer
                                        : *g.frontLayer;
}

bool Moving(const Entity& e) {
    return KindOfType(e.type) == Kind::F ? e.state == 0 : e.state == 0 || e.state == 1;
}

bool Marksman::HeldBack(const GameScreen& g) {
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

bool Marksman::Wanted(GameScreen& g, const Entity& e) const {
    if (!IsWalkerType(e.type) || !Moving(e)) return false;
    if (!missionOnly_) return true;
    const Kind k = KindOfType(e.type);
    if (g.MissionActive(k) && g.MissionCount(k) > 0) return true;
    return alsoWanted && alsoWanted(g, e);
}

bool Marksman::AimAt(GameScreen& g, Entity& e, int& x, int& y) const {
    float sx, sy;
    LayerOf(g, e).WorldToScreen(&sx, &sy, e.x, e.y);
    const FrameSet* set = e.Selected();
    const ::Frame* f = set ? set->At(e.frame) : nullptr;
    if (!f) return false;
    const float w = static_cast<float>(f->source.right - f->source.left) * e.scale;
    const float h = static_cast<float>(f->source.bottom - f->source.top) * e.scale;
    if (sx + w < 0.0f || sx > 799.0f || sy + h < 0.0f || sy > 599.0f) return false;

    const int saved[4] = {g.crosshairX, g.crosshairY, g.shotPending, g.shotConsumed};
    bool found = false;
    const int cx = static_cast<int>(sx + w / 2), cy = static_cast<int>(sy + h / 2);
    const int step = std::max(2, static_cast<int>(std::min(w, h) / 8));
    const int reach = static_cast<int>(std::max(w, h) / 2) + step;
    // From the centre outwards; away from the scrolling borders unless the
    // view stands there, so that it stands while the shot goes off.
    for (int r = 0; r <= reach && !found; r += step) {
        for (int dy = -r; dy <= r && !found; dy += step) {
            for (int dx = -r; dx <= r && !found; dx += step) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const int px = cx + dx, py = cy + dy;
                if (px < 0 || px > 799 || py < 0 || py > 599 || !ViewStands(g, px)) continue;
                g.crosshairX = px;
                g.crosshairY = py;
                if (HitsNowAndOnTheWay(g, e) && !Covered(g, e)) {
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

Snapshots Marksman::Reload() {
    platform::InputSnapshot reload;
    reload.Button(1);
    return {reload, reload};  // pressed, then held: the film is filled
}

Snapshots Marksman::ShootAt(GameScreen& g, const Input& input, Entity& e) {
    int x, y;
    if (!AimAt(g, e, x, y)) return {};
    platform::InputSnapshot press = MoveTo(input, x, y);
    press.Button(0);
    platform::InputSnapshot hold;
    hold.Button(0);
    ++shots;
    return {press, hold};  // it fires on the change to held
}

Snapshots Marksman::Next(GameScreen& g, const Input& input) {
    if (g.currentWeapon == kCamera && g.weapons[kCamera]->ammo < 1) return Reload();
    if (HeldBack(g)) return {};
    for (Entity& e : g.entities) {
        if (!Wanted(g, e)) continue;
        Snapshots shot = ShootAt(g, input, e);
        if (!shot.empty()) return shot;
    }
    // Towards a wanted walker out of view that the stops let the view
    // reach, the nearest when there is no chase yet; one that could not be
    // hit in view (the front layer hides it, or something stands before it)
    // is let be for a while.
    const int32_t now = g.timer->ElapsedMs();
    for (Entity& e : g.entities) {
        float shift;
        if (Wanted(g, e) && ShiftToCentre(g, e, shift) && std::fabs(shift) < kInView)
            passedOver_[&e] = now + kPassOverMs;
    }
    auto candidate = [&](Entity& e, float& shift) {
        auto over = passedOver_.find(&e);
        const bool letBe = over != passedOver_.end() && over->second > now;
        return Wanted(g, e) && !letBe && ShiftToCentre(g, e, shift) && std::fabs(shift) >= kInView;
    };
    float shift;
    if (!chase_ || !candidate(*chase_, shift)) {
        chase_ = nullptr;
        float best = 0.0f;
        for (Entity& e : g.entities) {
            if (!candidate(e, shift)) continue;
            if (!chase_ || std::fabs(shift) < best) {
                chase_ = &e;
                best = std::fabs(shift);
            }
        }
    }
    if (chase_) {
        Snapshots step = ScrollTowards(g, input, *chase_);
        if (!step.empty()) return step;
    }
    return Sweep(g, input);
}

bool Marksman::ShiftToCentre(GameScreen& g, const Entity& e, float& shift) const {
    const Layer& layer = LayerOf(g, e);
    float sx, sy;
    layer.WorldToScreen(&sx, &sy, e.x, e.y);
    const FrameSet* set = e.Selected();
    const float half = set ? set->HalfWidth(e.frame) * e.scale : 0.0f;
    shift = (sx + half - 400.0f) / Parallax(g, layer);
    if (g.stage == 5) return true;
    const float p = g.frontLayer->position + shift;
    return p >= 0.0f && p <= RightStop(g);
}

bool Marksman::InReach(GameScreen& g, const Entity& e) const {
    float shift;
    if (ShiftToCentre(g, e, shift)) return true;
    float sx, sy;
    LayerOf(g, e).WorldToScreen(&sx, &sy, e.x, e.y);
    const FrameSet* set = e.Selected();
    const float w = set ? 2.0f * set->HalfWidth(e.frame) * e.scale : 0.0f;
    return sx + w >= 0.0f && sx <= 799.0f;
}

Snapshots Marksman::ScrollTowards(GameScreen& g, const Input& input, Entity& e) {
    float shift;
    ShiftToCentre(g, e, shift);
    // Within a screen's reach either way the stops may still leave it in
    // view; further, only a view that can move helps.
    const float p = g.frontLayer->position;
    if (std::fabs(shift) < 100.0f) return {};
    if (g.stage != 5 && ((shift < 0 && p <= 0.0f) || (shift > 0 && p >= RightStop(g)))) return {};
    const bool left = shift < 0;
    const bool refused = left ? g.scrollLeftArmed == 0 : g.scrollRightArmed == 0;
    const bool atEdge = left ? input.cursorX <= kLeftBorder : input.cursorX >= kRightBorder;
    // A refused side is armed again in the middle band.
    if (atEdge && refused) return {MoveTo(input, 400, 300)};
    return {MoveTo(input, left ? 20 : 780, 300)};
}

Snapshots Marksman::Choose(int weapon) {
    const int keys[kWeaponCount] = {dik::k1, dik::k2, dik::k3, dik::k4, dik::k5};
    platform::InputSnapshot s;
    s.Key(keys[weapon]);
    return {s, {}};
}

// Along the beach and back: a refused step turns it, through the middle
// band, which arms the other side again.
Snapshots Marksman::Sweep(GameScreen& g, const Input& input) {
    const bool refused = sweep_ > 0 ? g.scrollRightArmed == 0 : g.scrollLeftArmed == 0;
    const bool atEdge = sweep_ > 0 ? input.cursorX >= kRightBorder : input.cursorX <= kLeftBorder;
    if (atEdge && refused) {
        sweep_ = -sweep_;
        return {MoveTo(input, 400, 300)};
    }
    return {MoveTo(input, sweep_ > 0 ? 780 : 20, 300)};
}

}  // namespace replay
