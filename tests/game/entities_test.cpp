/*
 * Checks how templates become entities in the fixed table of slots, how hits score, and how the
 * live list is ordered. The first tests use a bare GameScreen: they dirty slots with Stir, run a
 * reset, spawn or effect, and compare the outcome with the template through the Expect helpers.
 * The last two run a real game, where a frame has to follow the reset before the live list is
 * examined. Slots are identified by their position in the table, so its address and order matter
 * throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/frame_set.h"
#include "game/game_screen.h"
#include "game_fixture.h"

namespace gametest {
namespace {

// Distinct stand-ins for the borrowed pointers: nothing dereferences them.
FrameSet* const kAnim = reinterpret_cast<FrameSet*>(0x1000);
FrameSet* const kAltAnim = reinterpret_cast<FrameSet*>(0x2000);
Sound* const kSound = reinterpret_cast<Sound*>(0x3000);

// The five points differ from one another and the sounds alternate with null, so a copy that
// shifts or swaps array elements fails the comparison.
EntityTemplate Template(int type, float x, int depth, int points = 10) {
    return EntityTemplate(type, x, 50.0f, 0.75f, depth, 2, -100.0f, 900.0f, 1, 1, points,
                          points + 1, points + 2, points + 3, points + 4, kAnim, kAltAnim, kSound,
                          nullptr, kSound, nullptr, kSound);
}

// A slot as a handler leaves a reacting walker.
void Stir(Entity& e) {
    // Each run-time value here differs from what ExpectFreshRunTime wants, so a field that a reset
    // or spawn leaves alone is noticed. Type 33 only has to be something other than free.
    e.type = 33;
    e.state = 4;
    e.ticks = 9;
    e.vx = 1.5f;
    e.vy = -2.5f;
    e.reactionTicks = 7;
    e.animIndex = 1;
    e.frame = 6;
}

// The template's values, in an entity or another template.
template <typename Record>
void ExpectFromTemplate(const Record& e, const EntityTemplate& t) {
    // Exact comparison is right even for the floats, since the values are copied and not computed.
    // The frame counts as a template value, which is why ExpectFreshRunTime leaves it out.
    EXPECT_EQ(e.type, t.type);
    EXPECT_EQ(e.x, t.x);
    EXPECT_EQ(e.y, t.y);
    EXPECT_EQ(e.scale, t.scale);
    EXPECT_EQ(e.depth, t.depth);
    EXPECT_EQ(e.frame, t.frame);
    EXPECT_EQ(e.minX, t.minX);
    EXPECT_EQ(e.maxX, t.maxX);
    EXPECT_EQ(e.group, t.group);
    EXPECT_EQ(e.flip, t.flip);
    EXPECT_EQ(e.anim, t.anim);
    EXPECT_EQ(e.altAnim, t.altAnim);
    EXPECT_TRUE(std::equal(std::begin(e.points), std::end(e.points), std::begin(t.points)));
    EXPECT_TRUE(std::equal(std::begin(e.sounds), std::end(e.sounds), std::begin(t.sounds)));
}

// The fields that no template supplies: a slot used before must not pass them on to its next
// entity.
void ExpectFreshRunTime(const Entity& e) {
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.ticks, 0);
    EXPECT_EQ(e.vx, 0.0f);
    EXPECT_EQ(e.vy, 0.0f);
    EXPECT_EQ(e.reactionTicks, 0);
    EXPECT_EQ(e.animIndex, 0);
}

void ExpectCleared(const Entity& e) {
    EXPECT_EQ(e.type, 0);
    EXPECT_EQ(e.x, 0.0f);
    EXPECT_EQ(e.depth, 0);
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.anim, nullptr);
    EXPECT_EQ(e.altAnim, nullptr);
    EXPECT_EQ(e.points[4], 0);
    EXPECT_EQ(e.sounds[0], nullptr);
    // A cleared slot isn't all zeros: its scale goes back to 1.
    EXPECT_EQ(e.scale, 1.0f);
    ExpectFreshRunTime(e);
}

TEST(Entities, TheTableHas550FreeSlotsFromTheStart) {
    GameScreen game;
    ASSERT_EQ(game.entities.size(), 550u);
    const Entity* first = game.entities.data();
    for (const Entity& e : game.entities) EXPECT_EQ(e.type, 0);
    game.ResetEntities();
    EXPECT_EQ(game.entities.data(), first);  // the live list points into it
}

TEST(Entities, ResetCopiesTheSceneUpToItsEndMarker) {
    GameScreen game;
    // Dirties the whole table first, so that a slot found cleared below was cleared by the reset
    // and not merely never used.
    for (Entity& e : game.entities) Stir(e);
    // The entry behind the end marker must be ignored: slot 4 has to end up cleared, not at x 40.
    const EntityTemplate scene[] = {Template(1, 10.0f, 5), Template(0, 20.0f, 7),
                                    Template(10, 30.0f, 2), Template(type::kEndOfScene, 0, 0),
                                    Template(1, 40.0f, 3)};
    game.sceneTemplates.assign(std::begin(scene), std::end(scene));
    game.ResetEntities();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ExpectFromTemplate(game.entities[k], scene[k]);
        ExpectFreshRunTime(game.entities[k]);
    }
    // The type-0 entry leaves its slot free, holding its values, and the
    // next spawn takes it.
    EXPECT_EQ(game.entities[1].type, type::kFree);
    // Starts at 3, the marker's own index: the marker ends the copying and isn't itself stored.
    for (size_t k = 3; k < game.entities.size(); ++k) {
        SCOPED_TRACE(k);
        ExpectCleared(game.entities[k]);
    }
    ASSERT_TRUE(game.SpawnEntity(Template(40, 99.0f, 8)));
    EXPECT_EQ(game.entities[1].x, 99.0f);
}

TEST(Entities, ResetStopsAfter550EntriesWithoutAnEndMarker) {
    GameScreen game;
    // 50 entries more than the table holds and no marker, so only the table's size can stop the
    // copying. Entry 549 is the last that fits.
    game.sceneTemplates.assign(600, Template(1, 5.0f, 4));
    game.sceneTemplates[549].x = 549.0f;
    game.sceneTemplates[550].x = 550.0f;
    game.ResetEntities();
    EXPECT_EQ(game.entities.size(), 550u);
    EXPECT_EQ(game.entities[549].x, 549.0f);
}

TEST(Entities, ASpawnTakesTheFirstFreeSlotAndReportsAFullTable) {
    GameScreen game;
    for (Entity& e : game.entities) Stir(e);
    // Frees only the last slot, so the search has to pass the 549 taken ones. The slot still holds
    // the values from Stir, which the spawn must replace.
    game.entities[549].type = type::kFree;
    const EntityTemplate t = Template(31, 123.0f, 9);
    ASSERT_TRUE(game.SpawnEntity(t));
    ExpectFromTemplate(game.entities[549], t);
    ExpectFreshRunTime(game.entities[549]);

    // Full: nothing changes.
    EXPECT_FALSE(game.SpawnEntity(Template(40, 1.0f, 1)));
    for (size_t k = 0; k < 549; ++k) {
        EXPECT_EQ(game.entities[k].type, 33);
        EXPECT_EQ(game.entities[k].state, 4);
    }
    // The refused spawn hasn't overwritten the last slot either; it still holds the earlier
    // template.
    ExpectFromTemplate(game.entities[549], t);
}

TEST(Entities, TheScratchTemplateTakesEveryField) {
    GameScreen game;
    // Negative points are valid, as a hit may cost score, and must come through the copy
    // unchanged.
    const EntityTemplate t = Template(26, 77.0f, 12, -30);
    game.SetScratchTemplate(t);
    ExpectFromTemplate(game.fixedTemplates[tmpl::kScratch], t);
}

// The constructor takes the points before the two animations.
TEST(Entities, TheTemplateConstructorFillsTheFieldsInItsOwnOrder) {
    // Neighbouring arguments of the same type differ, so two that were swapped would show up in
    // the checks below.
    const EntityTemplate t(7, 1.5f, 2.5f, 0.5f, 3, 4, 5.5f, 6.5f, 2, 1, 10, 20, 30, 40, 50, kAnim,
                           kAltAnim, nullptr, kSound, nullptr, nullptr, kSound);
    EXPECT_EQ(t.type, 7);
    EXPECT_EQ(t.x, 1.5f);
    EXPECT_EQ(t.y, 2.5f);
    EXPECT_EQ(t.scale, 0.5f);
    EXPECT_EQ(t.depth, 3);
    EXPECT_EQ(t.frame, 4);
    EXPECT_EQ(t.minX, 5.5f);
    EXPECT_EQ(t.maxX, 6.5f);
    EXPECT_EQ(t.group, 2);
    EXPECT_EQ(t.flip, 1);
    EXPECT_EQ(t.points[0], 10);
    EXPECT_EQ(t.points[4], 50);
    EXPECT_EQ(t.anim, kAnim);
    EXPECT_EQ(t.altAnim, kAltAnim);
    EXPECT_EQ(t.sounds[0], nullptr);
    EXPECT_EQ(t.sounds[1], kSound);
    EXPECT_EQ(t.sounds[4], kSound);
}

TEST(Entities, AnEffectTakesTheTargetsPlaceDepthStateAndPoints) {
    GameScreen game;
    Entity target;
    // Gives the target non-zero run-time values, so that kept and reset fields can be told apart:
    // state 4 must survive, while animIndex goes from 1 to 0.
    Stir(target);
    target.x = 640.0f;
    target.y = 210.0f;
    target.depth = 17;
    // The target's points are all 40 and the effect's are 1 to 5, so the score at the end tells
    // whose points are in the entity.
    std::fill(std::begin(target.points), std::end(target.points), 40);
    // Its x, y and depth (1, 2 and 3) must have no influence: the effect replaces the target in
    // its slot and stays where the target was.
    const EntityTemplate effect(6, 1.0f, 2.0f, 0.8f, 3, 0, 11.0f, 12.0f, 4, 0, 1, 2, 3, 4, 5, kAnim,
                                nullptr, kSound, kSound, nullptr, nullptr, nullptr);
    game.ApplyEffectTemplate(effect, target);
    EXPECT_EQ(target.type, 6);
    EXPECT_EQ(target.scale, 0.8f);
    EXPECT_EQ(target.frame, 0);
    EXPECT_EQ(target.minX, 11.0f);
    EXPECT_EQ(target.maxX, 12.0f);
    EXPECT_EQ(target.group, 4);
    EXPECT_EQ(target.flip, 0);
    EXPECT_EQ(target.anim, kAnim);
    EXPECT_EQ(target.altAnim, nullptr);
    EXPECT_EQ(target.sounds[1], kSound);
    EXPECT_EQ(target.sounds[2], nullptr);
    EXPECT_EQ(target.animIndex, 0);
    // Kept.
    EXPECT_EQ(target.x, 640.0f);
    EXPECT_EQ(target.y, 210.0f);
    EXPECT_EQ(target.depth, 17);
    EXPECT_EQ(target.state, 4);
    EXPECT_EQ(target.ticks, 9);
    EXPECT_EQ(target.vx, 1.5f);
    EXPECT_EQ(target.vy, -2.5f);
    EXPECT_EQ(target.reactionTicks, 7);
    // Reads the kept points through scoring: the score starts at 0 and becomes 40, where the
    // effect's own points would have added 5 at most.
    game.currentWeapon = kWaterBlaster;
    game.AwardHit(target);
    EXPECT_EQ(game.score, 40);
}

TEST(Entities, HitsAndBonusesScoreTheWeaponsPointsUnderThePopup) {
    GameScreen game;
    game.crosshairX = 300;
    game.crosshairY = 200;
    game.score = 100;
    Entity e;
    e.points[kCamera] = 5;
    e.points[kStraw] = 25;
    game.currentWeapon = kStraw;
    // The popup stands 150 above the crosshair, 200 - 150 = 50, and the points come from the
    // current weapon's entry: 100 + 25 = 125.
    game.AwardHit(e);
    EXPECT_EQ(game.popupX, 300.0f);
    EXPECT_EQ(game.popupY, 50.0f);
    EXPECT_EQ(game.popupValue, 25);
    EXPECT_EQ(game.score, 125);
    EXPECT_EQ(game.messageTimer, 5);
    EXPECT_TRUE(game.popupVisible);

    game.messageTimer = 25;  // a message showing: the popup cuts it short
    game.popupVisible = false;
    game.crosshairY = 100;  // the popup may stand above the screen
    // A penalty uses the same path: 125 - 60 = 65. The popup's y isn't held on the screen: 100 -
    // 150 = -50.
    e.points[kStraw] = -60;
    game.AwardHit(e);
    EXPECT_EQ(game.popupY, -50.0f);
    EXPECT_EQ(game.score, 65);
    EXPECT_EQ(game.messageTimer, 5);
    EXPECT_TRUE(game.popupVisible);

    EntityTemplate& bonus = game.fixedTemplates[tmpl::kBonus];
    bonus.points[kStraw] = 500;
    game.crosshairY = 200;
    // A bonus stands only 80 above the crosshair, 200 - 80 = 120, and again takes the current
    // weapon's entry: 65 + 500 = 565.
    game.AwardBonus(bonus);
    EXPECT_EQ(game.popupX, 300.0f);
    EXPECT_EQ(game.popupY, 120.0f);
    EXPECT_EQ(game.popupValue, 500);
    EXPECT_EQ(game.score, 565);
}

// The live list's order: a stable sort under the depth comparison keeps
// equal depths in slot order (drawn low slot first, shot high slot first).
TEST(Entities, EqualDepthsKeepTheirSlotOrder) {
    GameScreen game;
    const struct {
        int slot, depth;
    } live[] = {{3, 20}, {12, 7}, {13, -2}, {40, 7}, {41, 0}, {99, 16}, {300, 7}};
    std::vector<Entity*> list;
    // Fills the list in slot order, which is what the stable sort then preserves among the three
    // entities of depth 7 in slots 12, 40 and 300.
    for (const auto& l : live) {
        game.entities[l.slot].type = type::kObstacle;
        game.entities[l.slot].depth = l.depth;
        list.push_back(&game.entities[l.slot]);
    }
    std::stable_sort(list.begin(), list.end(), CompareEntityDepth);
    std::vector<int> slots;
    // Subtracting the table's start turns a pointer into its slot number.
    for (Entity* e : list) slots.push_back(static_cast<int>(e - game.entities.data()));
    EXPECT_EQ(slots, (std::vector<int>{13, 41, 12, 40, 300, 99, 3}));
    // Equal depths must compare false both ways. A comparison that said true for both would break
    // the strict ordering that std::stable_sort requires.
    EXPECT_FALSE(CompareEntityDepth(&game.entities[12], &game.entities[40]));
    EXPECT_FALSE(CompareEntityDepth(&game.entities[40], &game.entities[12]));
}

// The live list of a running game: every live slot once, lowest depth
// first, equal depths in slot order.
::testing::AssertionResult InDepthOrder(GameScreen& game) {
    size_t live = 0;
    for (const Entity& e : game.entities) live += e.type != type::kFree;
    // The counts are compared first. Together with the strict order checked below, which rules out
    // a slot listed twice, this catches both missing and repeated entities.
    if (game.liveEntities.size() != live)
        return ::testing::AssertionFailure()
               << game.liveEntities.size() << " entities in the list, " << live << " live";
    for (size_t i = 1; i < game.liveEntities.size(); ++i) {
        const Entity* a = game.liveEntities[i - 1];
        const Entity* b = game.liveEntities[i];
        // Both pointers lead into the same table, so comparing addresses compares slot numbers.
        // Equality fails too, which is how a repeated slot is found.
        if (a->depth > b->depth || (a->depth == b->depth && a >= b))
            return ::testing::AssertionFailure()
                   << "slot " << a - game.entities.data() << " (depth " << a->depth
                   << ") before slot " << b - game.entities.data() << " (depth " << b->depth << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Game, TheScenesEntitiesLiveInDepthOrder) {
    EnterGame();
    GameScreen& game = Screen();
    ASSERT_EQ(Frame(), kStay);  // the crowd walks, the slots change
    game.ResetEntities();
    // Without this a scene holding just its end marker would pass the first loop without checking
    // anything.
    ASSERT_GT(game.sceneTemplates.size(), 1u);
    const size_t scene = game.sceneTemplates.size() - 1;  // before the end marker
    for (size_t k = 0; k < scene; ++k) {
        SCOPED_TRACE(testing::Message() << "scene entry " << k);
        ExpectFromTemplate(game.entities[k], game.sceneTemplates[k]);
        ExpectFreshRunTime(game.entities[k]);
    }
    for (size_t k = scene; k < game.entities.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "slot " << k);
        ExpectCleared(game.entities[k]);
    }
    // The reset alone doesn't put the list in question; it is examined after a further frame has
    // run on the new slots.
    ASSERT_EQ(Frame(), kStay);
    EXPECT_GT(game.liveEntities.size(), 200u);
    EXPECT_TRUE(InDepthOrder(game));
}

TEST_F(Game, ASmallScenesEntitiesLiveInDepthOrder) {
    EnterGame();
    GameScreen& game = Screen();
    // Depth 5 occurs in slots 0, 2 and 5, so the result depends on the rule for equal depths as
    // well as on sorting.
    const int depths[] = {5, 20, 5, 0, 16, 5, 3, 2};
    game.sceneTemplates.clear();
    for (int d : depths) {
        // No pictures: the frame draws nothing of them.
        EntityTemplate t = Template(type::kObstacle, 10.0f * d, d);
        t.anim = t.altAnim = nullptr;
        std::fill(std::begin(t.sounds), std::end(t.sounds), nullptr);
        game.sceneTemplates.push_back(t);
    }
    // Leaves a gap inside the scene: slot 6 with depth 3 must be missing from the list, not sorted
    // between slots 7 and 0.
    game.sceneTemplates[6].type = type::kFree;
    game.sceneTemplates.push_back(Template(type::kEndOfScene, 0.0f, 0));
    game.ResetEntities();
    ASSERT_EQ(Frame(), kStay);
    EXPECT_TRUE(InDepthOrder(game));
    std::vector<int> sceneSlots;
    for (Entity* e : game.liveEntities) {
        const int slot = static_cast<int>(e - game.entities.data());
        // Looks at the scene's own slots only. A SpawnEntity call during the frame would take the
        // free slot 6 first and so would still be seen here.
        if (slot < 8) sceneSlots.push_back(slot);
    }
    EXPECT_EQ(sceneSlots, (std::vector<int>{3, 7, 0, 2, 5, 4, 1}));
}

}  // namespace
}  // namespace gametest
