#pragma once
// What the props, the special objects and the walkers share when something
// is hit: whether a hit counts, the weapon's sound, and the ways a hit
// object leaves the picture.

class GameScreen;
class Sound;
struct Entity;

// The current weapon's sound on e; null when the weapon has none there.
Sound* WeaponSound(const GameScreen& game, const Entity& e);
void PlayWeaponSound(const GameScreen& game, const Entity& e);
// A hit that counts: the hit test took this frame's shot (which it keeps
// whatever follows) and the weapon has a sound on e.
bool RecordedHit(GameScreen& game, Entity& e);

// The object rises a little, then falls out of the picture, drifting to a
// random side.
void StartFall(Entity& e);
void StartFlyAway(Entity& e);
// e becomes hit puff k (0 to 4), centred on its current frame.
void BurstIntoPuff(GameScreen& game, Entity& e, int k);
void BurstIntoRandomPuff(GameScreen& game, Entity& e);
// e becomes the large puff in which creatures vanish, its corner moved by
// half its current frame less (ox, oy); it plays the vanishing sound.
void VanishInPuff(GameScreen& game, Entity& e, float ox, float oy);
