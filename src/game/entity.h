#pragma once
#include <cstdint>

#include "game/entity_types.h"

class FrameSet;
class Sound;

// What an entity is made from: its type, place, picture, points and sounds.
// The tables write the values in the constructor's order, which differs
// from the fields' order (the points come before the two animations).
struct EntityTemplate {
    EntityTemplate() = default;
    EntityTemplate(int type, float x, float y, float scale, int depth, int frame, float minX,
                   float maxX, int group, int flip, int points0, int points1, int points2,
                   int points3, int points4, FrameSet* anim, FrameSet* altAnim, Sound* sound0,
                   Sound* sound1, Sound* sound2, Sound* sound3, Sound* sound4);

    int32_t type = 0;  // 0 makes no live entity; -1 ends the scene list
    float x = 0.0f;    // world x of the frame's top-left corner
    float y = 0.0f;
    float scale = 0.0f;
    int32_t depth = 0;
    int32_t frame = 0;
    float minX = 0.0f;  // handler parameters: a walker's patrol ends, and more
    float maxX = 0.0f;
    int32_t group = 0;  // a walker's zone, a target's place in its sequence, ...
    int32_t flip = 0;   // 1: drawn and hit-tested mirrored
    FrameSet* anim = nullptr;
    FrameSet* altAnim = nullptr;
    int32_t points[kWeaponCount] = {};  // by weapon index
    Sound* sounds[kWeaponCount] = {};   // by weapon index; null: no sound
};

// One of the 550 slots of the world; free while type is 0.
struct Entity {
    int32_t type = 0;
    float x = 0.0f;  // world x of the current frame's top-left corner
    float y = 0.0f;
    float scale = 0.0f;
    int32_t depth = 0;  // sort key and band
    int32_t state = 0;
    int32_t frame = 0;  // in the frame set that animIndex selects
    int32_t ticks = 0;
    float minX = 0.0f;
    float vx = 0.0f;
    float maxX = 0.0f;
    float vy = 0.0f;
    int32_t group = 0;
    int32_t flip = 0;
    int32_t reactionTicks = 0;
    int32_t animIndex = 0;  // 0: anim, 1: altAnim
    FrameSet* anim = nullptr;
    FrameSet* altAnim = nullptr;
    int32_t points[kWeaponCount] = {};
    Sound* sounds[kWeaponCount] = {};

    // The frame set in use; null when there is none (then it is not drawn).
    FrameSet* Selected() const {
        return animIndex == 0 ? anim : animIndex == 1 ? altAnim : nullptr;
    }
};

// Depth order of the live list (a stable sort under it keeps equal depths in
// slot order).
bool CompareEntityDepth(const Entity* a, const Entity* b);
