#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "game/frame_set.h"
#include "game_fixture.h"

class Sound;

namespace gametest {

// A game entered on the real application, its world then emptied, so that a
// test places the few entities it needs and calls their handlers itself.
// The effect templates are the test's own, on frame sets it cuts from the
// game's pictures, so that the handlers' tests do not hang on the tables.
class Crowd : public Game {
  protected:
    void SetUp() override;

    // Every slot free, the spawner's counts and the score 0, every gate
    // ticking.
    void ClearWorld();
    // A frame set the test owns, cut from one of the game's pictures.
    FrameSet* Set(const std::string& picture, int count, int width, int height, int x0 = 0,
                  int y0 = 0);
    Sound* FindSound(const std::string& name);

    // A walker of the kind and lane on the kind's first skin, walking right
    // from (x, y) between minX and maxX, in the front band (no layer stops a
    // shot), with the points of its lane-0 template.
    EntityTemplate Walker(Kind kind, int lane, float x = 300.0f, float y = 100.0f);
    // An object of the type on a frame set, in the front band, with points
    // 10/20/30/40/50 and a sound for every weapon but the kiss.
    EntityTemplate Object(int type, FrameSet* anim, FrameSet* altAnim = nullptr, float x = 300.0f,
                          float y = 100.0f);
    // Spawns t into the first free slot; answers it.
    Entity& Place(const EntityTemplate& t);

    // Points the crosshair at an opaque pixel of e's current frame (any
    // pixel of its rectangle for the water bomb) and fires the weapon at it
    // in this frame. Fails the test when there is none.
    void Shoot(Entity& e, int weapon);
    // A shot in this frame at a point (none of the entities need be there).
    void ShootAt(int x, int y, int weapon);
    void NoShot();
    // Only gate g ticks in this frame; none; all.
    void OnlyGate(int g);
    void NoGate();
    void AllGates();
    // Calls of the handler on ticks of gate g until the entity leaves (its
    // type changes); answers how many were needed, or -1 after `limit`.
    template <typename Handler>
    int TicksUntilTypeChanges(Entity& e, int g, Handler handler, int limit = 200) {
        const int start = e.type;
        OnlyGate(g);
        for (int n = 1; n <= limit; ++n) {
            handler(e);
            if (e.type != start) return n;
        }
        return -1;
    }
    // A seed after which the first draws of Rand() satisfy the predicate,
    // which draws them; the generator is left seeded with it.
    template <typename Draws>
    uint32_t SeedWhere(Draws draws) {
        for (uint32_t seed = 1; seed < 5000000; ++seed) {
            SeedRand(seed);
            if (draws()) {
                SeedRand(seed);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed gives those draws";
        return 1;
    }
    // The n-th draw (0 first) after seeding with seed.
    static int DrawAfter(uint32_t seed, int n);
    // Whether the next draw is the n-th of the seed, that is whether exactly
    // n draws were made since seeding.
    static bool DrewExactly(uint32_t seed, int n);

    GameScreen& G() { return Screen(); }

    std::vector<std::unique_ptr<FrameSet>> sets_;
    FrameSet* puffSets_[5] = {};
};

}  // namespace gametest
