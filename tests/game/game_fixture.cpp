/*
 * Builds the two settings the game tests run in: the whole application on a fake platform, and a
 * bare game screen over textures held only in memory. In the first, a hook before each input read
 * moves the clock, so polling makes game time pass. In the second, the texture cache is filled by
 * file name before the layers load from it. Both kinds of texture are painted through the same
 * texel writer.
 */
#include "game_fixture.h"

#include <filesystem>
#include <iterator>
#include <string>

#include "game/frame_set.h"
#include "game/layer.h"
#include "platform/display.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace gametest {

void Game::SetUp() {
    FrontEnd::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the lines below could use a platform that was not set up.
    if (IsSkipped() || HasFatalFailure()) return;
    // The front end's 16 ms per poll is replaced by the game's own frame time.
    test_->input->beforeRead = [this]() {
        // The clock moves first, so a test's own beforePoll already sees the new time.
        test_->clock->AdvanceMs(msPerFrame);
        if (beforePoll) beforePoll();
    };
}

void Game::EnterGame() {
    EnterScreen(app_.gameScreen);
}

std::unique_ptr<Texture> Game::SolidTexture(int width, int height, int format, uint32_t value) {
    auto t = std::make_unique<Texture>();
    t->Create(width, height, format);
    // SetTexel takes the texel size from this field, so it must be right before the fill.
    t->format = format;
    FillTexels(*t, value);
    t->Unlock();
    return t;
}

namespace {

// Texels in memory only.
class CpuTexels : public platform::DisplayTexture {
  public:
    CpuTexels(int width, int height, int format) {
        width_ = width;
        height_ = height;
        format_ = format;
        pitch_ = width * platform::BytesPerTexel(format);
        // make_unique zeroes the array, which makes a new texture transparent.
        texels_ =
            std::make_unique<uint8_t[]>(static_cast<size_t>(pitch_) * static_cast<size_t>(height));
    }
    bool Upload() override { return true; }
};

}  // namespace

std::unique_ptr<Texture> CpuTexture(int width, int height, int format) {
    auto t = std::make_unique<Texture>();
    t->surface = std::make_unique<CpuTexels>(width, height, format);
    t->width = width;
    t->height = height;
    t->format = format;
    return t;
}

void SetTexel(Texture& t, int x, int y, uint32_t value) {
    const int bytes = platform::BytesPerTexel(t.format);
    uint8_t* p = t.surface->Texels() + static_cast<size_t>(y) * t.Pitch() + bytes * x;
    // Lowest byte first: 0xF888 in a 2-byte format is stored as 0x88, 0xF8, and higher bytes of
    // the value are dropped.
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

void FillTexels(Texture& t, uint32_t value) {
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) SetTexel(t, x, y, value);
}

World::World() : game(std::make_unique<GameScreen>()) {
    // The names must match what LayerPicture builds, and the entries must exist before the Load
    // calls below.
    for (int n = 1; n <= 8; ++n)
        cache.textures["layer12_0" + std::to_string(n) + ".png"] =
            CpuTexture(1024, 1024, kFormatA8R8G8B8);
    for (int n = 1; n <= 6; ++n)
        cache.textures["layer3_0" + std::to_string(n) + ".png"] =
            CpuTexture(1024, 307, kFormatR5G6B5);
    game->frontLayer = std::make_unique<FrontLayer>();
    game->frontLayer->Load(cache);
    game->middleLayer = std::make_unique<MiddleLayer>();
    game->middleLayer->Load(cache);
    game->backLayer = std::make_unique<BackLayer>();
    game->backLayer->Load(cache);
}

Texture& World::LayerPicture(int n) {
    return *cache.Get("layer12_0" + std::to_string(n) + ".png");
}

Entity& World::Place(FrameSet* set, int depth, float x, float y, float scale, int flip) {
    EntityTemplate t(type::kObstacle, x, y, scale, depth, 0, 0.0f, 0.0f, 0, flip, 10, 10, 10, 10,
                     10, set, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A spawn takes the first free slot.
    Entity* slot = &game->entities.back();
    // SpawnEntity does not hand back the slot, so it is predicted before the call. With no free
    // slot the pointer stays on the last entity, which keeps the returned reference valid.
    for (Entity& e : game->entities)
        if (e.type == type::kFree) {
            slot = &e;
            break;
        }
    EXPECT_TRUE(game->SpawnEntity(t));
    return *slot;
}

void World::Shoot(int x, int y, int weapon) {
    game->crosshairX = x;
    game->crosshairY = y;
    game->currentWeapon = weapon;
    game->shotPending = 1;
    game->shotConsumed = 0;
}

std::string OwnContentFile(const std::string& baseDir, const std::string& relative) {
    fs::path here = fs::path(baseDir) / "content";
    fs::path rel(relative);
    for (auto part = rel.begin(); part != rel.end(); ++part) {
        fs::path next = here / *part;
        if (std::next(part) == rel.end()) {
            // Removes the link itself, not its target; a file already missing is no error.
            fs::remove(next);
            return next.string();
        }
        // Without this step, removing the file would reach through the linked folder and delete
        // the shared original. A folder converted by an earlier call is no longer a link and is
        // left as it is, so several files can be replaced in turn.
        if (fs::is_symlink(next)) {
            fs::path target = fs::read_symlink(next);
            fs::remove(next);
            fs::create_directory(next);
            for (const auto& entry : fs::directory_iterator(target))
                fs::create_symlink(entry.path(), next / entry.path().filename());
        }
        here = next;
    }
    // Reached only when relative is empty.
    return here.string();
}

}  // namespace gametest
