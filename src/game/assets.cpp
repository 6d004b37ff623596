/*
 * Loads a game's music, effects and pictures, redrawing the loading screen as it goes. The tables
 * give the names and the load order; LoadResources walks them, setting the sound bank's or the
 * texture cache's folder before each group because the names are passed without a path.
 * DrawLoadingStep shows one frame and then moves the ship, so the ship's place on the screen tells
 * how many steps are done. The two loading textures live only while LoadResources runs, and
 * DrawLoadingStep needs both. Frame sets and entity templates later take their pictures and sounds
 * from this cache and bank.
 */
#include <iterator>
#include <string>

#include "engine/app/application.h"
#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/sound/sound_bank.h"
#include "game/game_screen.h"

namespace {

struct MusicFile {
    int id;
    const char* name;
};

// The 62 effects in load order; the splashes, bubbles and the camera shot
// have a third voice, to sound again while they still play.
struct Effect {
    const char* name;
    int voices;
};
constexpr Effect kEffects[] = {
    {"blubb01.wav", 3},
    {"blubb02.wav", 3},
    {"blubb03.wav", 3},
    {"blubb04.wav", 3},
    {"blubb05.wav", 3},
    {"boing02.wav", 2},
    {"camera_empty.wav", 2},
    {"camera_load.wav", 2},
    {"camera_shot.wav", 3},
    {"dame01.wav", 2},
    {"dose01.wav", 2},
    {"dose02.wav", 2},
    {"eimer01.wav", 2},
    {"fensterladen01.wav", 2},
    {"fensterladen02.wav", 2},
    {"fx01.wav", 2},
    {"glas01.wav", 2},
    {"glas02.wav", 2},
    {"glas03.wav", 2},
    {"glas04.wav", 2},
    {"glas05.wav", 2},
    {"glas06.wav", 2},
    {"hey01.wav", 2},
    {"hey02.wav", 2},
    {"hey03.wav", 2},
    {"hey04.wav", 2},
    {"hit01.wav", 2},
    {"hit02.wav", 2},
    {"hund01.wav", 2},
    {"hund03.wav", 2},
    {"husten01.wav", 2},
    {"kiosk01.wav", 2},
    {"kuss01.wav", 2},
    {"moeve01.wav", 2},
    {"moeve02.wav", 2},
    {"moeve03.wav", 2},
    {"money01.wav", 2},
    {"money02.wav", 2},
    {"niessen01.wav", 2},
    {"niessen02.wav", 2},
    {"no01.wav", 2},
    {"ohh01.wav", 2},
    {"ohh02.wav", 2},
    {"ohoh01.wav", 2},
    {"open01.wav", 2},
    {"open02.wav", 2},
    {"platsch01.wav", 2},
    {"platsch02.wav", 2},
    {"radio01.wav", 2},
    {"ratte01.wav", 2},
    {"ruelpser01.wav", 2},
    {"ruelpser02.wav", 2},
    {"spucken01.wav", 2},
    {"spucken02.wav", 2},
    {"treffer_diverse01.wav", 2},
    {"treffer_diverse03.wav", 2},
    {"treffer_diverse04.wav", 2},
    {"treffer_diverse05.wav", 2},
    {"ups01.wav", 2},
    {"wasser06.wav", 2},
    {"wecker01.wav", 2},
    {"wusch01.wav", 2},
};

// The 97 pictures, folder by folder, each in the texel format its users
// read: 2 for the layers' shot test, 10 for the frame sets' shot test.
struct Picture {
    const char* name;
    int format;
};
// Pairs a picture table with the path it loads from. The path is put straight behind basePath and
// ends in '/', like the sound folders set in LoadResources.
struct Folder {
    const char* path;
    const Picture* pictures;
    // Kept beside the pointer because a pointer to the first picture no longer knows the table's
    // length.
    int count;
};

constexpr Picture kMisc[] = {
    {"font.png", kFormatA1R5G5B5},       {"icons.png", kFormatA4R4G4B4},
    {"fotos.png", kFormatA4R4G4B4},      {"trophies.png", kFormatA4R4G4B4},
    {"alcometer1.png", kFormatA1R5G5B5}, {"alcometer2.png", kFormatA1R5G5B5},
    {"alcometer3.png", kFormatA1R5G5B5}, {"alcometer4.png", kFormatA1R5G5B5},
};
constexpr Picture kLayers[] = {
    {"layer12_01.png", kFormatA8R8G8B8}, {"layer12_02.png", kFormatA8R8G8B8},
    {"layer12_03.png", kFormatA8R8G8B8}, {"layer12_04.png", kFormatA8R8G8B8},
    {"layer12_05.png", kFormatA8R8G8B8}, {"layer12_06.png", kFormatA8R8G8B8},
    {"layer12_07.png", kFormatA8R8G8B8}, {"layer12_08.png", kFormatA8R8G8B8},
    {"layer3_01.png", kFormatR5G6B5},    {"layer3_02.png", kFormatR5G6B5},
    {"layer3_03.png", kFormatR5G6B5},    {"layer3_04.png", kFormatR5G6B5},
    {"layer3_05.png", kFormatR5G6B5},    {"layer3_06.png", kFormatR5G6B5},
};
// The Russian message pictures load in every language, without a step.
constexpr const char* kRussianTexts = "ingame_texts_ru.png";
// The row stores the named pointer itself, because LoadResources recognises this picture by that
// pointer.
constexpr Picture kTextImages[] = {{kRussianTexts, kFormatA4R4G4B4}};
constexpr Picture kObjects[] = {
    {"weapon_kamera.png", kFormatA8R8G8B8},
    {"weapon_wasserblaster.png", kFormatA8R8G8B8},
    {"weapon_strohhalm.png", kFormatA8R8G8B8},
    {"weapon_wasserbombe.png", kFormatA8R8G8B8},
    {"kamerablitz.png", kFormatA4R4G4B4},
    {"herzanim.png", kFormatA4R4G4B4},
    {"blubberblasen.png", kFormatA4R4G4B4},
    {"wasserspritzer.png", kFormatA4R4G4B4},
    {"verschwindibus.png", kFormatA4R4G4B4},
    {"props1.png", kFormatA4R4G4B4},
    {"props2.png", kFormatA4R4G4B4},
    {"props3.png", kFormatA4R4G4B4},
    {"props_layer1.png", kFormatA4R4G4B4},
    {"props_layer2.png", kFormatA4R4G4B4},
    {"ziege.png", kFormatA4R4G4B4},
    {"ziege_s.png", kFormatA4R4G4B4},
    {"spinne_still.png", kFormatA4R4G4B4},
    {"spinne_foto.png", kFormatA4R4G4B4},
    {"spiegel1_shot.png", kFormatA4R4G4B4},
    {"spiegel1_still.png", kFormatA4R4G4B4},
    {"spiegel2_shot.png", kFormatA4R4G4B4},
    {"spiegel2_still.png", kFormatA4R4G4B4},
    {"doenerspiess.png", kFormatA4R4G4B4},
    {"haifischflosse_swim.png", kFormatA4R4G4B4},
    {"haifischflosse_shot.png", kFormatA4R4G4B4},
    {"motorboot.png", kFormatA4R4G4B4},
    {"wasserskifahrer.png", kFormatA4R4G4B4},
    {"pumpe_shot.png", kFormatA4R4G4B4},
    {"pumpe_still.png", kFormatA4R4G4B4},
    {"windmuehlenfluegel.png", kFormatA4R4G4B4},
};
constexpr Picture kCharacters[] = {
    {"pummel1.png", kFormatA4R4G4B4},       {"pummel2.png", kFormatA4R4G4B4},
    {"pummel3.png", kFormatA4R4G4B4},       {"karl1.png", kFormatA4R4G4B4},
    {"karl2.png", kFormatA4R4G4B4},         {"karl3.png", kFormatA4R4G4B4},
    {"oma1.png", kFormatA4R4G4B4},          {"oma2.png", kFormatA4R4G4B4},
    {"oma3.png", kFormatA4R4G4B4},          {"chica1.png", kFormatA4R4G4B4},
    {"chica2.png", kFormatA4R4G4B4},        {"chica3.png", kFormatA4R4G4B4},
    {"chica4.png", kFormatA4R4G4B4},        {"chica5.png", kFormatA4R4G4B4},
    {"chica6.png", kFormatA4R4G4B4},        {"chica1_s.png", kFormatA4R4G4B4},
    {"chica2_s.png", kFormatA4R4G4B4},      {"chica3_s.png", kFormatA4R4G4B4},
    {"chica4_s.png", kFormatA4R4G4B4},      {"chica5_s.png", kFormatA4R4G4B4},
    {"chica6_s.png", kFormatA4R4G4B4},      {"hund11.png", kFormatA4R4G4B4},
    {"hund12.png", kFormatA4R4G4B4},        {"hund13.png", kFormatA4R4G4B4},
    {"hund21.png", kFormatA4R4G4B4},        {"hund22.png", kFormatA4R4G4B4},
    {"hund23.png", kFormatA4R4G4B4},        {"macho1.png", kFormatA4R4G4B4},
    {"macho2.png", kFormatA4R4G4B4},        {"macho3.png", kFormatA4R4G4B4},
    {"macho4.png", kFormatA4R4G4B4},        {"doenerchef1.png", kFormatA4R4G4B4},
    {"doenerchef1_s.png", kFormatA4R4G4B4}, {"barkeeper1.png", kFormatA4R4G4B4},
    {"barkeeper1_s.png", kFormatA4R4G4B4},  {"ratte.png", kFormatA4R4G4B4},
    {"moewe.png", kFormatA4R4G4B4},         {"vogel_gruen.png", kFormatA4R4G4B4},
};
constexpr Picture kMasks[] = {
    {"maske_saeule1.png", kFormatA4R4G4B4},  {"maske_saeule2.png", kFormatA4R4G4B4},
    {"maske_gebuesch.png", kFormatA4R4G4B4}, {"maske_gebuesch_finca.png", kFormatA4R4G4B4},
    {"maske_palme.png", kFormatA4R4G4B4},    {"maske_holzzaun.png", kFormatA4R4G4B4},
};

static_assert(std::size(kEffects) == 62);
// 8 + 14 + 1 + 30 + 38 + 6 = 97. A picture added or dropped by accident stops the build here; an
// intended change has to adjust the number, and the loading screen then runs one step longer or
// shorter.
static_assert(std::size(kMisc) + std::size(kLayers) + std::size(kTextImages) + std::size(kObjects) +
                  std::size(kCharacters) + std::size(kMasks) ==
              97);

// Taking the table by reference lets the compiler deduce N, so the count follows the table and
// can't be written wrongly by hand.
template <size_t N>
constexpr Folder FolderOf(const char* path, const Picture (&pictures)[N]) {
    return {path, pictures, static_cast<int>(N)};
}
const Folder kFolders[] = {
    FolderOf("content/gfx/misc/", kMisc),
    FolderOf("content/gfx/layers/", kLayers),
    FolderOf("content/gfx/textimages/", kTextImages),
    FolderOf("content/gfx/objects/", kObjects),
    FolderOf("content/gfx/characters/", kCharacters),
    FolderOf("content/gfx/masken/", kMasks),
};

// Kept apart from the further tracks because it loads whether or not the music flag is set.
constexpr MusicFile kFirstTrack = {0, "level01.ogg"};
// Only with the configuration's music flag.
constexpr MusicFile kFurtherTracks[] = {
    {1, "level02.ogg"}, {2, "level03.ogg"}, {3, "level04.ogg"}, {4, "level05.ogg"}};
// Id 8 is never registered.
constexpr MusicFile kPauseAndJingles[] = {
    {5, "pause.ogg"}, {6, "jingle01.ogg"}, {7, "jingle02.ogg"}, {9, "jingle03.ogg"}};

}  // namespace

// Blocks until everything is loaded. The order is music, effects, pictures, then the preload. The
// steps add up to 2 for the first track, 4 for the pause music and jingles, 62 effects and 96
// pictures, which makes 164, or 168 when the music flag adds its four tracks.
void GameScreen::LoadResources() {
    // The loading screen's frames are shown as they come, not one a refresh:
    // waiting for the display would take longer than the loading.
    struct Unpaced {
        Renderer* renderer;
        explicit Unpaced(Renderer* r) : renderer(r) {
            if (renderer) renderer->PaceFrames(false);
        }
        // Pacing comes back when the method is left by any path, an exception included. The guard
        // is the method's first local, so it is destroyed last and covers the whole load.
        ~Unpaced() {
            if (renderer) renderer->PaceFrames(true);
        }
    } unpaced(renderer);
    loadingShipX = 150.0f;
    loadingShipY = 330.0f;
    // Both textures have to exist before the first DrawLoadingStep, which uses them without a null
    // check.
    loadingBackground = std::make_unique<Texture>();
    loadingBackground->LoadFromFile(basePath + "content/gfx/screens/loading.png", kFormatR5G6B5);
    loadingShip = std::make_unique<Texture>();
    loadingShip->LoadFromFile(basePath + "content/gfx/screens/schiff.png", kFormatA4R4G4B4);

    // The bank keeps one folder at a time, so it is set before the first AddMusic and changed
    // again before the effects.
    soundBank->folder = basePath + "content/sound/music/";
    soundBank->AddMusic(kFirstTrack.id, kFirstTrack.name);
    // The first track moves the ship two steps, where the other files move it one.
    DrawLoadingStep();
    DrawLoadingStep();
    if (Application::Instance()->musicFlag) {
        for (const MusicFile& m : kFurtherTracks) {
            soundBank->AddMusic(m.id, m.name);
            DrawLoadingStep();
        }
    }
    for (const MusicFile& m : kPauseAndJingles) {
        soundBank->AddMusic(m.id, m.name);
        DrawLoadingStep();
    }

    soundBank->folder = basePath + "content/sound/sfx/";
    for (const Effect& e : kEffects) {
        soundBank->AddSound(e.name, e.voices);
        DrawLoadingStep();
    }

    for (const Folder& folder : kFolders) {
        textureCache->folder = basePath + folder.path;
        for (int i = 0; i < folder.count; ++i) {
            textureCache->Load(folder.pictures[i].name, folder.pictures[i].format);
            // This compares addresses, not text. It works because the table row was built from
            // kRussianTexts itself; a second literal with the same letters could have another
            // address and would then count as a step.
            if (folder.pictures[i].name != kRussianTexts) DrawLoadingStep();
        }
    }
    textureCache->PreloadAll();

    // No loading step may follow from here on, as the step draws through these two pointers.
    if (loadingBackground) loadingBackground->Release();
    loadingBackground.reset();
    if (loadingShip) loadingShip->Release();
    loadingShip.reset();
}

// Draws first and moves afterwards, so the first frame shows the ship at its starting x of 150. It
// changes loadingShipX for the next call and expects to run between the creation and the release
// of the loading textures.
void GameScreen::DrawLoadingStep() {
    static const Rect kScreen = {0, 0, 800, 600};
    renderer->BeginScene();
    loadingBackground->Draw(&kScreen, 0.0f, 0.0f, 1.0f, 1.0f, false, false);
    loadingShip->Draw(nullptr, loadingShipX, loadingShipY, 1.0f, 1.0f, false, false);
    renderer->EndScene();
    renderer->Present();
    // After 164 steps the ship's x is 150 + 164 * 1.85 = 453.4, after 168 steps 460.8, so it stays
    // well inside the 800 pixels of the screen. More files to load carry it further right.
    loadingShipX += 1.85f;
}
