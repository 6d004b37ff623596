/*
 * Turns templates into live entities and pays out points. ResetEntities fills the slots from the
 * scene list at the start of a game; during play SpawnEntity takes a free slot, while
 * ApplyEffectTemplate changes an entity where it is. Hits and bonuses end in the same helper,
 * which adds to the score and sets up the popup.
 */
#include <algorithm>

#include "game/entity.h"
#include "game/game_screen.h"

EntityTemplate::EntityTemplate(int type, float x, float y, float scale, int depth, int frame,
                               float minX, float maxX, int group, int flip, int points0,
                               int points1, int points2, int points3, int points4, FrameSet* anim,
                               FrameSet* altAnim, Sound* sound0, Sound* sound1, Sound* sound2,
                               Sound* sound3, Sound* sound4)
    : type(type),
      x(x),
      y(y),
      scale(scale),
      depth(depth),
      frame(frame),
      minX(minX),
      maxX(maxX),
      group(group),
      flip(flip),
      anim(anim),
      altAnim(altAnim),
      points{points0, points1, points2, points3, points4},
      sounds{sound0, sound1, sound2, sound3, sound4} {}

// Strictly less, so two equal depths compare false both ways, as the standard sorts require.
bool CompareEntityDepth(const Entity* a, const Entity* b) {
    return a->depth < b->depth;
}

namespace {

// The template's values; the run-time fields are left to the caller.
void CopyTemplate(const EntityTemplate& t, Entity& e) {
    e.type = t.type;
    e.x = t.x;
    e.y = t.y;
    e.scale = t.scale;
    e.depth = t.depth;
    e.frame = t.frame;
    e.minX = t.minX;
    e.maxX = t.maxX;
    e.group = t.group;
    e.flip = t.flip;
    e.anim = t.anim;
    e.altAnim = t.altAnim;
    std::copy(std::begin(t.points), std::end(t.points), e.points);
    std::copy(std::begin(t.sounds), std::end(t.sounds), e.sounds);
}

}  // namespace

// Scene row k lands in slot k. Copying ends at the end row, the list's end or the last slot,
// whichever comes first; the remaining slots stay free.
void GameScreen::ResetEntities() {
    for (Entity& e : entities) {
        e = Entity{};
        e.scale = 1.0f;
    }
    const size_t n = std::min(sceneTemplates.size(), entities.size());
    for (size_t k = 0; k < n && sceneTemplates[k].type != type::kEndOfScene; ++k)
        CopyTemplate(sceneTemplates[k], entities[k]);
}

// Returns false and changes nothing when no slot is free.
bool GameScreen::SpawnEntity(const EntityTemplate& t) {
    auto slot = std::find_if(entities.begin(), entities.end(),
                             [](const Entity& e) { return e.type == type::kFree; });
    if (slot == entities.end()) return false;
    Entity& e = *slot;
    // Handlers free a slot by setting its type alone, so the last owner's counters and speeds are
    // still there.
    e.state = 0;
    e.ticks = 0;
    e.vx = 0.0f;
    e.vy = 0.0f;
    e.reactionTicks = 0;
    e.animIndex = 0;
    CopyTemplate(t, e);
    return true;
}

void GameScreen::SetScratchTemplate(const EntityTemplate& t) {
    fixedTemplates[tmpl::kScratch] = t;
}

// Needs no free slot. The state survives too, so an effect made from a hit entity starts without
// its sound.
void GameScreen::ApplyEffectTemplate(const EntityTemplate& effect, Entity& e) {
    // The target keeps its place, depth, counters and points.
    e.type = effect.type;
    e.scale = effect.scale;
    e.frame = effect.frame;
    e.minX = effect.minX;
    e.maxX = effect.maxX;
    e.group = effect.group;
    e.flip = effect.flip;
    e.anim = effect.anim;
    e.altAnim = effect.altAnim;
    std::copy(std::begin(effect.sounds), std::end(effect.sounds), e.sounds);
    // The effect's picture is in anim; index 1 would select altAnim, which is null for the
    // effects.
    e.animIndex = 0;
}

namespace {

// Scores the points and shows them in the popup, `rise` pixels above the
// crosshair.
void Award(GameScreen& g, int points, float rise) {
    g.popupX = static_cast<float>(g.crosshairX);
    g.popupY = static_cast<float>(g.crosshairY) - rise;
    g.popupValue = points;
    g.score += points;
    g.messageTimer = 5;
    g.popupVisible = true;
}

}  // namespace

void GameScreen::AwardHit(const Entity& e) {
    Award(*this, e.points[currentWeapon], 150.0f);
}

// With the crosshair at y 400 the popup appears at 320, against 250 for a hit.
void GameScreen::AwardBonus(const EntityTemplate& t) {
    Award(*this, t.points[currentWeapon], 80.0f);
}
