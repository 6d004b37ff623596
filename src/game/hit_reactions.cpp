/*
 * Turns a hit into what the player hears and sees, by changing the entity in place. A handler
 * first asks whether the hit counts, then picks an exit: new motion under another type, or a puff
 * template laid over the same slot.
 */
#include "game/hit_reactions.h"

#include "engine/base/random.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_bank.h"
#include "game/frame_set.h"
#include "game/game_screen.h"

namespace {

// Without a selected frame set the half size is 0, so a puff is then placed from the object's
// corner.
float HalfWidthOf(const Entity& e) {
    const FrameSet* set = e.Selected();
    return set ? set->HalfWidth(e.frame) : 0.0f;
}

float HalfHeightOf(const Entity& e) {
    const FrameSet* set = e.Selected();
    return set ? set->HalfHeight(e.frame) : 0.0f;
}

}  // namespace

Sound* WeaponSound(const GameScreen& game, const Entity& e) {
    return e.sounds[game.currentWeapon];
}

void PlayWeaponSound(const GameScreen& game, const Entity& e) {
    if (Sound* sound = WeaponSound(game, e)) sound->Play();
}

bool RecordedHit(GameScreen& game, Entity& e) {
    return game.HitTest(e) && WeaponSound(game, e) != nullptr;
}

void StartFall(Entity& e) {
    e.type = type::kFall;
    e.vy = 5.0f;
    // A draw of 0 gives -4, one of 32767 gives +4.
    e.vx = (static_cast<float>(Rand()) * (1.0f / 32767.0f) - 0.5f) * 8.0f;
}

void StartFlyAway(Entity& e) {
    e.type = type::kFlyAway;
    e.vy = 0.125f;
}

void BurstIntoPuff(GameScreen& game, Entity& e, int k) {
    // The puff's frames are 102 x 95; its corner goes 51 up and left of the
    // frame's centre.
    e.x += HalfWidthOf(e) - 51.0f;
    // Both halves are read before the template is applied, while e still has its old frame. A 60 x
    // 80 frame at (100, 200) puts the puff at (79, 189).
    e.y += HalfHeightOf(e) - 51.0f;
    game.ApplyEffectTemplate(game.fixedTemplates[tmpl::kPuff0 + k], e);
}

void BurstIntoRandomPuff(GameScreen& game, Entity& e) {
    BurstIntoPuff(game, e, Rand() % 5);
}

void VanishInPuff(GameScreen& game, Entity& e, float ox, float oy) {
    e.x += HalfWidthOf(e) - ox;
    e.y += HalfHeightOf(e) - oy;
    game.ApplyEffectTemplate(game.fixedTemplates[tmpl::kVanishPuff], e);
    game.soundBank->PlaySound("blubb05.wav");
}
