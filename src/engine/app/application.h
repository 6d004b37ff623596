#pragma once
#include <memory>
#include <string>

class Timer;
class Renderer;
class Input;
class SoundDevice;
class TextTable;
class SoundBank;
class HighscoreTable;
class Screen;
class GameScreenBase;

namespace platform {
struct Platform;
struct Event;
class Window;
}  // namespace platform

// Makes the four screens; the entry point knows them, the engine does not.
class ScreenFactory {
  public:
    virtual ~ScreenFactory() = default;
    virtual Screen* MakeIntroScreen() = 0;
    virtual Screen* MakeLanguageScreen() = 0;
    virtual Screen* MakeMenuScreen() = 0;
    virtual GameScreenBase* MakeGameScreen() = 0;
};

// The program's spine: the window, the devices, the shared services, the
// four screens and the frame loop that drives them.
class Application {
  public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The single application object of the run.
    static Application* Instance() { return instance_; }

    void Init(platform::Platform& platform, ScreenFactory& screens);
    int Run();
    void Shutdown();
    void PauseGame();

    void FindBasePath();
    void ReadConfig();
    bool CreateMainWindow();
    // The window procedure: answers one window event.
    void HandleEvent(const platform::Event& event);

    Timer* timer = nullptr;
    Renderer* renderer = nullptr;
    Input* input = nullptr;
    SoundDevice* soundDevice = nullptr;
    int32_t musicFlag = 0;
    int32_t videoFlag = 0;
    bool musicOn = true;
    bool effectsOn = true;
    bool running = false;
    bool active = false;
    std::string basePath;
    platform::Window* window = nullptr;
    platform::Platform* platform = nullptr;  // what the program runs on
    TextTable* textTable = nullptr;
    SoundBank* soundBank = nullptr;
    HighscoreTable* highscores = nullptr;
    Screen* languageScreen = nullptr;
    Screen* introScreen = nullptr;
    Screen* menuScreen = nullptr;
    GameScreenBase* gameScreen = nullptr;
    Screen* currentScreen = nullptr;
    char title[100] = {};
    char className[100] = {};

  private:
    // Inline, so that the libraries below that reach the object need only
    // this header.
    static inline Application* instance_ = nullptr;
};

// The program's folder for a module file name: cut before the last separator,
// then before the first "<sep>Debug" or, when there is none, the first
// "<sep>Release", and ended with the separator.
std::string ComputeBasePath(const std::string& moduleFile, char separator);

// The two configuration flags as the file's first words set them.
struct ConfigFlags {
    bool opened = false;
    int32_t musicFlag = 0;
    int32_t videoFlag = 0;
};
ConfigFlags ReadConfigFile(const std::string& path);
