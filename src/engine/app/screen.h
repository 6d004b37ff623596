#pragma once
#include <string>

class Timer;
class Input;
class Renderer;
class TextTable;
class SoundDevice;
class SoundBank;
class TextureCache;

// Switch codes returned by Update.
constexpr int kStay = 0;
constexpr int kToLanguage = 1;
constexpr int kToMenu = 2;
constexpr int kToGame = 3;
constexpr int kQuit = -1;

// Base of the four screens: Enter, frames of Update and Render, Leave.
// Every visit gets its own fresh sound bank and texture cache.
class Screen {
  public:
    Screen();
    virtual ~Screen();
    virtual void Enter() = 0;
    // FreeResources, then this visit's banks go. A screen that does more
    // when it is left ends its own Leave with this one.
    virtual void Leave();
    virtual int Update() = 0;
    virtual bool Render() = 0;
    virtual void RestoreSurfaces();
    virtual void LoadResources() = 0;
    virtual void FreeResources() = 0;

    std::string basePath;
    Timer* timer = nullptr;
    Input* input = nullptr;
    Renderer* renderer = nullptr;
    TextTable* textTable = nullptr;
    SoundDevice* soundDevice = nullptr;
    SoundBank* soundBank = nullptr;
    TextureCache* textureCache = nullptr;

  protected:
    void BeginEnter();

  private:
    void DeleteBanks();  // this visit's sound bank and texture cache
};

// The game screen's state that the application touches when it pauses a game.
class GameScreenBase : public Screen {
  public:
    bool paused = false;
    int pauseX = 0;
    int pauseY = 0;
    int crosshairX = 0;
    int crosshairY = 0;
};
