#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "../frontend/front_end_fixture.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "game/game_screen.h"

namespace gametest {

// The real Application with the generated content, on the test platform;
// EnterGame enters the game screen as the menu's start button would, and
// Frame (from the front-end fixture) runs one pass of the frame loop on
// the game. The fake clock moves on by msPerFrame at every poll.
class Game : public frontendtest::FrontEnd {
  protected:
    void SetUp() override;

    GameScreen& Screen() { return *static_cast<GameScreen*>(app_.gameScreen); }
    // Loads and starts a game (the loading screen is drawn and presented).
    void EnterGame();
    // Frames with no input until the condition holds or `limit` frames have
    // passed; answers whether it held.
    template <typename Condition>
    bool RunUntil(Condition done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // A texture on the display, every texel `value` in the format's own
    // layout; it can be drawn.
    std::unique_ptr<Texture> SolidTexture(int width, int height, int format, uint32_t value);

    double msPerFrame = 1000.0 / 60.0;
};

// A texture that holds only a CPU copy of its texels, all zero (fully
// transparent): enough for the pixel tests, never drawn.
std::unique_ptr<Texture> CpuTexture(int width, int height, int format);
// One texel's raw value in the texture's format (2 or 4 bytes).
void SetTexel(Texture& texture, int x, int y, uint32_t value);
void FillTexels(Texture& texture, uint32_t value);
// Opaque and transparent texels of the two formats the pixel tests read.
constexpr uint32_t kOpaque8888 = 0xFF808080u;
constexpr uint32_t kOpaque4444 = 0xF888u;

// A game screen outside any application, with its three layers on CPU
// textures that are transparent everywhere until a test sets a texel: for
// the hit test, the layers' pixel test and the entity table.
class World : public ::testing::Test {
  protected:
    World();

    // The picture of layer12_0n (n = 1 to 8: front rows 0 to 423, middle
    // rows 424 to 1023).
    Texture& LayerPicture(int n);
    // A live type-1 entity on frame 0 of `set`, its top-left corner at (x, y).
    Entity& Place(FrameSet* set, int depth, float x, float y, float scale = 1.0f, int flip = 0);
    // A shot this frame at (x, y) with the weapon.
    void Shoot(int x, int y, int weapon = kCamera);

    TextureCache cache;
    std::unique_ptr<GameScreen> game;
};

// Makes one file of the content folder under baseDir the test's own: each
// linked folder on its way becomes a folder of links to what it held, and
// the file's own link is removed. Answers the file's path; the caller
// writes it or leaves it missing.
std::string OwnContentFile(const std::string& baseDir, const std::string& relative);

}  // namespace gametest
