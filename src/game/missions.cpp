#include <algorithm>
#include <iterator>

#include "engine/base/random.h"
#include "engine/media/font.h"
#include "engine/media/image_region.h"
#include "engine/media/texture.h"
#include "game/game_screen.h"

namespace {

// Three-kind missions move one unit by rand() % 6: {source, target}.
constexpr int kMoves3[6][2] = {{1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}};

// One unit from source to target, but never the source's last.
void Move(int (&counts)[4], int source, int target) {
    if (counts[source] > 1) {
        counts[source] -= 1;
        counts[target] += 1;
    }
}

}  // namespace

// The kinds are drawn as mission indexes; the quota is split evenly, then
// unevened by random moves that keep the sum.
void GameScreen::CreateMission() {
    std::fill(std::begin(missionCounts), std::end(missionCounts), 0);
    // Four different kinds, also for a three-kind mission: the draws are part
    // of the random sequence.
    int kinds[4];
    for (int i = 0; i < 4; ++i) {
        bool taken;
        do {
            kinds[i] = Rand() % kKindCount;
            taken = std::find(kinds, kinds + i, kinds[i]) != kinds + i;
        } while (taken);
    }

    int counts[4] = {};
    int used;
    if (missionMode == 3) {
        used = 3;
        const int q = missionQuota / 3;
        std::fill(counts, counts + 3, q);
        for (int i = 0; i < q; ++i) {
            const int m = Rand() % 6;
            Move(counts, kMoves3[m][0], kMoves3[m][1]);
        }
    } else {
        used = 4;
        const int q = missionQuota / 4;
        std::fill(counts, counts + 4, q);
        for (int i = 0; i < q; ++i) {
            const int m = Rand() % 12;
            const int target = m / 3;
            // The source is the first, second or third of the other three.
            int source = m % 3;
            if (source >= target) source += 1;
            Move(counts, source, target);
        }
        while (counts[0] + counts[1] + counts[2] + counts[3] < missionQuota)
            counts[Rand() % 4] += 1;
    }
    for (int i = 0; i < used; ++i) missionCounts[kinds[i]] = counts[i];
    for (int i = 0; i < kKindCount; ++i) missionActive[i] = missionCounts[i] != 0;
    missionQuota += 6;
}

// The active kinds side by side in mission order, each with its count.
void GameScreen::DrawMission() {
    int j = 0;
    for (int i = 0; i < kKindCount; ++i) {
        if (!missionActive[i]) continue;
        const ImageRegion& icon = *missionIcons[i];
        const float x = 97.5f * static_cast<float>(j);
        icon.texture->Draw(&icon.source, 175.0f + x, 6.5f, 1.0f, 1.0f, false, false);
        font->Print(235.0f + x, 15.0f, 0.7f, "%i", missionCounts[i]);
        ++j;
    }
}
