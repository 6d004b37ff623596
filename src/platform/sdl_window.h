#pragma once
#include <deque>
#include <string>

#include "platform/window.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The real window: one full-screen desktop window (a plain 800 x 600 window
// when SONNENDECK_WINDOWED is set), its SDL events mapped to ours.
class SdlWindow : public Window {
  public:
    ~SdlWindow() override;
    bool Create(const std::string& title) override;
    std::string Failure() const override { return failure_; }
    bool Exists() const override { return window_ != nullptr && !closed_; }
    void Show() override;
    bool HasEvent() override;
    bool TakeEvent(Event& event) override;
    void WaitEvent() override;
    void PostQuit(int code) override { pending_.push_back({EventType::Quit, code}); }
    void Close() override;
    void HideSystemCursor() override;
    void ReleaseMouse() override;
    void* Native() const override { return window_; }

  private:
    void Translate(const SDL_Event& event);

    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    bool closed_ = false;
    std::string failure_;
    std::deque<Event> pending_;
};

}  // namespace platform
