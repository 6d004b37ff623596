#include <array>
#include <initializer_list>

#include "engine/base/random.h"
#include "game/game_screen.h"

// The spawner's dice are drawn from Rand() in a fixed order, and a roll that
// ends early draws no more, so that a seed and the player's input make the
// same game. A count or flag is raised only once its spawn succeeded.

namespace {

enum class What { kNothing, kWalker, kSeagull, kCloud, kSharkFin, kBoatPair };

struct Spawn {
    What what = What::kNothing;
    Kind kind = Kind::A;  // walkers
    int cloudPool = 0;
};

// What a roll of Rand() % 100 spawns; 56 of the 100 spawn nothing.
constexpr std::array<Spawn, 100> RollTable() {
    std::array<Spawn, 100> table{};
    auto row = [&table](Spawn s, std::initializer_list<int> rolls) {
        for (int r : rolls) table[r] = s;
    };
    row({What::kWalker, Kind::A}, {0, 22, 40, 58});
    row({What::kWalker, Kind::B}, {2, 24, 42, 60});
    row({What::kWalker, Kind::C}, {4, 26, 44, 62});
    row({What::kWalker, Kind::D}, {6, 28, 46, 64});
    row({What::kWalker, Kind::E}, {8, 30, 48, 66});
    row({What::kSeagull}, {10, 32, 50, 68, 80, 85, 90, 95});
    row({What::kWalker, Kind::G}, {12, 34, 52, 70});
    row({What::kWalker, Kind::H}, {14, 36, 54, 72});
    row({What::kWalker, Kind::I}, {16, 38, 56, 74});
    row({What::kCloud, Kind::A, 0}, {18});
    row({What::kCloud, Kind::A, 1}, {20});
    row({What::kSharkFin}, {98});
    row({What::kBoatPair}, {99});
    return table;
}
constexpr std::array<Spawn, 100> kRolls = RollTable();

// A zoned kind's fixed templates by zone, chosen by the variant roll
// Rand() % variants. Each zone's pool holds the kind's pictures in two of
// its lanes; kind E's name its third picture twice and its fourth never.
struct WalkerPools {
    Kind kind;
    int variants;
    int zones[kZoneCount][12];
};
constexpr WalkerPools kWalkerPools[] = {
    {Kind::A,
     12,
     {{31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42},
      {19, 20, 21, 22, 23, 24, 13, 14, 15, 16, 17, 18},
      {25, 26, 27, 28, 29, 30, 43, 44, 45, 46, 47, 48}}},
    {Kind::B, 6, {{58, 59, 60, 61, 62, 63}, {52, 53, 54, 49, 50, 51}, {55, 56, 57, 64, 65, 66}}},
    {Kind::C, 6, {{76, 77, 78, 79, 80, 81}, {70, 71, 72, 67, 68, 69}, {73, 74, 75, 82, 83, 84}}},
    {Kind::D, 6, {{94, 95, 96, 97, 98, 99}, {88, 89, 90, 85, 86, 87}, {91, 92, 93, 100, 101, 102}}},
    {Kind::E,
     8,
     {{115, 116, 117, 117, 119, 120, 121, 121},
      {107, 108, 109, 109, 103, 104, 105, 105},
      {111, 112, 113, 113, 123, 124, 125, 125}}},
    {Kind::G, 2, {{166, 167}, {164, 163}, {165, 168}}},
    {Kind::H, 2, {{172, 173}, {170, 169}, {171, 174}}},
    {Kind::I,
     12,
     {{145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156},
      {133, 134, 135, 136, 137, 138, 127, 128, 129, 130, 131, 132},
      {139, 140, 141, 142, 143, 144, 157, 158, 159, 160, 161, 162}}},
};

const WalkerPools& PoolsOf(Kind kind) {
    for (const WalkerPools& p : kWalkerPools)
        if (p.kind == kind) return p;
    return kWalkerPools[0];  // every zoned kind has its row
}

// Rand() % 6 chooses from these.
constexpr int kSeagullPool[6] = {176, 175, 178, 177, 180, 179};
constexpr int kCloudPools[2][6] = {{187, 188, 189, 190, 191, 192}, {181, 182, 183, 184, 185, 186}};

// The first crowd, all in zone 0; some start left of the world and walk in.
struct CrowdRow {
    Kind kind;
    int fixedTemplate;
    bool walksIn;  // starts at x -400
};
constexpr CrowdRow kInitialCrowd[] = {
    {Kind::B, 61, true},    // 1
    {Kind::B, 58, true},    // 2
    {Kind::B, 58, false},   // 3
    {Kind::H, 173, true},   // 4
    {Kind::H, 172, true},   // 5
    {Kind::H, 172, false},  // 6
    {Kind::H, 173, false},  // 7
    {Kind::G, 166, true},   // 8
    {Kind::G, 167, true},   // 9
    {Kind::G, 167, true},   // 10
    {Kind::G, 167, false},  // 11
    {Kind::A, 37, true},    // 12
    {Kind::A, 32, true},    // 13
    {Kind::C, 79, true},    // 14
    {Kind::C, 76, false},   // 15
    {Kind::C, 80, false},   // 16
    {Kind::E, 115, true},   // 17
    {Kind::E, 119, false},  // 18
    {Kind::D, 94, true},    // 19
    {Kind::D, 98, true},    // 20
    {Kind::D, 96, false},   // 21
    {Kind::I, 146, false},  // 22
    {Kind::I, 153, false},  // 23
    {Kind::I, 148, true},   // 24
};

constexpr int kSpawnerGate = 4;
constexpr float kWalkInX = -400.0f;

}  // namespace

void GameScreen::SpawnInitialCrowd() {
    for (const CrowdRow& row : kInitialCrowd) {
        const EntityTemplate& t = fixedTemplates[row.fixedTemplate];
        bool spawned;
        if (row.walksIn) {
            SetScratchTemplate(t);
            fixedTemplates[tmpl::kScratch].x = kWalkInX;
            spawned = SpawnEntity(fixedTemplates[tmpl::kScratch]);
        } else {
            spawned = SpawnEntity(t);
        }
        if (spawned) LiveCount(0, row.kind) += 1;
    }
}

// Acts on every second tick of the slowest gate.
void GameScreen::SpawnRandom() {
    if (!Tick(kSpawnerGate)) return;
    spawnDivider += 1;
    if (spawnDivider != 2) return;
    spawnDivider = 0;

    const Spawn& s = kRolls[Rand() % 100];
    switch (s.what) {
        case What::kNothing:
            return;
        case What::kWalker: {
            const int z = Rand() % kZoneCount;
            if (LiveCount(z, s.kind) >= zoneCaps[z]) return;
            const WalkerPools& pools = PoolsOf(s.kind);
            const int v = Rand() % pools.variants;
            if (SpawnEntity(fixedTemplates[pools.zones[z][v]])) LiveCount(z, s.kind) += 1;
            return;
        }
        case What::kSeagull: {
            if (Rand() % 3 != 0) return;
            if (seagullCount >= seagullCap) return;
            const int v = Rand() % 6;
            if (SpawnEntity(fixedTemplates[kSeagullPool[v]])) seagullCount += 1;
            return;
        }
        case What::kCloud: {
            // Both pools share the one count and cap.
            if (cloudCount >= cloudCap) return;
            const int v = Rand() % 6;
            if (SpawnEntity(fixedTemplates[kCloudPools[s.cloudPool][v]])) cloudCount += 1;
            return;
        }
        case What::kSharkFin: {
            if (sharkActive != 0) return;
            // The start x stays in the template.
            EntityTemplate& fin = fixedTemplates[tmpl::kSharkFin];
            fin.x = static_cast<float>(Rand() % 1000) + 813.0f;
            if (SpawnEntity(fin)) sharkActive = 1;
            return;
        }
        case What::kBoatPair: {
            const bool withSkier = Rand() % 2 == 1;  // drawn whatever follows
            if (pairActive != 0) return;
            // A new pair starts afresh: the last skier, left behind by its
            // sunk boat, must not follow the new one, and the last boat's end
            // must not take the new skier.
            for (Entity& e : entities)
                if (e.type == type::kWaterSkier && e.state == 0) e.type = type::kFree;
            const EntityTemplate& boat = fixedTemplates[tmpl::kMotorboat];
            if (!SpawnEntity(boat)) return;
            pairActive = 1;
            boatGone = 0;
            boatFrame = 0;
            boatX = boat.x;
            boatY = boat.y;
            boatFlip = boat.flip;
            if (withSkier) SpawnEntity(fixedTemplates[tmpl::kWaterSkier]);
            return;
        }
    }
}

void GameScreen::ReleaseSpawnSlot(Kind kind, const Entity& walker) {
    if (walker.group < 0 || walker.group >= kZoneCount || LiveCountIndex(kind) < 0) return;
    LiveCount(walker.group, kind) -= 1;
}

bool GameScreen::RandomTurn(const Entity&) {
    return Rand() % 350 == 0;
}
