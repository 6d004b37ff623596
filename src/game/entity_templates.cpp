/*
 * Writes the two tables that the world's objects are copied from. The fixed templates serve things
 * that appear during play: SpawnEntity copies one into a free slot, and ApplyEffectTemplate turns
 * an existing entity into an effect. The scene list holds what the world contains when a game
 * starts; ResetEntities copies its rows into the slots until it meets the end row. Both tables
 * hold plain pointers to frame sets and sounds, so CreateFrameSets and the loading of the effects
 * have to come first, and this method has to run again whenever the frame sets are made anew.
 */
#include "engine/sound/sound_bank.h"
#include "game/game_screen.h"
#include "game/picture_table.h"

namespace {

// The swap items 1 to 5 are types 11 to 15.
constexpr int kSwapItem2 = type::kSwapItem1 + 1;
// With item 1 at type 11 this is 13 and the next one 14. Being derived, they move along if
// kSwapItem1 does, as long as the five types stay consecutive.
constexpr int kSwapItem3 = type::kSwapItem1 + 2;
constexpr int kSwapItem4 = type::kSwapItem1 + 3;

}  // namespace

// Each row is one template in the constructor's order: type, x, y, scale,
// depth, frame, minX, maxX, group, flip, the points of the five weapons
// (camera, water blaster, straw, kiss, water bomb), anim, altAnim and the
// five weapons' sounds. All 200 fixed templates are written whole at every
// game, so nothing a game changed in them (the scratch and bonus records,
// the shark fin's x, the refill's place) reaches the next.
void GameScreen::DefineEntityTemplates() {
    using T = EntityTemplate;
    // Borrows the plain pointer of a set that frameSets owns. CreateFrameSets replaces the owners
    // at each game and thereby destroys the old sets, so templates written before that call would
    // point at freed memory. The index is not checked here; it has to be below kFrameSetCount.
    auto F = [this](int s) { return frameSets[s].get(); };
    // Looks an effect up by the file name it was registered under in LoadResources, so the
    // spelling has to match the list there, and the effects have to be loaded before this method
    // runs.
    auto S = [this](const char* name) { return soundBank->FindSound(name); };
    // The two nulls have different pointer types on purpose of the long rows: a picture column
    // filled with a sound, or the other way round, does not compile, whereas a bare nullptr would
    // fit either place.
    FrameSet* const none = nullptr;
    Sound* const no = nullptr;
    // Rows are assigned by index, and the index is how other code picks a template, so a row can't
    // be moved without changing its users. The columns from type to the last points are numbers
    // that convert into one another: a value that slips by one column still compiles. Count the
    // positions when editing.
    EntityTemplate* const fixed = fixedTemplates;

    // clang-format off
    // 0 scratch, 1 bonus; 2 to 12 the effects of shots and hits.
    fixed[0] = T(type::kFree, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, none, none, no, no, no, no, no);
    // A template of type kFree makes nothing: SpawnEntity would copy it into a slot and the slot
    // would still count as free. The record has to be given a real type before it is of use.
    fixed[1] = T(type::kFree, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, none, none, no, no, no, no, no);
    // The effects leave x, y and depth at 0. ApplyEffectTemplate doesn't read these columns, since
    // the target keeps its own place and depth; a copy made by SpawnEntity does take them over, so
    // its place has to be put in before or after the copying. The heart's handler frees it once
    // its frame count reaches 32.
    fixed[2] = T(type::kKissEffect, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kHeart), none, no, no, no, no, no);
    // The start frame of 0 matters: UpdateCameraFlash counts the frame up to 8 and then frees the
    // slot, clearing flashActive as well. A higher start would shorten the flash and with it the
    // time the camera is held back.
    fixed[3] = T(type::kCameraFlash, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kCameraFlash), none, no, no, no, no, no);
    // Counts 32 frames like the heart, but on gate 1 where the heart uses gate 2.
    fixed[4] = T(type::kBubbleEffect, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kBubbles), none, no, no, no, no, no);
    // Ends after 10 frames, when UpdateBlasterSplash clears splashActive.
    fixed[5] = T(type::kBlasterSplash, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kSplash), none, no, no, no, no, no);
    // Shares the blaster's splash pictures but needs a type of its own. Through that type its
    // handler plays platsch01.wav instead of blubb03.wav and holds bombSplashActive instead of
    // splashActive, so a blaster splash and a bomb splash don't release each other's weapon.
    fixed[6] = T(type::kBombSplash, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kSplash), none, no, no, no, no, no);
    // Rows 7 to 11 are one effect in five pictures, from kPuff0 to kPuff0 + 4. They last 5 frames
    // on gate 4 and hold no weapon back. The scale of 1 replaces that of the entity the effect is
    // applied to, so even a prop shown at half size leaves a puff at full size.
    fixed[7] = T(type::kVanishEffect, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kPuff0), none, no, no, no, no, no);
    fixed[8] = T(type::kVanishEffect, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kPuff0 + 1), none, no, no, no, no, no);
    fixed[9] = T(type::kVanishEffect, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kPuff0 + 2), none, no, no, no, no, no);
    fixed[10] = T(type::kVanishEffect, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kPuff0 + 3), none, no, no, no, no, no);
    fixed[11] = T(type::kVanishEffect, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kPuff0 + 4), none, no, no, no, no, no);
    // Row 8's picture again at scale 2. As the target's x and y stay the same and mark the
    // top-left corner, the larger puff spreads to the right and downwards.
    fixed[12] = T(type::kVanishEffect, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kPuff0 + 1), none, no, no, no, no, no);
    // 13 to 174: the walkers' spawn pools, one template per skin; zone 0 starts at x 1270 and
    // patrols 540 to 2660, zone 1 starts at 5650 and patrols 2860 to 5650, zone 2 patrols 5650
    // to 6990 (templates 43 to 48 only to 6650).
    fixed[13] = T(WalkerType(Kind::A, 1), 5650, 230, 0.75f, 7, 0, 2860, 5650, 1, 0, 40, 50, 0, 160, 60, F(set::kChicaMain), F(set::kChicaAlt), no, no, no, no, no);
    // Rows 13 to 18 differ only in their picture. Skin n takes kChicaMain + n as anim and
    // kChicaAlt + n as altAnim, and the two offsets have to agree: animIndex switches between the
    // pair, so unequal offsets would make a walker change its skin in mid-walk. Place, size, depth
    // and points are the same six times, so the choice among the six affects the looks alone.
    fixed[14] = T(WalkerType(Kind::A, 1), 5650, 230, 0.75f, 7, 0, 2860, 5650, 1, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 1), F(set::kChicaAlt + 1), no, no, no, no, no);
    fixed[15] = T(WalkerType(Kind::A, 1), 5650, 230, 0.75f, 7, 0, 2860, 5650, 1, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 2), F(set::kChicaAlt + 2), no, no, no, no, no);
    fixed[16] = T(WalkerType(Kind::A, 1), 5650, 230, 0.75f, 7, 0, 2860, 5650, 1, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 3), F(set::kChicaAlt + 3), no, no, no, no, no);
    fixed[17] = T(WalkerType(Kind::A, 1), 5650, 230, 0.75f, 7, 0, 2860, 5650, 1, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 4), F(set::kChicaAlt + 4), no, no, no, no, no);
    fixed[18] = T(WalkerType(Kind::A, 1), 5650, 230, 0.75f, 7, 0, 2860, 5650, 1, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 5), F(set::kChicaAlt + 5), no, no, no, no, no);
    // The same zone's front row: the scale goes from 0.75 to 1 and the depth from 7 to 13, which
    // sorts these walkers after the ones at 7. The points go with the second argument of
    // WalkerType: 0 pays 30 by camera and 40 by blaster, 1 pays 40 and 50, 2 pays 50 and 60. The
    // same step of 10 holds for the other walkers, except where an entry is 0 or -10.
    fixed[19] = T(WalkerType(Kind::A, 0), 5650, 320, 1, 13, 0, 2860, 5650, 1, 0, 30, 40, 0, 150, 50, F(set::kChicaMain), F(set::kChicaAlt), no, no, no, no, no);
    fixed[20] = T(WalkerType(Kind::A, 0), 5650, 320, 1, 13, 0, 2860, 5650, 1, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 1), F(set::kChicaAlt + 1), no, no, no, no, no);
    fixed[21] = T(WalkerType(Kind::A, 0), 5650, 320, 1, 13, 0, 2860, 5650, 1, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 2), F(set::kChicaAlt + 2), no, no, no, no, no);
    fixed[22] = T(WalkerType(Kind::A, 0), 5650, 320, 1, 13, 0, 2860, 5650, 1, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 3), F(set::kChicaAlt + 3), no, no, no, no, no);
    fixed[23] = T(WalkerType(Kind::A, 0), 5650, 320, 1, 13, 0, 2860, 5650, 1, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 4), F(set::kChicaAlt + 4), no, no, no, no, no);
    fixed[24] = T(WalkerType(Kind::A, 0), 5650, 320, 1, 13, 0, 2860, 5650, 1, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 5), F(set::kChicaAlt + 5), no, no, no, no, no);
    // Zone 2's front row carries the number 1 where the other zones' front rows carry 0. It
    // therefore pays 40 and 50 although it sorts at depth 13. Depth tells front from back within a
    // zone, the number sets the points, and one can't be derived from the other.
    fixed[25] = T(WalkerType(Kind::A, 1), 5650, 280, 0.85f, 13, 0, 5650, 6990, 2, 0, 40, 50, 0, 160, 60, F(set::kChicaMain), F(set::kChicaAlt), no, no, no, no, no);
    fixed[26] = T(WalkerType(Kind::A, 1), 5650, 280, 0.85f, 13, 0, 5650, 6990, 2, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 1), F(set::kChicaAlt + 1), no, no, no, no, no);
    fixed[27] = T(WalkerType(Kind::A, 1), 5650, 280, 0.85f, 13, 0, 5650, 6990, 2, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 2), F(set::kChicaAlt + 2), no, no, no, no, no);
    fixed[28] = T(WalkerType(Kind::A, 1), 5650, 280, 0.85f, 13, 0, 5650, 6990, 2, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 3), F(set::kChicaAlt + 3), no, no, no, no, no);
    fixed[29] = T(WalkerType(Kind::A, 1), 5650, 280, 0.85f, 13, 0, 5650, 6990, 2, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 4), F(set::kChicaAlt + 4), no, no, no, no, no);
    fixed[30] = T(WalkerType(Kind::A, 1), 5650, 280, 0.85f, 13, 0, 5650, 6990, 2, 0, 40, 50, 0, 160, 60, F(set::kChicaMain + 5), F(set::kChicaAlt + 5), no, no, no, no, no);
    // Zone 0's start at 1270 lies inside its patrol of 540 to 2660. In the other zones the start
    // is a patrol end: 5650 is zone 1's right end and zone 2's left end.
    fixed[31] = T(WalkerType(Kind::A, 0), 1270, 300, 1.2f, 13, 0, 540, 2660, 0, 0, 30, 40, 0, 150, 50, F(set::kChicaMain), F(set::kChicaAlt), no, no, no, no, no);
    fixed[32] = T(WalkerType(Kind::A, 0), 1270, 300, 1.2f, 13, 0, 540, 2660, 0, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 1), F(set::kChicaAlt + 1), no, no, no, no, no);
    fixed[33] = T(WalkerType(Kind::A, 0), 1270, 300, 1.2f, 13, 0, 540, 2660, 0, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 2), F(set::kChicaAlt + 2), no, no, no, no, no);
    fixed[34] = T(WalkerType(Kind::A, 0), 1270, 300, 1.2f, 13, 0, 540, 2660, 0, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 3), F(set::kChicaAlt + 3), no, no, no, no, no);
    fixed[35] = T(WalkerType(Kind::A, 0), 1270, 300, 1.2f, 13, 0, 540, 2660, 0, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 4), F(set::kChicaAlt + 4), no, no, no, no, no);
    fixed[36] = T(WalkerType(Kind::A, 0), 1270, 300, 1.2f, 13, 0, 540, 2660, 0, 0, 30, 40, 0, 150, 50, F(set::kChicaMain + 5), F(set::kChicaAlt + 5), no, no, no, no, no);
    // The back row of zone 0 has the number 2 and so the highest points. Its y of 340 is larger
    // than the front row's 300 because y is the top edge of the frame: the picture shrinks from
    // 1.2 to 0.75, and its top has to come down for the figure to stay on the ground.
    fixed[37] = T(WalkerType(Kind::A, 2), 1270, 340, 0.75f, 7, 0, 540, 2660, 0, 0, 50, 60, 0, 170, 70, F(set::kChicaMain), F(set::kChicaAlt), no, no, no, no, no);
    fixed[38] = T(WalkerType(Kind::A, 2), 1270, 340, 0.75f, 7, 0, 540, 2660, 0, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 1), F(set::kChicaAlt + 1), no, no, no, no, no);
    fixed[39] = T(WalkerType(Kind::A, 2), 1270, 340, 0.75f, 7, 0, 540, 2660, 0, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 2), F(set::kChicaAlt + 2), no, no, no, no, no);
    fixed[40] = T(WalkerType(Kind::A, 2), 1270, 340, 0.75f, 7, 0, 540, 2660, 0, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 3), F(set::kChicaAlt + 3), no, no, no, no, no);
    fixed[41] = T(WalkerType(Kind::A, 2), 1270, 340, 0.75f, 7, 0, 540, 2660, 0, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 4), F(set::kChicaAlt + 4), no, no, no, no, no);
    fixed[42] = T(WalkerType(Kind::A, 2), 1270, 340, 0.75f, 7, 0, 540, 2660, 0, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 5), F(set::kChicaAlt + 5), no, no, no, no, no);
    // The patrol ends at 6650, which is 340 short of the 6990 in the other zone 2 rows. At 0.65
    // these are the smallest of the kChica walkers.
    fixed[43] = T(WalkerType(Kind::A, 2), 5650, 250, 0.65f, 7, 0, 5650, 6650, 2, 0, 50, 60, 0, 170, 70, F(set::kChicaMain), F(set::kChicaAlt), no, no, no, no, no);
    fixed[44] = T(WalkerType(Kind::A, 2), 5650, 250, 0.65f, 7, 0, 5650, 6650, 2, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 1), F(set::kChicaAlt + 1), no, no, no, no, no);
    fixed[45] = T(WalkerType(Kind::A, 2), 5650, 250, 0.65f, 7, 0, 5650, 6650, 2, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 2), F(set::kChicaAlt + 2), no, no, no, no, no);
    fixed[46] = T(WalkerType(Kind::A, 2), 5650, 250, 0.65f, 7, 0, 5650, 6650, 2, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 3), F(set::kChicaAlt + 3), no, no, no, no, no);
    fixed[47] = T(WalkerType(Kind::A, 2), 5650, 250, 0.65f, 7, 0, 5650, 6650, 2, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 4), F(set::kChicaAlt + 4), no, no, no, no, no);
    fixed[48] = T(WalkerType(Kind::A, 2), 5650, 250, 0.65f, 7, 0, 5650, 6650, 2, 0, 50, 60, 0, 170, 70, F(set::kChicaMain + 5), F(set::kChicaAlt + 5), no, no, no, no, no);
    // From here three skins per group instead of six, so a pool is picked from three neighbouring
    // rows. The kiss column is 0: AwardHit would add points[currentWeapon], which is nothing for
    // that weapon. The straw column is 0 for the walkers of each kind.
    fixed[49] = T(WalkerType(Kind::B, 1), 5650, 280, 0.55f, 7, 0, 2860, 5650, 1, 0, 70, 80, 0, 0, 90, F(set::kKarlMain), F(set::kKarlAlt), no, no, no, no, no);
    fixed[50] = T(WalkerType(Kind::B, 1), 5650, 280, 0.55f, 7, 0, 2860, 5650, 1, 0, 70, 80, 0, 0, 90, F(set::kKarlMain + 1), F(set::kKarlAlt + 1), no, no, no, no, no);
    fixed[51] = T(WalkerType(Kind::B, 1), 5650, 280, 0.55f, 7, 0, 2860, 5650, 1, 0, 70, 80, 0, 0, 90, F(set::kKarlMain + 2), F(set::kKarlAlt + 2), no, no, no, no, no);
    // Front row of zone 1, number 0: 60, 70 and 80 for camera, blaster and bomb, each 10 below the
    // rows with number 1 just above.
    fixed[52] = T(WalkerType(Kind::B, 0), 5650, 370, 0.8f, 13, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kKarlMain), F(set::kKarlAlt), no, no, no, no, no);
    fixed[53] = T(WalkerType(Kind::B, 0), 5650, 370, 0.8f, 13, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kKarlMain + 1), F(set::kKarlAlt + 1), no, no, no, no, no);
    fixed[54] = T(WalkerType(Kind::B, 0), 5650, 370, 0.8f, 13, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kKarlMain + 2), F(set::kKarlAlt + 2), no, no, no, no, no);
    // Zone 2's front row with number 1 again, so its points equal those of zone 1's back row, at
    // scale 0.65 instead of 0.55.
    fixed[55] = T(WalkerType(Kind::B, 1), 5650, 330, 0.65f, 13, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kKarlMain), F(set::kKarlAlt), no, no, no, no, no);
    fixed[56] = T(WalkerType(Kind::B, 1), 5650, 330, 0.65f, 13, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kKarlMain + 1), F(set::kKarlAlt + 1), no, no, no, no, no);
    fixed[57] = T(WalkerType(Kind::B, 1), 5650, 330, 0.65f, 13, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kKarlMain + 2), F(set::kKarlAlt + 2), no, no, no, no, no);
    // The scale of 0.8 is the same as in zone 1's front row, but y is 25 pixels lower, 395 against
    // 370. Heights belong to the zone and can't be copied from one to another.
    fixed[58] = T(WalkerType(Kind::B, 0), 1270, 395, 0.8f, 13, 0, 540, 2660, 0, 0, 60, 70, 0, 0, 80, F(set::kKarlMain), F(set::kKarlAlt), no, no, no, no, no);
    fixed[59] = T(WalkerType(Kind::B, 0), 1270, 395, 0.8f, 13, 0, 540, 2660, 0, 0, 60, 70, 0, 0, 80, F(set::kKarlMain + 1), F(set::kKarlAlt + 1), no, no, no, no, no);
    fixed[60] = T(WalkerType(Kind::B, 0), 1270, 395, 0.8f, 13, 0, 540, 2660, 0, 0, 60, 70, 0, 0, 80, F(set::kKarlMain + 2), F(set::kKarlAlt + 2), no, no, no, no, no);
    // Number 2 pays 80, 90 and 100. The top edge sits only 5 pixels above the front row's 395
    // although the picture is much smaller, again because y measures the top and not the feet.
    fixed[61] = T(WalkerType(Kind::B, 2), 1270, 390, 0.55f, 7, 0, 540, 2660, 0, 0, 80, 90, 0, 0, 100, F(set::kKarlMain), F(set::kKarlAlt), no, no, no, no, no);
    fixed[62] = T(WalkerType(Kind::B, 2), 1270, 390, 0.55f, 7, 0, 540, 2660, 0, 0, 80, 90, 0, 0, 100, F(set::kKarlMain + 1), F(set::kKarlAlt + 1), no, no, no, no, no);
    fixed[63] = T(WalkerType(Kind::B, 2), 1270, 390, 0.55f, 7, 0, 540, 2660, 0, 0, 80, 90, 0, 0, 100, F(set::kKarlMain + 2), F(set::kKarlAlt + 2), no, no, no, no, no);
    // At 0.45 the smallest kKarl rows. Unlike rows 43 to 48 of the same zone and number, they
    // patrol the full way to 6990.
    fixed[64] = T(WalkerType(Kind::B, 2), 5650, 300, 0.45f, 7, 0, 5650, 6990, 2, 0, 80, 90, 0, 0, 100, F(set::kKarlMain), F(set::kKarlAlt), no, no, no, no, no);
    fixed[65] = T(WalkerType(Kind::B, 2), 5650, 300, 0.45f, 7, 0, 5650, 6990, 2, 0, 80, 90, 0, 0, 100, F(set::kKarlMain + 1), F(set::kKarlAlt + 1), no, no, no, no, no);
    fixed[66] = T(WalkerType(Kind::B, 2), 5650, 300, 0.45f, 7, 0, 5650, 6990, 2, 0, 80, 90, 0, 0, 100, F(set::kKarlMain + 2), F(set::kKarlAlt + 2), no, no, no, no, no);
    // The kPummel rows repeat the pattern with 50, 60 and 70 for number 1. The kiss stays at 0. In
    // each zone the pair of groups keeps to depth 7 for the back and 13 for the front, so the
    // masks at depth 10 sort between them.
    fixed[67] = T(WalkerType(Kind::C, 1), 5650, 315, 0.75f, 7, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kPummelMain), F(set::kPummelAlt), no, no, no, no, no);
    fixed[68] = T(WalkerType(Kind::C, 1), 5650, 315, 0.75f, 7, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kPummelMain + 1), F(set::kPummelAlt + 1), no, no, no, no, no);
    fixed[69] = T(WalkerType(Kind::C, 1), 5650, 315, 0.75f, 7, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kPummelMain + 2), F(set::kPummelAlt + 2), no, no, no, no, no);
    // Number 0 at scale 1 pays 40, 50 and 60.
    fixed[70] = T(WalkerType(Kind::C, 0), 5650, 430, 1, 13, 0, 2860, 5650, 1, 0, 40, 50, 0, 0, 60, F(set::kPummelMain), F(set::kPummelAlt), no, no, no, no, no);
    fixed[71] = T(WalkerType(Kind::C, 0), 5650, 430, 1, 13, 0, 2860, 5650, 1, 0, 40, 50, 0, 0, 60, F(set::kPummelMain + 1), F(set::kPummelAlt + 1), no, no, no, no, no);
    fixed[72] = T(WalkerType(Kind::C, 0), 5650, 430, 1, 13, 0, 2860, 5650, 1, 0, 40, 50, 0, 0, 60, F(set::kPummelMain + 2), F(set::kPummelAlt + 2), no, no, no, no, no);
    // Zone 2, front: 0.85 in size and 370 in height, with the points of number 1.
    fixed[73] = T(WalkerType(Kind::C, 1), 5650, 370, 0.85f, 13, 0, 5650, 6990, 2, 0, 50, 60, 0, 0, 70, F(set::kPummelMain), F(set::kPummelAlt), no, no, no, no, no);
    fixed[74] = T(WalkerType(Kind::C, 1), 5650, 370, 0.85f, 13, 0, 5650, 6990, 2, 0, 50, 60, 0, 0, 70, F(set::kPummelMain + 1), F(set::kPummelAlt + 1), no, no, no, no, no);
    fixed[75] = T(WalkerType(Kind::C, 1), 5650, 370, 0.85f, 13, 0, 5650, 6990, 2, 0, 50, 60, 0, 0, 70, F(set::kPummelMain + 2), F(set::kPummelAlt + 2), no, no, no, no, no);
    // The front row of zone 0 starts at y 420 and so does the back row below it. With scales of
    // 1.3 and 0.85 the lower edges still differ, since the frame grows downwards from y.
    fixed[76] = T(WalkerType(Kind::C, 0), 1270, 420, 1.3f, 13, 0, 540, 2660, 0, 0, 40, 50, 0, 0, 60, F(set::kPummelMain), F(set::kPummelAlt), no, no, no, no, no);
    fixed[77] = T(WalkerType(Kind::C, 0), 1270, 420, 1.3f, 13, 0, 540, 2660, 0, 0, 40, 50, 0, 0, 60, F(set::kPummelMain + 1), F(set::kPummelAlt + 1), no, no, no, no, no);
    fixed[78] = T(WalkerType(Kind::C, 0), 1270, 420, 1.3f, 13, 0, 540, 2660, 0, 0, 40, 50, 0, 0, 60, F(set::kPummelMain + 2), F(set::kPummelAlt + 2), no, no, no, no, no);
    fixed[79] = T(WalkerType(Kind::C, 2), 1270, 420, 0.85f, 7, 0, 540, 2660, 0, 0, 60, 70, 0, 0, 80, F(set::kPummelMain), F(set::kPummelAlt), no, no, no, no, no);
    fixed[80] = T(WalkerType(Kind::C, 2), 1270, 420, 0.85f, 7, 0, 540, 2660, 0, 0, 60, 70, 0, 0, 80, F(set::kPummelMain + 1), F(set::kPummelAlt + 1), no, no, no, no, no);
    fixed[81] = T(WalkerType(Kind::C, 2), 1270, 420, 0.85f, 7, 0, 540, 2660, 0, 0, 60, 70, 0, 0, 80, F(set::kPummelMain + 2), F(set::kPummelAlt + 2), no, no, no, no, no);
    // Zone 2, back: the same skins at half the size they have in zone 0's front row, 0.65 against
    // 1.3, for 20 points more with each of the three weapons that score.
    fixed[82] = T(WalkerType(Kind::C, 2), 5650, 320, 0.65f, 7, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kPummelMain), F(set::kPummelAlt), no, no, no, no, no);
    fixed[83] = T(WalkerType(Kind::C, 2), 5650, 320, 0.65f, 7, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kPummelMain + 1), F(set::kPummelAlt + 1), no, no, no, no, no);
    fixed[84] = T(WalkerType(Kind::C, 2), 5650, 320, 0.65f, 7, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kPummelMain + 2), F(set::kPummelAlt + 2), no, no, no, no, no);
    // The kOma rows do pay for a kiss, 60 for number 1, which is twice the camera's 30. Their
    // blaster points lie 5 above the camera's, where the walkers before them have a gap of 10.
    fixed[85] = T(WalkerType(Kind::D, 1), 5650, 290, 0.95f, 7, 0, 2860, 5650, 1, 0, 30, 35, 0, 60, 40, F(set::kOmaMain), F(set::kOmaAlt), no, no, no, no, no);
    fixed[86] = T(WalkerType(Kind::D, 1), 5650, 290, 0.95f, 7, 0, 2860, 5650, 1, 0, 30, 35, 0, 60, 40, F(set::kOmaMain + 1), F(set::kOmaAlt + 1), no, no, no, no, no);
    fixed[87] = T(WalkerType(Kind::D, 1), 5650, 290, 0.95f, 7, 0, 2860, 5650, 1, 0, 30, 35, 0, 60, 40, F(set::kOmaMain + 2), F(set::kOmaAlt + 2), no, no, no, no, no);
    // Scale 1.4 is the largest among the walkers. Number 0 pays the least of this kind: 20 by
    // camera, 25 by blaster, 50 by kiss and 30 by bomb.
    fixed[88] = T(WalkerType(Kind::D, 0), 5650, 380, 1.4f, 13, 0, 2860, 5650, 1, 0, 20, 25, 0, 50, 30, F(set::kOmaMain), F(set::kOmaAlt), no, no, no, no, no);
    fixed[89] = T(WalkerType(Kind::D, 0), 5650, 380, 1.4f, 13, 0, 2860, 5650, 1, 0, 20, 25, 0, 50, 30, F(set::kOmaMain + 1), F(set::kOmaAlt + 1), no, no, no, no, no);
    fixed[90] = T(WalkerType(Kind::D, 0), 5650, 380, 1.4f, 13, 0, 2860, 5650, 1, 0, 20, 25, 0, 50, 30, F(set::kOmaMain + 2), F(set::kOmaAlt + 2), no, no, no, no, no);
    // Number 1 in zone 2 repeats the points of rows 85 to 87 at scale 1.1 and depth 13.
    fixed[91] = T(WalkerType(Kind::D, 1), 5650, 340, 1.1f, 13, 0, 5650, 6990, 2, 0, 30, 35, 0, 60, 40, F(set::kOmaMain), F(set::kOmaAlt), no, no, no, no, no);
    fixed[92] = T(WalkerType(Kind::D, 1), 5650, 340, 1.1f, 13, 0, 5650, 6990, 2, 0, 30, 35, 0, 60, 40, F(set::kOmaMain + 1), F(set::kOmaAlt + 1), no, no, no, no, no);
    fixed[93] = T(WalkerType(Kind::D, 1), 5650, 340, 1.1f, 13, 0, 5650, 6990, 2, 0, 30, 35, 0, 60, 40, F(set::kOmaMain + 2), F(set::kOmaAlt + 2), no, no, no, no, no);
    // Slightly smaller than in zone 1's front row, 1.3 against 1.4, though in most kinds zone 0
    // has the larger front figures.
    fixed[94] = T(WalkerType(Kind::D, 0), 1270, 420, 1.3f, 13, 0, 540, 2660, 0, 0, 20, 25, 0, 50, 30, F(set::kOmaMain), F(set::kOmaAlt), no, no, no, no, no);
    fixed[95] = T(WalkerType(Kind::D, 0), 1270, 420, 1.3f, 13, 0, 540, 2660, 0, 0, 20, 25, 0, 50, 30, F(set::kOmaMain + 1), F(set::kOmaAlt + 1), no, no, no, no, no);
    fixed[96] = T(WalkerType(Kind::D, 0), 1270, 420, 1.3f, 13, 0, 540, 2660, 0, 0, 20, 25, 0, 50, 30, F(set::kOmaMain + 2), F(set::kOmaAlt + 2), no, no, no, no, no);
    // Number 2 with 40, 45, 70 and 50. The scale of 1 is high for a back row; size is chosen per
    // kind, so comparing scales across kinds says nothing about depth.
    fixed[97] = T(WalkerType(Kind::D, 2), 1270, 390, 1, 7, 0, 540, 2660, 0, 0, 40, 45, 0, 70, 50, F(set::kOmaMain), F(set::kOmaAlt), no, no, no, no, no);
    fixed[98] = T(WalkerType(Kind::D, 2), 1270, 390, 1, 7, 0, 540, 2660, 0, 0, 40, 45, 0, 70, 50, F(set::kOmaMain + 1), F(set::kOmaAlt + 1), no, no, no, no, no);
    fixed[99] = T(WalkerType(Kind::D, 2), 1270, 390, 1, 7, 0, 540, 2660, 0, 0, 40, 45, 0, 70, 50, F(set::kOmaMain + 2), F(set::kOmaAlt + 2), no, no, no, no, no);
    fixed[100] = T(WalkerType(Kind::D, 2), 5650, 305, 0.75f, 7, 0, 5650, 6990, 2, 0, 40, 45, 0, 70, 50, F(set::kOmaMain), F(set::kOmaAlt), no, no, no, no, no);
    fixed[101] = T(WalkerType(Kind::D, 2), 5650, 305, 0.75f, 7, 0, 5650, 6990, 2, 0, 40, 45, 0, 70, 50, F(set::kOmaMain + 1), F(set::kOmaAlt + 1), no, no, no, no, no);
    fixed[102] = T(WalkerType(Kind::D, 2), 5650, 305, 0.75f, 7, 0, 5650, 6990, 2, 0, 40, 45, 0, 70, 50, F(set::kOmaMain + 2), F(set::kOmaAlt + 2), no, no, no, no, no);
    // Four skins here, so the offsets run to 3. The kiss costs points: Award adds the -10 as it
    // stands, which takes a score of 100 to 90, and the popup gets the negative value too.
    fixed[103] = T(WalkerType(Kind::E, 1), 5650, 250, 0.65f, 7, 0, 2860, 5650, 1, 0, 35, 40, 0, -10, 50, F(set::kMachoMain), F(set::kMachoAlt), no, no, no, no, no);
    fixed[104] = T(WalkerType(Kind::E, 1), 5650, 250, 0.65f, 7, 0, 2860, 5650, 1, 0, 35, 40, 0, -10, 50, F(set::kMachoMain + 1), F(set::kMachoAlt + 1), no, no, no, no, no);
    fixed[105] = T(WalkerType(Kind::E, 1), 5650, 250, 0.65f, 7, 0, 2860, 5650, 1, 0, 35, 40, 0, -10, 50, F(set::kMachoMain + 2), F(set::kMachoAlt + 2), no, no, no, no, no);
    fixed[106] = T(WalkerType(Kind::E, 1), 5650, 250, 0.65f, 7, 0, 2860, 5650, 1, 0, 35, 40, 0, -10, 50, F(set::kMachoMain + 3), F(set::kMachoAlt + 3), no, no, no, no, no);
    // The loss for a kiss stays at -10 whatever the number, while the other points fall by 10
    // against the rows above: 25, 30 and 40.
    fixed[107] = T(WalkerType(Kind::E, 0), 5650, 330, 0.9f, 13, 0, 2860, 5650, 1, 0, 25, 30, 0, -10, 40, F(set::kMachoMain), F(set::kMachoAlt), no, no, no, no, no);
    fixed[108] = T(WalkerType(Kind::E, 0), 5650, 330, 0.9f, 13, 0, 2860, 5650, 1, 0, 25, 30, 0, -10, 40, F(set::kMachoMain + 1), F(set::kMachoAlt + 1), no, no, no, no, no);
    fixed[109] = T(WalkerType(Kind::E, 0), 5650, 330, 0.9f, 13, 0, 2860, 5650, 1, 0, 25, 30, 0, -10, 40, F(set::kMachoMain + 2), F(set::kMachoAlt + 2), no, no, no, no, no);
    fixed[110] = T(WalkerType(Kind::E, 0), 5650, 330, 0.9f, 13, 0, 2860, 5650, 1, 0, 25, 30, 0, -10, 40, F(set::kMachoMain + 3), F(set::kMachoAlt + 3), no, no, no, no, no);
    // Zone 2's front row with the points of number 1, at 0.75 in size and 300 in height.
    fixed[111] = T(WalkerType(Kind::E, 1), 5650, 300, 0.75f, 13, 0, 5650, 6990, 2, 0, 35, 40, 0, -10, 50, F(set::kMachoMain), F(set::kMachoAlt), no, no, no, no, no);
    fixed[112] = T(WalkerType(Kind::E, 1), 5650, 300, 0.75f, 13, 0, 5650, 6990, 2, 0, 35, 40, 0, -10, 50, F(set::kMachoMain + 1), F(set::kMachoAlt + 1), no, no, no, no, no);
    fixed[113] = T(WalkerType(Kind::E, 1), 5650, 300, 0.75f, 13, 0, 5650, 6990, 2, 0, 35, 40, 0, -10, 50, F(set::kMachoMain + 2), F(set::kMachoAlt + 2), no, no, no, no, no);
    fixed[114] = T(WalkerType(Kind::E, 1), 5650, 300, 0.75f, 13, 0, 5650, 6990, 2, 0, 35, 40, 0, -10, 50, F(set::kMachoMain + 3), F(set::kMachoAlt + 3), no, no, no, no, no);
    fixed[115] = T(WalkerType(Kind::E, 0), 1270, 340, 1, 13, 0, 540, 2660, 0, 0, 25, 30, 0, -10, 40, F(set::kMachoMain), F(set::kMachoAlt), no, no, no, no, no);
    fixed[116] = T(WalkerType(Kind::E, 0), 1270, 340, 1, 13, 0, 540, 2660, 0, 0, 25, 30, 0, -10, 40, F(set::kMachoMain + 1), F(set::kMachoAlt + 1), no, no, no, no, no);
    fixed[117] = T(WalkerType(Kind::E, 0), 1270, 340, 1, 13, 0, 540, 2660, 0, 0, 25, 30, 0, -10, 40, F(set::kMachoMain + 2), F(set::kMachoAlt + 2), no, no, no, no, no);
    fixed[118] = T(WalkerType(Kind::E, 0), 1270, 340, 1, 13, 0, 540, 2660, 0, 0, 25, 30, 0, -10, 40, F(set::kMachoMain + 3), F(set::kMachoAlt + 3), no, no, no, no, no);
    // Number 2 raises camera, blaster and bomb to 45, 50 and 60. The top edge is 10 pixels below
    // that of the front row, 350 against 340.
    fixed[119] = T(WalkerType(Kind::E, 2), 1270, 350, 0.65f, 7, 0, 540, 2660, 0, 0, 45, 50, 0, -10, 60, F(set::kMachoMain), F(set::kMachoAlt), no, no, no, no, no);
    fixed[120] = T(WalkerType(Kind::E, 2), 1270, 350, 0.65f, 7, 0, 540, 2660, 0, 0, 45, 50, 0, -10, 60, F(set::kMachoMain + 1), F(set::kMachoAlt + 1), no, no, no, no, no);
    fixed[121] = T(WalkerType(Kind::E, 2), 1270, 350, 0.65f, 7, 0, 540, 2660, 0, 0, 45, 50, 0, -10, 60, F(set::kMachoMain + 2), F(set::kMachoAlt + 2), no, no, no, no, no);
    fixed[122] = T(WalkerType(Kind::E, 2), 1270, 350, 0.65f, 7, 0, 540, 2660, 0, 0, 45, 50, 0, -10, 60, F(set::kMachoMain + 3), F(set::kMachoAlt + 3), no, no, no, no, no);
    fixed[123] = T(WalkerType(Kind::E, 2), 5650, 270, 0.55f, 7, 0, 5650, 6990, 2, 0, 45, 50, 0, -10, 60, F(set::kMachoMain), F(set::kMachoAlt), no, no, no, no, no);
    fixed[124] = T(WalkerType(Kind::E, 2), 5650, 270, 0.55f, 7, 0, 5650, 6990, 2, 0, 45, 50, 0, -10, 60, F(set::kMachoMain + 1), F(set::kMachoAlt + 1), no, no, no, no, no);
    fixed[125] = T(WalkerType(Kind::E, 2), 5650, 270, 0.55f, 7, 0, 5650, 6990, 2, 0, 45, 50, 0, -10, 60, F(set::kMachoMain + 2), F(set::kMachoAlt + 2), no, no, no, no, no);
    fixed[126] = T(WalkerType(Kind::E, 2), 5650, 270, 0.55f, 7, 0, 5650, 6990, 2, 0, 45, 50, 0, -10, 60, F(set::kMachoMain + 3), F(set::kMachoAlt + 3), no, no, no, no, no);
    // Six skins again, in two lots of three: the offsets 0 to 2 and 3 to 5. Some groups below
    // place the two lots at different heights, so the offset is not always free to change without
    // looking at y.
    fixed[127] = T(WalkerType(Kind::I, 1), 5650, 320, 0.65f, 7, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kHundMain), F(set::kHundAlt), no, no, no, no, no);
    fixed[128] = T(WalkerType(Kind::I, 1), 5650, 320, 0.65f, 7, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 1), F(set::kHundAlt + 1), no, no, no, no, no);
    fixed[129] = T(WalkerType(Kind::I, 1), 5650, 320, 0.65f, 7, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 2), F(set::kHundAlt + 2), no, no, no, no, no);
    fixed[130] = T(WalkerType(Kind::I, 1), 5650, 320, 0.65f, 7, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 3), F(set::kHundAlt + 3), no, no, no, no, no);
    fixed[131] = T(WalkerType(Kind::I, 1), 5650, 320, 0.65f, 7, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 4), F(set::kHundAlt + 4), no, no, no, no, no);
    fixed[132] = T(WalkerType(Kind::I, 1), 5650, 320, 0.65f, 7, 0, 2860, 5650, 1, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 5), F(set::kHundAlt + 5), no, no, no, no, no);
    fixed[133] = T(WalkerType(Kind::I, 0), 5650, 440, 0.9f, 13, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kHundMain), F(set::kHundAlt), no, no, no, no, no);
    fixed[134] = T(WalkerType(Kind::I, 0), 5650, 440, 0.9f, 13, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 1), F(set::kHundAlt + 1), no, no, no, no, no);
    fixed[135] = T(WalkerType(Kind::I, 0), 5650, 440, 0.9f, 13, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 2), F(set::kHundAlt + 2), no, no, no, no, no);
    // The skins 3 to 5 start 10 pixels higher than 0 to 2 here, at 430 instead of 440. The same
    // shift appears in both zone 2 groups, 390 to 380 and 340 to 330.
    fixed[136] = T(WalkerType(Kind::I, 0), 5650, 430, 0.9f, 13, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 3), F(set::kHundAlt + 3), no, no, no, no, no);
    fixed[137] = T(WalkerType(Kind::I, 0), 5650, 430, 0.9f, 13, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 4), F(set::kHundAlt + 4), no, no, no, no, no);
    fixed[138] = T(WalkerType(Kind::I, 0), 5650, 430, 0.9f, 13, 0, 2860, 5650, 1, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 5), F(set::kHundAlt + 5), no, no, no, no, no);
    fixed[139] = T(WalkerType(Kind::I, 1), 5650, 390, 0.75f, 13, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kHundMain), F(set::kHundAlt), no, no, no, no, no);
    fixed[140] = T(WalkerType(Kind::I, 1), 5650, 390, 0.75f, 13, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 1), F(set::kHundAlt + 1), no, no, no, no, no);
    fixed[141] = T(WalkerType(Kind::I, 1), 5650, 390, 0.75f, 13, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 2), F(set::kHundAlt + 2), no, no, no, no, no);
    fixed[142] = T(WalkerType(Kind::I, 1), 5650, 380, 0.75f, 13, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 3), F(set::kHundAlt + 3), no, no, no, no, no);
    fixed[143] = T(WalkerType(Kind::I, 1), 5650, 380, 0.75f, 13, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 4), F(set::kHundAlt + 4), no, no, no, no, no);
    fixed[144] = T(WalkerType(Kind::I, 1), 5650, 380, 0.75f, 13, 0, 5650, 6990, 2, 0, 60, 70, 0, 0, 80, F(set::kHundMain + 5), F(set::kHundAlt + 5), no, no, no, no, no);
    // In zone 0 the six skins share one height, 450 in this front row and 440 in the back row
    // after it, and so do the six of zone 1's back row.
    fixed[145] = T(WalkerType(Kind::I, 0), 1270, 450, 1, 13, 0, 540, 2660, 0, 0, 50, 60, 0, 0, 70, F(set::kHundMain), F(set::kHundAlt), no, no, no, no, no);
    fixed[146] = T(WalkerType(Kind::I, 0), 1270, 450, 1, 13, 0, 540, 2660, 0, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 1), F(set::kHundAlt + 1), no, no, no, no, no);
    fixed[147] = T(WalkerType(Kind::I, 0), 1270, 450, 1, 13, 0, 540, 2660, 0, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 2), F(set::kHundAlt + 2), no, no, no, no, no);
    fixed[148] = T(WalkerType(Kind::I, 0), 1270, 450, 1, 13, 0, 540, 2660, 0, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 3), F(set::kHundAlt + 3), no, no, no, no, no);
    fixed[149] = T(WalkerType(Kind::I, 0), 1270, 450, 1, 13, 0, 540, 2660, 0, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 4), F(set::kHundAlt + 4), no, no, no, no, no);
    fixed[150] = T(WalkerType(Kind::I, 0), 1270, 450, 1, 13, 0, 540, 2660, 0, 0, 50, 60, 0, 0, 70, F(set::kHundMain + 5), F(set::kHundAlt + 5), no, no, no, no, no);
    fixed[151] = T(WalkerType(Kind::I, 2), 1270, 440, 0.65f, 7, 0, 540, 2660, 0, 0, 70, 80, 0, 0, 90, F(set::kHundMain), F(set::kHundAlt), no, no, no, no, no);
    fixed[152] = T(WalkerType(Kind::I, 2), 1270, 440, 0.65f, 7, 0, 540, 2660, 0, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 1), F(set::kHundAlt + 1), no, no, no, no, no);
    fixed[153] = T(WalkerType(Kind::I, 2), 1270, 440, 0.65f, 7, 0, 540, 2660, 0, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 2), F(set::kHundAlt + 2), no, no, no, no, no);
    fixed[154] = T(WalkerType(Kind::I, 2), 1270, 440, 0.65f, 7, 0, 540, 2660, 0, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 3), F(set::kHundAlt + 3), no, no, no, no, no);
    fixed[155] = T(WalkerType(Kind::I, 2), 1270, 440, 0.65f, 7, 0, 540, 2660, 0, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 4), F(set::kHundAlt + 4), no, no, no, no, no);
    fixed[156] = T(WalkerType(Kind::I, 2), 1270, 440, 0.65f, 7, 0, 540, 2660, 0, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 5), F(set::kHundAlt + 5), no, no, no, no, no);
    fixed[157] = T(WalkerType(Kind::I, 2), 5650, 340, 0.55f, 7, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kHundMain), F(set::kHundAlt), no, no, no, no, no);
    fixed[158] = T(WalkerType(Kind::I, 2), 5650, 340, 0.55f, 7, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 1), F(set::kHundAlt + 1), no, no, no, no, no);
    fixed[159] = T(WalkerType(Kind::I, 2), 5650, 340, 0.55f, 7, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 2), F(set::kHundAlt + 2), no, no, no, no, no);
    // The upper lot of zone 2's back row, 10 pixels above the three rows before it.
    fixed[160] = T(WalkerType(Kind::I, 2), 5650, 330, 0.55f, 7, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 3), F(set::kHundAlt + 3), no, no, no, no, no);
    fixed[161] = T(WalkerType(Kind::I, 2), 5650, 330, 0.55f, 7, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 4), F(set::kHundAlt + 4), no, no, no, no, no);
    fixed[162] = T(WalkerType(Kind::I, 2), 5650, 330, 0.55f, 7, 0, 5650, 6990, 2, 0, 70, 80, 0, 0, 90, F(set::kHundMain + 5), F(set::kHundAlt + 5), no, no, no, no, no);
    // A single skin, so each zone and row has just one template. The six rows cover the same six
    // places as the other walkers: back and front of zone 1, front of zone 2, front and back of
    // zone 0, and back of zone 2.
    fixed[163] = T(WalkerType(Kind::G, 1), 5650, 375, 0.75f, 7, 0, 2860, 5650, 1, 0, 90, 100, 0, 0, 110, F(set::kRatteMain), F(set::kRatteAlt), no, no, no, no, no);
    fixed[164] = T(WalkerType(Kind::G, 0), 5650, 500, 1.2f, 13, 0, 2860, 5650, 1, 0, 80, 90, 0, 0, 100, F(set::kRatteMain), F(set::kRatteAlt), no, no, no, no, no);
    fixed[165] = T(WalkerType(Kind::G, 1), 5650, 440, 1, 13, 0, 5650, 6990, 2, 0, 90, 100, 0, 0, 110, F(set::kRatteMain), F(set::kRatteAlt), no, no, no, no, no);
    // At 1.3 the largest of the six kRatte rows, yet with number 0 it pays the least, 80, 90 and
    // 100.
    fixed[166] = T(WalkerType(Kind::G, 0), 1270, 530, 1.3f, 13, 0, 540, 2660, 0, 0, 80, 90, 0, 0, 100, F(set::kRatteMain), F(set::kRatteAlt), no, no, no, no, no);
    fixed[167] = T(WalkerType(Kind::G, 2), 1270, 480, 0.9f, 7, 0, 540, 2660, 0, 0, 100, 110, 0, 0, 120, F(set::kRatteMain), F(set::kRatteAlt), no, no, no, no, no);
    fixed[168] = T(WalkerType(Kind::G, 2), 5650, 380, 0.65f, 7, 0, 5650, 6990, 2, 0, 100, 110, 0, 0, 120, F(set::kRatteMain), F(set::kRatteAlt), no, no, no, no, no);
    // Rows 169 to 174 mirror 163 to 168 place by place, with the same scales, depths and patrols.
    // They pay 10 more with each scoring weapon, for example 100, 110 and 120 here against 90, 100
    // and 110, and start 5 to 20 pixels lower.
    fixed[169] = T(WalkerType(Kind::H, 1), 5650, 385, 0.75f, 7, 0, 2860, 5650, 1, 0, 100, 110, 0, 0, 120, F(set::kVogelGruenMain), F(set::kVogelGruenAlt), no, no, no, no, no);
    fixed[170] = T(WalkerType(Kind::H, 0), 5650, 520, 1.2f, 13, 0, 2860, 5650, 1, 0, 90, 100, 0, 0, 110, F(set::kVogelGruenMain), F(set::kVogelGruenAlt), no, no, no, no, no);
    fixed[171] = T(WalkerType(Kind::H, 1), 5650, 450, 1, 13, 0, 5650, 6990, 2, 0, 100, 110, 0, 0, 120, F(set::kVogelGruenMain), F(set::kVogelGruenAlt), no, no, no, no, no);
    fixed[172] = T(WalkerType(Kind::H, 0), 1270, 540, 1.3f, 13, 0, 540, 2660, 0, 0, 90, 100, 0, 0, 110, F(set::kVogelGruenMain), F(set::kVogelGruenAlt), no, no, no, no, no);
    fixed[173] = T(WalkerType(Kind::H, 2), 1270, 490, 0.9f, 7, 0, 540, 2660, 0, 0, 110, 120, 0, 0, 130, F(set::kVogelGruenMain), F(set::kVogelGruenAlt), no, no, no, no, no);
    // Number 2 in zone 2: 110, 120 and 130, at y 385 against 380 for the row it mirrors.
    fixed[174] = T(WalkerType(Kind::H, 2), 5650, 385, 0.65f, 7, 0, 5650, 6990, 2, 0, 110, 120, 0, 0, 130, F(set::kVogelGruenMain), F(set::kVogelGruenAlt), no, no, no, no, no);
    // 175 to 180: the seagulls, one leaving each end per lane.
    fixed[175] = T(WalkerType(Kind::F, 0), 5400, 80, 0.5f, 2, 0, 0, 0, 0, 1, 70, 80, 0, 0, 0, F(set::kMoeweMain), F(set::kMoeweAlt), no, no, no, no, no);
    // The partner of the row above, starting at the left end. Start and flip belong together: 5400
    // goes with flip 1 and 150 with flip 0, and since flip also mirrors the hit test, it has to
    // suit the flight direction. There is no patrol, so minX and maxX stay 0.
    fixed[176] = T(WalkerType(Kind::F, 0), 150, 80, 0.5f, 2, 0, 0, 0, 0, 0, 70, 80, 0, 0, 0, F(set::kMoeweMain), F(set::kMoeweAlt), no, no, no, no, no);
    // Each further lane is smaller, lower on the screen, earlier in the depth order and worth 10
    // more: scales 0.5, 0.35 and 0.15, heights 80, 140 and 200, depths 2, 1 and 0, camera points
    // 70, 80 and 90.
    fixed[177] = T(WalkerType(Kind::F, 1), 5400, 140, 0.35f, 1, 0, 0, 0, 0, 1, 80, 90, 0, 0, 0, F(set::kMoeweMain), F(set::kMoeweAlt), no, no, no, no, no);
    fixed[178] = T(WalkerType(Kind::F, 1), 150, 140, 0.35f, 1, 0, 0, 0, 0, 0, 80, 90, 0, 0, 0, F(set::kMoeweMain), F(set::kMoeweAlt), no, no, no, no, no);
    // The last lane shares depth 0 with the clouds, so there the slot order decides which sorts
    // first. A bomb scores nothing against a seagull in any of the three lanes.
    fixed[179] = T(WalkerType(Kind::F, 2), 5400, 200, 0.15f, 0, 0, 0, 0, 0, 1, 90, 100, 0, 0, 0, F(set::kMoeweMain), F(set::kMoeweAlt), no, no, no, no, no);
    fixed[180] = T(WalkerType(Kind::F, 2), 150, 200, 0.15f, 0, 0, 0, 0, 0, 0, 90, 100, 0, 0, 0, F(set::kMoeweMain), F(set::kMoeweAlt), no, no, no, no, no);
    // 181 to 192: the clouds; minX is the speed.
    fixed[181] = T(type::kCloud, 5400, 80, 0.5f, 0, 0, 4.3f, 0, 0, 1, 50, 50, 0, 0, 0, F(98), none, no, no, no, no, no);
    // Sets given by a bare number are rows of picture::kAnimationTable, because CreateFrameSets
    // builds set s from row s. Inserting a row in the middle of that table would shift these
    // numbers and show other pictures without any error from the compiler.
    fixed[182] = T(type::kCloud, 5400, 120, 0.3f, 0, 0, 3.2f, 0, 0, 1, 75, 75, 0, 0, 0, F(98), none, no, no, no, no, no);
    // The smaller the cloud, the slower and the more valuable: scale 0.5 pays 50, 0.3 pays 75 and
    // 0.2 pays 100, with speeds falling from 4.3 to 2.4 in the first three rows. Camera and
    // blaster pay alike, the bomb nothing.
    fixed[183] = T(type::kCloud, 5400, 200, 0.2f, 0, 0, 2.4f, 0, 0, 1, 100, 100, 0, 0, 0, F(98), none, no, no, no, no, no);
    // The same three sizes from the left end, unflipped. Their speeds are given separately and
    // differ a little from the ones coming from the right, for example 4.2 against 4.3.
    fixed[184] = T(type::kCloud, 150, 80, 0.5f, 0, 0, 4.2f, 0, 0, 0, 50, 50, 0, 0, 0, F(98), none, no, no, no, no, no);
    fixed[185] = T(type::kCloud, 150, 120, 0.3f, 0, 0, 3.3f, 0, 0, 0, 75, 75, 0, 0, 0, F(98), none, no, no, no, no, no);
    fixed[186] = T(type::kCloud, 150, 200, 0.2f, 0, 0, 2.4f, 0, 0, 0, 100, 100, 0, 0, 0, F(98), none, no, no, no, no, no);
    // Rows 187 to 192 repeat the six places with the second cloud picture. A change to size or
    // points in the first six has to be made here as well to keep the two alike.
    fixed[187] = T(type::kCloud, 5400, 80, 0.5f, 0, 0, 4.3f, 0, 0, 1, 50, 50, 0, 0, 0, F(91), none, no, no, no, no, no);
    fixed[188] = T(type::kCloud, 5400, 120, 0.3f, 0, 0, 3.4f, 0, 0, 1, 75, 75, 0, 0, 0, F(91), none, no, no, no, no, no);
    fixed[189] = T(type::kCloud, 5400, 200, 0.2f, 0, 0, 2.2f, 0, 0, 1, 100, 100, 0, 0, 0, F(91), none, no, no, no, no, no);
    fixed[190] = T(type::kCloud, 150, 80, 0.5f, 0, 0, 4.2f, 0, 0, 0, 50, 50, 0, 0, 0, F(91), none, no, no, no, no, no);
    fixed[191] = T(type::kCloud, 150, 120, 0.3f, 0, 0, 3.3f, 0, 0, 0, 75, 75, 0, 0, 0, F(91), none, no, no, no, no, no);
    fixed[192] = T(type::kCloud, 150, 200, 0.2f, 0, 0, 2.4f, 0, 0, 0, 100, 100, 0, 0, 0, F(91), none, no, no, no, no, no);
    // 193 to 199: the boat pair, the shark fin, the bomb refill and the three bonus props.
    fixed[193] = T(type::kMotorboat, 2800, 281, 1, 4, 0, 2214, 2800, 0, 0, 250, 250, 0, 0, 250, F(set::kMotorboat), none, S("fensterladen01.wav"), S("fensterladen01.wav"), no, no, S("fensterladen01.wav"));
    // The zeros for x and y don't show: UpdateWaterSkier takes its place, flip and frame from what
    // the boat publishes. With the boat unflipped at 2800 the skier lands at 2850, and at 2750
    // once the boat has turned. It needs the boat to have run first in order to have a place to
    // copy.
    fixed[194] = T(type::kWaterSkier, 0, 0, 1, 4, 0, 0, 0, 0, 0, 250, 250, 0, 0, 250, F(set::kWaterSkier), none, S("platsch01.wav"), S("platsch01.wav"), no, no, S("platsch01.wav"));
    // Starts at its right limit of 1860 with 813 as the left one. It pays less than the boat pair,
    // 100 with camera, blaster or bomb, and it has a second frame set, which the boat and the
    // skier do not.
    fixed[195] = T(type::kSharkFin, 1860, 321, 1, 4, 0, 813, 1860, 0, 0, 100, 100, 0, 0, 100, F(set::kSharkFinMain), F(set::kSharkFinAlt), S("platsch02.wav"), S("platsch02.wav"), no, no, S("platsch02.wav"));
    // The place is 0, 0 until one is written into the template before it is used. The bomb pays 50
    // against 30 for camera and blaster, but one sound serves the three.
    fixed[196] = T(type::kBombRefill, 0, 0, 0.5f, 8, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(97), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));
    // Depth 8 sorts this prop before the two after it, which lie at depth 9 and almost the same
    // spot. It has different sounds for the bomb and for the other two weapons.
    fixed[197] = T(type::kPuffProp, 3925, 419, 0.75f, 8, 0, 0, 0, 0, 0, 250, 250, 0, 0, 500, F(113), none, S("open02.wav"), S("open02.wav"), no, no, S("open01.wav"));
    // The two falling props carry the highest points of both tables: 2500 by camera or blaster and
    // 3500 by bomb. They differ only in place and picture.
    fixed[198] = T(type::kFallingProp, 3916, 472, 0.75f, 9, 0, 0, 0, 0, 0, 2500, 2500, 0, 0, 3500, F(102), none, S("money01.wav"), S("money01.wav"), no, no, S("money01.wav"));
    fixed[199] = T(type::kFallingProp, 3969, 478, 0.75f, 9, 0, 0, 0, 0, 0, 2500, 2500, 0, 0, 3500, F(103), none, S("money01.wav"), S("money01.wav"), no, no, S("money01.wav"));
    // clang-format on

    // The scene: entry k becomes entity slot k at the start of a game. The plain
    // props (types 24 and 25: entries 68 to 70, 74, 75, 86 to 104, 110 to 132
    // and 175 to 222) are placed on the beach, the promenade, the counters, the
    // sea and the front parapet; their rows say what each is and where.
    std::vector<EntityTemplate>& scene = sceneTemplates;
    // The list outlives a game. Without the clearing, a second game's rows would follow the first
    // game's end row, where ResetEntities stops, and the old rows in front would still point at
    // frame sets that have been destroyed.
    scene.clear();
    // 230 entries and the end row. This only saves reallocation; a longer list would still work,
    // up to the number of entity slots, beyond which ResetEntities copies nothing.
    scene.reserve(231);
    // clang-format off
    scene.emplace_back(type::kObstacle, 3513, 70, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kMaskPillar1), none, no, no, no, no, no);  // 0
    // Pillars, bushes and the palm lie at depth 10, between the walkers' back rows at 7 and front
    // rows at 13, so the one lot sorts before them and the other after. They have no points and no
    // sounds for any weapon.
    scene.emplace_back(type::kObstacle, 4079, 70, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kMaskPillar2), none, no, no, no, no, no);  // 1
    scene.emplace_back(type::kObstacle, 4409, 354, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kMaskBush), none, no, no, no, no, no);  // 2
    scene.emplace_back(type::kObstacle, 6379, 310, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kMaskFincaBush), none, no, no, no, no, no);  // 3
    scene.emplace_back(type::kObstacle, 6711, 237, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kMaskPalm), none, no, no, no, no, no);  // 4
    // The fence sorts earlier, at depth 5: before the gate at 6 and its bars at 7, which stand at
    // the same place, and before both rows of walkers.
    scene.emplace_back(type::kObstacle, 2788, 249, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(set::kMaskFence), none, no, no, no, no, no);  // 5
    // Sounds and points for camera and blaster alone; the bomb column is 0 and silent. Depth 0
    // puts it in the farthest band, with the windmill blades.
    scene.emplace_back(type::kSoundProp, 4449, 113, 1, 0, 0, 0, 0, 0, 0, 10, 15, 0, 0, 0, F(194), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 6
    // For the blades minX and maxX are not a range but a point, 4640 and 89, while x and y stay 0.
    // The four rows of one windmill agree in everything except the group, which runs 0, 4, 8, 12
    // in even steps. To move a windmill, change the point in its four rows together.
    scene.emplace_back(type::kWindmillBlade, 0, 0, 1, 0, 0, 4640, 89, 0, 0, 500, 500, 0, 0, 0, F(set::kWindmillBlade), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 7
    scene.emplace_back(type::kWindmillBlade, 0, 0, 1, 0, 0, 4640, 89, 4, 0, 500, 500, 0, 0, 0, F(set::kWindmillBlade), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 8
    scene.emplace_back(type::kWindmillBlade, 0, 0, 1, 0, 0, 4640, 89, 8, 0, 500, 500, 0, 0, 0, F(set::kWindmillBlade), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 9
    scene.emplace_back(type::kWindmillBlade, 0, 0, 1, 0, 0, 4640, 89, 12, 0, 500, 500, 0, 0, 0, F(set::kWindmillBlade), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 10
    // The second windmill, with the same four groups around the point 4972, 158. The point is the
    // sole difference from the first four rows.
    scene.emplace_back(type::kWindmillBlade, 0, 0, 1, 0, 0, 4972, 158, 0, 0, 500, 500, 0, 0, 0, F(set::kWindmillBlade), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 11
    scene.emplace_back(type::kWindmillBlade, 0, 0, 1, 0, 0, 4972, 158, 4, 0, 500, 500, 0, 0, 0, F(set::kWindmillBlade), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 12
    scene.emplace_back(type::kWindmillBlade, 0, 0, 1, 0, 0, 4972, 158, 8, 0, 500, 500, 0, 0, 0, F(set::kWindmillBlade), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 13
    scene.emplace_back(type::kWindmillBlade, 0, 0, 1, 0, 0, 4972, 158, 12, 0, 500, 500, 0, 0, 0, F(set::kWindmillBlade), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, no);  // 14
    // Five rows in a column at x 110, one type each, from 11 at y 95 to 15 at y 253. The points
    // are 0 throughout, so a hit adds nothing by itself. The camera has no sound here; blaster and
    // bomb have different ones.
    scene.emplace_back(type::kSwapItem1, 110, 95, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(136), none, no, S("treffer_diverse01.wav"), no, no, S("platsch02.wav"));  // 15
    scene.emplace_back(kSwapItem2, 110, 136, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(137), none, no, S("treffer_diverse01.wav"), no, no, S("platsch02.wav"));  // 16
    scene.emplace_back(kSwapItem3, 110, 175, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(138), none, no, S("treffer_diverse01.wav"), no, no, S("platsch02.wav"));  // 17
    scene.emplace_back(kSwapItem4, 110, 213, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(139), none, no, S("treffer_diverse01.wav"), no, no, S("platsch02.wav"));  // 18
    scene.emplace_back(type::kSwapItem5, 110, 253, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F(140), none, no, S("treffer_diverse01.wav"), no, no, S("platsch02.wav"));  // 19
    // The group is the target's place in its sequence, and the rows are not written in that order:
    // this one is fourth. The sequence begins with entry 25 at 1619, 387, then goes on with 24,
    // 26, 20, 23, 21 and ends with 22. Each of the numbers 1 to 7 has to occur exactly once.
    scene.emplace_back(type::kSequence7, 1646, 312, 1, 4, 0, 0, 0, 4, 0, 10, 15, 0, 0, 20, F(213), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));  // 20
    scene.emplace_back(type::kSequence7, 1635, 366, 1, 4, 0, 0, 0, 6, 0, 10, 15, 0, 0, 20, F(214), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));  // 21
    scene.emplace_back(type::kSequence7, 1604, 362, 1, 4, 0, 0, 0, 7, 0, 10, 15, 0, 0, 20, F(215), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));  // 22
    scene.emplace_back(type::kSequence7, 1683, 356, 1, 4, 0, 0, 0, 5, 0, 10, 15, 0, 0, 20, F(216), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));  // 23
    scene.emplace_back(type::kSequence7, 1657, 397, 1, 4, 0, 0, 0, 2, 0, 10, 15, 0, 0, 20, F(217), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));  // 24
    scene.emplace_back(type::kSequence7, 1619, 387, 1, 4, 0, 0, 0, 1, 0, 10, 15, 0, 0, 20, F(218), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));  // 25
    // Third in the sequence. Its blaster sound is platsch01.wav, where the other six use one sound
    // for the three weapons.
    scene.emplace_back(type::kSequence7, 1703, 373, 1, 4, 0, 0, 0, 3, 0, 10, 15, 0, 0, 20, F(219), none, S("treffer_diverse01.wav"), S("platsch01.wav"), no, no, S("treffer_diverse01.wav"));  // 26
    // Four targets whose groups do follow the row order, 1 to 4. Here the bomb pays less than
    // camera and blaster, 10 against 25, the reverse of most props.
    scene.emplace_back(type::kSequence4, 3617, 189, 1, 4, 0, 0, 0, 1, 0, 25, 25, 0, 0, 10, F(226), none, S("boing02.wav"), S("boing02.wav"), no, no, S("platsch01.wav"));  // 27
    scene.emplace_back(type::kSequence4, 3068, 132, 1, 4, 0, 0, 0, 2, 0, 25, 25, 0, 0, 10, F(192), none, S("treffer_diverse03.wav"), S("treffer_diverse03.wav"), no, no, S("treffer_diverse03.wav"));  // 28
    // Third of the four, drawn at half size. Only the bomb plays kiosk01.wav; the other two
    // weapons share money01.wav.
    scene.emplace_back(type::kSequence4, 3668, 335, 0.5f, 4, 0, 0, 0, 3, 0, 25, 25, 0, 0, 10, F(108), none, S("money01.wav"), S("money01.wav"), no, no, S("kiosk01.wav"));  // 29
    // Last of the four, and nearer than the others: depth 11 lies past the masks at 10, where the
    // first three stand at 4.
    scene.emplace_back(type::kSequence4, 3472, 464, 0.75f, 11, 0, 0, 0, 4, 0, 25, 25, 0, 0, 10, F(109), none, S("radio01.wav"), S("radio01.wav"), no, no, S("radio01.wav"));  // 30
    // Six glass targets near the upper edge, y 2 to 47, at depth 11 and so after the pillars in
    // the depth order. The bomb pays half of the 30 that camera and blaster bring. This first one
    // has its own bomb sound, glas04.wav; the five others use glas02.wav throughout.
    scene.emplace_back(type::kGlass, 3596, 11, 1, 11, 0, 0, 0, 0, 0, 30, 30, 0, 0, 15, F(88), none, S("glas02.wav"), S("glas02.wav"), no, no, S("glas04.wav"));  // 31
    scene.emplace_back(type::kGlass, 4107, 2, 1, 11, 0, 0, 0, 0, 0, 30, 30, 0, 0, 15, F(88), none, S("glas02.wav"), S("glas02.wav"), no, no, S("glas02.wav"));  // 32
    scene.emplace_back(type::kGlass, 3955, 7, 1, 11, 0, 0, 0, 0, 0, 30, 30, 0, 0, 15, F(89), none, S("glas02.wav"), S("glas02.wav"), no, no, S("glas02.wav"));  // 33
    // Flip 1 mirrors the picture of the entry before it, and the hit test with it.
    scene.emplace_back(type::kGlass, 3657, 2, 1, 11, 0, 0, 0, 0, 1, 30, 30, 0, 0, 15, F(89), none, S("glas02.wav"), S("glas02.wav"), no, no, S("glas02.wav"));  // 34
    scene.emplace_back(type::kGlass, 3504, 47, 1, 11, 0, 0, 0, 0, 0, 30, 30, 0, 0, 15, F(89), none, S("glas02.wav"), S("glas02.wav"), no, no, S("glas02.wav"));  // 35
    scene.emplace_back(type::kGlass, 3475, 2, 1, 11, 0, 0, 0, 0, 0, 30, 30, 0, 0, 15, F(90), none, S("glas02.wav"), S("glas02.wav"), no, no, S("glas02.wav"));  // 36
    // Entries 37 to 56 repeat their x and y in minX and maxX, here 6196 and 208. When one is
    // moved, both pairs have to change together. They are the camera's targets: 1000 points for a
    // photo, nothing for blaster, straw or kiss, and no sound for any weapon. The group values are
    // not unique, since 9 occurs in entries 43 and 49, so they can't serve to tell the rows apart.
    scene.emplace_back(type::kPopUp, 6196, 208, 1, 4, 0, 6196, 208, 13, 0, 1000, 0, 0, 0, 0, F(172), none, no, no, no, no, no);  // 37
    scene.emplace_back(type::kPopUp, 6270, 119, 1, 4, 0, 6270, 119, 7, 0, 1000, 0, 0, 0, 0, F(173), none, no, no, no, no, no);  // 38
    scene.emplace_back(type::kPopUp, 6352, 107, 1, 4, 0, 6352, 107, 1, 0, 1000, 0, 0, 0, 0, F(174), none, no, no, no, no, no);  // 39
    scene.emplace_back(type::kPopUp, 6387, 109, 1, 4, 0, 6387, 109, 2, 0, 1000, 0, 0, 0, 0, F(175), none, no, no, no, no, no);  // 40
    scene.emplace_back(type::kPopUp, 6423, 114, 1, 4, 0, 6423, 114, 0, 0, 1000, 0, 0, 0, 0, F(176), none, no, no, no, no, no);  // 41
    scene.emplace_back(type::kPopUp, 6352, 168, 1, 4, 0, 6352, 168, 5, 0, 1000, 0, 0, 0, 0, F(177), none, no, no, no, no, no);  // 42
    scene.emplace_back(type::kPopUp, 6420, 174, 1, 4, 0, 6420, 174, 9, 0, 1000, 0, 0, 0, 0, F(178), none, no, no, no, no, no);  // 43
    scene.emplace_back(type::kPopUp, 6351, 228, 1, 4, 0, 6351, 228, 15, 0, 1000, 0, 0, 0, 0, F(179), none, no, no, no, no, no);  // 44
    scene.emplace_back(type::kPopUp, 6386, 234, 1, 4, 0, 6386, 234, 11, 0, 1000, 0, 0, 0, 0, F(180), none, no, no, no, no, no);  // 45
    scene.emplace_back(type::kPopUp, 6420, 236, 1, 4, 0, 6420, 236, 4, 0, 1000, 0, 0, 0, 0, F(181), none, no, no, no, no, no);  // 46
    // The one row of the twenty that pays for a bomb, 40 points.
    scene.emplace_back(type::kPopUp, 6469, 211, 1, 4, 0, 6469, 211, 3, 0, 1000, 0, 0, 0, 40, F(182), none, no, no, no, no, no);  // 47
    scene.emplace_back(type::kPopUp, 6537, 209, 1, 4, 0, 6537, 209, 12, 0, 1000, 0, 0, 0, 0, F(183), none, no, no, no, no, no);  // 48
    scene.emplace_back(type::kPopUp, 6604, 213, 1, 4, 0, 6604, 213, 9, 0, 1000, 0, 0, 0, 0, F(184), none, no, no, no, no, no);  // 49
    // From here the seven at the far left, between x 173 and 486; the thirteen before them stand
    // between 6196 and 6604. They use the same columns in the same way.
    scene.emplace_back(type::kPopUp, 354, 66, 1, 4, 0, 354, 66, 13, 0, 1000, 0, 0, 0, 0, F(185), none, no, no, no, no, no);  // 50
    scene.emplace_back(type::kPopUp, 283, 95, 1, 4, 0, 283, 95, 17, 0, 1000, 0, 0, 0, 0, F(186), none, no, no, no, no, no);  // 51
    scene.emplace_back(type::kPopUp, 349, 193, 1, 4, 0, 349, 193, 16, 0, 1000, 0, 0, 0, 0, F(187), none, no, no, no, no, no);  // 52
    scene.emplace_back(type::kPopUp, 173, 149, 1, 4, 0, 173, 149, 12, 0, 1000, 0, 0, 0, 0, F(188), none, no, no, no, no, no);  // 53
    scene.emplace_back(type::kPopUp, 209, 244, 1, 4, 0, 209, 244, 7, 0, 1000, 0, 0, 0, 0, F(189), none, no, no, no, no, no);  // 54
    scene.emplace_back(type::kPopUp, 456, 212, 1, 4, 0, 456, 212, 3, 0, 1000, 0, 0, 0, 0, F(190), none, no, no, no, no, no);  // 55
    scene.emplace_back(type::kPopUp, 486, 238, 1, 4, 0, 486, 238, 2, 0, 1000, 0, 0, 0, 0, F(191), none, no, no, no, no, no);  // 56
    // Pays 10, 15 and 30 for camera, blaster and bomb. At depth 8 it sorts just after the walkers'
    // back row and before their front row.
    scene.emplace_back(type::kBombKey, 4305, 323, 1, 8, 0, 0, 0, 0, 0, 10, 15, 0, 0, 30, F(193), none, S("fx01.wav"), S("fx01.wav"), no, no, S("fx01.wav"));  // 57
    // Five props that share their points and sounds and use three pictures, sets 99, 100 and 101.
    // The points rise with the weapon: 15 by camera, 25 by blaster, 50 by bomb.
    scene.emplace_back(type::kFlyAwayProp, 2866, 6, 1, 4, 0, 0, 0, 0, 0, 15, 25, 0, 0, 50, F(99), none, S("ratte01.wav"), S("ratte01.wav"), no, no, S("ratte01.wav"));  // 58
    scene.emplace_back(type::kFlyAwayProp, 3202, 27, 1, 4, 0, 0, 0, 0, 0, 15, 25, 0, 0, 50, F(100), none, S("ratte01.wav"), S("ratte01.wav"), no, no, S("ratte01.wav"));  // 59
    scene.emplace_back(type::kFlyAwayProp, 3047, 6, 0.75f, 4, 0, 0, 0, 0, 0, 15, 25, 0, 0, 50, F(101), none, S("ratte01.wav"), S("ratte01.wav"), no, no, S("ratte01.wav"));  // 60
    // The last two of the five hang lower, at y 207 and 212, and are shown at half size. They
    // reuse pictures from the rows above.
    scene.emplace_back(type::kFlyAwayProp, 3382, 207, 0.5f, 4, 0, 0, 0, 0, 0, 15, 25, 0, 0, 50, F(101), none, S("ratte01.wav"), S("ratte01.wav"), no, no, S("ratte01.wav"));  // 61
    scene.emplace_back(type::kFlyAwayProp, 2758, 212, 0.5f, 4, 0, 0, 0, 0, 0, 15, 25, 0, 0, 50, F(100), none, S("ratte01.wav"), S("ratte01.wav"), no, no, S("ratte01.wav"));  // 62
    // The gate lies at depth 6, over the fence mask at 5 and under its four bars at 7. Changing
    // one of the three depths alone would break this layering.
    scene.emplace_back(type::kGate, 2789, 223, 1, 6, 0, 0, 0, 0, 0, 10, 10, 0, 0, 25, F(114), none, S("treffer_diverse05.wav"), S("treffer_diverse05.wav"), no, no, S("treffer_diverse05.wav"));  // 63
    // The bars alternate between x 2838 and 2791 on their way down, at y 248, 282, 312 and 346,
    // each with its own picture. A blaster or bomb hit on a bar pays more than one on the gate: 25
    // and 45 against 10 and 25.
    scene.emplace_back(type::kGateBar, 2838, 248, 1, 7, 0, 0, 0, 0, 0, 10, 25, 0, 0, 45, F(115), none, S("blubb05.wav"), S("blubb05.wav"), no, no, S("platsch01.wav"));  // 64
    scene.emplace_back(type::kGateBar, 2791, 282, 1, 7, 0, 0, 0, 0, 0, 10, 25, 0, 0, 45, F(116), none, S("blubb05.wav"), S("blubb05.wav"), no, no, S("platsch01.wav"));  // 65
    scene.emplace_back(type::kGateBar, 2838, 312, 1, 7, 0, 0, 0, 0, 0, 10, 25, 0, 0, 45, F(117), none, S("blubb05.wav"), S("blubb05.wav"), no, no, S("platsch01.wav"));  // 66
    scene.emplace_back(type::kGateBar, 2791, 346, 1, 7, 0, 0, 0, 0, 0, 10, 25, 0, 0, 45, F(118), none, S("blubb05.wav"), S("blubb05.wav"), no, no, S("platsch01.wav"));  // 67
    // The depth of a plain prop follows from where it lies: 4 at sea, 5 on the sand, 6 on the
    // kebab and bar counters, 9 on the promenade, 16 on the parapet. With walkers at 7 and 13,
    // things on the sand sort before both rows, a promenade bench between them, and the parapet
    // after both.
    scene.emplace_back(type::kPuffProp, 960, 393, 1, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(120), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 68 beach ball beside the sand toys
    scene.emplace_back(type::kPuffProp, 820, 392, 0.5f, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(126), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 69 red bucket beside the sand toys
    // The camera and the blaster pay the same for the plain props, with one exception further
    // down, and the bomb pays more. Here it is 20, 20 and 40.
    scene.emplace_back(type::kPuffProp, 700, 414, 0.6f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(84), none, S("wusch01.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 70 sandcastle
    // Second in its sequence of three. The order is entry 73 at x 915, then this one, then entry
    // 72, so the first target is written last.
    scene.emplace_back(type::kSequence3, 862, 378, 1, 4, 0, 0, 0, 2, 0, 10, 10, 0, 0, 30, F(122), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("platsch02.wav"));  // 71
    scene.emplace_back(type::kSequence3, 869, 393, 1, 4, 0, 0, 0, 3, 0, 10, 10, 0, 0, 30, F(123), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("platsch02.wav"));  // 72
    scene.emplace_back(type::kSequence3, 915, 399, 1, 4, 0, 0, 0, 1, 0, 10, 10, 0, 0, 30, F(124), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("platsch02.wav"));  // 73
    // The scale shrinks the frame towards its top-left corner, so resizing a prop that stands on
    // the ground means correcting y too, or it floats or sinks.
    scene.emplace_back(type::kFallingProp, 1140, 368, 0.8f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(85), none, S("hit02.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 74 surfboard stuck in the sand
    scene.emplace_back(type::kPuffProp, 600, 414, 0.6f, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(132), none, S("hit02.wav"), S("hit02.wav"), no, no, S("platsch02.wav"));  // 75 lifebuoy on the sand
    // Ten props between x 6016 and 6596, with the sets 195 to 204 in row order. All ten pay 10, 10
    // and 15 and share depth 4; they differ in place, picture and the choice between the two hit
    // sounds.
    scene.emplace_back(type::kBonusProp, 6016, 349, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(195), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 76
    scene.emplace_back(type::kBonusProp, 6070, 296, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(196), none, S("hit02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 77
    scene.emplace_back(type::kBonusProp, 6051, 317, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(197), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 78
    scene.emplace_back(type::kBonusProp, 6089, 318, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(198), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 79
    scene.emplace_back(type::kBonusProp, 6270, 339, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(199), none, S("hit02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 80
    scene.emplace_back(type::kBonusProp, 6288, 362, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(200), none, S("hit02.wav"), S("hit02.wav"), no, no, S("hit02.wav"));  // 81
    scene.emplace_back(type::kBonusProp, 6349, 316, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(201), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 82
    scene.emplace_back(type::kBonusProp, 6521, 292, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(202), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 83
    scene.emplace_back(type::kBonusProp, 6540, 313, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(203), none, S("hit02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 84
    scene.emplace_back(type::kBonusProp, 6596, 335, 1, 4, 0, 0, 0, 0, 0, 10, 10, 0, 0, 15, F(204), none, S("hit02.wav"), S("hit02.wav"), no, no, S("hit02.wav"));  // 85
    // Lower of a pair: the next crate sits on it, 26 pixels higher and 6 to the right. Moving this
    // one means moving both.
    scene.emplace_back(type::kPuffProp, 160, 334, 0.6f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 30, F(83), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 86 crate at the hotel wall
    // Same depth as the crate under it. The stable sort keeps equal depths in slot order, so the
    // row order alone puts this one after its support; with the two rows exchanged, the overlap
    // would be the other way round.
    scene.emplace_back(type::kFallingProp, 166, 308, 0.5f, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(133), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 87 crate stacked on it
    scene.emplace_back(type::kFallingProp, 250, 302, 0.5f, 4, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(87), none, S("hit02.wav"), S("hit02.wav"), no, no, S("platsch02.wav"));  // 88 lifebuoy on the hotel wall
    scene.emplace_back(type::kPuffProp, 370, 318, 0.9f, 5, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(106), none, S("fensterladen02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 89 bench at the hotel door
    // Small targets pay well: at 0.4 of its size the bottle brings 50 by camera or blaster and 100
    // by bomb, while the bench in the entry before brings 10 and 20.
    scene.emplace_back(type::kFallingProp, 488, 139, 0.4f, 4, 0, 0, 0, 0, 0, 50, 50, 0, 0, 100, F(141), none, S("fensterladen02.wav"), S("fensterladen02.wav"), no, no, S("glas05.wav"));  // 90 bottle on an empty hotel window sill
    scene.emplace_back(type::kFallingProp, 434, 104, 0.6f, 4, 0, 0, 0, 0, 0, 50, 50, 0, 0, 100, F(142), none, S("fensterladen02.wav"), S("fensterladen02.wav"), no, no, S("glas05.wav"));  // 91 tin on the other empty sill
    scene.emplace_back(type::kPuffProp, 1180, 432, 0.5f, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(125), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 92 beach ball
    // The towel shares depth 5 with the ball before it and therefore sorts after it by slot order.
    scene.emplace_back(type::kPuffProp, 1190, 462, 1, 5, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(111), none, S("wusch01.wav"), S("wusch01.wav"), no, no, S("blubb02.wav"));  // 93 towel
    scene.emplace_back(type::kPuffProp, 1555, 396, 0.35f, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(86), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 94 bucket by the sandcastle
    scene.emplace_back(type::kPuffProp, 1500, 408, 1, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(119), none, S("wusch01.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 95 small sandcastle
    // The same frame set appears in several rows at different sizes; set 82 is used again for
    // entries 122 and 185. Afloat, a lifebuoy pays 80 for the bomb, where the one on the sand in
    // entry 75 pays 60.
    scene.emplace_back(type::kPuffProp, 700, 294, 0.3f, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 80, F(82), none, S("hit02.wav"), S("hit02.wav"), no, no, S("platsch02.wav"));  // 96 lifebuoy afloat
    scene.emplace_back(type::kPuffProp, 780, 288, 0.6f, 4, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(104), none, S("hit01.wav"), S("wusch01.wav"), no, no, S("platsch02.wav"));  // 97 rowing boat at sea
    scene.emplace_back(type::kPuffProp, 560, 358, 1, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(92), none, S("hit01.wav"), S("wusch01.wav"), no, no, S("platsch02.wav"));  // 98 rowing boat pulled up on the shore
    // Depth 9 for the things on the promenade: walkers of the back row at 7 sort before the bench,
    // those of the front row at 13 after it.
    scene.emplace_back(type::kPuffProp, 1250, 511, 0.9f, 9, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(229), none, S("fensterladen02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 99 bench on the promenade
    // The four lanterns, entries 100, 126, 190 and 198, agree in everything but x, so a change to
    // one belongs in all four.
    scene.emplace_back(type::kFallingProp, 1420, 449, 1, 9, 0, 0, 0, 0, 0, 20, 20, 0, 0, 30, F(71), none, S("glas03.wav"), S("glas03.wav"), no, no, S("hit02.wav"));  // 100 lantern on the promenade
    scene.emplace_back(type::kPuffProp, 1350, 522, 0.5f, 9, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(128), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 101 crate on the promenade
    // Stands on the bench of entry 99 and has the same depth, so it has to keep a later row than
    // the bench to sort after it. Entry 192 does the same on the bench of entry 189.
    scene.emplace_back(type::kFallingProp, 1290, 473, 0.3f, 9, 0, 0, 0, 0, 0, 50, 50, 0, 0, 80, F(207), none, S("glas03.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 102 bottle on the bench
    scene.emplace_back(type::kPuffProp, 1300, 296, 0.5f, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 80, F(130), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 103 beach ball afloat
    scene.emplace_back(type::kPuffProp, 1770, 350, 0.5f, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(208), none, S("hit02.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 104 surfboard by the sandcastle
    // Five props at depth 16, past the front walkers, in two places: two near x 200 and three near
    // 750. Their pictures are the sets 72 to 76 in row order, and they pay 15, 15 and 20.
    scene.emplace_back(type::kBombProp, 192, 431, 1, 16, 0, 0, 0, 0, 0, 15, 15, 0, 0, 20, F(72), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 105
    scene.emplace_back(type::kBombProp, 223, 473, 1, 16, 0, 0, 0, 0, 0, 15, 15, 0, 0, 20, F(73), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 106
    scene.emplace_back(type::kBombProp, 758, 429, 1, 16, 0, 0, 0, 0, 0, 15, 15, 0, 0, 20, F(74), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 107
    scene.emplace_back(type::kBombProp, 720, 470, 1, 16, 0, 0, 0, 0, 0, 15, 15, 0, 0, 20, F(75), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 108
    scene.emplace_back(type::kBombProp, 790, 472, 1, 16, 0, 0, 0, 0, 0, 15, 15, 0, 0, 20, F(76), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 109
    // The sandcastle and the bucket after it are separate targets with their own points, 20 and 40
    // by camera; neither depends on the other.
    scene.emplace_back(type::kPuffProp, 2200, 379, 0.5f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(94), none, S("wusch01.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 110 sandcastle
    scene.emplace_back(type::kPuffProp, 2260, 422, 0.4f, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(121), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 111 bucket beside it
    scene.emplace_back(type::kPuffProp, 2500, 437, 0.4f, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(80), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 112 beach ball
    scene.emplace_back(type::kPuffProp, 2480, 461, 0.9f, 5, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(105), none, S("wusch01.wav"), S("wusch01.wav"), no, no, S("blubb02.wav"));  // 113 towel
    scene.emplace_back(type::kPuffProp, 2600, 301, 0.6f, 4, 0, 0, 0, 0, 0, 30, 30, 0, 0, 60, F(107), none, S("hit01.wav"), S("wusch01.wav"), no, no, S("platsch02.wav"));  // 114 rowing boat at sea
    // Depth 6 sorts the counter's things after the cook and the barkeeper, who stand at 5, and
    // before the walkers at 7.
    scene.emplace_back(type::kFallingProp, 3012, 264, 0.6f, 6, 0, 0, 0, 0, 0, 50, 50, 0, 0, 80, F(142), none, S("dose01.wav"), S("dose01.wav"), no, no, S("dose02.wav"));  // 115 tin on the kebab counter
    scene.emplace_back(type::kFallingProp, 3028, 247, 0.6f, 6, 0, 0, 0, 0, 0, 40, 40, 0, 0, 70, F(141), none, S("glas03.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 116 bottle on the kebab counter
    scene.emplace_back(type::kPuffProp, 3300, 315, 0.3f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(224), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 117 crate beside the kebab stand
    // Another stacked pair at equal depth: the crate of the entry before has to stay in the
    // earlier slot.
    scene.emplace_back(type::kFallingProp, 3304, 291, 1, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(228), none, S("fensterladen02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 118 crate stacked on it
    // Pays as much as the bottle on the hotel window sill: 50 by camera or blaster, 100 by bomb.
    // The bar counter's other two props bring 40 and 70.
    scene.emplace_back(type::kFallingProp, 3580, 266, 0.8f, 6, 0, 0, 0, 0, 0, 50, 50, 0, 0, 100, F(143), none, S("money01.wav"), S("money01.wav"), no, no, S("money01.wav"));  // 119 tip jar on the bar counter
    scene.emplace_back(type::kFallingProp, 4000, 232, 0.2f, 6, 0, 0, 0, 0, 0, 40, 40, 0, 0, 70, F(69), none, S("glas03.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 120 bottle on the bar counter
    scene.emplace_back(type::kFallingProp, 4030, 241, 0.35f, 6, 0, 0, 0, 0, 0, 40, 40, 0, 0, 70, F(207), none, S("glas03.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 121 bottle on the bar counter
    scene.emplace_back(type::kFallingProp, 3446, 239, 0.3f, 6, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(82), none, S("hit02.wav"), S("hit02.wav"), no, no, S("platsch02.wav"));  // 122 lifebuoy on the bar wall
    // The one plain prop whose blaster points differ from the camera's, 30 against 20.
    scene.emplace_back(type::kPuffProp, 3560, 438, 0.5f, 5, 0, 0, 0, 0, 0, 20, 30, 0, 0, 40, F(211), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 123 bucket in front of the bar
    scene.emplace_back(type::kPuffProp, 3380, 513, 0.35f, 9, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(78), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 124 crate on the promenade
    scene.emplace_back(type::kPuffProp, 3700, 513, 0.9f, 9, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(106), none, S("fensterladen02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 125 bench on the promenade
    scene.emplace_back(type::kFallingProp, 3250, 449, 1, 9, 0, 0, 0, 0, 0, 20, 20, 0, 0, 30, F(71), none, S("glas03.wav"), S("glas03.wav"), no, no, S("hit02.wav"));  // 126 lantern on the promenade
    scene.emplace_back(type::kPuffProp, 4200, 432, 0.5f, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(110), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 127 beach ball
    scene.emplace_back(type::kPuffProp, 4180, 478, 1, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 30, F(144), none, S("wusch01.wav"), S("wusch01.wav"), no, no, S("blubb02.wav"));  // 128 towel
    // Sea props keep depth 4, one below the sand, so something on the beach that overlaps them
    // sorts after them.
    scene.emplace_back(type::kPuffProp, 3340, 307, 0.5f, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 80, F(222), none, S("moeve02.wav"), S("moeve02.wav"), no, no, S("platsch02.wav"));  // 129 buoy with a gull, at sea
    scene.emplace_back(type::kPuffProp, 2200, 311, 0.7f, 4, 0, 0, 0, 0, 0, 30, 30, 0, 0, 60, F(95), none, S("hit01.wav"), S("wusch01.wav"), no, no, S("platsch02.wav"));  // 130 rowing boat at sea
    scene.emplace_back(type::kPuffProp, 2700, 414, 1, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(209), none, S("wusch01.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 131 small sandcastle
    scene.emplace_back(type::kFallingProp, 2720, 358, 0.8f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(85), none, S("hit02.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 132 surfboard stuck in the sand
    // Drinks are the only entities with points or a sound for the straw, the third column of each.
    // This one pays the most for it, 100, against 50 for the glasses further down.
    scene.emplace_back(type::kDrink, 2103, 475, 0.5f, 8, 0, 0, 0, 0, 0, 30, 30, 100, 0, 45, F(93), none, S("hit01.wav"), S("hit01.wav"), S("ruelpser02.wav"), no, S("hit01.wav"));  // 133
    // This drink and the next have a sound for camera and straw but 0 points, so such a hit is
    // heard without raising the score. Blaster and bomb pay 15 and 45.
    scene.emplace_back(type::kDrink, 4588, 294, 0.25f, 4, 0, 0, 0, 0, 0, 0, 15, 0, 0, 45, F(145), none, S("dose01.wav"), S("dose01.wav"), S("ruelpser02.wav"), no, S("dose01.wav"));  // 134
    scene.emplace_back(type::kDrink, 3740, 271, 0.5f, 4, 0, 0, 0, 0, 0, 0, 15, 0, 0, 45, F(145), none, S("dose01.wav"), S("dose01.wav"), S("ruelpser02.wav"), no, S("dose01.wav"));  // 135
    // Six clocks in two versions. The first three use set 146 and dose02.wav, the last three set
    // 147 and glas05.wav. A photo of them pays nothing, the blaster 10 and the bomb 30.
    scene.emplace_back(type::kAlarmClock, 3268, 237, 1, 4, 0, 0, 0, 0, 0, 0, 10, 0, 0, 30, F(146), none, S("dose02.wav"), S("dose02.wav"), no, no, S("dose02.wav"));  // 136
    scene.emplace_back(type::kAlarmClock, 4799, 467, 1, 8, 0, 0, 0, 0, 0, 0, 10, 0, 0, 30, F(146), none, S("dose02.wav"), S("dose02.wav"), no, no, S("dose02.wav"));  // 137
    scene.emplace_back(type::kAlarmClock, 6107, 259, 0.5f, 4, 0, 0, 0, 0, 0, 0, 10, 0, 0, 30, F(146), none, S("dose02.wav"), S("dose02.wav"), no, no, S("dose02.wav"));  // 138
    // The second version begins here. Five of the six clocks are at full size; entry 138 is shown
    // at half size.
    scene.emplace_back(type::kAlarmClock, 1293, 518, 1, 8, 0, 0, 0, 0, 0, 0, 10, 0, 0, 30, F(147), none, S("glas05.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 139
    scene.emplace_back(type::kAlarmClock, 3689, 71, 1, 8, 0, 0, 0, 0, 0, 0, 10, 0, 0, 30, F(147), none, S("glas05.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 140
    scene.emplace_back(type::kAlarmClock, 5705, 422, 1, 8, 0, 0, 0, 0, 0, 0, 10, 0, 0, 30, F(147), none, S("glas05.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 141
    // Thirty drinks with the same size, depth and points, 10, 25, 50, 0 and 50, so the straw and
    // the bomb pay alike. Most stand on the shelves between x 3691 and 3978; the rest are
    // scattered along the whole beach.
    scene.emplace_back(type::kDrink, 3691, 123, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(148), none, S("glas02.wav"), S("glas01.wav"), S("spucken01.wav"), no, S("glas01.wav"));  // 142
    scene.emplace_back(type::kDrink, 3921, 181, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(148), none, S("glas02.wav"), S("glas02.wav"), S("ruelpser01.wav"), no, S("glas02.wav"));  // 143
    scene.emplace_back(type::kDrink, 3725, 238, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(148), none, S("glas02.wav"), S("glas03.wav"), S("spucken02.wav"), no, S("glas03.wav"));  // 144
    // From here the bomb's glass sound is one number behind the blaster's, here 4 and 5. The
    // numbers wrap at the end: entry 147 has glas01.wav for the blaster and glas06.wav for the
    // bomb. The camera keeps glas02.wav in all thirty.
    scene.emplace_back(type::kDrink, 3709, 124, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(149), none, S("glas02.wav"), S("glas05.wav"), S("ruelpser02.wav"), no, S("glas04.wav"));  // 145
    scene.emplace_back(type::kDrink, 3936, 124, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(149), none, S("glas02.wav"), S("glas06.wav"), S("spucken01.wav"), no, S("glas05.wav"));  // 146
    // One of the drinks away from the bar, far to the right at x 5934. Its points are no higher
    // for that.
    scene.emplace_back(type::kDrink, 5934, 240, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(149), none, S("glas02.wav"), S("glas01.wav"), S("spucken01.wav"), no, S("glas06.wav"));  // 147
    scene.emplace_back(type::kDrink, 3730, 181, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(150), none, S("glas02.wav"), S("glas02.wav"), S("ruelpser02.wav"), no, S("glas01.wav"));  // 148
    scene.emplace_back(type::kDrink, 3934, 240, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(150), none, S("glas02.wav"), S("glas03.wav"), S("spucken02.wav"), no, S("glas02.wav"));  // 149
    scene.emplace_back(type::kDrink, 3746, 183, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(151), none, S("glas02.wav"), S("glas04.wav"), S("ruelpser01.wav"), no, S("glas03.wav"));  // 150
    scene.emplace_back(type::kDrink, 3918, 125, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(151), none, S("glas02.wav"), S("glas05.wav"), S("spucken01.wav"), no, S("glas04.wav"));  // 151
    scene.emplace_back(type::kDrink, 4907, 369, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(152), none, S("glas02.wav"), S("glas06.wav"), S("ruelpser02.wav"), no, S("glas05.wav"));  // 152
    scene.emplace_back(type::kDrink, 3756, 122, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(153), none, S("glas02.wav"), S("glas01.wav"), S("spucken02.wav"), no, S("glas06.wav"));  // 153
    scene.emplace_back(type::kDrink, 3967, 180, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(153), none, S("glas02.wav"), S("glas02.wav"), S("ruelpser02.wav"), no, S("glas01.wav"));  // 154
    scene.emplace_back(type::kDrink, 3773, 122, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(154), none, S("glas02.wav"), S("glas03.wav"), S("spucken01.wav"), no, S("glas02.wav"));  // 155
    scene.emplace_back(type::kDrink, 3710, 182, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(155), none, S("glas02.wav"), S("glas04.wav"), S("ruelpser01.wav"), no, S("glas03.wav"));  // 156
    scene.emplace_back(type::kDrink, 3791, 124, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(156), none, S("glas02.wav"), S("glas05.wav"), S("spucken02.wav"), no, S("glas04.wav"));  // 157
    scene.emplace_back(type::kDrink, 3935, 182, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(157), none, S("glas02.wav"), S("glas06.wav"), S("ruelpser02.wav"), no, S("glas05.wav"));  // 158
    scene.emplace_back(type::kDrink, 3894, 124, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(158), none, S("glas02.wav"), S("glas01.wav"), S("spucken02.wav"), no, S("glas06.wav"));  // 159
    scene.emplace_back(type::kDrink, 3952, 127, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(159), none, S("glas02.wav"), S("glas02.wav"), S("ruelpser01.wav"), no, S("glas01.wav"));  // 160
    scene.emplace_back(type::kDrink, 3955, 241, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(160), none, S("glas02.wav"), S("glas03.wav"), S("spucken01.wav"), no, S("glas02.wav"));  // 161
    scene.emplace_back(type::kDrink, 3931, 74, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(161), none, S("glas02.wav"), S("glas04.wav"), S("ruelpser02.wav"), no, S("glas03.wav"));  // 162
    scene.emplace_back(type::kDrink, 4024, 287, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(162), none, S("glas02.wav"), S("glas05.wav"), S("spucken02.wav"), no, S("glas04.wav"));  // 163
    scene.emplace_back(type::kDrink, 3836, 124, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(163), none, S("glas02.wav"), S("glas06.wav"), S("ruelpser01.wav"), no, S("glas05.wav"));  // 164
    scene.emplace_back(type::kDrink, 3854, 126, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(164), none, S("glas02.wav"), S("glas01.wav"), S("spucken01.wav"), no, S("glas06.wav"));  // 165
    scene.emplace_back(type::kDrink, 3978, 242, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(165), none, S("glas02.wav"), S("glas02.wav"), S("ruelpser02.wav"), no, S("glas01.wav"));  // 166
    scene.emplace_back(type::kDrink, 3947, 72, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(166), none, S("glas02.wav"), S("glas03.wav"), S("spucken02.wav"), no, S("glas02.wav"));  // 167
    scene.emplace_back(type::kDrink, 3898, 74, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(167), none, S("glas02.wav"), S("glas04.wav"), S("ruelpser01.wav"), no, S("glas03.wav"));  // 168
    // The last three drinks stand at x 2439, 1295 and 1985, well left of the bar.
    scene.emplace_back(type::kDrink, 2439, 452, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(168), none, S("glas02.wav"), S("glas05.wav"), S("spucken01.wav"), no, S("glas04.wav"));  // 169
    scene.emplace_back(type::kDrink, 1295, 344, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(170), none, S("glas02.wav"), S("glas01.wav"), S("spucken02.wav"), no, S("glas06.wav"));  // 170
    scene.emplace_back(type::kDrink, 1985, 376, 0.5f, 4, 0, 0, 0, 0, 0, 10, 25, 50, 0, 50, F(171), none, S("glas02.wav"), S("glas02.wav"), S("ruelpser01.wav"), no, S("glas01.wav"));  // 171
    // The two mirrors have a main and an alternative frame set each, and the pairs must not be
    // mixed, since animIndex switches within one entity's own pair. The points and sounds are
    // equal for both: 25, 25 and 50, with glas04.wav for the three weapons.
    scene.emplace_back(type::kMirror, 3051, 212, 1, 4, 0, 0, 0, 0, 0, 25, 25, 0, 0, 50, F(set::kMirror1Main), F(set::kMirror1Alt), S("glas04.wav"), S("glas04.wav"), no, no, S("glas04.wav"));  // 172
    scene.emplace_back(type::kMirror, 3788, 180, 1, 4, 0, 0, 0, 0, 0, 25, 25, 0, 0, 50, F(set::kMirror2Main), F(set::kMirror2Alt), S("glas04.wav"), S("glas04.wav"), no, no, S("glas04.wav"));  // 173
    // Has no second frame set, so an animIndex of 1 would make Selected return null and the spit
    // would not be drawn.
    scene.emplace_back(type::kKebabSpit, 2941, 138, 1, 4, 0, 0, 0, 0, 0, 25, 25, 0, 0, 50, F(set::kKebabSpit), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));  // 174
    // The things on the jetty lie at depth 4, like those at sea, and not at 5 like those on the
    // sand.
    scene.emplace_back(type::kPuffProp, 4630, 296, 0.5f, 4, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(83), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 175 crate on the jetty
    scene.emplace_back(type::kPuffProp, 4560, 296, 0.35f, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(131), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 176 bucket on the jetty
    scene.emplace_back(type::kPuffProp, 4665, 296, 1, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(227), none, S("hit02.wav"), S("hit02.wav"), no, no, S("platsch02.wav"));  // 177 lifebuoy on the jetty
    scene.emplace_back(type::kPuffProp, 4580, 443, 0.5f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(230), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 178 beach ball
    // Reuses set 84 from entry 70 with the same points but its own size. Changing the picture
    // table's row 84 affects both.
    scene.emplace_back(type::kPuffProp, 4860, 383, 0.5f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(84), none, S("wusch01.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 179 sandcastle
    scene.emplace_back(type::kPuffProp, 4920, 399, 0.35f, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(206), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 180 bucket beside it
    scene.emplace_back(type::kPuffProp, 4900, 288, 0.8f, 4, 0, 0, 0, 0, 0, 30, 30, 0, 0, 60, F(212), none, S("hit01.wav"), S("wusch01.wav"), no, no, S("platsch02.wav"));  // 181 rowing boat at sea
    // At 0.2 the smallest scale among the beach balls, paying 40 and 60 where the larger ball of
    // entry 178 pays 20 and 40.
    scene.emplace_back(type::kPuffProp, 5050, 423, 0.2f, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(225), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 182 beach ball
    scene.emplace_back(type::kPuffProp, 5330, 469, 0.9f, 5, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(111), none, S("wusch01.wav"), S("wusch01.wav"), no, no, S("blubb02.wav"));  // 183 towel
    scene.emplace_back(type::kPuffProp, 5150, 372, 0.6f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(208), none, S("hit02.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 184 surfboard stuck in the sand
    scene.emplace_back(type::kPuffProp, 5400, 292, 0.35f, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 80, F(82), none, S("hit02.wav"), S("hit02.wav"), no, no, S("platsch02.wav"));  // 185 lifebuoy afloat
    scene.emplace_back(type::kPuffProp, 5450, 261, 0.5f, 4, 0, 0, 0, 0, 0, 30, 30, 0, 0, 60, F(104), none, S("hit01.wav"), S("wusch01.wav"), no, no, S("platsch02.wav"));  // 186 rowing boat far out
    scene.emplace_back(type::kPuffProp, 5450, 413, 0.4f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(94), none, S("wusch01.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 187 sandcastle
    scene.emplace_back(type::kPuffProp, 5500, 438, 0.3f, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(81), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 188 bucket beside it
    // The bench for the bottle in entry 192; both stay at depth 9, with the bench in the earlier
    // slot.
    scene.emplace_back(type::kPuffProp, 5100, 513, 0.9f, 9, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(229), none, S("fensterladen02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 189 bench on the promenade
    scene.emplace_back(type::kFallingProp, 5800, 449, 1, 9, 0, 0, 0, 0, 0, 20, 20, 0, 0, 30, F(71), none, S("glas03.wav"), S("glas03.wav"), no, no, S("hit02.wav"));  // 190 lantern on the promenade
    scene.emplace_back(type::kPuffProp, 4650, 522, 0.5f, 9, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(128), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 191 crate on the promenade
    scene.emplace_back(type::kFallingProp, 5140, 475, 0.3f, 9, 0, 0, 0, 0, 0, 50, 50, 0, 0, 80, F(207), none, S("glas03.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 192 bottle on the bench
    scene.emplace_back(type::kPuffProp, 5780, 434, 0.4f, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(70), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 193 beach ball
    scene.emplace_back(type::kPuffProp, 5780, 302, 0.5f, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 80, F(222), none, S("moeve02.wav"), S("moeve02.wav"), no, no, S("platsch02.wav"));  // 194 buoy with a gull, at sea
    scene.emplace_back(type::kPuffProp, 5940, 343, 0.3f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(224), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 195 crate at the terrace
    scene.emplace_back(type::kPuffProp, 6020, 385, 0.45f, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(126), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 196 bucket at the garden wall
    scene.emplace_back(type::kPuffProp, 6200, 513, 0.9f, 9, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(106), none, S("fensterladen02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 197 bench on the promenade
    scene.emplace_back(type::kFallingProp, 6600, 449, 1, 9, 0, 0, 0, 0, 0, 20, 20, 0, 0, 30, F(71), none, S("glas03.wav"), S("glas03.wav"), no, no, S("hit02.wav"));  // 198 lantern on the promenade
    scene.emplace_back(type::kPuffProp, 6560, 443, 1, 5, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(120), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 199 beach ball
    // The garden wall's lifebuoy and crate lie at depth 4, so they sort before things on the sand
    // and before the walkers.
    scene.emplace_back(type::kFallingProp, 6160, 333, 0.6f, 4, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(132), none, S("hit02.wav"), S("hit02.wav"), no, no, S("platsch02.wav"));  // 200 lifebuoy on the garden wall
    scene.emplace_back(type::kFallingProp, 6200, 301, 1, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(228), none, S("fensterladen02.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 201 crate on the garden wall
    scene.emplace_back(type::kPuffProp, 6880, 309, 1, 4, 0, 0, 0, 0, 0, 30, 30, 0, 0, 60, F(134), none, S("hit01.wav"), S("wusch01.wav"), no, no, S("platsch02.wav"));  // 202 small boat at sea
    scene.emplace_back(type::kPuffProp, 6900, 418, 1, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(119), none, S("wusch01.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 203 small sandcastle
    scene.emplace_back(type::kPuffProp, 6950, 442, 0.6f, 5, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(205), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 204 beach ball
    scene.emplace_back(type::kPuffProp, 4150, 388, 0.4f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(77), none, S("hit02.wav"), S("hit01.wav"), no, no, S("platsch02.wav"));  // 205 surfboard stuck in the sand
    scene.emplace_back(type::kFallingProp, 4535, 297, 0.8f, 4, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(210), none, S("dose02.wav"), S("dose02.wav"), no, no, S("dose02.wav"));  // 206 paint tin on the jetty
    // Depth 16 for the parapet, past the front walkers at 13, so these props sort after everybody
    // on the beach. The y values range from 519 to 553 with the size of the picture, as y is the
    // top edge.
    scene.emplace_back(type::kFallingProp, 1000, 543, 0.35f, 16, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(86), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 207 bucket on the parapet
    scene.emplace_back(type::kFallingProp, 1700, 540, 0.6f, 16, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(141), none, S("glas03.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 208 bottle on the parapet
    scene.emplace_back(type::kPuffProp, 2300, 542, 0.6f, 16, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(220), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 209 beach ball on the parapet
    scene.emplace_back(type::kFallingProp, 2900, 550, 0.5f, 16, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(83), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 210 crate on the parapet
    scene.emplace_back(type::kFallingProp, 3600, 542, 0.45f, 16, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(127), none, S("hit02.wav"), S("hit02.wav"), no, no, S("platsch02.wav"));  // 211 lifebuoy on the parapet
    scene.emplace_back(type::kPuffProp, 4300, 547, 0.4f, 16, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(121), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 212 bucket on the parapet
    scene.emplace_back(type::kFallingProp, 5000, 519, 0.2f, 16, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(69), none, S("glas03.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 213 bottle on the parapet
    scene.emplace_back(type::kFallingProp, 5300, 553, 0.7f, 16, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(142), none, S("dose01.wav"), S("dose01.wav"), no, no, S("dose02.wav"));  // 214 tin on the parapet
    scene.emplace_back(type::kFallingProp, 6400, 542, 0.45f, 16, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(125), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 215 beach ball on the parapet
    // Its x of 7100 and the next entry's 7850 lie beyond 6990, the right end of the walkers' last
    // zone, so nobody patrols there.
    scene.emplace_back(type::kPuffProp, 7100, 548, 0.5f, 16, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(133), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 216 crate on the parapet
    scene.emplace_back(type::kPuffProp, 7850, 546, 0.4f, 16, 0, 0, 0, 0, 0, 30, 30, 0, 0, 50, F(131), none, S("eimer01.wav"), S("eimer01.wav"), no, no, S("platsch02.wav"));  // 217 bucket on the parapet
    // Three props on the flower wall, x 400 to 640. They share depth 16 with the parapet but sit
    // higher, y 469 to 485.
    scene.emplace_back(type::kFallingProp, 520, 485, 0.8f, 16, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(210), none, S("dose02.wav"), S("dose02.wav"), no, no, S("dose02.wav"));  // 218 paint tin on the flower wall
    scene.emplace_back(type::kFallingProp, 400, 469, 0.3f, 16, 0, 0, 0, 0, 0, 50, 50, 0, 0, 80, F(207), none, S("glas03.wav"), S("glas05.wav"), no, no, S("glas05.wav"));  // 219 bottle on the flower wall
    scene.emplace_back(type::kFallingProp, 640, 484, 1, 16, 0, 0, 0, 0, 0, 40, 40, 0, 0, 60, F(120), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("blubb02.wav"));  // 220 beach ball on the flower wall
    scene.emplace_back(type::kPuffProp, 700, 461, 0.8f, 5, 0, 0, 0, 0, 0, 10, 10, 0, 0, 20, F(105), none, S("wusch01.wav"), S("wusch01.wav"), no, no, S("blubb02.wav"));  // 221 towel
    scene.emplace_back(type::kPuffProp, 950, 433, 0.35f, 5, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(78), none, S("hit01.wav"), S("hit01.wav"), no, no, S("hit02.wav"));  // 222 crate on the sand
    // A row of type kFree. ResetEntities stops at the end row and not at this type, so the values
    // are copied, but slot 223 counts as free and SpawnEntity may overwrite it. The row still
    // holds its place: without it the goat and all entries after it would move down one slot.
    scene.emplace_back(type::kFree, 3588, 489, 0.5f, 12, 0, 0, 0, 0, 0, 20, 20, 0, 0, 40, F(96), none, S("treffer_diverse01.wav"), S("treffer_diverse01.wav"), no, no, S("treffer_diverse01.wav"));  // 223
    // Depth 11 puts the goat after the masks at 10 and before the front walkers at 13. The blaster
    // pays 35, 10 more than the camera.
    scene.emplace_back(type::kGoat, 6260, 370, 1, 11, 0, 0, 0, 0, 0, 25, 35, 0, 0, 50, F(set::kGoatMain), F(set::kGoatAlt), S("treffer_diverse04.wav"), S("treffer_diverse04.wav"), no, no, S("treffer_diverse04.wav"));  // 224
    // Two spiders with the same pair of frame sets. This one is smaller, 0.5 against 0.75, and
    // pays double: 50, 50 and 100. Their depths differ as well, 6 here and 12 for the other.
    scene.emplace_back(type::kSpider, 1944, 181, 0.5f, 6, 0, 0, 0, 0, 0, 50, 50, 0, 0, 100, F(set::kSpiderMain), F(set::kSpiderAlt), no, no, no, no, no);  // 225
    scene.emplace_back(type::kSpider, 4173, 98, 0.75f, 12, 0, 0, 0, 0, 0, 25, 25, 0, 0, 50, F(set::kSpiderMain), F(set::kSpiderAlt), no, no, no, no, no);  // 226
    // Stands at depth 5, so the tin and the bottle on his counter, at 6, sort after him. His row
    // names no sound for any weapon, and the same is true of the barkeeper's.
    scene.emplace_back(type::kKebabCook, 3049, 185, 0.6f, 5, 0, 0, 0, 0, 0, 25, 25, 0, 0, 50, F(set::kCookMain), F(set::kCookAlt), no, no, no, no, no);  // 227
    // The same size, depth and points as the cook, with his own pair of frame sets.
    scene.emplace_back(type::kBarkeeper, 3664, 195, 0.6f, 5, 0, 0, 0, 0, 0, 25, 25, 0, 0, 50, F(set::kBarkeeperMain), F(set::kBarkeeperAlt), no, no, no, no, no);  // 228
    // The camera pays 10, the blaster 25 and the bomb 50, and all three use wasser06.wav. Depth 12
    // sorts it before the front walkers.
    scene.emplace_back(type::kPump, 6761, 333, 0.75f, 12, 0, 0, 0, 0, 0, 10, 25, 0, 0, 50, F(set::kPumpMain), F(set::kPumpAlt), S("wasser06.wav"), S("wasser06.wav"), no, no, S("wasser06.wav"));  // 229
    // ResetEntities stops here without copying the row, so it has to stay last: anything added
    // after it would never reach a slot. New entries go in front of it. The slots from 230 to 549
    // start out free, which leaves 320 of them for what appears during play, besides slot 223.
    scene.emplace_back(type::kEndOfScene, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, none, none, no, no, no, no, no);  // 230
    // clang-format on
}
