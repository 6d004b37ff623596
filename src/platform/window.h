#pragma once
#include <deque>
#include <string>

namespace platform {

// The few window events the application answers.
enum class EventType {
    Quit,         // the quit message; code is the program's exit code
    Destroyed,    // the window went away (closed by the user or by Close)
    Hidden,       // minimised or hidden
    Shown,        // shown, restored or resized
    FocusGained,  // the program became the foreground program
    FocusLost,    // another program took the foreground
    KeyF10,       // F10 went down
};

struct Event {
    EventType type = EventType::Quit;
    int code = 0;
};

// The one full-screen window and its event queue.
class Window {
  public:
    virtual ~Window() = default;
    // Creates the window (not yet shown); false when it cannot be made.
    virtual bool Create(const std::string& title) = 0;
    // Why Create failed, in the system's words; empty when it gave none.
    virtual std::string Failure() const = 0;
    virtual bool Exists() const = 0;
    // Shows the window; the resulting events are queued.
    virtual void Show() = 0;
    // True when an event is waiting; does not remove it.
    virtual bool HasEvent() = 0;
    // Takes the next event; false when none is waiting.
    virtual bool TakeEvent(Event& event) = 0;
    // Blocks until an event is waiting, leaving it queued.
    virtual void WaitEvent() = 0;
    // Queues the quit event with an exit code.
    virtual void PostQuit(int code) = 0;
    // Asks the window to close: it is destroyed and says so with an event.
    virtual void Close() = 0;
    virtual void HideSystemCursor() = 0;
    // Releases the mouse and shows the cursor, so that a message box can be used.
    virtual void ReleaseMouse() = 0;
    // The native handle for the display and the message box (an SDL_Window*).
    virtual void* Native() const = 0;
};

// The test substitute: no real window, events scripted by the test.
class FakeWindow : public Window {
  public:
    bool Create(const std::string& title) override;
    std::string Failure() const override { return failCreate ? failReason : std::string(); }
    bool Exists() const override { return created_ && !destroyed_; }
    void Show() override;
    bool HasEvent() override;
    bool TakeEvent(Event& event) override;
    void WaitEvent() override;
    void PostQuit(int code) override { Push({EventType::Quit, code}); }
    void Close() override;
    void HideSystemCursor() override { ++cursorHides; }
    void ReleaseMouse() override {}
    void* Native() const override { return nullptr; }

    void Push(Event event) { queue_.push_back(event); }
    // Events to deliver once the frame loop waits (the program is inactive).
    void PushWhenWaiting(Event event) { whenWaiting_.push_back(event); }

    bool failCreate = false;
    std::string failReason;       // what Failure says after a failed Create
    bool showSendsEvents = true;  // Show queues Shown and FocusGained, as a desktop does
    std::string title;
    int cursorHides = 0;
    int waits = 0;

  private:
    bool created_ = false;
    bool destroyed_ = false;
    std::deque<Event> queue_;
    std::deque<Event> whenWaiting_;
};

}  // namespace platform
