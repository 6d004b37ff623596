/*
 * Supplies the game tests with entities of their own, simulated shots, pixel comparisons and
 * queries on the audio log. Place builds a one-frame picture and spawns an entity that uses it;
 * the fixture owns both until TearDown. Drawn, TextShown and CentredTextShown all go through
 * Compare, which works out the colour each screen pixel should have from the texture and the
 * magenta backdrop, so Backdrop must be in place before they are used. DrawnTurned has its own
 * loop and looks at opaque points alone. AimAt finds a point that ShootAt can then be given.
 */
#include "rules_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/media/font.h"
#include "engine/media/renderer.h"
#include "engine/media/text_table.h"
#include "engine/media/texture.h"
#include "game/frame_set.h"
#include "game/layer.h"

namespace rulestest {

namespace {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Reads one texel as 8 bits per channel, whatever the format. The position is not checked here;
// Settled makes sure it lies inside the rectangle first.
Rgba TexelOf(const Texture& t, int x, int y) {
    const uint8_t* row = t.Texels() + static_cast<size_t>(y) * t.Pitch();
    Rgba c;
    if (t.format == kFormatA8R8G8B8 || t.format == kFormatX8R8G8B8) {
        // In memory the bytes run blue, green, red, alpha.
        c = {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
        // The fourth byte of this format carries no alpha, so the texel counts as opaque.
        if (t.format == kFormatX8R8G8B8) c.a = 255;
        return c;
    }
    uint16_t v;
    // Copied, not read through a cast pointer, which keeps clear of alignment and aliasing rules.
    std::memcpy(&v, row + 2 * x, 2);
    switch (t.format) {
        case kFormatA4R4G4B4:
            // 15 * 17 = 255, so a full nibble becomes a full byte.
            return {((v >> 8) & 15) * 17, ((v >> 4) & 15) * 17, (v & 15) * 17, (v >> 12) * 17};
        case kFormatA1R5G5B5:
            return {((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31,
                    (v & 0x8000) ? 255 : 0};
        default:  // R5G6B5
            return {(v >> 11) * 255 / 31, ((v >> 5) & 63) * 255 / 63, (v & 31) * 255 / 31, 255};
    }
}

// Keeps the upper 5, 6 and 5 bits: (255, 0, 255) becomes 0xF81F.
uint16_t To565(int r, int g, int b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A texel whose neighbours within `radius` are all alike, fully opaque or
// fully transparent; nothing for the edges of a picture.
bool Settled(const Texture& t, const Rect& src, int u, int v, int radius, Rgba& out) {
    // The whole square around the texel must fit in the rectangle: for one from 0 to 40 with
    // radius 1, u may run from 1 to 38. This also rejects points outside the picture, which
    // DrawnTurned depends on.
    if (u - radius < src.left || v - radius < src.top || u + radius >= src.right ||
        v + radius >= src.bottom)
        return false;
    const Rgba c = TexelOf(t, u, v);
    if (c.a != 0 && c.a != 255) return false;
    // Alike: the same alpha and, for opaque texels, nearly the same colour.
    auto alike = [&](const Rgba& n) {
        // The colour of a fully transparent texel is never seen, so it may differ.
        if (c.a == 0) return n.a == 0;
        return n.a == 255 && std::abs(n.r - c.r) <= 8 && std::abs(n.g - c.g) <= 8 &&
               std::abs(n.b - c.b) <= 8;
    };
    for (int dv = -radius; dv <= radius; ++dv)
        for (int du = -radius; du <= radius; ++du)
            if (!alike(TexelOf(t, u + du, v + dv))) return false;
    out = c;
    return true;
}

// The tolerance counts steps of the 565 channels, so 1 means about 8 of 255 in red and blue and 4
// in green.
bool Near(uint16_t a, uint16_t b, int tolerance) {
    auto close = [&](int p, int q) { return std::abs(p - q) <= tolerance; };
    return close(a >> 11, b >> 11) && close((a >> 5) & 63, (b >> 5) & 63) && close(a & 31, b & 31);
}

// The value kBackdrop expands to; the two must change together, as must the colour in
// ShowsBackdrop.
const Rgba kBackdropRgb = {255, 0, 255, 255};

}  // namespace

void Rules::TearDown() {
    // The game's slots point at these; the display goes with the platform.
    if (app_.gameScreen) ClearWorld();
    sets_.clear();
    textures_.clear();
    gametest::Game::TearDown();
}

void Rules::Start() {
    EnterGame();
    // ASSERT leaves just this helper; the calling test runs on with the failure recorded.
    ASSERT_EQ(Frame(), kStay);
}

void Rules::ClearWorld() {
    for (Entity& e : Screen().entities) e = Entity{};
    // Emptied along with the slots, so that nothing cleared is still listed for drawing.
    Screen().liveEntities.clear();
}

Entity* Rules::Place(int type, float x, float y, int w, int h, int depth, uint16_t colour) {
    std::unique_ptr<Texture> texture = SolidTexture(w, h, kFormatA4R4G4B4, colour);
    // The frame set gets the raw pointer before the texture moves into the vector. Moving the
    // owner, or growing the vector, does not move the texture itself.
    sets_.push_back(std::make_unique<FrameSet>(texture.get(), 1, w, h, 0, 0));
    textures_.push_back(std::move(texture));

    EntityTemplate t;
    t.type = type;
    t.x = x;
    t.y = y;
    t.scale = 1.0f;
    t.depth = depth;
    t.anim = sets_.back().get();
    std::vector<Entity>& slots = Screen().entities;
    // SpawnEntity reports just success, so the slot is worked out beforehand: the returned pointer
    // is right as long as spawning fills the first free slot. Null also comes back when spawning
    // is refused.
    for (Entity& e : slots)
        if (e.type == type::kFree) return Screen().SpawnEntity(t) ? &e : nullptr;
    return nullptr;
}

Entity& Rules::StillWalker(Kind kind, int lane, float screenX, float screenY) {
    GameScreen& g = Screen();
    const int wanted = WalkerType(kind, lane);
    const EntityTemplate* pool = nullptr;
    // Takes the first template of the wanted type within the walker pools, which end where the
    // clouds begin.
    for (int t = tmpl::kFirstWalkerPool; t < tmpl::kFirstCloud && !pool; ++t)
        if (g.fixedTemplates[t].type == wanted) pool = &g.fixedTemplates[t];
    EXPECT_NE(pool, nullptr) << "no template of type " << wanted;
    Entity* slot = nullptr;
    // Found before spawning, since afterwards the slot is no longer free and could not be told
    // apart.
    for (Entity& e : g.entities)
        if (e.type == type::kFree) {
            slot = &e;
            break;
        }
    EXPECT_TRUE(pool && slot && g.SpawnEntity(*pool));
    if (kind != Kind::F) g.LiveCount(slot->group, kind) += 1;
    // The speed belongs to the kind and lane, not to this one slot, so others of the same pair are
    // affected too.
    g.WalkerSpeed(kind, lane) = 0.0f;
    // Turns the screen x into a world x of the middle layer: at position 1000, screen 300 is world
    // 1300. The sum is not wrapped at the layer's end.
    slot->x = g.middleLayer->position + screenX;
    slot->y = screenY;
    return *slot;
}

namespace {

// The front is tested first because its depths would pass the middle test as well.
const Layer& BandLayer(GameScreen& g, const Entity& e) {
    return e.depth >= kFirstFrontDepth    ? *g.frontLayer
           : e.depth >= kFirstMiddleDepth ? *g.middleLayer
                                          : *g.backLayer;
}

// The entity's frame is opaque at the screen point and a few pixels around.
bool SolidAt(GameScreen& g, const Entity& e, int x, int y) {
    const FrameSet* set = e.Selected();
    if (!set || !set->At(e.frame)) return false;
    float sx, sy;
    BandLayer(g, e).WorldToScreen(&sx, &sy, e.x, e.y);
    // Tests a cross, not a full square: three pixels each way along the row and the column.
    // Dividing by the scale leads back to the frame, so at 0.5 a point 10 pixels in is texel 20
    // and the arms reach from 14 to 26. Starting at -3 means a point left of or above the frame
    // fails before its centre is looked up.
    for (int n = -3; n <= 3; ++n) {
        const int lx = static_cast<int>((static_cast<float>(x + n) - sx) / e.scale);
        const int ly = static_cast<int>((static_cast<float>(y + n) - sy) / e.scale);
        const int cx = static_cast<int>((static_cast<float>(x) - sx) / e.scale);
        const int cy = static_cast<int>((static_cast<float>(y) - sy) / e.scale);
        if (lx < 0 || ly < 0 || !set->IsOpaqueAt(e.frame, lx, cy) ||
            !set->IsOpaqueAt(e.frame, cx, ly))
            return false;
    }
    return true;
}

}  // namespace

void Rules::AimAt(std::initializer_list<const Entity*> targets, int& x, int& y) {
    // The first target sets where the search starts and how far it goes, so the list must not be
    // empty and that entity needs a current frame.
    const Entity& e = **targets.begin();
    // The leading :: picks the type, as the fixture's method Frame hides it here.
    const ::Frame& f = *e.Selected()->At(e.frame);
    const float w = static_cast<float>(f.source.right - f.source.left) * e.scale;
    const float h = static_cast<float>(f.source.bottom - f.source.top) * e.scale;
    float sx, sy;
    BandLayer(Screen(), e).WorldToScreen(&sx, &sy, e.x, e.y);
    // From the middle outwards.
    const int mx = static_cast<int>(sx + w / 2), my = static_cast<int>(sy + h / 2);
    // Each round scans the full square again, but its inner points have already failed, so a hit
    // lies on the new rim. Within a round the top row comes first, from left to right. If nothing
    // fits, x and y keep their old values.
    for (int r = 0; r < static_cast<int>(std::max(w, h)); ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                bool all = true;
                for (const Entity* t : targets)
                    all = all && SolidAt(Screen(), *t, mx + dx, my + dy);
                if (!all) continue;
                x = mx + dx;
                y = my + dy;
                return;
            }
    ADD_FAILURE() << "no point where every target is opaque";
}

void Rules::ShootAt(int x, int y) {
    // The button is up in this first frame, so the next one counts as a new press; the last frame
    // lets go again, ready for another shot.
    Frame(At(x, y));
    Frame(At(x, y, true));
    Frame(At(x, y, true));
    Frame(At(x, y));
}

void Rules::RenderOnly() {
    // EndScene belongs to a scene that did begin; Present is called either way.
    if (app_.renderer->BeginScene()) {
        Screen().Render();
        app_.renderer->EndScene();
    }
    app_.renderer->Present();
}

void Rules::UseTexts(const std::string& file, int language) {
    app_.textTable->Load(app_.basePath + "content/texts/" + file);
    app_.textTable->language = language;
}

void Rules::Backdrop() {
    // Depth 100 puts it in the front band, so it is drawn after the nearer bands' entities of
    // lower depth.
    Entity* e = Place(type::kNone22, 0.0f, 0.0f, 800, 600, 100, kBackdrop);
    ASSERT_NE(e, nullptr);
    // World x equal to the front layer's position means screen x 0. Scrolling that layer later
    // would shift the picture.
    e->x = Screen().frontLayer->position;
}

bool Rules::ShowsBackdrop(int x, int y) {
    return frontendtest::Near565(ScreenPixel(x, y), To565(255, 0, 255));
}

::testing::AssertionResult Rules::Compare(const Texture& t, const Rect& src, float x, float y,
                                          float scale, float alpha, bool onlyOpaque,
                                          const Rect* clip, int& opaque) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const int w = static_cast<int>(std::lround((src.right - src.left) * scale));
    const int h = static_cast<int>(std::lround((src.bottom - src.top) * scale));
    // A scaled picture is filtered: its edges bleed further, and its
    // colours mix a little.
    const int clearRadius = scale < 1.0f ? 2 : 1;
    const int tolerance = scale < 1.0f ? 2 : 1;
    // Rounded to the 8 bits a colour's alpha has: 0.75 becomes 191 / 255.
    const float a = std::round(alpha * 255.0f) / 255.0f;
    int clear = 0;
    opaque = 0;
    // Cut to the 800 x 600 screen. Text placed at y -5 is compared from its sixth row on.
    for (int py = std::max(y0, 0); py < std::min(y0 + h, 600); ++py) {
        for (int px = std::max(x0, 0); px < std::min(x0 + w, 800); ++px) {
            if (clip &&
                (px < clip->left || px >= clip->right || py < clip->top || py >= clip->bottom))
                continue;
            // Maps the screen pixel back to a texel: in a 40 wide source drawn 20 wide, pixel 5
            // takes texel 10. Unscaled, the offsets are equal.
            const int u = src.left + (px - x0) * (src.right - src.left) / w;
            const int v = src.top + (py - y0) * (src.bottom - src.top) / h;
            Rgba c;
            if (!Settled(t, src, u, v, 1, c)) continue;
            // Clear points need the wider surroundings when the picture is reduced, because opaque
            // colour bleeds into them.
            if (c.a == 0 && (onlyOpaque || !Settled(t, src, u, v, clearRadius, c))) continue;
            const Rgba& under = kBackdropRgb;
            // A settled texel is fully clear or fully opaque, so the fade alone decides the mix.
            // With a = 191 / 255, (0, 200, 0) over magenta gives (64, 150, 64).
            uint16_t want = c.a == 0 ? To565(under.r, under.g, under.b)
                                     : To565(static_cast<int>(c.r * a + under.r * (1 - a) + 0.5f),
                                             static_cast<int>(c.g * a + under.g * (1 - a) + 0.5f),
                                             static_cast<int>(c.b * a + under.b * (1 - a) + 0.5f));
            const uint16_t got = ScreenPixel(px, py);
            if (!Near(want, got, tolerance))
                return ::testing::AssertionFailure()
                       << "pixel (" << px << ", " << py << ") is " << std::hex << got << ", texel ("
                       << std::dec << u << ", " << v << ") wants " << std::hex << want;
            ++(c.a == 0 ? clear : opaque);
        }
    }
    // The counts appear when an EXPECT_FALSE fails, telling how much had matched.
    return ::testing::AssertionSuccess() << opaque << " opaque and " << clear << " clear points";
}

::testing::AssertionResult Rules::Drawn(const Texture& t, const Rect& src, float x, float y,
                                        float scale, float alpha, bool onlyOpaque,
                                        const Rect* clip) {
    int opaque = 0;
    ::testing::AssertionResult r = Compare(t, src, x, y, scale, alpha, onlyOpaque, clip, opaque);
    // Without this, a clip or a cell holding nothing opaque would pass with no picture point
    // compared.
    if (r && opaque == 0) return ::testing::AssertionFailure() << "no opaque point to compare";
    return r;
}

::testing::AssertionResult Rules::DrawnTurned(const Texture& t, const Rect& src, float cx, float cy,
                                              float degrees) {
    const float w = static_cast<float>(src.right - src.left);
    const float h = static_cast<float>(src.bottom - src.top);
    const double th = degrees * 3.14159265358979 / 180.0;
    const double c = std::cos(th), s = std::sin(th);
    int opaque = 0;
    // Half the diagonal is at most about 0.71 of the longer side, so this covers the picture at
    // any angle.
    const int reach = static_cast<int>(std::max(w, h));
    for (int py = static_cast<int>(cy) - reach; py < cy + reach; ++py) {
        for (int px = static_cast<int>(cx) - reach; px < cx + reach; ++px) {
            if (px < 0 || py < 0 || px >= 800 || py >= 600) continue;
            // Back from the screen to the picture: turned the other way.
            const double dx = px + 0.5 - cx, dy = py + 0.5 - cy;
            const double sx = dx * c + dy * s, sy = -dx * s + dy * c;
            // floor and not a plain cast, which would pull -0.5 up to 0 and take a point outside
            // for the first column.
            const int u = src.left + static_cast<int>(std::floor(sx + w / 2));
            const int v = src.top + static_cast<int>(std::floor(sy + h / 2));
            Rgba texel;
            if (!Settled(t, src, u, v, 2, texel) || texel.a == 0) continue;
            const uint16_t want = To565(texel.r, texel.g, texel.b), got = ScreenPixel(px, py);
            if (!frontendtest::Near565(want, got))
                return ::testing::AssertionFailure()
                       << "pixel (" << px << ", " << py << ") is " << std::hex << got << ", texel ("
                       << std::dec << u << ", " << v << ") wants " << std::hex << want;
            ++opaque;
        }
    }
    if (opaque == 0) return ::testing::AssertionFailure() << "no opaque point to compare";
    return ::testing::AssertionSuccess() << opaque << " points";
}

::testing::AssertionResult Rules::TextShown(float x, float y, float scale, const std::string& text,
                                            const Rect* clip) {
    const Font& font = *Screen().font;
    int total = 0;
    // Unsigned, so that bytes from 128 on do not reach Glyph as negative numbers.
    for (unsigned char ch : text) {
        const Rect* g = font.Glyph(ch);
        if (!g) return ::testing::AssertionFailure() << "no glyph for '" << ch << "'";
        // A thin glyph may have no opaque point to compare, but its clear
        // ones still count.
        int opaque = 0;
        ::testing::AssertionResult r =
            Compare(*font.texture, *g, x, y, scale, 1.0f, false, clip, opaque);
        if (!r) return ::testing::AssertionFailure() << "'" << ch << "': " << r.message();
        total += opaque;
        // Glyphs follow one another by their own scaled width, with no extra gap.
        x += static_cast<float>(g->right - g->left) * scale;
    }
    // An empty text also ends here as a failure.
    if (total == 0) return ::testing::AssertionFailure() << "no opaque point to compare";
    return ::testing::AssertionSuccess() << total << " opaque points";
}

::testing::AssertionResult Rules::CentredTextShown(float y, const std::string& text) {
    // Half of the 800 wide screen less half the text: a width of 100 starts at 350.
    return TextShown(400.0f - Screen().font->Measure(text.c_str(), 1.0f) * 0.5f, y, 1.0f, text);
}

void Rules::Idle(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

bool Rules::Playing(const std::string& name) const {
    bool playing = false;
    // The latest Play, Stop or Ended decides, and other kinds change nothing. Voices are not told
    // apart, so one Stop after two Plays gives false, as does a name with no events.
    for (const platform::AudioEvent& e : test_->audio->EventsFor(name)) {
        if (e.kind == platform::AudioEventKind::Play) playing = true;
        if (e.kind == platform::AudioEventKind::Stop || e.kind == platform::AudioEventKind::Ended)
            playing = false;
    }
    return playing;
}

// Pass a LogMark taken before the action to count just what it caused. A start at or past the end
// of the log gives 0.
int Rules::Count(const std::string& name, platform::AudioEventKind kind, size_t from) const {
    int n = 0;
    const std::vector<platform::AudioEvent>& log = test_->audio->log;
    for (size_t i = from; i < log.size(); ++i)
        if (log[i].kind == kind && log[i].name == name) ++n;
    return n;
}

size_t Rules::LogMark() const {
    return test_->audio->log.size();
}

}  // namespace rulestest
