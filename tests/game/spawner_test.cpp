/*
 * Forces the spawner's random draws to chosen values and checks which templates come out, which
 * counts go up and how many numbers were drawn. The pattern is to clear the world, seed the
 * generator so that its first draws meet a predicate, run one spawning frame, then read the entity
 * table and the counters. The order of draws is part of what is tested: a roll of 100 first, then
 * a zone, chance or side where the roll needs one, then a variant. The fixture gives templates
 * recognisable x values, so an entity's position tells where it came from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "crowd_fixture.h"
#include "engine/base/random.h"

namespace gametest {
namespace {

// Each fixed template from 13 on spawns an obstacle whose x is its own
// number, so that a test sees which template the spawner chose.
class Spawner : public Crowd {
  protected:
    // A skip or a fatal failure in the base SetUp only returns from that function, so both are
    // checked here before G() is touched. The templates written afterwards replace whatever the
    // base set up in those places.
    void SetUp() override {
        Crowd::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int n = tmpl::kFirstWalkerPool; n < tmpl::kCount; ++n)
            G().fixedTemplates[n] = EntityTemplate(type::kObstacle, static_cast<float>(n), 0, 1, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // SpawnRandom in a frame in which it acts.
    void Act() {
        // Both lines are needed: SpawnRandom counts ticks of gate 4 and acts on every second one,
        // and a divider of 1 makes this tick the acting one. Without it every other call would
        // draw and spawn nothing.
        OnlyGate(4);
        G().spawnDivider = 1;
        G().SpawnRandom();
    }
    // The templates of the live entities, in slot order.
    std::vector<int> Spawned() {
        // The cast turns x back into the template number. Two cases differ: a shark fin shows its
        // rolled x, and a walker that walks in shows -400.
        std::vector<int> out;
        for (const Entity& e : G().entities)
            if (e.type != type::kFree) out.push_back(static_cast<int>(e.x));
        return out;
    }
    // Writes only the type, so every slot is taken while no live count goes up. That lets a test
    // tell a count raised by a failed spawn from one raised by filling.
    void FillTable() {
        for (Entity& e : G().entities) e.type = type::kObstacle;
    }
    // Sums the walkers over zones and kinds. Seagulls, clouds, the shark and the boat pair have
    // counters of their own and are not in it.
    int LiveTotal() {
        int n = 0;
        for (auto& zone : G().liveCounts)
            for (int c : zone) n += c;
        return n;
    }
};

constexpr Kind kZoned[] = {Kind::A, Kind::B, Kind::C, Kind::D, Kind::E, Kind::G, Kind::H, Kind::I};

// The roll table as the game's rules give it.
enum class Expect { kNothing, kWalker, kSeagull, kCloud18, kCloud20, kShark, kBoat };
struct Rolled {
    Expect what = Expect::kNothing;
    Kind kind = Kind::A;
};
// Rolls listed nowhere give the default, nothing. Eight walker kinds with four rolls each, eight
// seagull rolls, two cloud rolls, the shark and the boat make 44 rolls that can spawn, so 56 of
// the 100 spawn nothing.
Rolled ExpectedForRoll(int r) {
    const struct {
        Kind kind;
        std::vector<int> rolls;
    } walkers[] = {{Kind::A, {0, 22, 40, 58}},  {Kind::B, {2, 24, 42, 60}},
                   {Kind::C, {4, 26, 44, 62}},  {Kind::D, {6, 28, 46, 64}},
                   {Kind::E, {8, 30, 48, 66}},  {Kind::G, {12, 34, 52, 70}},
                   {Kind::H, {14, 36, 54, 72}}, {Kind::I, {16, 38, 56, 74}}};
    for (const auto& w : walkers)
        if (std::count(w.rolls.begin(), w.rolls.end(), r)) return {Expect::kWalker, w.kind};
    for (int s : {10, 32, 50, 68, 80, 85, 90, 95})
        if (r == s) return {Expect::kSeagull};
    if (r == 18) return {Expect::kCloud18};
    if (r == 20) return {Expect::kCloud20};
    if (r == 98) return {Expect::kShark};
    if (r == 99) return {Expect::kBoat};
    return {};
}

TEST_F(Spawner, EachRollSpawnsWhatItsRowSays) {
    for (int r = 0; r < 100; ++r) {
        SCOPED_TRACE(r);
        // Each roll needs an empty world, since counts left from earlier rolls would reach the
        // caps and turn later spawns away.
        ClearWorld();
        // Zone 0 for a walker, a seagull let through, a skier with the boat.
        SeedWhere([r] { return Rand() % 100 == r && Rand() % 3 == 0 && Rand() % 2 == 1; });
        Act();
        const Rolled want = ExpectedForRoll(r);
        const std::vector<int> spawned = Spawned();
        for (Kind k : kZoned)
            EXPECT_EQ(G().LiveCount(0, k), want.what == Expect::kWalker && want.kind == k ? 1 : 0);
        EXPECT_EQ(G().seagullCount, want.what == Expect::kSeagull ? 1 : 0);
        EXPECT_EQ(G().cloudCount, want.what == Expect::kCloud18 || want.what == Expect::kCloud20);
        EXPECT_EQ(G().sharkActive, want.what == Expect::kShark ? 1 : 0);
        EXPECT_EQ(G().pairActive, want.what == Expect::kBoat ? 1 : 0);
        // Clouds are told apart by template range because both pools raise the same cloudCount.
        // The default branch takes walkers, seagulls and the shark fin, whose counters above
        // already name the kind.
        switch (want.what) {
            case Expect::kNothing:
                EXPECT_TRUE(spawned.empty());
                break;
            case Expect::kCloud18:
                ASSERT_EQ(spawned.size(), 1u);
                EXPECT_TRUE(spawned[0] >= 187 && spawned[0] <= 192) << spawned[0];
                break;
            case Expect::kCloud20:
                ASSERT_EQ(spawned.size(), 1u);
                EXPECT_TRUE(spawned[0] >= 181 && spawned[0] <= 186) << spawned[0];
                break;
            case Expect::kBoat:
                EXPECT_EQ(spawned, (std::vector<int>{tmpl::kMotorboat, tmpl::kWaterSkier}));
                break;
            default:
                EXPECT_EQ(spawned.size(), 1u);
        }
    }
}

TEST_F(Spawner, PoolsKeepTheirIrregularOrders) {
    // Each row names three draws and the template they must give. Kind A in zone 1 shows why the
    // order matters: variants 0 and 5 give 19 and 24, but 6 and 11 give 13 and 18, so the pool
    // starts in its upper half.
    struct Case {
        int roll;  // a roll of the kind
        int zone, variant;
        int fixedTemplate;
    } cases[] = {
        {0, 0, 0, 31},   {0, 0, 11, 42},  {0, 1, 0, 19},   {0, 1, 5, 24},   {0, 1, 6, 13},
        {0, 1, 11, 18},  {0, 2, 6, 43},   {2, 1, 3, 49},   {4, 2, 3, 82},   {6, 2, 5, 102},
        {8, 0, 3, 117},  {8, 0, 7, 121},  {8, 1, 4, 103},  {8, 2, 7, 125},  {12, 1, 0, 164},
        {12, 1, 1, 163}, {14, 1, 0, 170}, {14, 1, 1, 169}, {16, 1, 6, 127}, {16, 2, 11, 162},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedTemplate);
        ClearWorld();
        // The modulus must be the spawner's own for that kind, or the seed would fix another
        // variant. Roll 16 has to be matched before the test for 12 and above: it has 12 variants,
        // while 12 and 14 have 2.
        const int variants = c.roll == 0 || c.roll == 16 ? 12
                             : c.roll == 8               ? 8
                             : c.roll >= 12              ? 2
                                                         : 6;
        SeedWhere([&] {
            return Rand() % 100 == c.roll && Rand() % 3 == c.zone && Rand() % variants == c.variant;
        });
        Act();
        EXPECT_EQ(Spawned(), std::vector<int>{c.fixedTemplate});
    }
    // Unzoned: the seagulls (after the 1-in-3) and the two cloud pools.
    const int gulls[6] = {176, 175, 178, 177, 180, 179};
    // Neighbours are swapped in this pool: variant 0 gives 176 and variant 1 gives 175. The middle
    // draw must be 0 modulo 3, or the seagull is held back before a variant is drawn.
    for (int v = 0; v < 6; ++v) {
        ClearWorld();
        SeedWhere([v] { return Rand() % 100 == 10 && Rand() % 3 == 0 && Rand() % 6 == v; });
        Act();
        EXPECT_EQ(Spawned(), std::vector<int>{gulls[v]});
    }
    // A cloud draws its variant straight after the roll. Only the ends of each pool are tried, so
    // roll 18 must give 187 and 192, and roll 20 must give 181 and 186.
    for (int pool : {18, 20}) {
        for (int v : {0, 5}) {
            ClearWorld();
            SeedWhere([&] { return Rand() % 100 == pool && Rand() % 6 == v; });
            Act();
            EXPECT_EQ(Spawned(), std::vector<int>{(pool == 18 ? 187 : 181) + v});
        }
    }
}

TEST_F(Spawner, KindEsFourthPictureIsNeverSpawned) {
    // Roll 8 stands for kind E. All zones are combined with all eight variants, so a forbidden
    // template could not hide behind an untested draw.
    for (int z = 0; z < kZoneCount; ++z) {
        for (int v = 0; v < 8; ++v) {
            ClearWorld();
            SeedWhere([&] { return Rand() % 100 == 8 && Rand() % 3 == z && Rand() % 8 == v; });
            Act();
            const std::vector<int> spawned = Spawned();
            ASSERT_EQ(spawned.size(), 1u);
            for (int fourth : {106, 110, 114, 118, 122, 126}) EXPECT_NE(spawned[0], fourth);
        }
    }
}

// How many numbers each way through the spawner draws, with room in the
// table and with none: a full table changes no count and no draw.
TEST_F(Spawner, CapsEndARollEarlyAndAFullTableLeavesCountsAndDrawsAsTheyWere) {
    struct Case {
        const char* name;
        int roll;
        int second;  // what the second draw, % 3 (% 2 for the boat), must give; -1: anything
        void (*before)(GameScreen&);
        int draws;
        bool spawns;
    } cases[] = {
        {"nothing", 1, -1, nullptr, 1, false},
        {"walker", 2, 1, nullptr, 3, true},
        {"walker at its zone's cap", 2, 1, [](GameScreen& g) { g.LiveCount(1, Kind::B) = 5; }, 2,
         false},
        {"seagull let through", 10, 0, nullptr, 3, true},
        {"seagull held back", 10, 1, nullptr, 2, false},
        {"twenty seagulls", 10, 0, [](GameScreen& g) { g.seagullCount = 20; }, 2, false},
        {"cloud", 18, -1, nullptr, 2, true},
        {"three clouds of either pool", 20, -1, [](GameScreen& g) { g.cloudCount = 3; }, 1, false},
        {"shark fin", 98, -1, nullptr, 2, true},
        {"a fin swims already", 98, -1, [](GameScreen& g) { g.sharkActive = 1; }, 1, false},
        {"boat alone", 99, 0, nullptr, 2, true},
        {"boat pair", 99, 1, nullptr, 2, true},
        {"a pair is out already", 99, 1, [](GameScreen& g) { g.pairActive = 1; }, 2, false},
    };
    // The draw counts show where each path stops. A walker at its cap has drawn roll and zone but
    // no variant, a fourth cloud stops after the roll, and a second boat pair still draws its side
    // before it is refused.
    for (const Case& c : cases) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (full ? ", full table" : ""));
            ClearWorld();
            if (c.before) c.before(G());
            if (full) FillTable();
            // The baseline is taken after the row's own setup, so a count preset to its cap is not
            // mistaken for a spawn.
            const int live = LiveTotal(), gulls = G().seagullCount, clouds = G().cloudCount;
            const int shark = G().sharkActive, pair = G().pairActive;
            const uint32_t seed = SeedWhere([&] {
                // The boat's second draw is a choice of two, the others are one in three. With
                // second at -1 the predicate stops after the roll and leaves later draws open.
                const int mod = c.roll == 99 ? 2 : 3;
                return Rand() % 100 == c.roll && (c.second < 0 || Rand() % mod == c.second);
            });
            Act();
            EXPECT_TRUE(DrewExactly(seed, c.draws));
            const bool spawned = c.spawns && !full;
            // One spawn raises exactly one counter by one. The boat raises pairActive once whether
            // or not a skier comes along, which is why the number of entities is worked out
            // separately.
            const int raised = LiveTotal() - live + G().seagullCount - gulls + G().cloudCount -
                               clouds + G().sharkActive - shark + G().pairActive - pair;
            EXPECT_EQ(raised, spawned ? 1 : 0);
            const size_t entities = !spawned ? 0 : c.roll == 99 && c.second == 1 ? 2 : 1;
            EXPECT_EQ(Spawned().size(), full ? G().entities.size() : entities);
        }
    }
}

// Ticks of gate 4 are counted; frames without one are not.
TEST_F(Spawner, ActsOnEverySecondTickOfGateFourOnly) {
    // The ticks fall on frames 0, 3, 5, 6 and 7, and the second and fourth of them, frames 3 and
    // 6, act. Frames without a tick must not move the divider.
    const bool ticks[] = {true, false, false, true, false, true, true, true};
    const bool acts[] = {false, false, false, true, false, false, true, false};
    for (size_t i = 0; i < std::size(ticks); ++i) {
        if (ticks[i])
            OnlyGate(4);
        else
            NoGate();
        const uint32_t seed = SeedWhere([] { return Rand() % 100 == 1; });  // spawns nothing
        G().SpawnRandom();
        EXPECT_TRUE(DrewExactly(seed, acts[i] ? 1 : 0)) << "frame " << i;
    }
}

TEST_F(Spawner, TheSharkFinsStartIsRolledIntoItsTemplateOnce) {
    const uint32_t seed = SeedWhere([] { return Rand() % 100 == 98; });
    // The fin's x is the second draw, after the roll, and lies between 813 and 1812. The generator
    // is then seeded again so that Act starts from the roll.
    const int x = DrawAfter(seed, 1) % 1000 + 813;
    SeedRand(seed);
    Act();
    EXPECT_FLOAT_EQ(G().fixedTemplates[tmpl::kSharkFin].x, static_cast<float>(x));
    EXPECT_EQ(Spawned(), std::vector<int>{x});
    // While it swims, a second roll of 98 neither spawns nor rolls its x.
    SeedWhere([] { return Rand() % 100 == 98; });
    Act();
    EXPECT_EQ(Spawned().size(), 1u);
    EXPECT_FLOAT_EQ(G().fixedTemplates[tmpl::kSharkFin].x, static_cast<float>(x));
}

TEST_F(Spawner, TheFirstCrowdIsTwentyFourWalkersOfZoneZero) {
    G().SpawnInitialCrowd();
    // Template numbers in slot order. A template may come more than once, as 58 does. Where
    // walksIn is true the entity stands at -400 instead of at its number.
    const std::vector<int> order = {61, 58, 58, 173, 172, 172, 173, 166, 167, 167, 167, 37,
                                    32, 79, 76, 80,  115, 119, 94,  98,  96,  146, 153, 148};
    const std::vector<bool> walksIn = {true, true,  false, true, true,  false, false, true,
                                       true, true,  false, true, true,  true,  false, false,
                                       true, false, true,  true, false, false, false, true};
    ASSERT_EQ(Spawned().size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const Entity& e = G().entities[i];
        // A walker that walks in is a copy of its template at x -400.
        EXPECT_FLOAT_EQ(e.x, walksIn[i] ? -400.0f : static_cast<float>(order[i])) << i;
    }
    // The scratch template still holds the x of the last walker that was sent in from the side.
    EXPECT_EQ(G().fixedTemplates[tmpl::kScratch].x, -400.0f);
    const struct {
        Kind kind;
        int count;
    } zone0[] = {{Kind::A, 2}, {Kind::B, 3}, {Kind::C, 3}, {Kind::D, 3},
                 {Kind::E, 2}, {Kind::G, 4}, {Kind::H, 4}, {Kind::I, 3}};
    // The counts add up to the 24 entities, all in zone 0, so every walker of the first crowd is
    // counted once.
    for (const auto& z : zone0) {
        EXPECT_EQ(G().LiveCount(0, z.kind), z.count);
        EXPECT_EQ(G().LiveCount(1, z.kind), 0);
        EXPECT_EQ(G().LiveCount(2, z.kind), 0);
    }
    EXPECT_EQ(G().seagullCount + G().cloudCount + G().sharkActive + G().pairActive, 0);
}

TEST_F(Spawner, AFullTableLosesNoCountAndSpawnsAgainOnceASlotIsFree) {
    FillTable();
    G().SpawnInitialCrowd();
    EXPECT_EQ(LiveTotal(), 0);
    // Two thousand unseeded spawning frames against a full table: a count raised without an entity
    // would never be given back and would use up a cap for good.
    for (int frame = 0; frame < 2000; ++frame) Act();
    EXPECT_EQ(LiveTotal() + G().seagullCount + G().cloudCount + G().sharkActive + G().pairActive,
              0);

    G().entities[300].type = type::kFree;
    // Roll 2 is kind B and the second draw picks zone 2. The variant stays open, so the template
    // is checked as a range.
    SeedWhere([] { return Rand() % 100 == 2 && Rand() % 3 == 2; });
    Act();
    EXPECT_EQ(G().LiveCount(2, Kind::B), 1);
    const float chosen = G().entities[300].x;  // kind B's zone-2 pool
    EXPECT_TRUE(chosen >= 55.0f && chosen <= 66.0f) << chosen;
}

TEST_F(Spawner, AVanishedWalkerGivesBackItsZonesSlot) {
    Entity walker;
    for (int zone = 0; zone < kZoneCount; ++zone) {
        ClearWorld();
        // Kind D is filled as well, so a release that lowers the wrong kind shows up. From 2 and 2
        // one release must leave 1 and 2, a total of 3.
        G().LiveCount(zone, Kind::C) = 2;
        G().LiveCount(zone, Kind::D) = 2;
        walker.group = zone;
        G().ReleaseSpawnSlot(Kind::C, walker);
        EXPECT_EQ(G().LiveCount(zone, Kind::C), 1);
        EXPECT_EQ(G().LiveCount(zone, Kind::D), 2);
        EXPECT_EQ(LiveTotal(), 3);
    }
    // One group below and one above the valid zones 0 to 2. Such a walker holds no slot, so its
    // release must leave the counts at zero.
    for (int group : {-1, 3}) {
        ClearWorld();
        walker.group = group;
        G().ReleaseSpawnSlot(Kind::C, walker);
        EXPECT_EQ(LiveTotal(), 0);
    }
}

}  // namespace
}  // namespace gametest
