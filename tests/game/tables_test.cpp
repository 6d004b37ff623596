// The game's content tables as a game builds them: the frame sets against the
// loaded pictures, the templates against the sets and the sound bank, and the
// scene's objects against the layers that stand in front of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/texture.h"
#include "engine/sound/sound_bank.h"
#include "game/frame_set.h"
#include "game/layer.h"
#include "game/picture_table.h"
#include "game_fixture.h"

namespace gametest {
namespace {

constexpr int kSceneEntries = 230;  // and the end marker

// Every template the tables build: the fixed ones from 0, then the scene list.
std::vector<const EntityTemplate*> AllTemplates(GameScreen& g) {
    std::vector<const EntityTemplate*> all;
    for (const EntityTemplate& t : g.fixedTemplates) all.push_back(&t);
    for (const EntityTemplate& t : g.sceneTemplates) all.push_back(&t);
    return all;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool IsSet(GameScreen& g, const FrameSet* s) {
    return std::any_of(g.frameSets.begin(), g.frameSets.end(),
                       [s](const auto& p) { return p.get() == s; });
}

TEST_F(Game, TheTablesHoldTheScratchAndBonusRecordsAndTheSceneWithItsEndMarker) {
    EnterGame();
    GameScreen& g = Screen();
    // The first crowd walks in through the scratch template; the table
    // itself leaves it empty.
    g.DefineEntityTemplates();
    ASSERT_EQ(g.sceneTemplates.size(), static_cast<size_t>(kSceneEntries + 1));
    EXPECT_EQ(g.sceneTemplates.back().type, type::kEndOfScene);
    for (int k = 0; k < kSceneEntries; ++k) EXPECT_NE(g.sceneTemplates[k].type, type::kEndOfScene);

    for (int n : {tmpl::kScratch, tmpl::kBonus}) {
        SCOPED_TRACE(n);
        const EntityTemplate& t = g.fixedTemplates[n];
        EXPECT_EQ(t.type, type::kFree);
        EXPECT_EQ(t.scale, 1.0f);
        EXPECT_EQ(t.x + t.y + t.minX + t.maxX, 0.0f);
        EXPECT_EQ(t.depth | t.frame | t.group | t.flip, 0);
        EXPECT_TRUE(t.anim == nullptr && t.altAnim == nullptr);
        for (int w = 0; w < kWeaponCount; ++w) {
            EXPECT_EQ(t.points[w], 0);
            EXPECT_EQ(t.sounds[w], nullptr);
        }
    }
    // Every other fixed template makes something.
    for (int n = tmpl::kHeart; n < tmpl::kCount; ++n) EXPECT_GT(g.fixedTemplates[n].type, 0) << n;

    // Entry 223 holds values but makes nothing: its slot is free from the
    // start, so the first walker of the crowd (fixed template 61) takes it.
    EXPECT_EQ(g.sceneTemplates[223].type, type::kFree);
    EXPECT_NE(g.sceneTemplates[223].anim, nullptr);
    EXPECT_EQ(g.entities[223].type, g.fixedTemplates[61].type);
    EXPECT_NE(g.entities[222].type, type::kFree);
}

// A sound the tables name but the bank lacks would silently become "no
// sound", and a prop would then ignore that weapon: every name must be found.
TEST_F(Game, EverySoundTheTemplatesNameIsInTheBank) {
    EnterGame();
    std::ifstream in(std::string(SONNENDECK_SOURCE_DIR) + "/src/game/entity_templates.cpp");
    ASSERT_TRUE(in) << "the template table's source";
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::regex name("\"([A-Za-z0-9_]+\\.wav)\"");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), name);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    EXPECT_GT(names.size(), 30u);
    for (const std::string& n : names) EXPECT_NE(Screen().soundBank->FindSound(n), nullptr) << n;

    // And what the templates hold are the bank's own effects.
    std::set<const Sound*> bank;
    for (const auto& [n, s] : Screen().soundBank->effects) bank.insert(s.get());
    for (const EntityTemplate* t : AllTemplates(Screen()))
        for (const Sound* s : t->sounds)
            if (s) {
                EXPECT_TRUE(bank.count(s));
            }
}

TEST_F(Game, EveryFrameOfEverySetLiesOnItsPictureAndTheTemplatesDrawFromThem) {
    EnterGame();
    GameScreen& g = Screen();
    for (int s = 0; s < kFrameSetCount; ++s) {
        SCOPED_TRACE("set " + std::to_string(s));
        const FrameSet* set = g.frameSets[s].get();
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->frames.size(), static_cast<size_t>(picture::kAnimationTable[s].count));
        const bool effect = s >= set::kCameraFlash && s < set::kFirstProp;  // never hit-tested
        for (int f = 0; f < static_cast<int>(set->frames.size()); ++f) {
            const ::Frame* frame = set->At(f);
            ASSERT_NE(frame, nullptr) << "frame " << f << " reaches outside its picture";
            if (effect) continue;
            // Something to hit in the game's own texel format.
            bool opaque = false;
            const int w = frame->source.right - frame->source.left;
            const int h = frame->source.bottom - frame->source.top;
            for (int y = 0; y < h && !opaque; ++y)
                for (int x = 0; x < w && !opaque; ++x) opaque = set->IsOpaqueAt(f, x, y);
            EXPECT_TRUE(opaque) << "frame " << f << " is clear everywhere";
        }
    }
    // The shark fin's two sets are two objects with the same frames.
    const FrameSet& swim = *g.frameSets[set::kSharkFinMain];
    const FrameSet& surface = *g.frameSets[set::kSharkFinAlt];
    EXPECT_NE(&swim, &surface);
    ASSERT_EQ(swim.frames.size(), surface.frames.size());
    for (size_t f = 0; f < swim.frames.size(); ++f) {
        EXPECT_TRUE(SameRect(swim.frames[f].source, surface.frames[f].source));
        EXPECT_EQ(swim.frames[f].texture, surface.frames[f].texture);
    }
    // A mask is one frame: its whole picture.
    for (int s = set::kMaskPillar1; s <= set::kMaskFence; ++s) {
        const ::Frame& f = g.frameSets[s]->frames.at(0);
        EXPECT_TRUE(SameRect(f.source, {0, 0, f.texture->width, f.texture->height})) << s;
    }

    for (const EntityTemplate* t : AllTemplates(g)) {
        if (t->type == type::kEndOfScene || (t->type == type::kFree && !t->anim)) continue;
        ASSERT_TRUE(IsSet(g, t->anim)) << "a template without a picture, type " << t->type;
        EXPECT_NE(t->anim->At(t->frame), nullptr);
        if (t->altAnim) {
            EXPECT_TRUE(IsSet(g, t->altAnim));
        }
    }
}

TEST_F(Game, TheMasksStandWhereTheirPicturesWereMadeFor) {
    EnterGame();
    GameScreen& g = Screen();
    for (int k = 0; k < static_cast<int>(std::size(picture::kMaskPlaces)); ++k) {
        const picture::MaskPlace& m = picture::kMaskPlaces[k];
        const EntityTemplate& t = g.sceneTemplates[k];
        EXPECT_EQ(t.type, type::kObstacle) << k;
        EXPECT_EQ(t.anim, g.frameSets[m.set].get()) << k;
        EXPECT_EQ(t.x, static_cast<float>(m.x)) << k;
        EXPECT_EQ(t.y, static_cast<float>(m.y)) << k;
        EXPECT_EQ(t.scale, 1.0f) << k;
    }
}

// The walker pools: one template per skin in skin order, each pairing the
// skin's walk with its own reaction, placed and ranged by its zone, in one of
// the zone's two lanes at that lane's depth.
TEST_F(Game, WalkerPoolsFollowTheirZonesLanesAndSkins) {
    EnterGame();
    GameScreen& g = Screen();
    struct KindSets {
        int main, alt, skins;
    };
    auto setsOf = [](Kind k) -> KindSets {
        switch (k) {
            case Kind::A:
                return {set::kChicaMain, set::kChicaAlt, 6};
            case Kind::B:
                return {set::kKarlMain, set::kKarlAlt, 3};
            case Kind::C:
                return {set::kPummelMain, set::kPummelAlt, 3};
            case Kind::D:
                return {set::kOmaMain, set::kOmaAlt, 3};
            case Kind::E:
                return {set::kMachoMain, set::kMachoAlt, 4};
            case Kind::F:
                return {set::kMoeweMain, set::kMoeweAlt, 1};
            case Kind::G:
                return {set::kRatteMain, set::kRatteAlt, 1};
            case Kind::H:
                return {set::kVogelGruenMain, set::kVogelGruenAlt, 1};
            case Kind::I:
                return {set::kHundMain, set::kHundAlt, 6};
        }
        return {};
    };
    const struct {
        float x, minX, maxX;
        int lanes[2];
    } zones[kZoneCount] = {
        {1270, 540, 2660, {0, 2}}, {5650, 2860, 5650, {0, 1}}, {5650, 5650, 6990, {1, 2}}};
    std::set<std::pair<int, int>> pools;  // (type, zone)
    int skin = 0;
    for (int n = tmpl::kFirstWalkerPool; n < tmpl::kFirstSeagull; ++n) {
        SCOPED_TRACE("template " + std::to_string(n));
        const EntityTemplate& t = g.fixedTemplates[n];
        ASSERT_TRUE(IsWalkerType(t.type));
        const Kind kind = KindOfType(t.type);
        const int lane = LaneOfType(t.type), z = t.group;
        ASSERT_NE(kind, Kind::F);
        ASSERT_TRUE(z >= 0 && z < kZoneCount);
        const EntityTemplate& prev = g.fixedTemplates[n - 1];
        const bool first = n == tmpl::kFirstWalkerPool || prev.type != t.type || prev.group != z;
        skin = first ? 0 : skin + 1;
        if (first) {
            EXPECT_TRUE(pools.insert({t.type, z}).second) << "a second pool";
        }
        const KindSets sets = setsOf(kind);
        ASSERT_LT(skin, sets.skins);
        EXPECT_EQ(t.anim, g.frameSets[sets.main + skin].get());
        EXPECT_EQ(t.altAnim, g.frameSets[sets.alt + skin].get());
        if (skin > 0) {
            EXPECT_EQ(t.scale, prev.scale);
            for (int w = 0; w < kWeaponCount; ++w) EXPECT_EQ(t.points[w], prev.points[w]);
        }
        EXPECT_TRUE(lane == zones[z].lanes[0] || lane == zones[z].lanes[1]);
        EXPECT_EQ(t.depth, lane == 0 || (lane == 1 && z == 2) ? 13 : 7);
        EXPECT_EQ(t.x, zones[z].x);
        EXPECT_EQ(t.minX, zones[z].minX);
        // Only the pool of type 33 in zone 2 turns back early.
        EXPECT_EQ(t.maxX, t.type == WalkerType(Kind::A, 2) && z == 2 ? 6650.0f : zones[z].maxX);
        EXPECT_EQ(t.frame | t.flip, 0);
        EXPECT_EQ(t.points[kStraw], 0);
        for (const Sound* s : t.sounds) EXPECT_EQ(s, nullptr);  // walkers play theirs by name
    }
    // Each of the eight zoned kinds has its two lanes in each of the three zones.
    EXPECT_EQ(pools.size(), 8u * kZoneCount * 2);
}

// The plain props are ours to place, within what the scene allows them.
TEST_F(Game, ThePlainPropsStayWithinTheirRanges) {
    EnterGame();
    GameScreen& g = Screen();
    std::set<const Sound*> hits, bombs;
    for (const char* n : {"hit01.wav", "hit02.wav", "dose01.wav", "dose02.wav",
                          "treffer_diverse01.wav", "glas03.wav", "glas05.wav", "eimer01.wav",
                          "money01.wav", "moeve02.wav", "wusch01.wav", "fensterladen02.wav"})
        hits.insert(g.soundBank->FindSound(n));
    bombs = hits;
    bombs.insert(g.soundBank->FindSound("blubb02.wav"));
    bombs.insert(g.soundBank->FindSound("platsch02.wav"));
    int falling = 0, puffing = 0, entries = 0;
    auto plain = [](int k) {
        return (k >= 68 && k <= 70) || k == 74 || k == 75 || (k >= 86 && k <= 104) ||
               (k >= 110 && k <= 132) || (k >= 175 && k <= 222);
    };
    for (int k = 0; k < kSceneEntries; ++k) {
        if (!plain(k)) continue;
        SCOPED_TRACE("scene entry " + std::to_string(k));
        ++entries;
        const EntityTemplate& t = g.sceneTemplates[k];
        falling += t.type == type::kFallingProp;
        puffing += t.type == type::kPuffProp;
        EXPECT_TRUE(t.type == type::kFallingProp || t.type == type::kPuffProp);
        EXPECT_TRUE(t.scale >= 0.2f && t.scale <= 1.0f);
        EXPECT_TRUE(t.depth >= 4 && t.depth <= 16);
        EXPECT_EQ(t.anim->frames.size(), 1u);
        EXPECT_EQ(t.altAnim, nullptr);
        const int* p = t.points;
        if (k == 123) {
            EXPECT_TRUE(p[kCamera] == 20 && p[kWaterBlaster] == 30);
        } else {
            EXPECT_TRUE(p[kCamera] >= 10 && p[kCamera] <= 50);
            EXPECT_EQ(p[kWaterBlaster], p[kCamera]);
        }
        EXPECT_TRUE(p[kStraw] == 0 && p[kKiss] == 0);
        EXPECT_TRUE(p[kWaterBomb] >= 15 && p[kWaterBomb] <= 100);
        // Each weapon that scores has a sound, or its hits would not count.
        EXPECT_TRUE(hits.count(t.sounds[kCamera]) && hits.count(t.sounds[kWaterBlaster]));
        EXPECT_TRUE(t.sounds[kStraw] == nullptr && t.sounds[kKiss] == nullptr);
        EXPECT_TRUE(bombs.count(t.sounds[kWaterBomb]));
    }
    EXPECT_EQ(entries, 95);
    EXPECT_EQ(falling, 32);
    EXPECT_EQ(puffing, 63);
}

// What a player can see of the scene: wherever an object stands wholly on the
// screen, some of its opaque pixels nearly always show through the layers in
// front of its band and the masks in front of it, so that it can be seen and
// shot.
TEST_F(Game, EverySceneObjectShowsThroughTheLayersInFrontOfIt) {
    EnterGame();
    GameScreen& g = Screen();
    constexpr int kStep = 16;  // front-layer pixels between two looks
    struct Place {
        float x, y;
        const EntityTemplate* t;
        int entry;
    };
    std::vector<Place> places;
    for (int k = 0; k < kSceneEntries; ++k) {
        const EntityTemplate& t = g.sceneTemplates[k];
        if (t.type == type::kFree) continue;
        // A windmill blade circles next to its base point; a pop-up shows at its own place.
        if (t.type == type::kWindmillBlade)
            places.push_back({t.minX, t.maxX, &t, k});
        else
            places.push_back({t.x, t.y, &t, k});
    }
    // The masks stand in the middle band and stop what lies behind them as a layer would.
    std::vector<const EntityTemplate*> masks;
    for (const Place& p : places)
        if (p.t->type == type::kObstacle) masks.push_back(p.t);
    auto masked = [&](int x, int y, const EntityTemplate& behind) {
        for (const EntityTemplate* m : masks) {
            if (m->depth <= behind.depth) continue;
            float mx, my;
            g.middleLayer->WorldToScreen(&mx, &my, m->x, m->y);
            const ::Frame& f = m->anim->frames[0];
            const int lx = x - static_cast<int>(mx), ly = y - static_cast<int>(my);
            if (lx >= 0 && ly >= 0 && lx < f.source.right && ly < f.source.bottom &&
                m->anim->IsOpaqueAt(0, lx, ly))
                return true;
        }
        return false;
    };
    std::vector<int> seen(places.size(), 0), hidden(places.size(), 0);
    for (int p = 0; p < picture::kFrontRing; p += kStep) {
        // The three layers scroll together: the middle by 7/8 and the back by 3/4 of the front.
        g.CreateLayers();
        if (p > 0) {
            g.frontLayer->ScrollForward(static_cast<float>(p));
            g.middleLayer->ScrollForward(0.875f * static_cast<float>(p));
            g.backLayer->ScrollForward(0.75f * static_cast<float>(p));
        }
        for (size_t i = 0; i < places.size(); ++i) {
            const EntityTemplate& t = *places[i].t;
            const Layer& placing = t.depth < kFirstMiddleDepth  ? *g.backLayer
                                   : t.depth < kFirstFrontDepth ? *g.middleLayer
                                                                : *g.frontLayer;
            float sx, sy;
            placing.WorldToScreen(&sx, &sy, places[i].x, places[i].y);
            const ::Frame& f = *t.anim->At(t.frame);
            const float w = static_cast<float>(f.source.right - f.source.left) * t.scale;
            const float h = static_cast<float>(f.source.bottom - f.source.top) * t.scale;
            if (sx < 0 || sy < 0 || sx + w > 800 || sy + h > 600) continue;  // not wholly shown
            bool shows = false;
            for (int y = static_cast<int>(sy); y < sy + h && !shows; y += 2)
                for (int x = static_cast<int>(sx); x < sx + w && !shows; x += 2) {
                    const int lx = static_cast<int>((x - sx) / t.scale);
                    const int ly = static_cast<int>((y - sy) / t.scale);
                    if (!t.anim->IsOpaqueAt(
                            t.frame, t.flip ? f.source.right - f.source.left - 1 - lx : lx, ly))
                        continue;
                    shows =
                        t.depth >= kFirstFrontDepth ||
                        (g.frontLayer->IsTransparentAt(x, y) &&
                         (t.depth >= kFirstMiddleDepth || g.middleLayer->IsTransparentAt(x, y)) &&
                         !masked(x, y, t));
                }
            ++(shows ? seen : hidden)[i];
        }
    }
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE("scene entry " + std::to_string(places[i].entry));
        const int shown = seen[i] + hidden[i];
        EXPECT_GT(shown, 0) << "never wholly on the screen";
        // A pot or a lamp post of the front layer may pass in front of it while the view
        // scrolls, but not for long.
        EXPECT_LE(hidden[i] * 5, shown)
            << "covered at " << hidden[i] << " of " << shown << " scroll positions";
    }
}

// The fixed templates are rebuilt whole at every game: what a game changed in
// them (the shark fin's start, the refill's place, the scratch and bonus
// records) is gone in the next.
TEST_F(Game, ASecondGameStartsFromFreshlyBuiltTables) {
    EnterGame();
    GameScreen& g = Screen();
    std::vector<EntityTemplate> fresh(std::begin(g.fixedTemplates), std::end(g.fixedTemplates));
    const std::vector<EntityTemplate> freshScene = g.sceneTemplates;

    g.fixedTemplates[tmpl::kSharkFin].x = 1234.0f;
    EntityTemplate& refill = g.fixedTemplates[tmpl::kBombRefill];
    refill.x = 3000.0f;
    refill.y = 250.0f;
    refill.scale = 0.25f;
    refill.depth = 12;
    g.SetScratchTemplate(g.fixedTemplates[tmpl::kFirstWalkerPool]);
    g.fixedTemplates[tmpl::kScratch].x = -400.0f;
    g.fixedTemplates[tmpl::kBonus].points[kCamera] = 500;
    g.sceneTemplates[100].x = 1.0f;

    EnterGame();
    ASSERT_EQ(g.sceneTemplates.size(), freshScene.size());
    auto same = [](const EntityTemplate& a, const EntityTemplate& b) {
        return a.type == b.type && a.x == b.x && a.y == b.y && a.scale == b.scale &&
               a.depth == b.depth && a.frame == b.frame && a.minX == b.minX && a.maxX == b.maxX &&
               a.group == b.group && a.flip == b.flip &&
               (a.anim == nullptr) == (b.anim == nullptr) &&
               (a.altAnim == nullptr) == (b.altAnim == nullptr) &&
               std::equal(std::begin(a.points), std::end(a.points), std::begin(b.points));
    };
    for (int n = 0; n < tmpl::kCount; ++n)
        EXPECT_TRUE(same(g.fixedTemplates[n], fresh[n])) << "fixed template " << n;
    for (size_t k = 0; k < freshScene.size(); ++k)
        EXPECT_TRUE(same(g.sceneTemplates[k], freshScene[k])) << "scene entry " << k;
}

}  // namespace
}  // namespace gametest
