/*
 * Drives the update handlers of the special entities by hand and checks their states, pictures,
 * sounds and scores. A test places an entity, opens one gate or none to decide whether time
 * passes, aims a shot or clears it, and calls the handler once per frame. Movement and animation
 * hang on different gates, so each test opens the one it needs. Some state lives in the game
 * screen and not in the entity: the swap slots, the pump's hits, the active counters, and the
 * boat's position that its skier follows.
 */
#include <gtest/gtest.h>

#include "crowd_fixture.h"
#include "platform/audio.h"

namespace gametest {
namespace {

using Handler = void (GameScreen::*)(Entity&);

class Specials : public Crowd {
  protected:
    // The early return keeps the templates from being filled after the base SetUp was skipped or
    // failed.
    void SetUp() override {
        Crowd::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The boat pair as the spawner sends it, in the front band.
        Sound* engine = FindSound("fensterladen01.wav");
        Sound* splash = FindSound("platsch01.wav");
        G().fixedTemplates[tmpl::kMotorboat] = EntityTemplate(
            type::kMotorboat, 2800, 281, 1, 4, 0, 2214, 2800, 0, 0, 250, 250, 0, 0, 250,
            Set("motorboot.png", 8, 64, 32), nullptr, engine, engine, nullptr, nullptr, engine);
        // The skier's own position is 0, 0 because it takes its place from the boat's position at
        // every update. Its template does carry a splash sound, which the tests below expect not
        // to hear when it is hit.
        G().fixedTemplates[tmpl::kWaterSkier] =
            EntityTemplate(type::kWaterSkier, 0, 0, 1, 20, 0, 0, 0, 0, 0, 250, 250, 0, 0, 250,
                           Set("wasserskifahrer.png", 8, 64, 32), nullptr, splash, splash, nullptr,
                           nullptr, splash);
    }
    // Closes the gates first, so the single handler call shows the effect of the shot without a
    // tick moving the animation or a timer. The shot stays aimed afterwards, so callers use NoShot
    // before they let time run.
    void Hit(Entity& e, Handler handler, int weapon) {
        NoGate();
        Shoot(e, weapon);
        (G().*handler)(e);
    }
    // Counts the stop events recorded for one sound. The pump test compares the number before and
    // after, as earlier stops stay in the record.
    int Stops(const std::string& name) {
        int n = 0;
        for (const platform::AudioEvent& ev : test_->audio->EventsFor(name))
            if (ev.kind == platform::AudioEventKind::Stop) ++n;
        return n;
    }
    // Gives the first match in slot order, or null if there is none. With two entities of one type
    // the later one would not be seen, so CountType is used where the number matters.
    Entity* FindType(int t) {
        for (Entity& e : G().entities)
            if (e.type == t) return &e;
        return nullptr;
    }
    int TotalSplashes() { return Plays("platsch01.wav"); }
    int CountType(int t) {
        int n = 0;
        for (const Entity& e : G().entities) n += e.type == t;
        return n;
    }
};

TEST_F(Specials, SwapItemsExchangeTheirSlotsPairByPair) {
    // The items are made in id order, 1 to 5, while their places come from the slot table. The
    // heights they are placed at do not matter, since an update sets them.
    Entity* items[5];
    for (int k = 0; k < 5; ++k)
        items[k] = &Place(Object(type::kSwapItem1 + k, Set("props3.png", 1, 35, 33, 0, 223),
                                 nullptr, 110.0f, 0.0f));
    auto update = [&] {
        for (Entity* e : items) G().UpdateSwapItem(*e);
    };
    // Lists the heights by item, not by slot. With slots 3, 1, 4, 5, 2 the first entry is item 1
    // in the second slot, at 136, and the second is item 2 in the last slot, at 253.
    auto heights = [&] {
        std::vector<float> y;
        for (Entity* e : items) y.push_back(e->y);
        return y;
    };
    NoShot();
    update();
    // Slots 3, 1, 4, 5, 2 at heights 95, 136, 175, 213, 253.
    EXPECT_EQ(heights(), (std::vector<float>{136, 253, 95, 175, 213}));

    const int plays = Plays("treffer_diverse01.wav");
    Hit(*items[2], &GameScreen::UpdateSwapItem, kCamera);  // id 3, in slot 0
    // The first hit only marks the item, and 0 means that none is marked. The second hit swaps the
    // contents of the two slots and clears the mark.
    EXPECT_EQ(G().swapSelected, 3);
    Hit(*items[0], &GameScreen::UpdateSwapItem, kWaterBlaster);  // id 1, in slot 1
    EXPECT_EQ(Plays("treffer_diverse01.wav"), plays + 2);
    EXPECT_EQ(G().swapSelected, 0);
    EXPECT_EQ(std::vector<int>(G().swapSlots, G().swapSlots + 5),
              (std::vector<int>{1, 3, 4, 5, 2}));
    // A swap changes the slot table only; the heights follow at the next update. The shot has to
    // be cleared first, or that update could take it as a new hit.
    NoShot();
    update();
    EXPECT_EQ(heights(), (std::vector<float>{95, 253, 136, 175, 213}));

    // The selected item hit again lets go; the water bomb only takes the shot.
    Hit(*items[3], &GameScreen::UpdateSwapItem, kCamera);
    Hit(*items[3], &GameScreen::UpdateSwapItem, kCamera);
    EXPECT_EQ(G().swapSelected, 0);
    Hit(*items[4], &GameScreen::UpdateSwapItem, kWaterBomb);
    EXPECT_EQ(G().shotConsumed, 1);
    EXPECT_EQ(G().swapSelected, 0);
    // Selecting and letting go each play the sound, which makes four with the two hits of the
    // swap. The water bomb adds none, and nothing here scores.
    EXPECT_EQ(Plays("treffer_diverse01.wav"), plays + 4);
    EXPECT_EQ(std::vector<int>(G().swapSlots, G().swapSlots + 5),
              (std::vector<int>{1, 3, 4, 5, 2}));
    EXPECT_EQ(G().score, 0);
}

TEST_F(Specials, APopUpShowsForFortyFiveTicksForTheCameraOnly) {
    EntityTemplate t = Object(type::kPopUp, Set("props_layer2.png", 1, 25, 30, 201, 0));
    // For a pop-up these two fields hold the x and y at which it shows, not a range. The group
    // field is its countdown in ticks, so 0 makes it show at the first tick.
    t.minX = 450.0f;
    t.maxX = 300.0f;
    t.group = 0;
    Entity& e = Place(t);
    NoGate();
    G().UpdatePopUp(e);
    EXPECT_FLOAT_EQ(e.y, -100.0f);
    // Aims at the place where the picture will appear. While hidden it waits at y -100, so the
    // shot must be left for others.
    ShootAt(460, 310, kCamera);  // a hidden picture is never hit
    G().UpdatePopUp(e);
    EXPECT_EQ(G().shotConsumed, 0);

    NoShot();
    OnlyGate(4);
    G().UpdatePopUp(e);  // the first tick shows it
    EXPECT_EQ(e.state, 1);
    EXPECT_FLOAT_EQ(e.x, 450.0f);
    EXPECT_FLOAT_EQ(e.y, 300.0f);
    Hit(e, &GameScreen::UpdatePopUp, kWaterBlaster);
    EXPECT_EQ(G().shotConsumed, 0);  // other weapons' shots pass

    OnlyGate(4);
    // Any seed will do; it only has to be known, so that the delay drawn when the picture hides
    // can be worked out below.
    const uint32_t seed = SeedWhere([] { return true; });
    // Starts at 1 for the tick that showed the picture, so 44 more ticks make up the 45. The hit
    // in between ran with the gates closed and cost no time. The limit of 100 ends the loop if the
    // picture never hides.
    int shown = 1;
    while (e.state == 1 && shown < 100) {
        G().UpdatePopUp(e);
        ++shown;
    }
    EXPECT_EQ(shown, 45);
    // The first draw after the seed gives a delay of 70 to 169 ticks, so the limit of 300 in the
    // next loop cannot cut off a valid wait.
    const int delay = DrawAfter(seed, 0) % 100 + 70;
    EXPECT_EQ(e.group, delay);
    int hidden = 0;
    while (e.state == 0 && hidden < 300) {
        G().UpdatePopUp(e);
        ++hidden;
    }
    EXPECT_EQ(hidden, delay);

    const int plays = Plays("ohh02.wav");
    Hit(e, &GameScreen::UpdatePopUp, kCamera);
    EXPECT_EQ(G().score, 10);
    EXPECT_EQ(Plays("ohh02.wav"), plays + 1);
    // A photographed pop-up frees its slot at once, without a vanish effect.
    EXPECT_EQ(e.type, type::kFree);
}

TEST_F(Specials, TheGoatIdlesUntilAWeaponWithPointsHitsIt) {
    EntityTemplate t =
        Object(type::kGoat, Set("ziege.png", 4, 128, 128), Set("ziege_s.png", 1, 128, 128));
    // A weapon worth no points still uses up its shot on the goat but must not start the hit
    // state.
    t.points[kStraw] = 0;
    Entity& e = Place(t);
    OnlyGate(4);
    // One entry per tick, with pauses on frames 0 and 2. The last 1 and the 2 expected after the
    // straw's shot repeat the first two entries, so that shot does not disturb the idling.
    const int idle[] = {1, 2, 1, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 1, 0, 1};
    for (int frame : idle) {
        G().UpdateGoat(e);
        EXPECT_EQ(e.frame, frame);
    }
    Shoot(e, kStraw);
    G().UpdateGoat(e);
    EXPECT_EQ(G().shotConsumed, 1);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.frame, 2);  // idling on

    const int plays = Plays("hit01.wav");
    Hit(e, &GameScreen::UpdateGoat, kCamera);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.animIndex, 1);
    EXPECT_EQ(G().score, 10);
    EXPECT_EQ(Plays("hit01.wav"), plays + 1);
    // Saved because the vanish effect takes over the same entity and moves it.
    const float x = e.x, y = e.y;
    const int puffs = Plays("blubb05.wav");
    NoShot();
    EXPECT_EQ(TicksUntilTypeChanges(e, 4, [this](Entity& g) { G().UpdateGoat(g); }), 15);
    EXPECT_EQ(e.type, type::kVanishEffect);
    EXPECT_FLOAT_EQ(e.scale, 2.0f);
    // The effect is centred on the goat: half of the 128-pixel picture leads to its middle, and
    // the effect's corner lies 102 to the left of and above that. From x 500 it would land at 462.
    EXPECT_FLOAT_EQ(e.x, x + 64 - 102);
    EXPECT_FLOAT_EQ(e.y, y + 64 - 102);
    EXPECT_EQ(Plays("blubb05.wav"), puffs + 1);
}

TEST_F(Specials, ACloudDriftsAndSinksOutOfTheSkyWhenHit) {
    EntityTemplate t =
        Object(type::kCloud, Set("props1.png", 1, 186, 80, 0, 374), nullptr, 5397.0f, 100.0f);
    t.minX = 4.25f;  // its speed
    Entity& e = Place(t);
    // The cloud is placed by hand, so its count is set by hand too; the end of the test expects
    // the cloud to give it back.
    G().cloudCount = 1;
    OnlyGate(0);
    G().UpdateCloud(e);
    // The step past the right end is kept and the cloud turns round, so the next tick takes it
    // back by the same 4.25 to where it began.
    EXPECT_FLOAT_EQ(e.x, 5401.25f);
    EXPECT_EQ(e.flip, 1);
    G().UpdateCloud(e);
    EXPECT_FLOAT_EQ(e.x, 5397.0f);

    e.x = 400.0f;
    // The water bomb is used up on the cloud but does not bring it down; the camera does.
    Hit(e, &GameScreen::UpdateCloud, kWaterBomb);
    EXPECT_EQ(G().shotConsumed, 1);
    EXPECT_EQ(e.state, 0);
    const int plays = Plays("fx01.wav");
    Hit(e, &GameScreen::UpdateCloud, kCamera);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(G().score, 10);
    EXPECT_EQ(Plays("fx01.wav"), plays + 1);
    Hit(e, &GameScreen::UpdateCloud, kCamera);  // still takes shots, scores no more
    EXPECT_EQ(G().shotConsumed, 1);
    EXPECT_EQ(G().score, 10);

    NoShot();
    // Cloud movement runs on gate 0, not on gate 4 like the hit timers of the goat and the spider.
    // In 200 ticks the cloud goes 850 to the left, from 400 to -450, without turning.
    EXPECT_EQ(TicksUntilTypeChanges(e, 0, [this](Entity& c) { G().UpdateCloud(c); }), 200);
    EXPECT_FLOAT_EQ(e.x, 400.0f - 200 * 4.25f);  // on in its direction
    EXPECT_EQ(e.type, type::kFree);
    // The count drops only when the cloud is freed at the end of its fall. Without that the
    // spawner would in time stay at its cap of three.
    EXPECT_EQ(G().cloudCount, 0);
}

TEST_F(Specials, ASpiderPhotographedVanishesAfterTenTicks) {
    EntityTemplate t = Object(type::kSpider, Set("spinne_still.png", 1, 64, 200),
                              Set("spinne_foto.png", 1, 64, 200));
    // With no points for this weapon the shot is used up and the spider stays as it was.
    t.points[kKiss] = 0;
    Entity& e = Place(t);
    Hit(e, &GameScreen::UpdateSpider, kKiss);
    EXPECT_EQ(G().shotConsumed, 1);
    EXPECT_EQ(e.state, 0);
    const int plays = Plays("ohoh01.wav");
    Hit(e, &GameScreen::UpdateSpider, kCamera);
    EXPECT_EQ(Plays("ohoh01.wav"), plays + 1);
    EXPECT_EQ(G().score, 10);
    // The second picture set shows the photographed spider during the ten ticks before it turns
    // into the vanish effect.
    EXPECT_EQ(e.animIndex, 1);
    NoShot();
    EXPECT_EQ(TicksUntilTypeChanges(e, 4, [this](Entity& s) { G().UpdateSpider(s); }), 10);
    EXPECT_EQ(e.type, type::kVanishEffect);
}

TEST_F(Specials, TheCookAndTheBarkeeperAnswerWaterOnlyOnceUnlocked) {
    // The two handlers share one behaviour and differ in their walking range and their lock. The
    // cook has a plain flag, while the barkeeper opens when alcoholLevel reaches 256, so 255 tests
    // the last locked value.
    struct Case {
        int type;
        Handler handler;
        float left, right;
        void (*lock)(GameScreen&);
        void (*unlock)(GameScreen&);
    } cases[] = {
        {type::kKebabCook, &GameScreen::UpdateKebabCook, 3049.0f, 3226.0f,
         [](GameScreen& g) { g.cookLocked = 1; }, [](GameScreen& g) { g.cookLocked = 0; }},
        {type::kBarkeeper, &GameScreen::UpdateBarkeeper, 3664.0f, 3929.0f,
         [](GameScreen& g) { g.alcoholLevel = 255; }, [](GameScreen& g) { g.alcoholLevel = 256; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearWorld();
        // Starts 0.6 short of the right end, so the first step of 0.5 stays inside and the second
        // goes 0.4 past it. The turn then walks 0.5 back in the same call, which ends at 0.1 short
        // again.
        Entity& e = Place(Object(c.type, Set("doenerchef1.png", 8, 128, 161),
                                 Set("doenerchef1_s.png", 1, 128, 161), c.right - 0.6f));
        NoGate();
        (G().*c.handler)(e);  // half a pixel in every frame, tick or not
        EXPECT_FLOAT_EQ(e.x, c.right - 0.1f);
        EXPECT_EQ(e.frame, 0);
        OnlyGate(4);
        (G().*c.handler)(e);  // past the right end: it turns back in the same call
        EXPECT_EQ(e.state, 1);
        EXPECT_EQ(e.flip, 1);
        EXPECT_FLOAT_EQ(e.x, c.right - 0.1f);
        EXPECT_EQ(e.frame, 2);  // a frame step in each half of the call
        // The left turn is not the mirror of the right one. The step from 0.4 inside to 0.1
        // outside changes the state, but the flip and the walk back wait for the next call, so the
        // frame moves on by one only.
        e.x = c.left + 0.4f;
        (G().*c.handler)(e);
        EXPECT_EQ(e.state, 0);
        EXPECT_EQ(e.flip, 1);
        EXPECT_EQ(e.frame, 3);

        // While locked, water uses up the shot and the figure walks on. The score of 0 checked
        // after the camera hit covers this shot as well.
        c.lock(G());
        Hit(e, c.handler, kWaterBlaster);
        EXPECT_EQ(G().shotConsumed, 1);
        EXPECT_EQ(e.state == 0 || e.state == 1, true);
        c.unlock(G());
        Hit(e, c.handler, kCamera);
        EXPECT_EQ(G().score, 0);
        const int plays = Plays("ups01.wav");
        Hit(e, c.handler, kWaterBomb);
        EXPECT_EQ(e.state, 2);
        EXPECT_EQ(e.animIndex, 1);
        EXPECT_EQ(G().score, 50);
        EXPECT_EQ(Plays("ups01.wav"), plays + 1);
        NoShot();
        // The shot must be cleared before time runs; then the soaked figure stands for 15 ticks
        // and becomes the vanish effect.
        EXPECT_EQ(TicksUntilTypeChanges(e, 4, [&](Entity& s) { (G().*c.handler)(s); }), 15);
        EXPECT_EQ(e.type, type::kVanishEffect);
    }
}

TEST_F(Specials, TheSharkFinSurfacesSwimsAndBurstsWhenHit) {
    FrameSet* swim = Set("haifischflosse_swim.png", 4, 32, 32);
    EntityTemplate t =
        Object(type::kSharkFin, swim, Set("haifischflosse_swim.png", 4, 32, 32), 1000.0f, 321.0f);
    t.minX = 813.0f;
    t.maxX = 1860.0f;
    Entity& e = Place(t);
    // Set by hand because the fin does not come from the spawner; the hit at the end must clear
    // it, so that another fin can be sent.
    G().sharkActive = 1;
    OnlyGate(4);
    for (int frame : {3, 2, 1, 0}) {
        EXPECT_EQ(e.state, 0);
        ShootAt(1010, 330, kWaterBomb);  // a surfacing fin is never hit
        G().UpdateSharkFin(e);
        EXPECT_EQ(G().shotConsumed, 0);
        // The frame is checked only while the fin is still surfacing. The fourth tick ends that
        // state and starts swimming, which may set its own frame.
        if (e.state == 0) {
            EXPECT_EQ(e.frame, frame);
        }
    }
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.animIndex, 0);
    // Surfacing already carries the fin 2 to the left over its four ticks. Swimming then goes 1.5
    // a tick, from 998 to 996.5.
    EXPECT_FLOAT_EQ(e.x, 998.0f);
    NoShot();
    G().UpdateSharkFin(e);
    EXPECT_FLOAT_EQ(e.x, 996.5f);
    // One step from 814 leads to 812.5, below the left end of 813, so the fin changes to the
    // turned state. The next tick brings it back by 1.5 to 814 and flips the picture.
    e.x = 814.0f;
    G().UpdateSharkFin(e);
    EXPECT_EQ(e.state, 2);  // turns at its left end
    G().UpdateSharkFin(e);
    EXPECT_EQ(e.flip, 1);
    EXPECT_FLOAT_EQ(e.x, 814.0f);

    const int plays = Plays("hit01.wav");
    Hit(e, &GameScreen::UpdateSharkFin, kCamera);
    EXPECT_EQ(G().sharkActive, 0);
    EXPECT_EQ(G().score, 10);
    EXPECT_EQ(Plays("hit01.wav"), plays + 1);
    // Unlike the goat or the spider, the fin becomes the effect in the very call that takes the
    // hit, without a tick.
    EXPECT_EQ(e.type, type::kVanishEffect);
    EXPECT_EQ(e.anim, puffSets_[2]);
}

TEST_F(Specials, ThePumpScoresItsFirstAndTenthHitAndSpraysBetween) {
    Sound* water = FindSound("wasser06.wav");
    EntityTemplate t = Object(type::kPump, Set("pumpe_still.png", 1, 128, 160),
                              Set("pumpe_shot.png", 8, 128, 160));
    // The same sound is set for three weapons, so whichever of them hits the pump starts the water
    // that is stopped when the spray ends.
    t.sounds[kCamera] = t.sounds[kWaterBlaster] = t.sounds[kWaterBomb] = water;
    Entity& e = Place(t);
    // One entry per hit, counted from zero: index 0 is the first hit with the water blaster's 25
    // points and index 9 the tenth with 500. The eleventh shows that the bonus does not come
    // again.
    const int scores[] = {25, 0, 0, 0, 0, 0, 0, 0, 0, 500, 0};
    for (int hit = 0; hit < 11; ++hit) {
        SCOPED_TRACE(hit + 1);
        // Totals run on over all hits, so each round compares with the values from its own start.
        const int score = G().score, plays = Plays("wasser06.wav"), gulls = Plays("moeve03.wav");
        const int stops = Stops("wasser06.wav");
        Hit(e, &GameScreen::UpdatePump, kWaterBlaster);
        EXPECT_EQ(G().score - score, scores[hit]);
        EXPECT_EQ(Plays("wasser06.wav") - plays, hit == 9 ? 2 : 1);
        EXPECT_EQ(Plays("moeve03.wav") - gulls, hit == 9 ? 1 : 0);
        EXPECT_EQ(e.state, 1);
        Hit(e, &GameScreen::UpdatePump, kWaterBlaster);  // spraying: no hit test
        EXPECT_EQ(G().shotConsumed, 0);
        NoShot();
        OnlyGate(4);
        // Spraying lasts eight ticks, as many as the shot picture set has frames, and then the
        // pump can be hit again.
        for (int tick = 0; tick < 8; ++tick) G().UpdatePump(e);
        EXPECT_EQ(e.state, 0);
        EXPECT_GT(Stops("wasser06.wav"), stops);  // every voice of it stopped
        if (hit == 9) {
            EXPECT_EQ(G().pumpHits, 11);
        }
    }

    ClearWorld();
    // The hit count belongs to the game screen, not to the pump entity, so a new pump alone would
    // not make the next hit a first one.
    G().pumpHits = 0;
    Entity& other = Place(t);
    Hit(other, &GameScreen::UpdatePump, kCamera);  // the first hit with the camera's points
    EXPECT_EQ(G().score, 10);
}

TEST_F(Specials, TheBoatPullsItsSkierAndBothSinkWhenTheBoatIsHit) {
    Entity& boat = Place(G().fixedTemplates[tmpl::kMotorboat]);
    Entity& skier = Place(G().fixedTemplates[tmpl::kWaterSkier]);
    G().pairActive = 1;
    G().boatGone = 0;
    // The type checks stop the handlers from running on an entity that was freed in an earlier
    // round. The skier-first order leaves it one call behind the boat, and the numbers below rest
    // on that.
    auto walk = [&] {  // the skier, in the later slot, goes first
        if (skier.type) G().UpdateWaterSkier(skier);
        if (boat.type) G().UpdateMotorboat(boat);
    };
    OnlyGate(1);
    walk();
    walk();
    EXPECT_FLOAT_EQ(boat.x, 2799.0f);
    // The boat stores its position before it moves. The first walk stores 2800 and moves to
    // 2799.5; in the second the skier reads 2800, then the boat stores 2799.5 and moves to 2799.
    EXPECT_FLOAT_EQ(G().boatX, 2799.5f);
    EXPECT_FLOAT_EQ(skier.x, 2800.0f + 50);  // where the boat was a call before
    EXPECT_FLOAT_EQ(skier.y, 281.0f);
    OnlyGate(4);
    walk();
    walk();
    walk();
    EXPECT_EQ(boat.frame, 2);   // engine frames 0, 1, 2
    EXPECT_EQ(skier.frame, 1);  // a call behind

    const int plays = Plays("fensterladen01.wav"), splashes = Plays("platsch01.wav");
    NoGate();
    Shoot(boat, kCamera);
    walk();
    // The hit starts sinking at frame 3, after the engine frames. Only the boat's own sound plays;
    // the skier goes down with it silently.
    EXPECT_EQ(boat.state, 2);
    EXPECT_EQ(boat.frame, 3);
    EXPECT_EQ(G().score, 250);
    EXPECT_EQ(Plays("fensterladen01.wav"), plays + 1);
    EXPECT_EQ(Plays("platsch01.wav"), splashes);
    Shoot(boat, kWaterBomb);
    G().UpdateMotorboat(boat);
    EXPECT_EQ(G().shotConsumed, 0);  // a sinking boat is never hit

    NoShot();
    OnlyGate(4);
    std::vector<int> skierFrames;
    // The boat is gone within these five ticks. The skier copies its frame one call late, so it
    // shows 3 to 7 and still lives when the boat's slot is already free.
    for (int i = 0; i < 5; ++i) {
        walk();
        skierFrames.push_back(skier.frame);
    }
    EXPECT_EQ(boat.type, type::kFree);
    EXPECT_EQ(G().pairActive, 0);
    EXPECT_EQ(G().boatGone, 1);
    EXPECT_EQ(skierFrames, (std::vector<int>{3, 4, 5, 6, 7}));
    // It goes with its boat before it takes the boat's last frame: on a set
    // long enough to have that frame, a shot there finds nothing.
    skier.anim = Set("windmuehlenfluegel.png", 16, 34, 34);
    ShootAt(static_cast<int>(skier.x) + 16, static_cast<int>(skier.y) + 16, kWaterBomb);
    walk();
    EXPECT_EQ(skier.type, type::kFree);
    EXPECT_EQ(skier.frame, 7);
    EXPECT_EQ(G().shotConsumed, 0);
}

TEST_F(Specials, AHitSkierSinksOnItsOwnWithoutASound) {
    Entity& boat = Place(G().fixedTemplates[tmpl::kMotorboat]);
    Entity& skier = Place(G().fixedTemplates[tmpl::kWaterSkier]);
    NoGate();
    // The skier needs a call after the boat's own, as only then does it stand at a position that
    // the boat has stored. The first call comes before that.
    G().UpdateWaterSkier(skier);
    G().UpdateMotorboat(boat);
    G().UpdateWaterSkier(skier);
    const int plays = TotalSplashes();
    Shoot(skier, kWaterBlaster);
    G().UpdateWaterSkier(skier);
    EXPECT_EQ(skier.state, 1);
    EXPECT_EQ(skier.frame, 3);
    EXPECT_EQ(G().score, 250);
    EXPECT_EQ(TotalSplashes(), plays);
    NoShot();
    // The skier sinks on its own timer, five ticks from frame 3, and leaves the boat entity in
    // place.
    EXPECT_EQ(TicksUntilTypeChanges(skier, 4, [this](Entity& s) { G().UpdateWaterSkier(s); }), 5);
    EXPECT_EQ(boat.type, type::kMotorboat);
}

TEST_F(Specials, ASecondBoatPairBringsItsSkier) {
    // The first pair's boat has sunk at its left turn, and its skier is still
    // in the water.
    G().boatGone = 1;
    // These leftovers differ from a new boat's start in frame, place and flip. If the spawner did
    // not replace them, the new skier would show them in its first frame.
    G().boatFrame = 8;
    G().boatX = 2214.0f;
    G().boatY = 300.0f;
    G().boatFlip = 1;
    G().pairActive = 0;
    Entity& stale = Place(G().fixedTemplates[tmpl::kWaterSkier]);
    SeedWhere([] { return Rand() % 100 == 99 && Rand() % 2 == 1; });
    OnlyGate(4);
    // Makes the next tick of gate 4 the acting one, so the single call below spawns.
    G().spawnDivider = 1;
    G().SpawnRandom();
    EXPECT_EQ(G().pairActive, 1);
    EXPECT_EQ(G().boatGone, 0);
    // The old skier is gone; the new pair keeps the order boat, then skier.
    EXPECT_EQ(stale.type, type::kMotorboat);
    // The boat takes the slot the old skier gave up and the new skier the one after it. Slot order
    // matters because the world is walked from the later slot to the earlier one.
    EXPECT_EQ((&stale + 1)->type, type::kWaterSkier);
    ASSERT_EQ(CountType(type::kWaterSkier), 1);

    // In the first walk the skier, in front of its boat, goes before it: it
    // follows the new boat's start, not where the last one sank.
    NoGate();
    G().UpdateWorld();
    Entity* skier = FindType(type::kWaterSkier);
    Entity* boat = FindType(type::kMotorboat);
    ASSERT_NE(skier, nullptr);
    ASSERT_NE(boat, nullptr);
    const EntityTemplate& start = G().fixedTemplates[tmpl::kMotorboat];
    EXPECT_FLOAT_EQ(skier->x, start.x + 50);
    EXPECT_FLOAT_EQ(skier->y, start.y);
    EXPECT_EQ(skier->flip, 0);
    EXPECT_EQ(skier->frame, 0);
    // With the gates closed the boat has not moved, so from the second walk on the skier must
    // match the boat's real position and not only the template's.
    G().UpdateWorld();
    EXPECT_FLOAT_EQ(skier->x, boat->x + 50);
    EXPECT_FLOAT_EQ(skier->y, boat->y);
}

}  // namespace
}  // namespace gametest
