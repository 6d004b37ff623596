#include "engine/sound/sound_bank.h"
#include "game/frame_set.h"
#include "game/game_screen.h"
#include "game/hit_reactions.h"

// The 27 walker types are one routine: what differs between the kinds and
// their lanes is the kind table below.

namespace {

// A reaction lasts this many ticks of its gate, then the walker vanishes.
struct Reaction {
    int gate;
    int ticks;
    bool animated;      // kind A's kiss runs the frames of kKissFrames
    int32_t puffState;  // the state its puff keeps; 0: the reaction's own
};

enum class KissAnswer {
    kNone,   // the kiss only takes the shot
    kHeart,  // hearts rise, the points grow with the alcohol
    kCough,  // a kiss and a cough, counted towards the kisses' bonus
};

struct WalkerKind {
    Kind kind;
    bool flies;  // kind F: flies on gate 0, ignoring the patrol bounds
    int cycleTicks;
    int cycleFrames;
    const char* cameraSound;
    const char* waterSound;  // water blaster and water bomb
    bool bombAnswered;       // false: the water bomb only takes the shot
    int photo;               // photo cell a camera hit shows
    KissAnswer kiss;
    int32_t reactionState;           // after the camera or water; after the kiss: 2
    int32_t reactionFrame;           // after the camera or water; after the kiss: 0
    int32_t photoStart[kLaneCount];  // the reaction's count after a camera hit
    Reaction reaction;               // after the camera or water
    Reaction kissed;                 // after the kiss, where it leads to a state of its own
    // The puff's corner: half the reaction frame less these, by lane; a
    // walker facing left puts it mirroredShift further left.
    float ox[kLaneCount];
    float oy[kLaneCount];
    float mirroredShift;
};

constexpr Reaction kUsual{1, 20, false, 0};
constexpr Reaction kNoKiss{0, 0, false, 0};

// In type order, A to I. Columns: kind, flies, walk ticks and frames a
// cycle, camera sound, water sound, answers the bomb, photo cell, kiss;
// reaction state and frame, photo start by lane, reaction, kiss reaction;
// puff offsets OX and OY by lane, mirrored shift.
// clang-format off
constexpr WalkerKind kWalkerKinds[kKindCount] = {
    {Kind::A, false, 64,  8, "dame01.wav",  "niessen01.wav", true,   0, KissAnswer::kHeart,
     3, 0, {0, 0, 0}, kUsual, {4, 15, true, 1},       {102, 102, 102}, {102, 102, 102},  0},
    {Kind::B, false, 80, 10, "hey03.wav",   "hey03.wav",     true,  17, KissAnswer::kNone,
     2, 0, {0, 0, 0}, kUsual, kNoKiss,                {102, 102, 102}, {120, 120, 120}, 30},
    {Kind::C, false, 64,  8, "hey04.wav",   "hey02.wav",     true,  13, KissAnswer::kNone,
     2, 0, {0, 0, 0}, kUsual, kNoKiss,                {102, 102, 102}, {120, 102, 102},  0},
    // Oma in lane 0 (type 40) starts her photo reaction one tick on.
    {Kind::D, false, 64,  8, "ohh01.wav",   "niessen02.wav", true,   6, KissAnswer::kHeart,
     2, 1, {1, 0, 0}, {4, 10, false, 1}, {4, 10, false, 1}, {102, 102, 102}, {102, 102, 102}, 0},
    {Kind::E, false, 80, 10, "no01.wav",    "hey01.wav",     true,  25, KissAnswer::kCough,
     2, 0, {0, 0, 0}, kUsual, kUsual,                 {102, 102, 102}, {120, 120, 120}, 30},
    {Kind::F, true,  64,  8, "moeve01.wav", "moeve03.wav",   false, 20, KissAnswer::kNone,
     1, 0, {0, 0, 0}, kUsual, kNoKiss,                {51, 51, 71},    {51, 51, 71},     0},
    {Kind::G, false, 60,  6, "treffer_diverse05.wav", "treffer_diverse05.wav",
     true,  21, KissAnswer::kNone,
     2, 0, {0, 0, 0}, kUsual, kNoKiss,                {102, 102, 102}, {120, 120, 120}, 30},
    {Kind::H, false, 80,  8, "moeve03.wav", "moeve01.wav",   true,  22, KissAnswer::kNone,
     2, 0, {0, 0, 0}, kUsual, kNoKiss,                {102, 102, 102}, {120, 120, 120}, 30},
    {Kind::I, false, 64,  8, "hund01.wav",  "hund03.wav",    true,  10, KissAnswer::kNone,
     2, 0, {0, 0, 0}, kUsual, kNoKiss,                {102, 102, 102}, {120, 102, 102},  0},
};
// clang-format on

constexpr bool InTypeOrder() {
    for (int k = 0; k < kKindCount; ++k)
        if (kWalkerKinds[k].kind != static_cast<Kind>(k)) return false;
    return true;
}
static_assert(InTypeOrder(), "the kind table is indexed by kind");

// Kind A's frames while hearts rise, two ticks each.
constexpr int32_t kKissFrames[8] = {1, 2, 3, 2, 1, 2, 3, 2};

constexpr float kSeagullRightEnd = 5400.0f;
constexpr float kSeagullLeftEnd = 150.0f;

bool Moving(const WalkerKind& k, int32_t state) {
    return k.flies ? state == 0 : state == 0 || state == 1;
}

// The kiss is doubled once for each level of alcohol reached.
int32_t KissMultiplier(int32_t alcohol) {
    return alcohol >= 384 ? 8 : alcohol >= 256 ? 4 : alcohol >= 128 ? 2 : 1;
}

class Walker {
  public:
    Walker(GameScreen& game, Entity& walker)
        : g(game),
          e(walker),
          k(kWalkerKinds[static_cast<int>(KindOfType(walker.type))]),
          lane(LaneOfType(walker.type)) {}

    void Update();

  private:
    void Walk();
    void Fly();
    // Answers whether the walker vanished.
    bool React();
    void Vanish(const Reaction& r);
    void AnswerCamera();
    void AnswerWater();
    void AnswerKiss();
    void Play(const char* name) { g.soundBank->PlaySound(name); }

    GameScreen& g;
    Entity& e;
    const WalkerKind& k;
    const int lane;
};

// Move, then the hit test (also for a walker that just vanished: its puff
// may take the shot), then the answer to the hit.
void Walker::Update() {
    const bool moving = Moving(k, e.state);
    bool vanished = false;
    if (!moving)
        vanished = React();
    else if (k.flies)
        Fly();
    else
        Walk();
    if (!g.HitTest(e) || !moving || vanished) return;
    switch (g.currentWeapon) {
        case kCamera:
            AnswerCamera();
            break;
        case kWaterBlaster:
            AnswerWater();
            break;
        case kWaterBomb:
            if (k.bombAnswered) AnswerWater();
            break;
        case kKiss:
            AnswerKiss();
            break;
        default:  // the straw only takes the shot
            break;
    }
}

// The random turn is drawn on every walking tick on which no bound was passed.
void Walker::Walk() {
    if (!g.Tick(1)) return;
    e.ticks += 1;
    if (e.ticks >= k.cycleTicks) e.ticks = 0;
    e.frame = e.ticks / (k.cycleTicks / k.cycleFrames);
    const float speed = g.WalkerSpeed(k.kind, lane);
    if (e.state == 0) {
        e.flip = 0;
        e.x += speed;
        if (e.x > e.maxX || g.RandomTurn(e)) e.state = 1;
    } else {
        e.flip = 1;
        e.x -= speed;
        if (e.x < e.minX || g.RandomTurn(e)) e.state = 0;
    }
}

void Walker::Fly() {
    if (!g.Tick(0)) return;
    e.reactionTicks += 1;
    if (e.reactionTicks >= k.cycleTicks) e.reactionTicks = 0;
    e.frame = e.reactionTicks / (k.cycleTicks / k.cycleFrames);
    const float speed = g.WalkerSpeed(k.kind, lane);
    if (e.flip == 0) {
        e.x += speed;
        if (e.x >= kSeagullRightEnd || g.RandomTurn(e)) e.flip = 1;
    } else {
        e.x -= speed;
        if (e.x <= kSeagullLeftEnd || g.RandomTurn(e)) e.flip = 0;
    }
}

bool Walker::React() {
    // Where the kiss and the other weapons lead to one state, they react alike.
    const Reaction& r = e.state == k.reactionState ? k.reaction : k.kissed;
    if (!g.Tick(r.gate)) return false;
    if (r.animated) e.frame = kKissFrames[e.reactionTicks / 2];
    e.reactionTicks += 1;
    if (e.reactionTicks < r.ticks) return false;
    Vanish(r);
    return true;
}

void Walker::Vanish(const Reaction& r) {
    // The zone (group) is given back before the puff takes the walker's place.
    if (k.flies)
        g.seagullCount -= 1;
    else
        g.ReleaseSpawnSlot(k.kind, e);
    g.KindVanished(k.kind) += 1;
    const float ox = k.ox[lane] + (e.flip == 1 ? k.mirroredShift : 0.0f);
    VanishInPuff(g, e, ox, k.oy[lane]);
    if (k.flies) e.scale = 1.0f;
    if (r.puffState != 0) e.state = r.puffState;
}

void Walker::AnswerCamera() {
    Play(k.cameraSound);
    e.state = k.reactionState;
    e.frame = k.reactionFrame;
    e.animIndex = 1;
    e.reactionTicks = k.photoStart[lane];
    g.AwardHit(e);
    // Only the latest photo shows.
    g.ClearPhoto();
    g.photoTaken[k.photo] = true;
    g.photoTime = 1.0f;
}

void Walker::AnswerWater() {
    Play(k.waterSound);
    e.state = k.reactionState;
    e.frame = k.reactionFrame;
    e.animIndex = 1;
    e.ticks = 0;
    e.reactionTicks = 0;  // the seagull's wing count ends; walkers have not used it
    g.AwardHit(e);
}

void Walker::AnswerKiss() {
    switch (k.kiss) {
        case KissAnswer::kNone:
            return;
        case KissAnswer::kHeart: {
            e.state = 2;
            e.frame = 0;
            e.animIndex = 1;
            e.reactionTicks = 0;
            e.points[kKiss] *= KissMultiplier(g.alcoholLevel);
            g.AwardHit(e);
            // The hearts rise above the reaction picture; they sound the kiss.
            int w = 0, h = 0;
            if (e.altAnim && !e.altAnim->frames.empty()) {
                const Rect& s = e.altAnim->frames[0].source;
                w = s.right - s.left;
                h = s.bottom - s.top;
            }
            EntityTemplate& heart = g.fixedTemplates[tmpl::kHeart];
            heart.x = e.x + static_cast<float>(w / 2) - 16.0f;
            heart.y = e.y + static_cast<float>(h / 2) - 140.0f;
            heart.depth = 15;
            g.SpawnEntity(heart);
            return;
        }
        case KissAnswer::kCough:
            Play("kuss01.wav");
            Play("husten01.wav");
            e.state = 2;
            e.frame = 0;
            e.animIndex = 1;
            e.ticks = 0;
            // The kiss costs points, but never takes the score below 0.
            if (g.score >= 10) g.AwardHit(e);
            g.kissCount += 1;
            return;
    }
}

}  // namespace

void GameScreen::UpdateWalker(Entity& e) {
    Walker(*this, e).Update();
}
