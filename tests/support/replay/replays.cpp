/*
 * Builds the replay scripts as plain data. Each function fills a fresh replay::Script, sets its
 * name and the fields that matter to that run, leaves the rest at their defaults and returns it by
 * value. Conditions on the game are stored as callables that take the GameScreen, so they read its
 * state when they are called and not when the script is built.
 */
#include "replays.h"

#include "game/game_screen.h"
#include "marksman.h"

namespace replays {

replay::Script TwoStages() {
    replay::Script s;
    s.name = "two-stages";
    s.missionsUntilStage = 2;
    return s;
}

replay::Script AllWeapons() {
    using replay::Hits;
    using replay::InOrder;
    using replay::Shots;
    replay::Script s;
    s.name = "all-weapons";
    s.blasterForMissions = true;
    s.missionsUntilStage = 4;
    s.pauseAt = 50.0;
    s.pauseFor = 5.0;
    auto blaster = [](GameScreen& g) { return g.WeaponUnlocked(kWaterBlaster) != 0; };
    // stage(n) makes a new predicate that holds n by value, so it stays valid after this function
    // has returned. It tests for at least n: stage(2) is true at stage 2 and also at stage 3.
    auto stage = [](int n) { return [n](GameScreen& g) { return g.stage >= n; }; };
    s.goals = {
        replay::SwapPuzzle(),
        InOrder("the kiss's three targets", type::kSequence3, 3, kWaterBlaster, blaster),
        Hits("the water bomb's five props", type::kBombProp, 5, kWaterBlaster, blaster),
        Hits("seven pop-ups", type::kPopUp, 7, kCamera),
        InOrder("the straw's four targets", type::kSequence4, 4, kWaterBlaster, stage(2)),
        Hits("six glasses", type::kGlass, 6, kWaterBlaster, stage(2)),
        // Only once the score has reached 10000 and the five props are down,
        // else the key is lost.
        Hits("the water bomb's key", type::kBombKey, 1, kWaterBlaster,
             [](GameScreen& g) {
                 // Adds 1 for each prop still in the entity list. An empty list also gives 0, so
                 // the count is tested together with the stage and the score.
                 int props = 0;
                 for (const Entity& e : g.entities) props += e.type == type::kBombProp;
                 return g.stage >= 3 && g.score >= 10000 && props == 0;
             }),
        Shots("kisses", kKiss, 3,
              [](GameScreen&, const Entity& e) {
                  return IsWalkerType(e.type) && replay::Moving(e) &&
                         (KindOfType(e.type) == Kind::A || KindOfType(e.type) == Kind::D);
              }),
        Shots("drinks through the straw", kStraw, 2,
              [](GameScreen&, const Entity& e) { return e.type == type::kDrink; }),
        Shots("water bombs", kWaterBomb, 3),
    };
    return s;
}

replay::Script EscapeMidway() {
    replay::Script s;
    s.name = "escape-midway";
    s.escapeAt = 60.0;
    return s;
}

replay::Script Qualifying() {
    replay::Script s;
    s.name = "qualifying";
    s.seed = 2024;
    s.missionsUntilStage = 1;
    s.typedName = "MARKSMAN";
    // Ten rows from the highest score to the lowest. A score of 1200, for example, belongs between
    // the seventh row (1500) and the eighth (1000).
    s.table = {{"ANNA", 9000},  {"BEN", 8000},   {"CARLA", 7000}, {"DIRK", 6000}, {"EVA", 5000},
               {"FRANZ", 4000}, {"GRETA", 1500}, {"HANS", 1000},  {"INGE", 500},  {"JAN", 100}};
    return s;
}

}  // namespace replays
