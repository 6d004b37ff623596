// The walkers, the animals, the cook and the barkeeper: frame sheets laid out so that the
// game's cutting rule finds every walk frame and every reaction frame where it expects them.
#include <functional>
#include <string>

#include "game_pictures.h"
#include "game_pictures_draw.h"
#include "game_pictures_figures.h"

namespace contentgen {

using namespace gfx;

namespace {

using picture::kAnimationTable;

// A walker's sheet at the table's size: the walk cycle of its main set and the reactions of
// its alternate set, whichever of them the sheet holds.
class Sheet {
  public:
    explicit Sheet(const char* file) : file_(file), canvas_(PictureCanvas(file)) {}
    Canvas& canvas() { return canvas_; }
    void Save(const std::string& dir) const { canvas_.Save(dir + file_, true); }

  private:
    const char* file_;
    Canvas canvas_;
};

// A person walking: eight (or ten) phases of one stride cycle.
void PersonSheet(const std::string& dir, const picture::FrameSetRow* walk,
                 const picture::FrameSetRow* react, const PersonStyle& style, double height,
                 const std::function<Pose(int)>& reaction) {
    Sheet sheet(walk ? walk->sheet : react->sheet);
    if (walk) {
        DrawFrames(sheet.canvas(), *walk, [&](cairo_t* cr, int i) {
            Pose p;
            p.phase = static_cast<double>(i) / walk->count;
            DrawPerson(cr, style, p, walk->width * 0.5, walk->height - 3, height);
        });
    }
    if (react) {
        DrawFrames(sheet.canvas(), *react, [&](cairo_t* cr, int i) {
            DrawPerson(cr, style, reaction(i), react->width * 0.5, react->height - 3, height);
        });
    }
    sheet.Save(dir);
}

// An animal's sheet: its cycle (drawn at each frame's phase, 0 to 1) and its reactions.
void AnimalSheet(const std::string& dir, int main, int alt,
                 const std::function<void(cairo_t*, double)>& cycle,
                 const std::function<void(cairo_t*, int)>& reaction) {
    const picture::FrameSetRow& walk = kAnimationTable[main];
    Sheet sheet(walk.sheet);
    DrawFrames(sheet.canvas(), walk,
               [&](cairo_t* cr, int i) { cycle(cr, static_cast<double>(i) / walk.count); });
    DrawFrames(sheet.canvas(), kAnimationTable[alt], reaction);
    sheet.Save(dir);
}

Pose Shocked(Mood mood = Mood::Shocked) {
    Pose p;
    p.walking = false;
    p.mood = mood;
    p.armsUp = true;
    return p;
}

}  // namespace

void GenerateWalkers(const std::string& out) {
    const std::string dir = out + "/gfx/characters/";

    // Kind A: slim beach girls in bikinis, six looks.
    const uint32_t chicaSkin[6] = {0xF5CBA7, 0xE0AC69, 0xF1C27D, 0xC68642, 0xFFDBAC, 0x8D5524};
    const uint32_t chicaHair[6] = {0xF0D060, 0x3A2410, 0xB03A1A, 0x1A1A1A, 0x8A5A2A, 0x2A1A10};
    const uint32_t chicaSuit[6] = {0xE8306A, 0x20A0E0, 0xF08020, 0x9030C0, 0x20C080, 0xF0E020};
    for (int k = 0; k < 6; ++k) {
        PersonStyle st;
        st.build = Build::Slim;
        st.skin = chicaSkin[k];
        st.hair = chicaHair[k];
        st.top = st.bottom = chicaSuit[k];
        st.shoes = Shade(chicaSuit[k], 0.7);
        st.longHair = true;
        st.sunglasses = k == 4;
        PersonSheet(dir, &kAnimationTable[set::kChicaMain + k], nullptr, st, 236, nullptr);
        // Reactions: 0 after the camera or water, 1-3 the kiss (shown 1, 2, 3, 2).
        PersonSheet(dir, nullptr, &kAnimationTable[set::kChicaAlt + k], st, 236, [](int i) {
            if (i == 0) return Shocked(Mood::Wet);
            Pose p;
            p.walking = false;
            p.mood = i == 1 ? Mood::Blush : Mood::Kissed;
            p.handsToFace = i == 2;
            p.armsUp = i == 3;  // over the moon
            p.lean = 0.04 * i;
            return p;
        });
    }

    // Kind B: stout tourists in flowered shirts and straw hats.
    const uint32_t karlShirt[3] = {0x2080D0, 0xE04040, 0x30A050};
    for (int k = 0; k < 3; ++k) {
        PersonStyle st;
        st.build = Build::Stout;
        st.skin = k == 1 ? 0xF0A080 : 0xE8B890;
        st.hair = 0x6A5040;
        st.top = karlShirt[k];
        st.bottom = 0xD8C8A0;
        st.accent = 0xF0D070;
        st.hat = true;
        st.pattern = true;
        PersonSheet(dir, &kAnimationTable[set::kKarlMain + k], &kAnimationTable[set::kKarlAlt + k],
                    st, 220, [](int) { return Shocked(); });
    }

    // Kind C: chubby kids with swim rings; only the first reaction frame is shown.
    const uint32_t ring[3] = {0xF03030, 0x30B0F0, 0xF0C020};
    for (int k = 0; k < 3; ++k) {
        PersonStyle st;
        st.build = Build::Kid;
        st.skin = k == 2 ? 0xC68642 : 0xF8D0B0;
        st.hair = k == 0 ? 0xE0B040 : 0x3A2A1A;
        st.bottom = k == 1 ? 0xF08020 : 0x2050C0;
        st.accent = ring[k];
        st.swimRing = true;
        PersonSheet(dir, &kAnimationTable[set::kPummelMain + k],
                    &kAnimationTable[set::kPummelAlt + k], st, 132, [](int i) {
                        Pose p = Shocked(Mood::Wet);
                        p.lean = 0.05 * (i % 3 - 1);
                        return p;
                    });
    }

    // Kind D: grannies in flowered dresses with handbags.
    const uint32_t dress[3] = {0x9060C0, 0x4070B0, 0xC05070};
    for (int k = 0; k < 3; ++k) {
        PersonStyle st;
        st.build = Build::Granny;
        st.skin = 0xF0C8A8;
        st.hair = k == 2 ? 0xFFFFFF : 0xC8C8C8;
        st.top = dress[k];
        st.accent = k == 1 ? 0xF0E060 : 0xFFFFFF;
        st.shoes = 0x402820;
        st.handbag = true;
        PersonSheet(dir, &kAnimationTable[set::kOmaMain + k], &kAnimationTable[set::kOmaAlt + k],
                    st, 122, [](int i) {
                        Pose p;
                        p.walking = false;
                        if (i == 0) {  // after a kiss
                            p.mood = Mood::Kissed;
                            p.handsToFace = true;
                        } else {  // after the camera or water: cross, brandishing the bag
                            p.mood = Mood::Angry;
                            p.armSwing = 2.6;
                        }
                        return p;
                    });
    }

    // Kind E: muscle men in tank tops and sunglasses (four looks, the fourth never spawned).
    const uint32_t tank[4] = {0xFFFFFF, 0x202020, 0xE02020, 0x2060E0};
    for (int k = 0; k < 4; ++k) {
        PersonStyle st;
        st.build = Build::Muscle;
        st.skin = k == 1 ? 0xA86B3C : 0xD8A070;
        st.hair = 0x1A1410;
        st.top = tank[k];
        st.bottom = k == 2 ? 0x303030 : 0x4060A0;
        st.accent = 0xFFD700;
        st.sunglasses = true;
        PersonSheet(dir, &kAnimationTable[set::kMachoMain + k],
                    &kAnimationTable[set::kMachoAlt + k], st, 250, [](int) {
                        Pose p;
                        p.walking = false;
                        p.mood = Mood::Angry;
                        p.armsUp = true;
                        return p;
                    });
    }

    // Kind I: sausage dogs (hund1x) and tall dogs (hund2x).
    const DogStyle dogs[6] = {{0x8B5A2B, 0, false},        {0x2A2220, 0, false},
                              {0xE8E0D0, 0x3A3030, false}, {0xD8B070, 0, true},
                              {0x303030, 0xFFFFFF, true},  {0xF0F0F0, 0x202020, true}};
    for (int k = 0; k < 6; ++k) {
        const int fw = kAnimationTable[set::kHundMain + k].width;
        const int fh = kAnimationTable[set::kHundMain + k].height;
        AnimalSheet(
            dir, set::kHundMain + k, set::kHundAlt + k,
            [&](cairo_t* cr, double phase) { DrawDog(cr, dogs[k], phase, false, fw, fh); },
            [&](cairo_t* cr, int) { DrawDog(cr, dogs[k], 0, true, fw, fh); });
    }

    // The kebab cook slices, the barkeeper shakes; each has one frame after a hit.
    PersonStyle cook;
    cook.build = Build::Stout;
    cook.skin = 0xD8A070;
    cook.hair = 0x201810;
    cook.top = 0xFFFFFF;
    cook.bottom = 0x404040;
    cook.chefHat = true;
    cook.apron = true;
    PersonStyle barkeeper;
    barkeeper.build = Build::Slim;
    barkeeper.skin = 0xF0C8A0;
    barkeeper.hair = 0x202020;
    barkeeper.top = 0x202020;
    barkeeper.bottom = 0x202020;
    barkeeper.bowTie = true;
    const struct {
        int main, alt;
        const PersonStyle* style;
        double height;
        uint32_t tool;
    } staff[] = {{set::kCookMain, set::kCookAlt, &cook, 118, 0xC0C8D0},
                 {set::kBarkeeperMain, set::kBarkeeperAlt, &barkeeper, 140, 0xD0D0E0}};
    for (const auto& s : staff) {
        const picture::FrameSetRow& work = kAnimationTable[s.main];
        const picture::FrameSetRow& react = kAnimationTable[s.alt];
        const int fh = work.height;
        Sheet sheet(work.sheet);
        DrawFrames(sheet.canvas(), work, [&](cairo_t* cr, int i) {
            Pose p;
            p.walking = false;
            p.armSwing = 1.2 + 0.6 * std::sin(2 * kPi * i / work.count);
            DrawPerson(cr, *s.style, p, 60, fh - 3, s.height);
            // The knife or the shaker, moving with the arm.
            double a = p.armSwing;
            double hx = 60 + 20 * std::sin(a), hy = fh - s.height * 0.72 + 28 * (1 - std::cos(a));
            FillRoundRect(cr, hx + 2, hy - 14, 9, 22, 3, s.tool);
        });
        sheet.Save(dir);
        Sheet hit(react.sheet);
        DrawFrames(hit.canvas(), react, [&](cairo_t* cr, int) {
            DrawPerson(cr, *s.style, Shocked(Mood::Wet), react.width * 0.5, react.height - 3,
                       s.height);
        });
        hit.Save(dir);
    }

    // Kind G: the rat, six walk frames and two reaction frames from (128, 64).
    AnimalSheet(
        dir, set::kRatteMain, set::kRatteAlt,
        [](cairo_t* cr, double phase) { DrawRat(cr, phase, -1, 64, 64); },
        [](cairo_t* cr, int i) { DrawRat(cr, 0, i, 64, 64); });
    // Kind F: the seagull, eight wing beats and a tumble.
    AnimalSheet(
        dir, set::kMoeweMain, set::kMoeweAlt,
        [](cairo_t* cr, double phase) { DrawGull(cr, phase, false, 128, 145); },
        [](cairo_t* cr, int) { DrawGull(cr, 0, true, 128, 145); });
    // Kind H: the green bird, three frames to a row at this width.
    AnimalSheet(
        dir, set::kVogelGruenMain, set::kVogelGruenAlt,
        [](cairo_t* cr, double phase) { DrawGreenBird(cr, phase, false, 75, 38); },
        [](cairo_t* cr, int) { DrawGreenBird(cr, 0, true, 75, 38); });
}

}  // namespace contentgen
