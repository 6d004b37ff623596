/*
 * Builds a small, controlled world for tests of entity handlers: a game is entered, its entities
 * and counters are reset, and the effect templates are replaced by ones on frame sets held in
 * sets_. A test then makes a template with Walker or Object, puts it in the world with Place, aims
 * with Shoot or ShootAt, picks the gates that tick and calls the handler. Shots and gates are
 * plain fields of the game screen, so they stay as set until the next helper or the game changes
 * them.
 */
#include "crowd_fixture.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/media/texture_cache.h"
#include "engine/sound/sound_bank.h"

namespace gametest {

namespace {

// A kind's first skin: its walking and reaction frames.
struct Skin {
    Kind kind;
    const char* picture;
    int count, width, height;
    const char* altPicture;
    int altCount, altX, altY;
    int points[kWeaponCount];  // its lane-0 template's
};
// Walker indexes this by the value of Kind, so the rows must stay in the enum's order. Where both
// pictures are the same, the offset leads to the reaction frames: Kind::B's start at (512, 512),
// two 256-pixel frames right and two down.
const Skin kSkins[kKindCount] = {
    {Kind::A, "chica1.png", 8, 128, 256, "chica1_s.png", 4, 0, 0, {30, 40, 0, 150, 50}},
    {Kind::B, "karl1.png", 10, 256, 256, "karl1.png", 1, 512, 512, {60, 70, 0, 0, 80}},
    {Kind::C, "pummel1.png", 8, 128, 142, "pummel1.png", 8, 0, 284, {40, 50, 0, 0, 60}},
    {Kind::D, "oma1.png", 8, 128, 135, "oma1.png", 2, 0, 270, {20, 25, 0, 50, 30}},
    {Kind::E, "macho1.png", 10, 256, 275, "macho1.png", 1, 512, 550, {25, 30, 0, -10, 40}},
    {Kind::F, "moewe.png", 8, 128, 145, "moewe.png", 1, 0, 290, {70, 80, 0, 0, 0}},
    {Kind::G, "ratte.png", 6, 64, 64, "ratte.png", 2, 128, 64, {80, 90, 0, 0, 100}},
    {Kind::H, "vogel_gruen.png", 8, 75, 38, "vogel_gruen.png", 1, 150, 76, {90, 100, 0, 0, 110}},
    {Kind::I, "hund11.png", 8, 256, 142, "hund11.png", 1, 0, 284, {50, 60, 0, 0, 70}},
};

constexpr int kFrontBand = 20;

}  // namespace

void Crowd::SetUp() {
    Game::SetUp();
    // A skip or fatal failure in the base set-up returns only from that function, so it has to be
    // checked here before the game is entered.
    if (IsSkipped() || HasFatalFailure()) return;
    EnterGame();
    ClearWorld();
    // The effects that hits leave behind, as the template table has them.
    EntityTemplate* fixed = G().fixedTemplates;
    auto effect = [&](int n, int type, float scale, FrameSet* set) {
        fixed[n] = EntityTemplate(type, 0, 0, scale, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, set, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    effect(tmpl::kHeart, type::kKissEffect, 1.0f, Set("herzanim.png", 32, 32, 64));
    effect(tmpl::kCameraFlash, type::kCameraFlash, 1.0f, Set("kamerablitz.png", 8, 128, 128));
    effect(tmpl::kBubbles, type::kBubbleEffect, 1.0f, Set("blubberblasen.png", 32, 32, 64));
    FrameSet* splash = Set("wasserspritzer.png", 10, 102, 102);
    effect(tmpl::kBlasterSplash, type::kBlasterSplash, 1.0f, splash);
    effect(tmpl::kBombSplash, type::kBombSplash, 1.0f, splash);
    for (int k = 0; k < 5; ++k) {
        // The puffs are rows of one picture, 95 pixels apart: k = 3 is cut from y = 285.
        puffSets_[k] = Set("verschwindibus.png", 5, 102, 95, 0, 95 * k);
        effect(tmpl::kPuff0 + k, type::kVanishEffect, 1.0f, puffSets_[k]);
    }
    effect(tmpl::kVanishPuff, type::kVanishEffect, 2.0f, puffSets_[1]);
}

void Crowd::ClearWorld() {
    GameScreen& g = G();
    for (Entity& e : g.entities) {
        e = Entity{};
        e.scale = 1.0f;
    }
    for (auto& zone : g.liveCounts) std::fill(std::begin(zone), std::end(zone), 0);
    g.seagullCount = g.cloudCount = 0;
    g.sharkActive = g.pairActive = 0;
    g.spawnDivider = 0;
    g.score = 0;
    std::fill(std::begin(g.kindVanished), std::end(g.kindVanished), 0);
    AllGates();
    NoShot();
}

// Each call cuts a new set, even for a picture used before. The sets are held by pointer, so those
// handed out stay valid when the vector grows.
FrameSet* Crowd::Set(const std::string& picture, int count, int width, int height, int x0, int y0) {
    sets_.push_back(
        std::make_unique<FrameSet>(G().textureCache->Get(picture), count, width, height, x0, y0));
    return sets_.back().get();
}

Sound* Crowd::FindSound(const std::string& name) {
    Sound* s = G().soundBank->FindSound(name);
    EXPECT_NE(s, nullptr) << name;
    return s;
}

EntityTemplate Crowd::Walker(Kind kind, int lane, float x, float y) {
    const Skin& s = kSkins[static_cast<int>(kind)];
    FrameSet* main = Set(s.picture, s.count, s.width, s.height);
    FrameSet* alt = Set(s.altPicture, s.altCount, s.width, s.height, s.altX, s.altY);
    return EntityTemplate(WalkerType(kind, lane), x, y, 1.0f, kFrontBand, 0, 0.0f, 5000.0f, 0, 0,
                          s.points[0], s.points[1], s.points[2], s.points[3], s.points[4], main,
                          alt, nullptr, nullptr, nullptr, nullptr, nullptr);
}

EntityTemplate Crowd::Object(int type, FrameSet* anim, FrameSet* altAnim, float x, float y) {
    Sound* hit = FindSound("hit01.wav");
    return EntityTemplate(type, x, y, 1.0f, kFrontBand, 0, 0.0f, 0.0f, 0, 0, 10, 20, 30, 40, 50,
                          anim, altAnim, hit, hit, hit, nullptr, hit);
}

// The slot is looked up before the spawn, since afterwards it no longer counts as free.
Entity& Crowd::Place(const EntityTemplate& t) {
    auto slot = std::find_if(G().entities.begin(), G().entities.end(),
                             [](const Entity& e) { return e.type == type::kFree; });
    EXPECT_TRUE(G().SpawnEntity(t));
    return *slot;
}

// Tries HitTest on square rings of growing radius around the frame's centre. A 128 by 256 frame at
// (300, 100) and scale 1 is searched from (364, 228) outwards, up to radius 256, which covers the
// whole rectangle.
void Crowd::Shoot(Entity& e, int weapon) {
    GameScreen& g = G();
    g.currentWeapon = weapon;
    const FrameSet* set = e.Selected();
    const ::Frame* f = set ? set->At(e.frame) : nullptr;
    ASSERT_NE(f, nullptr) << "nothing to aim at";
    const float w = static_cast<float>(f->source.right - f->source.left) * e.scale;
    const float h = static_cast<float>(f->source.bottom - f->source.top) * e.scale;
    // The front band is placed by the front layer, which stands at 0.
    const int left = static_cast<int>(e.x), top = static_cast<int>(e.y);
    // From the centre outwards, so that a moving target is still hit a tick on.
    const int cx = left + static_cast<int>(w / 2), cy = top + static_cast<int>(h / 2);
    const int reach = static_cast<int>(std::max(w, h));
    for (int r = 0; r <= reach; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                // Only the ring's edge is new; the points inside it were tried at smaller radii.
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                g.crosshairX = cx + dx;
                g.crosshairY = cy + dy;
                // Armed afresh for each point, so that no earlier probe affects the next.
                g.shotPending = 1;
                g.shotConsumed = 0;
                if (g.HitTest(e)) {
                    // The probe must not use up the shot: the handler called next has to find it
                    // still pending.
                    g.shotConsumed = 0;
                    return;
                }
            }
        }
    }
    g.shotPending = 0;
    FAIL() << "no pixel of the entity takes a shot";
}

void Crowd::ShootAt(int x, int y, int weapon) {
    G().currentWeapon = weapon;
    G().crosshairX = x;
    G().crosshairY = y;
    G().shotPending = 1;
    G().shotConsumed = 0;
}

void Crowd::NoShot() {
    G().shotPending = 0;
    G().shotConsumed = 0;
}

// A gate ticks at 0 and holds at 1.
void Crowd::OnlyGate(int g) {
    for (int i = 0; i < kGateCount; ++i) G().tickGate[i] = i == g ? 0 : 1;
}
void Crowd::NoGate() {
    std::fill(std::begin(G().tickGate), std::end(G().tickGate), 1);
}
void Crowd::AllGates() {
    std::fill(std::begin(G().tickGate), std::end(G().tickGate), 0);
}

int Crowd::DrawAfter(uint32_t seed, int n) {
    SeedRand(seed);
    for (int i = 0; i < n; ++i) Rand();
    return Rand();
}

// After n draws, a and b should be draws n and n + 1, counted from 0. Comparing two makes a chance
// match less likely than one would. The check itself draws and reseeds, so the generator does not
// stay where the test left it.
bool Crowd::DrewExactly(uint32_t seed, int n) {
    // The following draws identify the position in the sequence.
    const int a = Rand(), b = Rand();
    SeedRand(seed);
    for (int i = 0; i < n; ++i) Rand();
    return Rand() == a && Rand() == b;
}

}  // namespace gametest
