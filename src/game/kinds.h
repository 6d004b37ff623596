#pragma once
// The nine walker kinds and the several orders in which the game's arrays
// list them. Each array of the game screen keeps its own order; code reaches
// an entry through the accessor of that order, never by another order's
// position.

enum class Kind {
    A,  // chica
    B,  // karl
    C,  // pummel
    D,  // oma
    E,  // macho
    F,  // moewe, the seagulls (no spawn zones)
    G,  // ratte
    H,  // vogel_gruen
    I,  // hund
};

constexpr int kKindCount = 9;
constexpr int kLaneCount = 3;
constexpr int kZoneCount = 3;

// Type order: entity type = 31 + 3 x kind + lane.
constexpr int kFirstWalkerType = 31;
constexpr int kLastWalkerType = 57;
constexpr bool IsWalkerType(int type) {
    return type >= kFirstWalkerType && type <= kLastWalkerType;
}
constexpr Kind KindOfType(int type) {
    return static_cast<Kind>((type - kFirstWalkerType) / 3);
}
constexpr int LaneOfType(int type) {
    return (type - kFirstWalkerType) % 3;
}
constexpr int WalkerType(Kind kind, int lane) {
    return kFirstWalkerType + 3 * static_cast<int>(kind) + lane;
}

// Mission order (missionCounts, missionActive, missionIcons, the HUD and the
// vanishing rules): A, I, B, E, F, D, C, G, H.
constexpr Kind kMissionOrder[kKindCount] = {Kind::A, Kind::I, Kind::B, Kind::E, Kind::F,
                                            Kind::D, Kind::C, Kind::G, Kind::H};
// Speed order (walkerSpeed, kind by kind, three lanes each): A, C, B, E, D, I, F, H, G.
constexpr Kind kSpeedOrder[kKindCount] = {Kind::A, Kind::C, Kind::B, Kind::E, Kind::D,
                                          Kind::I, Kind::F, Kind::H, Kind::G};
// Vanished order (kindVanished): A, F, E, C, I, H, D, B, G.
constexpr Kind kVanishedOrder[kKindCount] = {Kind::A, Kind::F, Kind::E, Kind::C, Kind::I,
                                             Kind::H, Kind::D, Kind::B, Kind::G};
// Live-count order (liveCounts, per zone): A, B, D, E, G, I, H, C; the
// seagulls have no zones and no entry.
constexpr int kZonedKindCount = 8;
constexpr Kind kLiveCountOrder[kZonedKindCount] = {Kind::A, Kind::B, Kind::D, Kind::E,
                                                   Kind::G, Kind::I, Kind::H, Kind::C};
// Trio order (trioSeen): C, E, B.
constexpr int kTrioCount = 3;
constexpr Kind kTrioOrder[kTrioCount] = {Kind::C, Kind::E, Kind::B};

// Position of a kind in one of the orders above; -1 when it has none there.
template <int N>
constexpr int PositionIn(const Kind (&order)[N], Kind kind) {
    for (int i = 0; i < N; ++i)
        if (order[i] == kind) return i;
    return -1;
}
constexpr int MissionIndex(Kind kind) {
    return PositionIn(kMissionOrder, kind);
}
constexpr int SpeedIndex(Kind kind) {
    return PositionIn(kSpeedOrder, kind);
}
constexpr int VanishedIndex(Kind kind) {
    return PositionIn(kVanishedOrder, kind);
}
constexpr int LiveCountIndex(Kind kind) {
    return PositionIn(kLiveCountOrder, kind);
}
constexpr int TrioIndex(Kind kind) {
    return PositionIn(kTrioOrder, kind);
}
