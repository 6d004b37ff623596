#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture.h"
#include "game/frame_set.h"
#include "game_fixture.h"
#include "platform/audio.h"

namespace rulestest {

// A game entered from the start, with what the tests of the frame, the
// rules, the missions and the HUD need around it: entities of their own,
// the audio log read per sound, frames with the timer's frame rate kept.
class Rules : public gametest::Game {
  protected:
    void TearDown() override;

    // Enters a game and runs its first frame (the centred crosshair arms the
    // edge scrolling).
    void Start();
    // Empties every slot, so that the scene stays out of a rule's way.
    void ClearWorld();
    // A fully opaque w x h entity of that type, drawn in `colour` (A4R4G4B4),
    // at world (x, y); null when the table is full.
    Entity* Place(int type, float x, float y, int w, int h, int depth, uint16_t colour = 0xFF0F);
    // A walker of the real templates that stands still with the top-left
    // corner of its frame at the screen point (in the top strip, where the
    // front layer never covers it); its spawn slot taken as the spawner
    // would.
    Entity& StillWalker(Kind kind, int lane, float screenX, float screenY);
    // A screen point where the current frames of all the targets are
    // opaque all around.
    void AimAt(std::initializer_list<const Entity*> targets, int& x, int& y);
    // A new press at (x, y) held into the frame that fires, then released.
    void ShootAt(int x, int y);
    // Frames with no input.
    void Idle(int frames);
    // Render alone, presented, without an Update before it.
    void RenderOnly();
    // Loads a texts file of the content folder and chooses the language.
    void UseTexts(const std::string& file, int language);

    // A plain picture over the whole screen in front of the layers, so that
    // what the HUD draws can be told from what lies under it.
    void Backdrop();
    static constexpr uint16_t kBackdrop = 0xFF0F;  // A4R4G4B4 magenta

    // Whether the screen shows rectangle src of picture t drawn with its
    // top-left corner at (x, y), scaled and faded, over the backdrop. Only
    // points whose texel agrees with its neighbours are compared (so the
    // rounding of the placement does not matter): opaque ones must show the
    // picture, transparent ones the backdrop (unless onlyOpaque). `clip`
    // limits the compared screen pixels.
    ::testing::AssertionResult Drawn(const Texture& t, const Rect& src, float x, float y,
                                     float scale = 1.0f, float alpha = 1.0f,
                                     bool onlyOpaque = false, const Rect* clip = nullptr);
    // The same for a picture centred on (cx, cy) and turned clockwise.
    ::testing::AssertionResult DrawnTurned(const Texture& t, const Rect& src, float cx, float cy,
                                           float degrees);
    // The HUD font's glyphs of text, from (x, y) on.
    ::testing::AssertionResult TextShown(float x, float y, float scale, const std::string& text,
                                         const Rect* clip = nullptr);
    // The same, centred on the screen as Font::PrintCentered places it.
    ::testing::AssertionResult CentredTextShown(float y, const std::string& text);
    // The pixel shows the backdrop.
    bool ShowsBackdrop(int x, int y);

  private:
    // Drawn's comparison; counts the opaque points compared.
    ::testing::AssertionResult Compare(const Texture& t, const Rect& src, float x, float y,
                                       float scale, float alpha, bool onlyOpaque, const Rect* clip,
                                       int& opaque);

  protected:
    // Whether the last thing asked of the voices of a track or effect was
    // to play it.
    bool Playing(const std::string& name) const;
    // Log entries of one kind for a name, from entry `from` of the log on.
    int Count(const std::string& name, platform::AudioEventKind kind, size_t from = 0) const;
    size_t LogMark() const;

    std::vector<std::unique_ptr<Texture>> textures_;
    std::vector<std::unique_ptr<FrameSet>> sets_;
};

}  // namespace rulestest
