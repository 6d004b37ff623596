/*
 * Brings the program up in a fixed order, drives its frames and takes it down again. Init keeps
 * the platform, derives the base path, reads the flags, then creates the window, the services and
 * the screens and picks the first screen, all of which Run relies on. Each pass of Run handles one
 * event, updates the current screen or waits, and the code Update returns decides between drawing,
 * switching screens and quitting. HandleEvent sets the active flag and Run the running flag;
 * screens are updated only while both hold. Shutdown deletes what Init allocated.
 */
#include "engine/app/application.h"

#include <cstdio>
#include <cstring>

#include "engine/app/input.h"
#include "engine/app/screen.h"
#include "engine/app/timer.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/screen_size.h"
#include "engine/media/renderer.h"
#include "engine/media/text_table.h"
#include "engine/score/highscore_table.h"
#include "engine/sound/sound_bank.h"
#include "engine/sound/sound_device.h"
#include "platform/heap.h"
#include "platform/platform.h"

namespace {
// The executable's string resources.
constexpr const char* kTitleResource = "Krautlinger Trubo Sonnendeck";
constexpr const char* kClassNameResource = "QOR";
}  // namespace

Application::Application() {
    instance_ = this;
}

Application::~Application() {
    if (platform) UseRandState(nullptr);  // the platform may go first
    // The constructor overwrites the pointer unconditionally, so a newer object may hold it by now
    // and must keep it.
    if (instance_ == this) instance_ = nullptr;
}

// With '/', "/opt/game/Release/bin/app" first loses "/app", then everything from "/Release", and
// comes back as "/opt/game/".
std::string ComputeBasePath(const std::string& moduleFile, char separator) {
    std::string path = moduleFile;
    std::string::size_type last = path.rfind(separator);
    if (last != std::string::npos) path.erase(last);
    // Plain, case-sensitive substring searches: a folder named Debugger cuts too.
    std::string debug = std::string(1, separator) + "Debug";
    std::string release = std::string(1, separator) + "Release";
    std::string::size_type at = path.find(debug);
    if (at == std::string::npos) at = path.find(release);
    if (at != std::string::npos) path.erase(at);
    path += separator;
    return path;
}

void Application::FindBasePath() {
    basePath = ComputeBasePath(platform->modulePath, '/');
}

namespace {
// One word as fscanf's %255s sees it: a run of non-blank characters. A longer
// word keeps its first 255 characters and the rest of it is skipped, so it
// can never be taken for a keyword, nor its tail for the next word.
bool ReadWord(std::FILE* f, std::string& word) {
    word.clear();
    // An int, so that EOF stays distinct from the byte 0xFF.
    int c;
    do {
        c = std::fgetc(f);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
    // False means that no word was left; a word ended by the end of the file still counts.
    if (c == EOF) return false;
    while (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
        if (word.size() < 255) word.push_back(static_cast<char>(c));
        c = std::fgetc(f);
    }
    return true;
}
}  // namespace

// Words are matched by position, not searched for: "[sound] music=0 [video] video=1" sets only
// videoFlag, while a file starting with "[video]" sets neither, because that word is used up by
// the test for "[sound]". Missing words leave their flag at 0.
ConfigFlags ReadConfigFile(const std::string& path) {
    ConfigFlags flags;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return flags;
    flags.opened = true;
    std::string word;
    bool have = ReadWord(f, word);
    if (have && word == "[sound]") {
        have = ReadWord(f, word);
        if (have && word == "music=1") flags.musicFlag = 1;
    }
    have = ReadWord(f, word);
    if (have && word == "[video]") {
        have = ReadWord(f, word);
        if (have && word == "video=1") flags.videoFlag = 1;
    }
    std::fclose(f);
    return flags;
}

void Application::ReadConfig() {
    ConfigFlags flags = ReadConfigFile(basePath + "content/QOR.ini");
    // Without a file the members keep their values; an opened one overwrites both, even with 0.
    if (!flags.opened) return;
    musicFlag = flags.musicFlag;
    videoFlag = flags.videoFlag;
}

bool Application::CreateMainWindow() {
    if (!platform->window) return false;
    if (!platform->window->Create(title)) return false;
    // Borrowed: the platform's smart pointer stays the owner, so Shutdown does not delete the
    // window.
    window = platform->window.get();
    return true;
}

void Application::Init(platform::Platform& p, ScreenFactory& screens) {
    platform = &p;
    // Every run's random draws start from the run time's start state.
    UseRandState(&p.randState);
    std::snprintf(className, sizeof className, "%s", kClassNameResource);
    std::snprintf(title, sizeof title, "%s", kTitleResource);

    FindBasePath();
    // Needs the basePath set just before, and decides through videoFlag whether an intro screen is
    // made below.
    ReadConfig();

    if (!CreateMainWindow()) {
        // The system's own reason follows the message, for whoever reads it.
        const std::string reason = platform->window ? platform->window->Failure() : std::string();
        if (reason.empty()) throw Error("Could not initialize main window.");
        // The reason goes in as an argument, so a percent sign in it is not read as a format.
        throw Error("Could not initialize main window.\n\n%s", reason.c_str());
    }
    window->Show();
    // The events of showing the window belong to Init: they set the active
    // flag while the frame loop does not run yet.
    platform::Event event;
    while (window->TakeEvent(event)) {
        // Quit is meant for Run, which returns its code, so it is posted again; the break keeps
        // this loop from taking it a second time.
        if (event.type == platform::EventType::Quit) {
            window->PostQuit(event.code);
            break;
        }
        // No screen exists yet, so pausing and restoring surfaces do nothing here and only the
        // window's state and the active flag change.
        HandleEvent(event);
    }

    textTable = new TextTable();

    highscores = new HighscoreTable();
    highscores->Load();

    renderer = new Renderer();
    renderer->Init(window, kScreenWidth, kScreenHeight, 16, false);

    soundDevice = new SoundDevice();
    soundDevice->Init(window);
    if (soundDevice->HasPrimaryBuffer()) soundDevice->SetPrimaryVolume(0);
    soundDevice->SetPrimaryPlaying(true);

    input = new Input();
    input->Init(p.input.get(), window->Native());
    input->SetBounds(0, 0, kScreenWidth, kScreenHeight);

    soundBank = new SoundBank();
    soundBank->AddMusic(0, basePath + "content/sound/music/menu01.ogg");

    timer = new Timer(*p.clock, p.debug.get());
    timer->Start();

    if (videoFlag) introScreen = screens.MakeIntroScreen();
    languageScreen = screens.MakeLanguageScreen();
    menuScreen = screens.MakeMenuScreen();
    gameScreen = screens.MakeGameScreen();

    // The same flag guards the making of the intro, so a null introScreen is not chosen.
    currentScreen = videoFlag ? introScreen : languageScreen;

    musicOn = true;
    effectsOn = true;
}

int Application::Run() {
    running = true;
    currentScreen->Enter();
    for (;;) {
        // One event per pass, then back to the top: the queue is emptied before the next update.
        // The Quit event is the loop's only return.
        if (window->HasEvent()) {
            platform::Event event;
            window->TakeEvent(event);
            if (event.type == platform::EventType::Quit) return event.code;
            HandleEvent(event);
            continue;
        }
        if (running && active) {
            input->Poll();
            int code = currentScreen->Update();
            switch (code) {
                case kStay:
                    // When the scene cannot begin, only the drawing is skipped; Present and the
                    // timer's tick still follow.
                    if (renderer->BeginScene()) {
                        currentScreen->Render();
                        renderer->EndScene();
                    }
                    renderer->Present();
                    timer->Tick();
                    break;
                case kToLanguage:
                case kToMenu:
                case kToGame:
                    // The old screen leaves before the new one enters, and nothing is drawn in
                    // this pass; the new screen's first Update comes in a later one.
                    currentScreen->Leave();
                    currentScreen = code == kToLanguage ? languageScreen
                                    : code == kToMenu   ? menuScreen
                                                        : static_cast<Screen*>(gameScreen);
                    currentScreen->Enter();
                    // What the old screen and the new one's loading freed.
                    platform::ReturnFreeMemory();
                    break;
                case kQuit:
                    // Stops further updates at once, while the loop goes on until it takes the
                    // posted Quit.
                    running = false;
                    window->PostQuit(0);
                    break;
                default:
                    break;
            }
        } else {
            // Blocks until the window has something to report, so an inactive program does not
            // spin.
            window->WaitEvent();
        }
    }
}

void Application::HandleEvent(const platform::Event& event) {
    using platform::EventType;
    switch (event.type) {
        case EventType::Destroyed:
            window->PostQuit(0);
            break;
        case EventType::Hidden:
        case EventType::FocusLost:
            active = false;
            PauseGame();
            break;
        case EventType::FocusGained:
            window->HideSystemCursor();
            [[fallthrough]];
        case EventType::Shown:
            active = true;
            // Running is false until Run starts, which keeps Init's events from reaching a screen
            // that was never entered.
            if (running && currentScreen) currentScreen->RestoreSurfaces();
            break;
        case EventType::KeyF10:
            window->Close();
            break;
        case EventType::Quit:
            break;
    }
}

// Acts on the game screen whichever screen is current, and does nothing before Init has made it or
// after Shutdown. The input position is set to the saved crosshair, so both agree while paused.
void Application::PauseGame() {
    if (!gameScreen) return;
    gameScreen->paused = true;
    gameScreen->pauseX = gameScreen->crosshairX;
    gameScreen->pauseY = gameScreen->crosshairY;
    if (gameScreen->input) gameScreen->input->SetPosition(gameScreen->pauseX, gameScreen->pauseY);
}

// Each pointer is nulled after its delete, so a repeated call finds nothing to free. The sound
// bank and the screens go before the input, sound device and renderer.
void Application::Shutdown() {
    delete highscores;
    highscores = nullptr;
    delete textTable;
    textTable = nullptr;
    delete soundBank;
    soundBank = nullptr;
    delete introScreen;
    introScreen = nullptr;
    delete languageScreen;
    languageScreen = nullptr;
    delete menuScreen;
    menuScreen = nullptr;
    delete gameScreen;
    gameScreen = nullptr;
    // Only an alias of one of the screens just deleted, so it is cleared and not deleted.
    currentScreen = nullptr;
    if (input) {
        input->Shutdown();
        delete input;
        input = nullptr;
    }
    delete soundDevice;
    soundDevice = nullptr;
    if (renderer) {
        renderer->Release();
        delete renderer;
        renderer = nullptr;
    }
    delete timer;
    timer = nullptr;
    UseRandState(nullptr);
}
